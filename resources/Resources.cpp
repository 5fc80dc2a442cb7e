/*
 * Compiles every XPM picture into the program and maps resource names to them through one fixed
 * table. LoadBitmapResource finds a name by a linear search and builds a bitmap from its XPM data.
 * LoadIconResource and LoadCursorResource both go through it, so a name missing from kPictures
 * gives an invalid bitmap, an empty icon and a default cursor alike. Callers learn of failure by
 * testing IsOk on the result, not from an error return.
 */
#include "Resources.h"

#include <wx/image.h>


// The pictures, drawn by tools/make_pictures.py.
#include "xpm/idb_cross.xpm"
#include "xpm/idb_error.xpm"
#include "xpm/idb_hand.xpm"
#include "xpm/idb_message.xpm"
#include "xpm/idb_success.xpm"
#include "xpm/idb_tick.xpm"
#include "xpm/idb_warning.xpm"
#include "xpm/idi_main.xpm"
#include "xpm/menu_erase_chip.xpm"
#include "xpm/menu_file_exit.xpm"
#include "xpm/menu_file_open.xpm"
#include "xpm/menu_file_reload.xpm"
#include "xpm/menu_file_save.xpm"
#include "xpm/menu_help_about.xpm"
#include "xpm/menu_help_index.xpm"
#include "xpm/menu_help_installation.xpm"
#include "xpm/menu_help_web.xpm"
#include "xpm/menu_read_all.xpm"
#include "xpm/menu_read_config.xpm"
#include "xpm/menu_read_eeprom.xpm"
#include "xpm/menu_read_flash.xpm"
#include "xpm/menu_read_id.xpm"
#include "xpm/menu_write_all.xpm"
#include "xpm/menu_write_config.xpm"
#include "xpm/menu_write_eeprom.xpm"
#include "xpm/menu_write_flash.xpm"
#include "xpm/menu_write_id.xpm"
#include "xpm/tool_chip_erase.xpm"
#include "xpm/tool_chip_info.xpm"
#include "xpm/tool_help.xpm"
#include "xpm/tool_open.xpm"
#include "xpm/tool_read_all.xpm"
#include "xpm/tool_reload.xpm"
#include "xpm/tool_save.xpm"
#include "xpm/tool_write_all.xpm"

namespace {

// Pairs a resource name with the picture's XPM data, which is an array of C strings.
struct Picture
{
    const char* name;
    const char* const* xpm;
};

// Lookup runs in order and matches names exactly and case-sensitively, so a duplicated name always
// resolves to its first row. Adding a picture needs both its include above and a row here.
const Picture kPictures[] = {
    {"IDB_CROSS", xpm_idb_cross},
    {"IDB_ERROR", xpm_idb_error},
    {"IDB_HAND", xpm_idb_hand},
    {"IDB_MESSAGE", xpm_idb_message},
    {"IDB_SUCCESS", xpm_idb_success},
    {"IDB_TICK", xpm_idb_tick},
    {"IDB_WARNING", xpm_idb_warning},
    {"IDI_MAIN", xpm_idi_main},
    {"MENU_ERASE_CHIP", xpm_menu_erase_chip},
    {"MENU_FILE_EXIT", xpm_menu_file_exit},
    {"MENU_FILE_OPEN", xpm_menu_file_open},
    {"MENU_FILE_RELOAD", xpm_menu_file_reload},
    {"MENU_FILE_SAVE", xpm_menu_file_save},
    {"MENU_HELP_ABOUT", xpm_menu_help_about},
    {"MENU_HELP_INDEX", xpm_menu_help_index},
    {"MENU_HELP_INSTALLATION", xpm_menu_help_installation},
    {"MENU_HELP_WEB", xpm_menu_help_web},
    {"MENU_READ_ALL", xpm_menu_read_all},
    {"MENU_READ_CONFIG", xpm_menu_read_config},
    {"MENU_READ_EEPROM", xpm_menu_read_eeprom},
    {"MENU_READ_FLASH", xpm_menu_read_flash},
    {"MENU_READ_ID", xpm_menu_read_id},
    {"MENU_WRITE_ALL", xpm_menu_write_all},
    {"MENU_WRITE_CONFIG", xpm_menu_write_config},
    {"MENU_WRITE_EEPROM", xpm_menu_write_eeprom},
    {"MENU_WRITE_FLASH", xpm_menu_write_flash},
    {"MENU_WRITE_ID", xpm_menu_write_id},
    {"TOOL_CHIP_ERASE", xpm_tool_chip_erase},
    {"TOOL_CHIP_INFO", xpm_tool_chip_info},
    {"TOOL_HELP", xpm_tool_help},
    {"TOOL_OPEN", xpm_tool_open},
    {"TOOL_READ_ALL", xpm_tool_read_all},
    {"TOOL_RELOAD", xpm_tool_reload},
    {"TOOL_SAVE", xpm_tool_save},
    {"TOOL_WRITE_ALL", xpm_tool_write_all},
};

// Returns nullptr when no row matches, which includes an empty name.
const char* const* FindPicture(const wxString& name)
{
    for (const Picture& picture : kPictures)
        if (name == picture.name)
            return picture.xpm;
    return nullptr;
}

}  // namespace

wxBitmap LoadBitmapResource(const wxString& name)
{
    const char* const* xpm = FindPicture(name);
    // A default wxBitmap is invalid, and that is how every caller learns the name was unknown.
    return xpm ? wxBitmap(xpm) : wxBitmap();
}

wxIcon LoadIconResource(const wxString& name)
{
    // Stays default when the bitmap is invalid, so the caller gets an icon whose IsOk is false.
    wxIcon icon;
    const wxBitmap bitmap = LoadBitmapResource(name);
    if (bitmap.IsOk())
        icon.CopyFromBitmap(bitmap);
    return icon;
}

wxCursor LoadCursorResource(const wxString& name, int hotSpotX, int hotSpotY)
{
    const wxBitmap bitmap = LoadBitmapResource(name);
    if (!bitmap.IsOk())
        return wxCursor();
    // The hot spot goes in as image options because a cursor built from a wxImage reads its hot
    // spot from them; by default it is 0,0, the top-left pixel.
    wxImage image = bitmap.ConvertToImage();
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, hotSpotX);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, hotSpotY);
    return wxCursor(image);
}
