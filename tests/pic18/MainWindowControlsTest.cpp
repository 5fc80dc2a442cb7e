// The main window as the user first sees it: menus, toolbar, status bar,
// title, notebook pages and their controls.
#include "MainWindowFixture.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "wxImageCtrl.h"

#include <algorithm>

using mainwindowtest::MainWindowFixture;

namespace {

// One row of an expected menu: the item's id, its label as stored, including any tab and shortcut
// text, and its help; a null help means only that some non-empty help must be present.
struct ExpectedItem
{
    int id;  // wxID_SEPARATOR for a separator
    const char* label;
    const char* help;
};

// A menu's title and its items in position order; the test compares each position, so moving an
// item in the menu fails the test.
struct ExpectedMenu
{
    const char* title;
    std::vector<ExpectedItem> items;
};

// Only the id of this entry is compared; its empty label and help are never read, because the loop
// moves on as soon as it sees a separator.
const ExpectedItem kSep = {wxID_SEPARATOR, "", ""};

// A picture stands in blank (fully transparent) when its resource is missing.
bool HasVisiblePixels(const wxBitmap& bitmap)
{
    // An invalid bitmap counts as blank, so a picture that failed to load fails the test.
    if (!bitmap.IsOk())
        return false;
    const wxImage image = bitmap.ConvertToImage();
    // A picture without an alpha channel counts as visible; only pictures with alpha can be judged
    // blank.
    if (!image.HasAlpha())
        return true;
    const unsigned char* alpha = image.GetAlpha();
    // The alpha plane has one byte per pixel, width times height in all; a 16x16 image gives 256
    // bytes, and one byte that is not fully transparent is enough for true.
    return std::any_of(alpha, alpha + image.GetWidth() * image.GetHeight(),
                       [](unsigned char a) { return a != wxIMAGE_ALPHA_TRANSPARENT; });
}

// Adds nothing to the fixture, so every test runs on the fixture's default list of three chips,
// with PIC18F2455 first.
class MainWindowControlsTest : public MainWindowFixture
{
};

// Walks the whole menu bar: first the number of menus, then each title and item count, then each
// item by position, comparing id, label and help.
TEST_F(MainWindowControlsTest, MenusHoldEveryItemInOrderWithLabelAndHelp)
{
    // Builds the frame through the fixture and stores it in m_frame; every test here calls this
    // before it reads any control.
    Create();
    // Chip items are numbered from 500, one per chip in list order; the items whose help is null
    // are checked only for non-empty help.
    const std::vector<ExpectedMenu> expected = {
        {"File",
         {{1011, "Open\tCtrl+O", "Load a HEX file"},
          {1012, "Save\tCtrl+S", "Save Chip's Contents to HEX file. "},
          kSep,
          {1061, "Exit\tCtrl+X", "Quits the program."}}},
        {"Read",
         {{1037, "Flash", "Reads the chip's flash(program) memory."},
          {1038, "EEPROM", "Reads the chip's EEPROM(data) memory."},
          {1039, "Configuration Memory", "Reads the chip's configuration(settings) memory."},
          {1040, "ID Registers", "Reads the chip's ID memory."},
          kSep,
          {1049, "All\tCrtl+R", "Reads the whole chip in one shot. Flash,EEPROM,Configuration and ID."}}},
        {"Write",
         {{1042, "Flash", "Writes the flash(program) memory."},
          {1043, "EEPROM", "Writes the EEPROM(data) memory."},
          {1044, "Configuration Memory", "Writes the Configuration(settings) memory."},
          {1045, "ID Registers", "Writes the ID memory."},
          kSep,
          {1047, "All\tCtrl+W", "Writes the whole chip in one shot. Flash,EEPROM,Configuration and ID."}}},
        {"Erase", {{1056, "Chip Erase", "Erase the whole chip."}}},
        {"Chip", {{500, "PIC18F2455", nullptr}, {501, "PIC18F4550", nullptr}, {502, "PIC18F2410", nullptr}}},
        {"Settings", {{1063, "Programming Mode", ""}}},
        {"Help",
         {{1083, "Help Index\tF1", "Opens Help Files"},
          {1084, "Installation", "Help on Installing the hardware driver."},
          kSep,
          {1087, "Visit www.corvanetolvan.example", nullptr},
          {1086, "About", ""}}},
    };

    // The bar the frame shows must be the same object as the frame's stored member, so code that
    // uses either one sees the same menus.
    wxMenuBar* bar = m_frame->GetMenuBar();
    ASSERT_EQ(m_frame->WxMenuBar1, bar);
    // The counts are asserted first, so the loops below never ask for a menu or item position past
    // the end.
    ASSERT_EQ(expected.size(), bar->GetMenuCount());
    for (size_t m = 0; m < expected.size(); ++m) {
        // Tags every failure inside this iteration with the menu title, because the same item
        // labels appear under both Read and Write.
        SCOPED_TRACE(expected[m].title);
        EXPECT_EQ(expected[m].title, bar->GetMenuLabelText(m));
        const wxMenu* menu = bar->GetMenu(m);
        // ASSERT rather than EXPECT: on a count mismatch this menu is abandoned before
        // FindItemByPosition is asked for a missing position.
        ASSERT_EQ(expected[m].items.size(), menu->GetMenuItemCount());
        for (size_t i = 0; i < expected[m].items.size(); ++i) {
            const ExpectedItem& want = expected[m].items[i];
            const wxMenuItem* item = menu->FindItemByPosition(i);
            SCOPED_TRACE(want.label);
            // Separators are compared by kind only; they have no meaningful id, label or help.
            if (want.id == wxID_SEPARATOR) {
                EXPECT_TRUE(item->IsSeparator());
                continue;
            }
            EXPECT_EQ(want.id, item->GetId());
            // GetItemLabel keeps the accelerator text after the tab, so "Open\tCtrl+O" checks the
            // shortcut text as well as the visible name.
            EXPECT_EQ(want.label, item->GetItemLabel());
            if (want.help) {
                EXPECT_EQ(want.help, item->GetHelp());
            } else {
                // For chip and web items the exact help is not fixed here; it only has to exist,
                // so the status bar shows something when they are hovered.
                EXPECT_FALSE(item->GetHelp().IsEmpty());
            }
        }
    }

    // The web item's help invites the user to the maker's site.
    EXPECT_TRUE(bar->FindItem(1087)->GetHelp().Contains("web site"));

    // Shortcuts. Read > All keeps its label but answers Ctrl+R, not the plain
    // key R that its misspelt modifier would give.
    const struct
    {
        // Id of the menu item whose parsed accelerator is compared with the flags and key codes
        // below.
        int id;
        int flags;
        int key;
    } shortcuts[] = {{1011, wxACCEL_CTRL, 'O'}, {1012, wxACCEL_CTRL, 'S'}, {1061, wxACCEL_CTRL, 'X'},
                     {1047, wxACCEL_CTRL, 'W'}, {1083, wxACCEL_NORMAL, WXK_F1}, {1049, wxACCEL_CTRL, 'R'}};
    for (const auto& shortcut : shortcuts) {
        SCOPED_TRACE(shortcut.id);
        // GetAccel returns a newly allocated entry owned by the caller, so unique_ptr frees it on
        // each pass.
        std::unique_ptr<wxAcceleratorEntry> accel(bar->FindItem(shortcut.id)->GetAccel());
        // A null entry means the label's text after the tab could not be read as a shortcut.
        ASSERT_TRUE(accel);
        // For Open the flags are wxACCEL_CTRL and the key is 'O'; Help Index has no modifier, so
        // its flags are wxACCEL_NORMAL with WXK_F1.
        EXPECT_EQ(shortcut.flags, accel->GetFlags());
        EXPECT_EQ(shortcut.key, accel->GetKeyCode());
    }

    // Every item but the Chip and Settings ones shows its own picture.
    for (int id : {1011, 1012, 1061, 1037, 1038, 1039, 1040, 1049, 1042, 1043, 1044, 1045, 1047, 1056, 1083,
                   1084, 1087, 1086})
        EXPECT_TRUE(HasVisiblePixels(bar->FindItem(id)->GetBitmap())) << id;
}

TEST_F(MainWindowControlsTest, ProgrammingModeIsASubmenuOfTwoRadioItemsWithOneChecked)
{
    Create();
    wxMenuBar* bar = m_frame->GetMenuBar();
    // FindItem also searches submenus, so the Settings entry is found by its id alone.
    wxMenuItem* mode = bar->FindItem(LumtrakFrm::ID_PROGRAMMINGMODE);
    ASSERT_TRUE(mode && mode->IsSubMenu());
    const wxMenu* sub = mode->GetSubMenu();
    // Exactly two choices; a third mode would need this test and the mode handling in the status
    // bar to change.
    ASSERT_EQ(2u, sub->GetMenuItemCount());
    const wxMenuItem* icsp = sub->FindItemByPosition(0);
    const wxMenuItem* zif = sub->FindItemByPosition(1);
    EXPECT_EQ(1064, icsp->GetId());
    EXPECT_EQ("ICSP", icsp->GetItemLabel());
    EXPECT_EQ("Programs Chip Using The Onboard ICSP Port (6 PINs).", icsp->GetHelp());
    EXPECT_EQ(1065, zif->GetId());
    EXPECT_EQ("ZIF Socket", zif->GetItemLabel());
    EXPECT_EQ("Programs Chip Using Inbuilt ZIF Socket.", zif->GetHelp());
    EXPECT_TRUE(icsp->IsRadio());
    EXPECT_TRUE(zif->IsRadio());

    // The stored mode (ZIF by default) carries the mark; choosing ICSP moves it.
    bar->UpdateMenus();
    // The check marks are set by the update-UI handlers that UpdateMenus triggers; the stored mode
    // on first run is ZIF.
    EXPECT_FALSE(icsp->IsChecked());
    EXPECT_TRUE(zif->IsChecked());
    // Delivers the command as if the user had picked the menu item; the frame's handler changes
    // the mode.
    windowtest::SendCommand(m_frame, LumtrakFrm::ID_MODE_ICSP);
    bar->UpdateMenus();
    EXPECT_TRUE(icsp->IsChecked());
    EXPECT_FALSE(zif->IsChecked());
    // The third status field follows the mode at once, without another UpdateMenus.
    EXPECT_EQ("Mode: ICSP", StatusField(2));
}

TEST_F(MainWindowControlsTest, ToolbarToolsCarryTheirTextsAndShareTheMenuCommands)
{
    Create();
    wxToolBar* toolbar = m_frame->GetToolBar();
    // The frame's toolbar must be the stored member, just as with the menu bar.
    ASSERT_EQ(m_frame->WxToolBar1, toolbar);
    EXPECT_EQ(LumtrakFrm::ID_WXTOOLBAR1, toolbar->GetId());
    const struct
    {
        int id;
        const char* label;
        const char* shortHelp;
        const char* longHelp;
    } tools[] = {
        {1011, "Open", "Load HEX File", "Loads a HEX File."},
        {1012, "Save", "Save HEX File", "Save Data to a HEX File"},
        {1049, "Read All", "Read All",
         "Reads Entire Chip Data including Flash, EEPROM, Configuration and ID Locations."},
        {1047, "Write All", "Write All",
         "Writes Entire Chip Data including Flash, EEPROM, Configuration and ID Locations"},
        {1056, "Chip Erase", "Erase All",
         "Erase Entire Chip Data including Flash, EEPROM, Configuration and ID Locations"},
        {1071, "Chip Info", "Chip Information", "Get Info Related to Selected Chip."},
        {1072, "Help", "Help", "Help On Installing and Using Corvane Tolvan PIC hardware & software."},
    };
    // Seven tools with no separators; any extra or missing tool breaks the position-by-position
    // comparison below.
    ASSERT_EQ(std::size(tools), toolbar->GetToolsCount());
    for (size_t i = 0; i < std::size(tools); ++i) {
        SCOPED_TRACE(tools[i].label);
        // Tools are compared by position, so their order on the bar is part of what is checked.
        const wxToolBarToolBase* tool = toolbar->GetToolByPos(i);
        EXPECT_EQ(tools[i].id, tool->GetId());
        EXPECT_EQ(tools[i].label, tool->GetLabel());
        EXPECT_EQ(tools[i].shortHelp, tool->GetShortHelp());
        EXPECT_EQ(tools[i].longHelp, tool->GetLongHelp());
        // Every tool needs a picture with at least one visible pixel.
        EXPECT_TRUE(HasVisiblePixels(tool->GetNormalBitmap()));
    }
    // The first five tools are menu commands of the same ids.
    for (int id : {1011, 1012, 1049, 1047, 1056})
        EXPECT_NE(nullptr, m_frame->GetMenuBar()->FindItem(id)) << id;

    // A tool click reaches the window as the menu command does: Chip Info
    // shows the chip's record, the Help tool does nothing.
    auto click = [&](int id) {
        // Builds the same event a toolbar click produces, carrying the tool's id.
        wxCommandEvent event(wxEVT_TOOL, id);
        event.SetEventObject(toolbar);
        // Command events travel up from the toolbar to its parent frame, so this reaches the
        // frame's handlers as a real click would.
        toolbar->ProcessWindowEvent(event);
    };
    // The Help tool has a handler that shows no box; the box list is still empty afterwards.
    click(LumtrakFrm::ID_TOOL_HELP);
    EXPECT_TRUE(m_boxes.Shown().empty());
    click(LumtrakFrm::ID_TOOL_CHIPINFO);
    ASSERT_EQ(1u, m_boxes.Shown().size());
    // The chip information box names the selected chip, which on first run is the first one in the
    // list.
    EXPECT_TRUE(m_boxes.Shown()[0].text.StartsWith("Chip Info\n"));
    EXPECT_TRUE(m_boxes.Shown()[0].text.Contains("Name:PIC18F2455\n"));
}

TEST_F(MainWindowControlsTest, TitleStatusBarAndProgrammerRowAfterStartUp)
{
    Create();
    // The bracketed suffix marks that no HEX file has been loaded yet.
    EXPECT_EQ("Corvane Tolvan - PIC [NO FILES LOADED]", m_frame->GetTitle());
    wxStatusBar* status = m_frame->GetStatusBar();
    ASSERT_EQ(m_frame->WxStatusBar1, status);
    EXPECT_EQ(LumtrakFrm::ID_WXSTATUSBAR1, status->GetId());
    // Three fields: a message field that starts empty, the chip, and the mode.
    ASSERT_EQ(3, status->GetFieldsCount());
    EXPECT_EQ("", StatusField(0));
    EXPECT_EQ("Chip:PIC18F2455", StatusField(1));
    EXPECT_EQ("Mode: ZIF Socket", StatusField(2));
    // Negative widths share the space left after fixed fields; with 450 pixels left, field 0 (-2)
    // gets 300 and field 2 (-1) gets 150, while field 1 stays at 150.
    EXPECT_EQ(-2, status->GetStatusWidth(0));
    EXPECT_EQ(150, status->GetStatusWidth(1));
    EXPECT_EQ(-1, status->GetStatusWidth(2));
    EXPECT_TRUE(status->HasFlag(wxST_SIZEGRIP));

    EXPECT_EQ("Programmer:", m_frame->WxStaticText1->GetLabel());
    // The programmer label starts in its disconnected state; the poll in the state tests changes
    // it.
    EXPECT_EQ("-- NOT CONNECTED --", m_frame->WxStaticProg->GetLabel());
    EXPECT_EQ("WxStaticProg", m_frame->WxStaticProg->GetName());
    EXPECT_EQ("frame", m_frame->GetName());
    EXPECT_EQ(1, m_frame->GetId());
    EXPECT_TRUE(m_frame->GetIcon().IsOk());

    // The poll timer exists, fires every 250 ms and repeats; the state tests drive it one tick at
    // a time.
    EXPECT_TRUE(m_frame->WxTimer1 != nullptr);
    EXPECT_EQ(LumtrakFrm::ID_WXTIMER1, m_frame->WxTimer1->GetId());
    EXPECT_EQ(250, m_frame->WxTimer1->GetInterval());
    EXPECT_FALSE(m_frame->WxTimer1->IsOneShot());
}

TEST_F(MainWindowControlsTest, NotebookPagesAndTheirControls)
{
    Create();
    wxNotebook* book = m_frame->WxNotebook1;
    // Five pages; the loop below indexes them from 0 to 4 and would misreport if the count
    // differed.
    ASSERT_EQ(5u, book->GetPageCount());
    const struct
    {
        wxWindow* page;
        int id;
        const char* tab;
    } pages[] = {
        {m_frame->WxFlashPage, 1005, "Flash"},
        {m_frame->WxEEPROMPage, 1006, "EEPROM"},
        {m_frame->WxConfigPage, 1007, "Config/Settings"},
        {m_frame->WxIDPage, 1008, "ID Registers"},
        {m_frame->WxZifPage, 1076, "IC's Placement in ZIF Socket"},
    };
    for (size_t i = 0; i < std::size(pages); ++i) {
        SCOPED_TRACE(pages[i].tab);
        // Both the page object and its position are checked, so the tab order is fixed.
        EXPECT_EQ(pages[i].page, book->GetPage(i));
        EXPECT_EQ(pages[i].id, pages[i].page->GetId());
        EXPECT_EQ(pages[i].tab, book->GetPageText(i));
    }
    // The Flash page is the one selected at start.
    EXPECT_EQ(0, book->GetSelection());
    // The ID Registers page is created but holds no controls.
    EXPECT_EQ(0u, m_frame->WxIDPage->GetChildren().GetCount());

    // Both grids: eight columns of 50 pixels, the EEPROM grid with its tooltip.
    for (wxGrid* grid : {m_frame->WxFlashGrid, m_frame->WxEEPROMGrid}) {
        // Both grids share the same layout: eight 50-pixel columns, a 50-pixel row label column
        // and a 25-pixel header.
        EXPECT_EQ(8, grid->GetNumberCols());
        EXPECT_EQ(50, grid->GetColSize(0));
        EXPECT_EQ(50, grid->GetRowLabelSize());
        EXPECT_EQ(25, grid->GetColLabelSize());
        // Cell selection mode: single cells are picked, not whole rows or columns.
        EXPECT_EQ(wxGrid::wxGridSelectCells, grid->GetSelectionMode());
    }
    EXPECT_EQ(1017, m_frame->WxFlashGrid->GetId());
    EXPECT_EQ(1054, m_frame->WxEEPROMGrid->GetId());
    EXPECT_EQ("EEPROM Data.", m_frame->WxEEPROMGrid->GetToolTipText());
}

TEST_F(MainWindowControlsTest, ConfigPageControlsAtTheirPlaces)
{
    Create();
    EXPECT_EQ("Configuration Bytes (CONFIGXX)", m_frame->WxConfigBytesBox->GetLabel());
    EXPECT_EQ("Edit Config Byte", m_frame->WxEditConfigBox->GetLabel());
    EXPECT_EQ("Change", m_frame->WxBtnConfChange->GetLabel());
    EXPECT_EQ("Change the value of selected config byte.", m_frame->WxBtnConfChange->GetToolTipText());
    EXPECT_EQ("Select Config Byte to Edit.", m_frame->WxLBConf->GetToolTipText());
    EXPECT_EQ("CONFIG1L", m_frame->WxStaticConf->GetLabel());
    EXPECT_EQ("Write To Chip?", m_frame->WxCheck1->GetLabel());
    // The write flag for config bytes starts unchecked, and the edit box starts empty.
    EXPECT_FALSE(m_frame->WxCheck1->GetValue());
    EXPECT_EQ("", m_frame->WxEditConf->GetValue());
    // wxLB_SINGLE: only one config byte can be selected for editing at a time.
    EXPECT_TRUE(m_frame->WxLBConf->HasFlag(wxLB_SINGLE));

    const struct
    {
        wxWindow* control;
        int id;
        wxPoint position;
        const char* name;
    } placed[] = {
        {m_frame->WxConfigBytesBox, 1030, {10, 8}, nullptr},
        {m_frame->WxLBConf, 1031, {21, 24}, nullptr},  // higher than 35, to fit all its lines
        {m_frame->WxEditConfigBox, 1058, {227, 27}, nullptr},
        {m_frame->WxBtnConfChange, 1032, {272, 239}, "WxBtnConfChange"},
        {m_frame->WxEditConf, 1033, {305, 56}, "WxEditConf"},
        {m_frame->WxStaticConf, 1035, {240, 64}, "WxStaticConf"},
        {m_frame->WxCheck1, 1057, {307, 91}, "WxCheck1"},
    };
    // Each control must sit directly on the config page, so its position is relative to that page
    // and not to a box.
    for (const auto& control : placed) {
        SCOPED_TRACE(control.id);
        EXPECT_EQ(m_frame->WxConfigPage, control.control->GetParent());
        EXPECT_EQ(control.id, control.control->GetId());
        // Positions are absolute pixels; the controls are not placed by a sizer.
        EXPECT_EQ(control.position, control.control->GetPosition());
        // Names are compared only where the table gives one.
        if (control.name) {
            EXPECT_EQ(control.name, control.control->GetName());
        }
    }
    // The list box size is fixed in pixels; the width and the button size are checked exactly.
    EXPECT_EQ(191, m_frame->WxLBConf->GetSize().GetWidth());  // tall enough for every line
    EXPECT_EQ(wxSize(130, 25), m_frame->WxBtnConfChange->GetSize());
}

TEST_F(MainWindowControlsTest, PlacementPageTextsPicturesAndBanner)
{
    Create();
    EXPECT_EQ("Make Sure That IC is Placed in ZIF Socket As Shown Below.", m_frame->WxStaticText2->GetLabel());
    // The heading is drawn in dark red, bold, 12 points.
    EXPECT_EQ(wxColour(128, 0, 0), m_frame->WxStaticText2->GetForegroundColour());
    const wxFont heading = m_frame->WxStaticText2->GetFont();
    EXPECT_EQ(12, heading.GetPointSize());
    EXPECT_EQ(wxFONTWEIGHT_BOLD, heading.GetWeight());
    EXPECT_EQ("Note: Incorrect Placement Can Damage both Programmer and PIC Microcontroller.",
              m_frame->WxStaticText3->GetLabel());
    EXPECT_EQ(10, m_frame->WxStaticText3->GetFont().GetPointSize());
    EXPECT_EQ(wxFONTWEIGHT_NORMAL, m_frame->WxStaticText3->GetFont().GetWeight());
    EXPECT_EQ("I Confirm that IC is Placed Correctly", m_frame->WxConfirmPlacement->GetLabel());
    EXPECT_FALSE(m_frame->WxConfirmPlacement->GetValue());
    EXPECT_EQ(1081, m_frame->WxConfirmPlacement->GetId());

    // Both texts are laid out whole in their own fonts, which are larger than
    // the default one (a narrower label would wrap and lose its end).
    m_frame->Show();
    // Shows the placement page so its texts are laid out at real sizes before they are measured.
    m_frame->WxNotebook1->SetSelection(LumtrakFrm::kPlacementPageIndex);
    // Runs the page-change and size events that selecting a page queues; sizes read before this
    // may still be stale.
    ProcessPendingEvents();
    for (wxStaticText* text : {m_frame->WxStaticText2, m_frame->WxStaticText3}) {
        SCOPED_TRACE(text->GetLabel());
        // GetTextExtent measures with the control's own font, so the control must be at least as
        // wide as its whole label in that font.
        EXPECT_GE(text->GetSize().x, text->GetTextExtent(text->GetLabel()).x);
    }

    // The placement page lists heading, warning, check box and picture, in that order.
    const wxSizerItemList& items = m_frame->WxZifPageSizer->GetChildren();
    // Four children in this order; indexing items[0..3] relies on the count asserted here.
    ASSERT_EQ(4u, items.size());
    EXPECT_EQ(m_frame->WxStaticText2, items[0]->GetWindow());
    EXPECT_EQ(m_frame->WxStaticText3, items[1]->GetWindow());
    EXPECT_EQ(m_frame->WxConfirmPlacement, items[2]->GetWindow());
    EXPECT_EQ(m_frame->WxZifImage, items[3]->GetWindow());

    // The picture of the selected chip replaces the blank socket.
    EXPECT_EQ(LumtrakFrm::ID_WXZIFIMAGE, m_frame->WxZifImage->GetId());
    // At start the picture shows the placement image named by the selected chip's list entry, not
    // an empty socket.
    EXPECT_TRUE(m_frame->WxZifImage->HasImage());
    wxBitmap dip28;
    // Loads the same file the first chip's list entry names, by relative path, so the test must
    // run where ./Images exists.
    ASSERT_TRUE(dip28.LoadFile("./Images/Placements/DIP28.bmp", wxBITMAP_TYPE_BMP));
    // Only the sizes are compared; two images of the same size would both pass.
    EXPECT_EQ(dip28.GetSize(), m_frame->WxZifImage->Image().GetSize());

    EXPECT_EQ(LumtrakFrm::ID_WXBANNERIMAGE, m_frame->WxBannerImage->GetId());
    // The banner hangs on the frame itself, below the notebook, not on any page.
    EXPECT_EQ(m_frame, m_frame->WxBannerImage->GetParent());
    EXPECT_TRUE(m_frame->WxBannerImage->HasImage());
    EXPECT_EQ("Click To Log On ...", m_frame->WxBannerImage->GetToolTipText());
    EXPECT_EQ(wxColour(255, 255, 255), m_frame->WxBannerImage->GetBackgroundColour());

    // Main sizer: notebook, programmer row, banner.
    const wxSizerItemList& rows = m_frame->WxMainSizer->GetChildren();
    // Three rows: the notebook, the programmer label row and the banner.
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ(m_frame->WxNotebook1, rows[0]->GetWindow());
    // Proportion 1 gives all extra height to the notebook; the last test relies on this.
    EXPECT_EQ(1, rows[0]->GetProportion());
    // The middle row is a sizer, not a window, so it is read with GetSizer.
    EXPECT_EQ(m_frame->WxProgrammerSizer, rows[1]->GetSizer());
    EXPECT_EQ(m_frame->WxBannerImage, rows[2]->GetWindow());
}

TEST_F(MainWindowControlsTest, FileDialogsAreKeptWithTheirTexts)
{
    Create();
    // The save dialog proposes a default file name and offers HEX files only; the open dialog also
    // offers all files.
    EXPECT_EQ("Choose a file", m_frame->WxSaveFileDialog->GetMessage());
    EXPECT_EQ("myFirmware", m_frame->WxSaveFileDialog->GetFilename());
    EXPECT_EQ("Intel HEX files (*.hex)|*.hex", m_frame->WxSaveFileDialog->GetWildcard());
    EXPECT_TRUE(m_frame->WxSaveFileDialog->HasFlag(wxFD_SAVE | wxFD_OVERWRITE_PROMPT));
    EXPECT_EQ("Choose a HEX file to load.", m_frame->WxOpenFileDialog->GetMessage());
    EXPECT_EQ("", m_frame->WxOpenFileDialog->GetFilename());
    EXPECT_EQ("Standard Intel HEX Files (*.hex)|*.hex|All Files (*.*)|*.*",
              m_frame->WxOpenFileDialog->GetWildcard());
    EXPECT_TRUE(m_frame->WxOpenFileDialog->HasFlag(wxFD_OPEN | wxFD_FILE_MUST_EXIST));
}

TEST_F(MainWindowControlsTest, ClosingLeavesNoTopLevelWindowBehind)
{
    // Counted before Create, because windows left by earlier tests may still be in the list.
    const size_t before = wxTopLevelWindows.GetCount();
    Create();
    // The fixture's close path; the count afterwards must be back to the starting value.
    CloseNow();
    EXPECT_EQ(before, wxTopLevelWindows.GetCount());
}

TEST_F(MainWindowControlsTest, WindowCannotShrinkBelowItsFittedSizeAndGrowsTheNotebook)
{
    Create();
    // The window must be shown and its events run before the fitted size and minimum size are
    // final.
    m_frame->Show();
    ProcessPendingEvents();
    const wxSize fitted = m_frame->GetSize();
    // The minimum size equals the fitted size, so the user cannot shrink the window below its
    // layout.
    EXPECT_EQ(fitted, m_frame->GetMinSize());
    // Writes a picture of the window as first shown; the test only needs the write to succeed.
    EXPECT_TRUE(SaveScreenshot(m_frame, "main-window.png"));

    const int notebookHeight = m_frame->WxNotebook1->GetSize().y;
    const int bannerHeight = m_frame->WxBannerImage->GetSize().y;
    // Grows the window by 100 pixels in width and 120 in height.
    m_frame->SetSize(fitted + wxSize(100, 120));
    // Reapplies the sizers at once, so the sizes below are read after the resize has been laid
    // out.
    m_frame->Layout();
    // All the extra height goes to the notebook: a 300-pixel notebook becomes 420, while the
    // banner keeps its height.
    EXPECT_EQ(notebookHeight + 120, m_frame->WxNotebook1->GetSize().y);
    EXPECT_EQ(bannerHeight, m_frame->WxBannerImage->GetSize().y);
}

}  // namespace
