// The memory views of the main window, driven as a user's clicks drive them:
// Chip menu commands, grid cell changes, list selections, typing into the
// configuration value box and the Change button.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "WindowFixture.h"
#include "pic18/LumtrakFrm.h"
#include "TestSupport.h"
#include "pic18/OstrelTexts.h"
#include "wxImageCtrl.h"

using namespace windowtest;

namespace {

// Chip 0 is the one a first run selects.
const std::string kChips =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CHIPLIST>\n"
    "<CHIP><NAME>BIG32</NAME><FLASH>32768</FLASH><EEPROM>256</EEPROM><DEVID>920</DEVID>"
    "<BUFFER>32</BUFFER><VPP>2</VPP><PLACEMENT>Images\\Placements\\T40.bmp</PLACEMENT></CHIP>\n"
    "<CHIP><NAME>HALF16</NAME><FLASH>16384</FLASH><EEPROM>128</EEPROM>"
    "<PLACEMENT>Images/Placements/T28.bmp</PLACEMENT></CHIP>\n"
    "<CHIP><NAME>NOEE</NAME><FLASH>8192</FLASH><EEPROM>0</EEPROM></CHIP>\n"
    "<CHIP><NAME>MAX128</NAME><FLASH>131072</FLASH><EEPROM>1024</EEPROM></CHIP>\n"
    "<CHIP><NAME>OVERSIZE</NAME><FLASH>262144</FLASH><EEPROM>8192</EEPROM></CHIP>\n"
    "<CHIP><NAME>TINY</NAME><FLASH>32</FLASH><EEPROM>16</EEPROM></CHIP>\n"
    "</CHIPLIST>\n";

// The values follow the order of the CHIP elements in kChips, because SelectChip adds them to
// ID_CHIP_FIRST; for example kHalf16 is 1 and selects the second chip. Reordering kChips without
// this enum makes every test pick the wrong chip.
enum ChipIndex { kBig32, kHalf16, kNoEE, kMax128, kOversize, kTiny };

class MemoryViewsTest : public ::testing::Test
{
protected:
    // Members are built in declaration order: the home and the working tree given kChips, then the
    // message box script and the log capture. Only after all of them does the constructor body
    // save the pictures and create the frame.
    MemoryViewsTest() : m_tree(&kChips)
    {
        // The two pictures have different sizes, so a test can tell from the loaded image's size
        // which one the window opened.
        SavePicture("Images/Placements/T40.bmp", 40, 20);
        SavePicture("Images/Placements/T28.bmp", 28, 14);
        m_frame = new LumtrakFrm(nullptr);
        m_frame->WxTimer1->Stop();  // no poll talks to the programmer meanwhile
    }
    // The destructor body runs before the members are destroyed, so the frame is gone before the
    // working tree, the message box script and the log capture end.
    ~MemoryViewsTest() override { DestroyFrame(m_frame); }

    void SavePicture(const std::string& relative, int width, int height)
    {
        // The parent directories are created first so the save has a folder to write into. A
        // failing ASSERT_TRUE in this void helper returns only from the helper, not from the test.
        fs::create_directories((m_tree.Dir() / relative).parent_path());
        // Only the size of this blank image matters; no test reads its pixels.
        wxImage picture(width, height);
        ASSERT_TRUE(picture.SaveFile((m_tree.Dir() / relative).string(), wxBITMAP_TYPE_BMP));
    }

    // Sends the same command id the Chip menu item carries, ID_CHIP_FIRST plus the position of the
    // chip in kChips.
    void SelectChip(int index) { SendCommand(m_frame, LumtrakFrm::ID_CHIP_FIRST + index); }

    // What the grid sends after the user has edited a cell.
    void EditCell(wxGrid* grid, int row, int column, const wxString& text)
    {
        // The text goes in before the event is sent because the handler reads the new value from
        // the cell, as it would after a real edit.
        grid->SetCellValue(row, column, text);
        // The event carries this grid's id and object, so the handler can tell which grid changed.
        // CellChangesOutsideTheEEPROMGridChangeNothing relies on that.
        wxGridEvent changed(grid->GetId(), wxEVT_GRID_CELL_CHANGED, grid, row, column);
        grid->GetEventHandler()->ProcessEvent(changed);
    }

