/*
 * Checks the named picture lookup. Each known name must give a valid bitmap of an exact size, and
 * unknown or wrongly cased names must give invalid objects. The small log icons must have their
 * mask colour in the top-left corner and must not be mostly background. Each test loads through
 * the resource functions on its own and shares no state with the others.
 */
#include <gtest/gtest.h>

#include "Resources.h"

#include <wx/image.h>

TEST(Resources, EveryNamedPictureHasItsSize)
{
    // The sizes are not all square or alike, for example TOOL_READ_ALL at 47×46 and the MENU_READ
    // pictures at 16×14, so a picture swapped with a neighbour of its own kind fails here.
    const struct { const char* name; int width, height; } pictures[] = {
        {"IDI_MAIN", 32, 32},
        {"IDB_ERROR", 16, 16}, {"IDB_SUCCESS", 16, 16}, {"IDB_WARNING", 16, 16},
        {"IDB_MESSAGE", 16, 16}, {"IDB_TICK", 16, 16}, {"IDB_CROSS", 16, 16},
        {"IDB_HAND", 32, 32},
        {"TOOL_OPEN", 32, 32}, {"TOOL_SAVE", 32, 32}, {"TOOL_READ_ALL", 47, 46},
        {"TOOL_WRITE_ALL", 48, 48}, {"TOOL_CHIP_ERASE", 32, 32}, {"TOOL_CHIP_INFO", 32, 32},
        {"TOOL_HELP", 32, 32}, {"TOOL_RELOAD", 32, 32},
        {"MENU_FILE_OPEN", 16, 16}, {"MENU_FILE_SAVE", 16, 16}, {"MENU_FILE_EXIT", 16, 16},
        {"MENU_FILE_RELOAD", 16, 16},
        {"MENU_READ_FLASH", 16, 14}, {"MENU_READ_EEPROM", 16, 14}, {"MENU_READ_CONFIG", 16, 14},
        {"MENU_READ_ID", 16, 14}, {"MENU_READ_ALL", 16, 16},
        {"MENU_WRITE_FLASH", 16, 16}, {"MENU_WRITE_EEPROM", 16, 16}, {"MENU_WRITE_CONFIG", 16, 16},
        {"MENU_WRITE_ID", 16, 16}, {"MENU_WRITE_ALL", 16, 16}, {"MENU_ERASE_CHIP", 16, 16},
        {"MENU_HELP_INDEX", 16, 16}, {"MENU_HELP_INSTALLATION", 16, 16},
        {"MENU_HELP_WEB", 16, 16}, {"MENU_HELP_ABOUT", 16, 16},
    };
    for (const auto& p : pictures) {
        const wxBitmap bitmap = LoadBitmapResource(p.name);
        // An invalid bitmap has no size worth comparing, so the loop stops at the first name that
        // does not load.
        ASSERT_TRUE(bitmap.IsOk()) << p.name;
        EXPECT_EQ(bitmap.GetSize(), wxSize(p.width, p.height)) << p.name;
    }
    EXPECT_TRUE(LoadIconResource("IDI_MAIN").IsOk());
}

TEST(Resources, UnknownNamesGiveInvalidObjects)
{
    EXPECT_FALSE(LoadBitmapResource("IDB_NOTHING").IsOk());
    EXPECT_FALSE(LoadBitmapResource("idb_tick").IsOk());  // names are exact
    EXPECT_FALSE(LoadIconResource("IDI_OTHER").IsOk());
    EXPECT_FALSE(LoadCursorResource("IDB_NOTHING").IsOk());
    // The cursor loader takes a bitmap name and a hotspot; a known name with hotspot 0,0 gives a
    // valid cursor.
    EXPECT_TRUE(LoadCursorResource("IDB_HAND", 0, 0).IsOk());
}

TEST(Resources, LogIconsStandOnTheirMaskColours)
{
    // Their owners mask magenta, black (the warning) or white (the marks):
    // the picture stands on that colour and still covers a good part.
    const struct { const char* name; unsigned char r, g, b; } icons[] = {
        {"IDB_ERROR", 255, 0, 255}, {"IDB_SUCCESS", 255, 0, 255},
        {"IDB_MESSAGE", 255, 0, 255}, {"IDB_WARNING", 0, 0, 0},
        {"IDB_TICK", 255, 255, 255}, {"IDB_CROSS", 255, 255, 255},
    };
    for (const auto& icon : icons) {
        const wxImage image = LoadBitmapResource(icon.name).ConvertToImage();
        // Counts the pixels that match the mask colour exactly in all three channels.
        int background = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                background += image.GetRed(x, y) == icon.r && image.GetGreen(x, y) == icon.g &&
                              image.GetBlue(x, y) == icon.b;
        // The corner pixel must be the mask colour itself.
        EXPECT_EQ(image.GetRed(0, 0), icon.r) << icon.name;
        EXPECT_EQ(image.GetGreen(0, 0), icon.g) << icon.name;
        EXPECT_EQ(image.GetBlue(0, 0), icon.b) << icon.name;
        EXPECT_GT(background, 0) << icon.name;
        // 16*16*3/4 is 192, so fewer than 192 of a 16×16 icon's 256 pixels may be background,
        // which leaves at least a quarter drawn.
        EXPECT_LT(background, 16 * 16 * 3 / 4) << icon.name << ": too little drawn";
    }
}