    void SelectConfigLine(int line)
    {
        // The list's selection is set as well as the event's int, so a handler that asks the list
        // and one that reads the event both see the same line.
        m_frame->WxLBConf->SetSelection(line);
        wxCommandEvent selected(wxEVT_LISTBOX, LumtrakFrm::ID_WXLBCONF);
        selected.SetEventObject(m_frame->WxLBConf);
        selected.SetInt(line);
        m_frame->WxLBConf->GetEventHandler()->ProcessEvent(selected);
    }

    // SetValue sends the text-change event, as typing does.
    void TypeConfigValue(const wxString& text) { m_frame->WxEditConf->SetValue(text); }

    void ClickChange()
    {
        // The event goes to the button's own handler and is left to propagate to the frame, as a
        // real click's event would.
        wxCommandEvent click(wxEVT_BUTTON, LumtrakFrm::ID_WXBTNCONFCHANGE);
        click.SetEventObject(m_frame->WxBtnConfChange);
        m_frame->WxBtnConfChange->GetEventHandler()->ProcessEvent(click);
    }

    bool ValueBoxIsRed() const
    {
        // Both checks are needed. GetBackgroundColour alone reports some colour even when none was
        // set, while UseBackgroundColour tells whether one was set on purpose.
        return m_frame->WxEditConf->UseBackgroundColour() &&
               m_frame->WxEditConf->GetBackgroundColour() == wxColour(255, 0, 0);
    }

    bool MenuItemEnabled(int id)
    {
        // This is the update the menu asks for before it shows the item. If no handler sets the
        // enabled state, GetSetEnabled is false and the item counts as not enabled here.
        wxUpdateUIEvent update(id);
        update.SetEventObject(m_frame);
        m_frame->ProcessWindowEvent(update);
        return update.GetSetEnabled() && update.GetEnabled();
    }

    // Every cell of rows [first, last) reads text.
    static void ExpectRowsRead(wxGrid* grid, int first, int last, const wxString& text)
    {
        // Mismatches are counted rather than checked cell by cell, so 2048 rows times 8 columns
        // give one failure line, not thousands. Only columns 0 to 7 are read.
        int mismatches = 0;
        for (int row = first; row < last; ++row)
            for (int column = 0; column < 8; ++column)
                if (grid->GetCellValue(row, column) != text)
                    ++mismatches;
        EXPECT_EQ(0, mismatches) << "rows " << first << " to " << last << " not all " << text;
    }

    static void ExpectRowLabels(wxGrid* grid, int bytesPerRow)
    {
        // Each label is the row's first address as six hex digits. For example, row 2047 at 16
        // bytes per row gives 0x7FF0, read as "007FF0".
        int mismatches = 0;
        for (int row = 0; row < grid->GetNumberRows(); ++row)
            if (grid->GetRowLabelValue(row) != wxString::Format("%06X", row * bytesPerRow))
                ++mismatches;
        EXPECT_EQ(0, mismatches);
    }

    ScopedHome m_home;
    ScopedWorkingTree m_tree;
    MessageBoxScript m_boxes;
    LogCapture m_log;
    LumtrakFrm* m_frame = nullptr;
};

TEST_F(MemoryViewsTest, StartUpShowsBlankGridsForTheSelectedChip)
{
    wxGrid* flash = m_frame->WxFlashGrid;
    // BIG32 has 32768 flash bytes at 16 bytes per row, giving 2048 rows. Each cell shows one
    // 16-bit word, so 8 columns cover a row and each column label names its byte pair.
    ASSERT_EQ(2048, flash->GetNumberRows());
    ASSERT_EQ(8, flash->GetNumberCols());
    EXPECT_EQ("000000", flash->GetRowLabelValue(0));
    EXPECT_EQ("007FF0", flash->GetRowLabelValue(2047));
    ExpectRowLabels(flash, 16);
    EXPECT_EQ("00 - 01", flash->GetColLabelValue(0));
    EXPECT_EQ("06 - 07", flash->GetColLabelValue(3));
    EXPECT_EQ("0E - 0F", flash->GetColLabelValue(7));
    ExpectRowsRead(flash, 0, 2048, "FFFF");
    // Flash can't be typed into or resized, while the EEPROM grid below accepts edits.
    EXPECT_FALSE(flash->IsEditable());
    EXPECT_FALSE(flash->CanDragColSize(0));
    EXPECT_FALSE(flash->CanDragRowSize(0));
    EXPECT_FALSE(flash->CanDragGridSize());
    EXPECT_FALSE(flash->CanDragColMove());

    wxGrid* eeprom = m_frame->WxEEPROMGrid;
    // 256 EEPROM bytes at 8 per row give 32 rows; the last label is 31 times 8, which is 0xF8.
    ASSERT_EQ(32, eeprom->GetNumberRows());
    EXPECT_EQ("0000F8", eeprom->GetRowLabelValue(31));
    ExpectRowLabels(eeprom, 8);
    EXPECT_EQ("00", eeprom->GetColLabelValue(0));
    EXPECT_EQ("07", eeprom->GetColLabelValue(7));
    ExpectRowsRead(eeprom, 0, 32, "FF");
    EXPECT_TRUE(eeprom->IsEditable());
    EXPECT_FALSE(eeprom->CanDragColSize(0));
    EXPECT_TRUE(m_frame->WxEEPROMPage->IsEnabled());

    // There are fourteen configuration lines, CONFIG1L to CONFIG7H. With no write flag set, each
    // line reads (UNCHANGED).
    ASSERT_EQ(14u, m_frame->WxLBConf->GetCount());
    EXPECT_EQ("CONFIG1L = (UNCHANGED)", m_frame->WxLBConf->GetString(0));
    EXPECT_EQ("CONFIG1H = (UNCHANGED)", m_frame->WxLBConf->GetString(1));
    EXPECT_EQ("CONFIG7H = (UNCHANGED)", m_frame->WxLBConf->GetString(13));
    EXPECT_EQ("Chip:BIG32", m_frame->WxStatusBar1->GetStatusText(1));
    EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(MemoryViewsTest, ChipSelectionAddsBlankRowsAndKeepsTheRest)
{
    wxGrid* flash = m_frame->WxFlashGrid;
    // Only the flash grid is refreshed here. The EEPROM value 0x56 reaches the EEPROM grid only
    // through the rows a later selection adds.
    std::fill(std::begin(m_frame->m_flash), std::end(m_frame->m_flash), 0x34);
    std::fill(std::begin(m_frame->m_eeprom), std::end(m_frame->m_eeprom), 0x56);
    m_frame->RefreshFlashGrid();
    ExpectRowsRead(flash, 0, 2048, "3434");
    // MARK is put into the cell alone, not into the image. Finding it after two selections shows
    // that kept rows aren't redrawn from the image.
    flash->SetCellValue(5, 3, "MARK");
    m_frame->WxConfirmPlacement->SetValue(true);

    SelectChip(kHalf16);
    EXPECT_EQ(1, m_frame->m_selectedChip);
    EXPECT_EQ("Chip:HALF16", m_frame->WxStatusBar1->GetStatusText(1));
    // HALF16: 16384 bytes divided by 16 gives 1024 rows, and 128 EEPROM bytes divided by 8 give 16
    // rows.
    ASSERT_EQ(1024, flash->GetNumberRows());
    EXPECT_EQ("003FF0", flash->GetRowLabelValue(1023));
    EXPECT_EQ("MARK", flash->GetCellValue(5, 3));
    ASSERT_EQ(16, m_frame->WxEEPROMGrid->GetNumberRows());
    EXPECT_FALSE(m_frame->WxConfirmPlacement->GetValue());
    EXPECT_TRUE(m_frame->GetMenuBar()->IsChecked(LumtrakFrm::ID_CHIP_FIRST + kHalf16));
    EXPECT_FALSE(m_frame->GetMenuBar()->IsChecked(LumtrakFrm::ID_CHIP_FIRST + kBig32));

    m_frame->WxConfirmPlacement->SetValue(true);
    SelectChip(kBig32);
    ASSERT_EQ(2048, flash->GetNumberRows());
    ExpectRowLabels(flash, 16);
    // Rows that stayed keep their texts; new rows show what the image holds
    // there, which is what Save and the writes use.
    EXPECT_EQ("MARK", flash->GetCellValue(5, 3));
    // Row 1023 survived the shrink and still shows the refreshed "3434", while rows 1024 to 2047
    // are new and read 0x34 from the image.
    EXPECT_EQ("3434", flash->GetCellValue(1023, 7));
    ExpectRowsRead(flash, 1024, 2048, "3434");
    ASSERT_EQ(32, m_frame->WxEEPROMGrid->GetNumberRows());
    ExpectRowsRead(m_frame->WxEEPROMGrid, 16, 32, "56");
    ExpectRowLabels(m_frame->WxEEPROMGrid, 8);
    EXPECT_FALSE(m_frame->WxConfirmPlacement->GetValue());
    // Selecting changes no image and no configuration line.
    EXPECT_EQ(0x34, m_frame->m_flash[0x7FFF]);
    EXPECT_EQ("CONFIG1L = (UNCHANGED)", m_frame->WxLBConf->GetString(0));
}

// wxGTK sends no event for a click on the radio item that is already checked;
// picking the selected chip again must untick the confirmation all the same.
TEST_F(MemoryViewsTest, EveryPickOfAChipUnticksThePlacementConfirmation)
{
    wxMenuBar* menuBar = m_frame->GetMenuBar();
    // BIG32 is already checked at start-up, and HALF16 is picked twice, so both kinds of repeat
    // pick of a checked item are covered.
    for (int chip : {kBig32, kHalf16, kHalf16}) {
        m_frame->WxConfirmPlacement->SetValue(true);
        ActivateMenuItem(menuBar->FindItem(LumtrakFrm::ID_CHIP_FIRST + chip));
        EXPECT_FALSE(m_frame->WxConfirmPlacement->GetValue()) << chip;
        EXPECT_EQ(chip, m_frame->m_selectedChip);
        EXPECT_TRUE(menuBar->IsChecked(LumtrakFrm::ID_CHIP_FIRST + chip));
    }
    // After the loop only HALF16 stays checked.
    EXPECT_FALSE(menuBar->IsChecked(LumtrakFrm::ID_CHIP_FIRST + kBig32));
}

// All fourteen configuration lines fit in the list with GTK's fonts: the
// list's lower edge lies below its last line.
TEST_F(MemoryViewsTest, ConfigListShowsEveryLine)
{
    // The frame is shown because HitTest needs the layout of a list that is really on screen.
    m_frame->Show();
    m_frame->WxNotebook1->SetSelection(m_frame->WxNotebook1->FindPage(m_frame->WxConfigPage));
    wxListBox* list = m_frame->WxLBConf;
    // GTK lays the list out in its own time: once it shows its first line.
    ASSERT_TRUE(WaitUntil([&] { return list->IsShownOnScreen() && list->HitTest(wxPoint(10, 3)) == 0; },
                          kToolkitPatienceMs));
    const int lowestRow = list->GetClientSize().GetHeight() - 3;
    EXPECT_EQ(0, list->HitTest(wxPoint(10, 3)));
    EXPECT_EQ(wxNOT_FOUND, list->HitTest(wxPoint(10, lowestRow)));
    EXPECT_EQ(13, list->HitTest(wxPoint(10, lowestRow - 10)));
}

TEST_F(MemoryViewsTest, ChipSelectionShowsItsPlacementPicture)
{
    // Written with backslashes in chips.xml, opened with forward slashes.
    EXPECT_TRUE(m_frame->WxZifImage->HasImage());
    SelectChip(kHalf16);
    ASSERT_TRUE(m_frame->WxZifImage->HasImage());
    // 28 by 14 is T28's size, which tells it apart from T40's 40 by 20.
    EXPECT_EQ(wxSize(28, 14), m_frame->WxZifImage->Image().GetSize());
    SelectChip(kBig32);
    ASSERT_TRUE(m_frame->WxZifImage->HasImage());
    EXPECT_EQ(wxSize(40, 20), m_frame->WxZifImage->Image().GetSize());
}

TEST_F(MemoryViewsTest, ChipWithoutEEPROMDisablesItsPageAndMenuItems)
{
    EXPECT_TRUE(MenuItemEnabled(LumtrakFrm::ID_READ_EEPROM));
    EXPECT_TRUE(MenuItemEnabled(LumtrakFrm::ID_WRITE_EEPROM));

    SelectChip(kNoEE);
    // With EEPROM 0 the page is disabled, but the grid keeps its 32 rows instead of shrinking to
    // none. NOEE's 8192 flash bytes give 512 rows.
    EXPECT_FALSE(m_frame->WxEEPROMPage->IsEnabled());
    EXPECT_EQ(32, m_frame->WxEEPROMGrid->GetNumberRows());
    EXPECT_EQ(512, m_frame->WxFlashGrid->GetNumberRows());
    EXPECT_FALSE(MenuItemEnabled(LumtrakFrm::ID_READ_EEPROM));
    EXPECT_FALSE(MenuItemEnabled(LumtrakFrm::ID_WRITE_EEPROM));
    EXPECT_TRUE(MenuItemEnabled(LumtrakFrm::ID_READ_FLASH));

    // Picking the same chip again changes neither grid.
    SelectChip(kNoEE);
    EXPECT_EQ(32, m_frame->WxEEPROMGrid->GetNumberRows());
    EXPECT_EQ(512, m_frame->WxFlashGrid->GetNumberRows());

    SelectChip(kHalf16);
    EXPECT_TRUE(m_frame->WxEEPROMPage->IsEnabled());
    EXPECT_EQ(16, m_frame->WxEEPROMGrid->GetNumberRows());
    EXPECT_TRUE(MenuItemEnabled(LumtrakFrm::ID_READ_EEPROM));
}

TEST_F(MemoryViewsTest, GridsStayWithinTheImages)
{
    SelectChip(kOversize);
    // OVERSIZE would need 16384 flash rows and 1024 EEPROM rows. The grids stop at 8192 and 512
    // rows, that is 131072 and 4096 bytes.
    EXPECT_EQ(8192, m_frame->WxFlashGrid->GetNumberRows());
    EXPECT_EQ(512, m_frame->WxEEPROMGrid->GetNumberRows());
    EXPECT_EQ("01FFF0", m_frame->WxFlashGrid->GetRowLabelValue(8191));
    EXPECT_EQ("000FF8", m_frame->WxEEPROMGrid->GetRowLabelValue(511));
    // Cell (8191, 7) covers bytes 131070 and 131071, and EEPROM cell (511, 7) covers byte 4095. So
    // these expectations hold only while the image sizes are 131072 and 4096 bytes.
    m_frame->m_flash[kFlashImageBytes - 2] = 0x12;
    m_frame->m_flash[kFlashImageBytes - 1] = 0xAB;
    m_frame->m_eeprom[kEepromImageBytes - 1] = 0x5A;
    m_frame->RefreshFlashGrid();
    m_frame->RefreshEEPROMGrid();
    // The byte at the higher address, 0xAB, is printed first.
    EXPECT_EQ("AB12", m_frame->WxFlashGrid->GetCellValue(8191, 7));
    EXPECT_EQ("5A", m_frame->WxEEPROMGrid->GetCellValue(511, 7));

    // Chips below five rows, at selection and at start-up sizing.
    SelectChip(kTiny);
    // TINY's 32 flash bytes and 16 EEPROM bytes each fill two rows.
    EXPECT_EQ(2, m_frame->WxFlashGrid->GetNumberRows());
    EXPECT_EQ(2, m_frame->WxEEPROMGrid->GetNumberRows());
    // A size of 16 leaves both grids at two rows.
    m_frame->InitFlashGrid(16);
    m_frame->InitEEPROMGrid(16);
    EXPECT_EQ(2, m_frame->WxFlashGrid->GetNumberRows());
    EXPECT_EQ(2, m_frame->WxEEPROMGrid->GetNumberRows());
    m_frame->InitFlashGrid(0);
    EXPECT_EQ(0, m_frame->WxFlashGrid->GetNumberRows());
    // A size near half the unsigned range still gets the 8192-row limit.
    m_frame->InitFlashGrid(0xFFFFFFFFu / 2);
    EXPECT_EQ(8192, m_frame->WxFlashGrid->GetNumberRows());

    // A chip without EEPROM at start-up: page disabled, 32 blank rows.
    m_frame->InitEEPROMGrid(0);
    EXPECT_FALSE(m_frame->WxEEPROMPage->IsEnabled());
    EXPECT_EQ(32, m_frame->WxEEPROMGrid->GetNumberRows());
    ExpectRowsRead(m_frame->WxEEPROMGrid, 0, 32, "FF");
}

TEST_F(MemoryViewsTest, RefreshesShowTheImages)
{
    // The cast keeps the low byte, so the pattern wraps; for example, i = 40 gives 280, stored as
    // 0x18.
    for (unsigned i = 0; i < kFlashImageBytes; ++i)
        m_frame->m_flash[i] = static_cast<std::uint8_t>(i * 7);
    for (unsigned i = 0; i < kEepromImageBytes; ++i)
        m_frame->m_eeprom[i] = static_cast<std::uint8_t>(i * 3);
    m_frame->RefreshFlashGrid();
    m_frame->RefreshEEPROMGrid();

    int mismatches = 0;
    for (int row = 0; row < m_frame->WxFlashGrid->GetNumberRows(); ++row)
        for (int column = 0; column < 8; ++column) {
            // Each cell holds two bytes, so row 1, column 3 starts at byte 1 times 16 plus 3 times
            // 2, which is 22.
            const unsigned address = row * 16 + column * 2;
            // The low byte comes from the lower address, matching what the grid shows.
            const unsigned word = m_frame->m_flash[address] | (m_frame->m_flash[address + 1] << 8);
            if (m_frame->WxFlashGrid->GetCellValue(row, column) != wxString::Format("%04X", word))
                ++mismatches;
        }
    for (int row = 0; row < m_frame->WxEEPROMGrid->GetNumberRows(); ++row)
        for (int column = 0; column < 8; ++column)
            if (m_frame->WxEEPROMGrid->GetCellValue(row, column) !=
                wxString::Format("%02X", m_frame->m_eeprom[row * 8 + column]))
                ++mismatches;
    EXPECT_EQ(0, mismatches);
    // Bytes 2 (0x0E) and 3 (0x15): the low byte comes first in memory.
    EXPECT_EQ("150E", m_frame->WxFlashGrid->GetCellValue(0, 1));
}

struct CellEdit
{
    // The text given to the cell.
    const char* typed;
    // Whether the handler takes the text without a message box.
    bool accepted;
    // The image byte expected after the edit.
    std::uint8_t stored;
    // The cell's text after the edit: typed text that is accepted stays exactly as typed, and
    // refused text is replaced by the image's value.
    const char* shown;
};

TEST_F(MemoryViewsTest, EEPROMCellEditsReachTheImageOrAreRefused)
{
    // The cases include a 0x prefix and a leading space, which are accepted, and a trailing space,
    // "0x", empty text, a value above 0xFF and a negative number, which are refused.
    const CellEdit edits[] = {
        {"1f", true, 0x1F, "1f"},   {"0x1F", true, 0x1F, "0x1F"}, {"ff", true, 0xFF, "ff"},
        {"0", true, 0x00, "0"},     {" 7", true, 0x07, " 7"},     {"100", false, 0xAB, "AB"},
        {"-1", false, 0xAB, "AB"},  {"G", false, 0xAB, "AB"},     {"", false, 0xAB, "AB"},
        {"1f ", false, 0xAB, "AB"}, {"0x", false, 0xAB, "AB"},
    };
    const int row = 3;
    const int column = 5;
    // Row 3, column 5 at 8 bytes per row is byte 29.
    const unsigned address = row * 8 + column;
    for (const CellEdit& edit : edits) {
        SCOPED_TRACE(edit.typed);
        // The byte is reset before each case, so a refused edit must leave 0xAB and show "AB".
        m_frame->m_eeprom[address] = 0xAB;
        // Counting from the previous total checks that each refused edit adds exactly one box.
        const size_t boxesBefore = m_boxes.Shown().size();
        EditCell(m_frame->WxEEPROMGrid, row, column, edit.typed);
        EXPECT_EQ(edit.stored, m_frame->m_eeprom[address]);
        EXPECT_EQ(edit.shown, m_frame->WxEEPROMGrid->GetCellValue(row, column));
        if (edit.accepted) {
            EXPECT_EQ(boxesBefore, m_boxes.Shown().size());
        } else {
            ASSERT_EQ(boxesBefore + 1, m_boxes.Shown().size());
            const ShownMessage& box = m_boxes.Shown().back();
            EXPECT_EQ("Invalid Value Entered. Please enter a value between 0x00-0xFF(0-255)", box.text);
            EXPECT_EQ("Message", box.caption);
            EXPECT_EQ(wxOK | wxCENTRE, box.style);
        }
    }
    // Neighbours are untouched.
    EXPECT_EQ(0xFF, m_frame->m_eeprom[address - 1]);
    EXPECT_EQ(0xFF, m_frame->m_eeprom[address + 1]);
}

TEST_F(MemoryViewsTest, CellChangesOutsideTheEEPROMGridChangeNothing)
{
    std::uint8_t before[kEepromImageBytes];
    // A snapshot of the whole EEPROM image to compare after both changes.
    std::copy(std::begin(m_frame->m_eeprom), std::end(m_frame->m_eeprom), before);

    // A change reported by the flash grid, whose row and column would name an EEPROM byte.
    EditCell(m_frame->WxFlashGrid, 0, 0, "12");
    // A change reported for a cell past the image.
    wxGridEvent outside(m_frame->WxEEPROMGrid->GetId(), wxEVT_GRID_CELL_CHANGED, m_frame->WxEEPROMGrid, 600, 0);
    // Row 600 would start at byte 4800, beyond the 512 rows the grid can have.
    m_frame->WxEEPROMGrid->GetEventHandler()->ProcessEvent(outside);

    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(m_frame->m_eeprom)));
    EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(MemoryViewsTest, ConfigLineSelectionLoadsTheEditor)
{
    // Index 5 is CONFIG3H, counting 1L, 1H, 2L, 2H, 3L, 3H from 0.
    m_frame->m_config[5] = 0x3A;
    m_frame->m_configWrite[5] = 1;
    m_frame->m_config[0] = 0x07;
    m_frame->m_configWrite[0] = 0;

    // The box is red before; loading a value does not count as typing.
    TypeConfigValue("G");
    ASSERT_TRUE(ValueBoxIsRed());

    SelectConfigLine(5);
    EXPECT_EQ("CONFIG3H", m_frame->WxStaticConf->GetLabel());
    // Loaded values are two uppercase hex digits, so 0x07 shows as "07".
    EXPECT_EQ("3A", m_frame->WxEditConf->GetValue());
    EXPECT_TRUE(m_frame->WxCheck1->GetValue());
    // "3A" is valid hex, yet the box stays red, so loading a value runs no check on the text.
    EXPECT_TRUE(ValueBoxIsRed());

    SelectConfigLine(0);
    EXPECT_EQ("CONFIG1L", m_frame->WxStaticConf->GetLabel());
    EXPECT_EQ("07", m_frame->WxEditConf->GetValue());
    EXPECT_FALSE(m_frame->WxCheck1->GetValue());
}

TEST_F(MemoryViewsTest, ValueBoxTurnsRedForTextThatIsNotHex)
{
    struct Case
    {
        const char* text;
        bool red;
    };
    // Empty text isn't red, but any space, an "x" or a non-hex letter turns the box red, checked
    // again on each change.
    const Case cases[] = {{"1G", true}, {"", false}, {"G", true}, {"a", false}, {"F", false},
                          {"3c", false}, {"x1", true}, {"A ", true}, {" 1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TypeConfigValue(c.text);
        EXPECT_EQ(c.red, ValueBoxIsRed());
    }

    m_frame->Show();
    // Page 2 is chosen by index here, unlike ConfigListShowsEveryLine, which finds the
    // configuration page.
    m_frame->WxNotebook1->SetSelection(2);
    SelectConfigLine(5);
    TypeConfigValue("1G");
    SaveScreenshot(m_frame, "memory-views-config-invalid.png");
    TypeConfigValue("1F");
    SaveScreenshot(m_frame, "memory-views-config-valid.png");
}

TEST_F(MemoryViewsTest, ChangeStoresTheByteAndItsWriteFlag)
{
    SelectConfigLine(5);
    TypeConfigValue("3c");
    m_frame->WxCheck1->SetValue(true);
    ClickChange();
    // The list line shows the byte as 0x followed by two uppercase digits, whatever case was
    // typed.
    EXPECT_EQ(0x3C, m_frame->m_config[5]);
    EXPECT_EQ(1, m_frame->m_configWrite[5]);
    EXPECT_EQ("CONFIG3H = 0x3C", m_frame->WxLBConf->GetString(5));

    TypeConfigValue("81");
    m_frame->WxCheck1->SetValue(false);
    ClickChange();
    EXPECT_EQ(0x81, m_frame->m_config[5]);
    // With the write flag clear, the byte is still stored, but its line reads (UNCHANGED).
    EXPECT_EQ(0, m_frame->m_configWrite[5]);
    EXPECT_EQ("CONFIG3H = (UNCHANGED)", m_frame->WxLBConf->GetString(5));

    SelectConfigLine(4);
    TypeConfigValue("-1");  // two's complement: the low byte is FF
    m_frame->WxCheck1->SetValue(true);
    ClickChange();
    EXPECT_EQ(0xFF, m_frame->m_config[4]);
    EXPECT_EQ("CONFIG3L = 0xFF", m_frame->WxLBConf->GetString(4));

    // Text that is not a number, and no selected line: nothing changes.
    TypeConfigValue("G");
    ClickChange();
    EXPECT_EQ(0xFF, m_frame->m_config[4]);
    m_frame->WxLBConf->SetSelection(wxNOT_FOUND);
    TypeConfigValue("12");
    ClickChange();
    // No byte got 0x12 while no line was selected.
    for (unsigned i = 0; i < kConfigBytes; ++i)
        EXPECT_NE(0x12, m_frame->m_config[i]) << i;
    EXPECT_EQ("CONFIG3L = 0xFF", m_frame->WxLBConf->GetString(4));
    EXPECT_EQ("CONFIG1L = (UNCHANGED)", m_frame->WxLBConf->GetString(0));
}

TEST_F(MemoryViewsTest, ConfigListRefreshShowsValuesOrFollowsTheFlags)
{
    for (unsigned i = 0; i < kConfigBytes; ++i) {
        m_frame->m_config[i] = static_cast<std::uint8_t>(0x10 + i);
        m_frame->m_configWrite[i] = (i % 3 == 0) ? 1 : 0;
    }
    SelectConfigLine(2);

    m_frame->RefreshConfigList(true);
    ASSERT_EQ(14u, m_frame->WxLBConf->GetCount());
    EXPECT_EQ("CONFIG1L = 0x10", m_frame->WxLBConf->GetString(0));
    EXPECT_EQ("CONFIG1H = 0x11", m_frame->WxLBConf->GetString(1));
    EXPECT_EQ("CONFIG7H = 0x1D", m_frame->WxLBConf->GetString(13));
    EXPECT_EQ(wxNOT_FOUND, m_frame->WxLBConf->GetSelection());

    m_frame->RefreshConfigList(false);
    ASSERT_EQ(14u, m_frame->WxLBConf->GetCount());
    EXPECT_EQ("CONFIG1L = 0x10", m_frame->WxLBConf->GetString(0));
    EXPECT_EQ("CONFIG1H = (UNCHANGED)", m_frame->WxLBConf->GetString(1));
    EXPECT_EQ("CONFIG2H = 0x13", m_frame->WxLBConf->GetString(3));
    EXPECT_EQ("CONFIG7H = (UNCHANGED)", m_frame->WxLBConf->GetString(13));
}

}  // namespace
