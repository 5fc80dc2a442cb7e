// Lumtrak's main window: its ten installed-file checks, its four pages, the
// "3FFF" flash views, its menus and tools, and its own registry state.
#include "LumtrakWindowFixture.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <fstream>

using namespace lumtrakwindowtest;
using windowtest::RegistryFile;
using windowtest::WriteFile;

namespace {

class LumtrakWindowTest : public LumtrakWindowFixture
{
protected:
    // Picks a chip by the command its menu item sends: the chip's index in the list is added to
    // ID_CHIP_FIRST, so k628A, index 1, sends ID_CHIP_FIRST + 1.
    void SelectChip(int index) { Command(LumtrakFrm::ID_CHIP_FIRST + index); }

    // Every cell of the flash grid holds the text.
    bool FlashGridAll(const wxString& text) const
    {
        // Walks row by row and stops at the first cell that differs. A grid with no rows passes,
        // so the tests check the row count before calling this.
        for (int row = 0; row < m_frame->WxFlashGrid->GetNumberRows(); ++row)
            for (int column = 0; column < m_frame->WxFlashGrid->GetNumberCols(); ++column)
                if (m_frame->WxFlashGrid->GetCellValue(row, column) != text)
                    return false;
        return true;
    }
};

// The page index constants are checked against the page members, so code that selects a page by
// index reaches the page it means.
TEST_F(LumtrakWindowTest, OpensWithFourPagesTheFirstSelected)
{
    Create();
    wxNotebook* notebook = m_frame->WxNotebook1;
    ASSERT_EQ(notebook->GetPageCount(), 4u);
    const char* const titles[] = {"Flash", "EEPROM", "Config/Settings", "IC's Placement in ZIF Socket"};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(notebook->GetPageText(i), titles[i]) << i;
    EXPECT_EQ(notebook->GetSelection(), 0);
    EXPECT_EQ(notebook->GetPage(LumtrakFrm::kEEPROMPageIndex), m_frame->WxEEPROMPage);
    EXPECT_EQ(notebook->GetPage(LumtrakFrm::kConfigWordPageIndex), m_frame->WxConfigWordPage);
    EXPECT_EQ(notebook->GetPage(LumtrakFrm::kPlacementPageIndex), m_frame->WxZifPage);
    // The configuration-byte and ID pages are taken out, not destroyed.
    EXPECT_EQ(m_frame->WxConfigPage->GetParent(), notebook);
    EXPECT_FALSE(m_frame->WxConfigPage->IsShown());
    // With nothing loaded, the title carries the no-files marker. The status bar shows the list's
    // first chip and ZIF mode, which the registry test below finds as m_mode 1.
    EXPECT_EQ(m_frame->GetTitle(), "Corvane Tolvan - PIC [NO FILES LOADED]");
    EXPECT_EQ(StatusField(LumtrakFrm::kStatusChipField), "Chip:PIC16F877A");
    EXPECT_EQ(StatusField(LumtrakFrm::kStatusModeField), "Mode: ZIF Socket");

    // One screenshot is taken per page. The selection goes back to 0 last, so the main-window
    // picture shows the Flash page.
    notebook->SetSelection(LumtrakFrm::kConfigWordPageIndex);
    SaveScreenshot(m_frame, "lumtrak-config-word.png");
    notebook->SetSelection(LumtrakFrm::kPlacementPageIndex);
    SaveScreenshot(m_frame, "lumtrak-placement.png");
    notebook->SetSelection(0);
    SaveScreenshot(m_frame, "lumtrak-main-window.png");
}

TEST_F(LumtrakWindowTest, ConfigurationWordPageHoldsItsControlsAtTheirPlaces)
{
    Create();
    const struct
    {
        wxWindow* control;
        int id;
        wxString text;
        wxPoint position;
    } controls[] = {
        {m_frame->WxConfigWordBox, 1085, "Configuration Word Register (Address 0x2007)", {12, 1}},
        {m_frame->WxStaticText4, 1086, "CONFIG", {24, 38}},
        {m_frame->WxEditConfig, 1087, "", {74, 34}},
        {m_frame->WxButtonWriteConfig, 1089, "Write", {165, 90}},
        {m_frame->WxButtonReadConfig, 1090, "Read", {69, 90}},
    };
    // Each control is checked for the page it sits on, its id, its label and its position in
    // pixels on that page.
    for (const auto& c : controls) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.control->GetParent(), m_frame->WxConfigWordPage);
        EXPECT_EQ(c.control->GetId(), c.id);
        EXPECT_EQ(c.control->GetLabel(), c.text);
        EXPECT_EQ(c.control->GetPosition(), c.position);
    }
    // Four characters at most, typed one by one.
    m_frame->WxEditConfig->ChangeValue("");
    for (const char* key : {"3", "F", "F", "F", "1"})
        m_frame->WxEditConfig->WriteText(key);
    EXPECT_EQ(m_frame->WxEditConfig->GetValue(), "3FFF");
}

TEST_F(LumtrakWindowTest, FlashShows3FFFAndItsRowsFollowTheChip)
{
    Create();
    // The chip list gives the PIC16F877A's flash as 16384, and each grid row holds 16 words, so
    // there are 1024 rows. The last row's label, 003FF0, is 16384 - 16 in hex.
    EXPECT_EQ(m_frame->WxFlashGrid->GetNumberRows(), 16384 / 16);
    EXPECT_TRUE(FlashGridAll("3FFF"));
    // The image keeps each word low byte first, so the blank word 0x3FFF is 0xFF then 0x3F. The
    // last byte of the whole array is checked as well, not only the part the selected chip uses.
    EXPECT_EQ(m_frame->m_flash[0], 0xFF);
    EXPECT_EQ(m_frame->m_flash[1], 0x3F);
    EXPECT_EQ(m_frame->m_flash[sizeof m_frame->m_flash - 1], 0x3F) << "the whole image starts blank";

    // Going to the 4096-word chip shrinks the grid to 256 rows. Going back grows it to 1024 again,
    // and the regrown rows must be filled with the blank word too.
    SelectChip(k628A);
    EXPECT_EQ(m_frame->WxFlashGrid->GetNumberRows(), 4096 / 16);
    SelectChip(k877A);
    EXPECT_EQ(m_frame->WxFlashGrid->GetNumberRows(), 16384 / 16);
    EXPECT_TRUE(FlashGridAll("3FFF")) << "added rows show the blank word";
    EXPECT_EQ(m_frame->WxFlashGrid->GetRowLabelValue(16384 / 16 - 1), "003FF0");
}

TEST_F(LumtrakWindowTest, MenusShowTheirItemsEnabledWhereTheyShould)
{
    Create();
    // Disabled when appended, enabled by the update handler whenever the menu opens.
    EXPECT_TRUE(Enabled(LumtrakFrm::ID_READ_ID));
    EXPECT_TRUE(Enabled(LumtrakFrm::ID_WRITE_CONFIG));

    // The PIC16F716 has EEPROM 0 in the chip list, so the EEPROM items and page turn off. All four
    // erase commands stay on, even the EEPROM erase.
    SelectChip(k716);  // no EEPROM
    EXPECT_FALSE(Enabled(LumtrakFrm::ID_READ_EEPROM));
    EXPECT_FALSE(Enabled(LumtrakFrm::ID_WRITE_EEPROM));
    EXPECT_FALSE(m_frame->WxEEPROMPage->IsEnabled());
    for (int id : {static_cast<int>(LumtrakFrm::ID_ERASE_FLASH), static_cast<int>(LumtrakFrm::ID_ERASE_EEPROM),
                   static_cast<int>(LumtrakFrm::ID_ERASE_CHIPERASE), static_cast<int>(LumtrakFrm::ID_ERASE_FORCED)})
        EXPECT_TRUE(Enabled(id)) << id;

    // A label includes the accelerator after the tab, so "Reload File\tF5" checks both the text
    // and the F5 key.
    wxMenuBar* bar = m_frame->GetMenuBar();
    const struct
    {
        int id;
        const char* label;
    } items[] = {
        {LumtrakFrm::ID_FILE_RELOAD, "Reload File\tF5"},
        {LumtrakFrm::ID_ERASE_FLASH, "Flash"},
        {LumtrakFrm::ID_ERASE_EEPROM, "EEPROM"},
        {LumtrakFrm::ID_ERASE_FORCED, "Forced Chip Erase"},
        {LumtrakFrm::ID_HELP_INDEX, "Index\tF1"},
        {LumtrakFrm::ID_HELP_INSTALLATION, "Installing Hardware"},
        {LumtrakFrm::ID_HELP_ABOUT, "About"},
    };
    for (const auto& item : items) {
        ASSERT_NE(bar->FindItem(item.id), nullptr) << item.id;
        EXPECT_EQ(bar->FindItem(item.id)->GetItemLabel(), item.label);
    }
    // Tool positions count from zero, so Reload is the third tool on the bar.
    EXPECT_EQ(m_frame->WxToolBar1->GetToolPos(LumtrakFrm::ID_FILE_RELOAD), 2);
    EXPECT_EQ(m_frame->WxToolBar1->GetToolShortHelp(LumtrakFrm::ID_FILE_RELOAD), "Reload File");
}

TEST_F(LumtrakWindowTest, HelpItemsOpenThePagesBeneathTheWorkingDirectory)
{
    Create();
    Command(LumtrakFrm::ID_HELP_INDEX);
    Command(LumtrakFrm::ID_HELP_INSTALLATION);
    ASSERT_EQ(m_browser.Urls().size(), 2u);
    EXPECT_EQ(m_browser.Urls()[0], "file://" + wxGetCwd() + "/Help/Help.htm");
    EXPECT_EQ(m_browser.Urls()[1], "file://" + wxGetCwd() + "/Help/Installing.htm");
}

TEST_F(LumtrakWindowTest, KeepsItsChipAndModeApartFromOstrel)
{
    // The file named "Corvane Tolvan PIC18" holds another application's state. Lumtrak must not
    // read it: it starts at chip 0 and mode 1, not at the 2 and 0 written there.
    const wxString ostrelFile = windowtest::RegistryFile("Corvane Tolvan PIC18");
    WriteFile(std::string(ostrelFile.utf8_str()), "[State]\nSelectedChip=2\nMode=0\n");
    Create();
    EXPECT_EQ(m_frame->m_selectedChip, 0);
    EXPECT_EQ(m_frame->m_mode, 1);

    SelectChip(k628A);
    Command(LumtrakFrm::ID_MODE_ICSP);
    // The choices are written when the window closes. Afterwards the other application's file must
    // be byte for byte as it was.
    CloseNow();

    std::ifstream own(std::string(RegistryFile(lumtraktexts::kRegistryApplication).utf8_str()));
    const std::string saved((std::istreambuf_iterator<char>(own)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("SelectedChip=1"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Mode=0"), std::string::npos) << saved;
    std::ifstream ostrel(std::string(ostrelFile.utf8_str()));
    const std::string untouched((std::istreambuf_iterator<char>(ostrel)), std::istreambuf_iterator<char>());
    EXPECT_EQ(untouched, "[State]\nSelectedChip=2\nMode=0\n");

    // A second window reads back its own file, so it starts on the PIC16F628A in ICSP mode.
    Create();
    EXPECT_EQ(m_frame->m_selectedChip, 1);
    EXPECT_EQ(m_frame->m_mode, 0);
}

// The ten installed files, each damaged alone: the one box names it, and the
// window closes once it is built.
TEST_F(LumtrakWindowTest, EachOfTheTenInstalledFilesIsChecked)
{
    const char* const files[] = {"./Data/emulator.dll",   "./Data/commctrl.dll",       "./Data/usbiocustom.dll",
                                 "./TolvanPIC.jpg",       "./Hardware/TolvanPIC.jpg",  "./Help/ContactUs.htm",
                                 "./Help/Help.htm",       "./Help/Installing.htm",     "./Help/Support.htm",
                                 "./Help/TermsAndConditions.htm"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        std::string original;
        {
            std::ifstream in(file, std::ios::binary);
            original.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        // Appending one space changes the file's contents, which the check detects. The original
        // is written back after each round, so only one file is damaged at a time.
        std::ofstream(file, std::ios::app | std::ios::binary) << ' ';
        const std::size_t before = m_boxes.Shown().size();
        Create();
        ASSERT_EQ(m_boxes.Shown().size(), before + 1);
        EXPECT_EQ(m_boxes.Shown().back().text,
                  wxString("File: ") + file + " is Tampered! Application is NO longer trusted!");
        // A failed check schedules the window for destruction instead of leaving it open.
        // FinishDestruction completes that before the next Create.
        EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(m_frame));
        FinishDestruction();
        std::ofstream(file, std::ios::trunc | std::ios::binary) << original;
    }
    // In the table's order: the last file missing, then the first.
    ASSERT_TRUE(wxRemoveFile("./Help/TermsAndConditions.htm"));
    ASSERT_TRUE(wxRemoveFile("./Data/emulator.dll"));
    const std::size_t before = m_boxes.Shown().size();
    Create();
    // Both missing files get a box, so the check goes on past the first failure. The boxes follow
    // the table's order, not the order the files were removed in.
    ASSERT_EQ(m_boxes.Shown().size(), before + 2);
    EXPECT_EQ(m_boxes.Shown()[before].text, "File: ./Data/emulator.dll NOT found! Application Cannot Run!");
    EXPECT_EQ(m_boxes.Shown()[before + 1].text,
              "File: ./Help/TermsAndConditions.htm NOT found! Application Cannot Run!");
    FinishDestruction();
}

}  // namespace

namespace {

// What the shared window mends holds in Lumtrak too.
TEST_F(LumtrakWindowTest, EveryPickOfAChipUnticksThePlacementConfirmation)
{
    Create();
    wxMenuBar* menuBar = m_frame->GetMenuBar();
    // 628A is picked twice in a row: choosing the chip already selected must untick the
    // confirmation too. ActivateMenuItem goes through the menu bar's item rather than sending a
    // bare command.
    for (int chip : {k877A, k628A, k628A}) {
        m_frame->WxConfirmPlacement->SetValue(true);
        ActivateMenuItem(menuBar->FindItem(LumtrakFrm::ID_CHIP_FIRST + chip));
        EXPECT_FALSE(m_frame->WxConfirmPlacement->GetValue()) << chip;
        EXPECT_EQ(chip, m_frame->m_selectedChip);
    }
}

class LumtrakWithoutChipsTest : public LumtrakWindowFixture
{
protected:
    LumtrakWithoutChipsTest() : LumtrakWindowFixture("<?xml version=\"1.0\"?>\n<CHIPLIST>\n</CHIPLIST>\n") {}
};

TEST_F(LumtrakWithoutChipsTest, AnEmptyChipListLeavesEveryCommandHarmless)
{
    // SelectedChip=7 points past the end of an empty list. The window must not use it:
    // SelectedChip() gives null, the status bar shows nothing after "Chip:", and the grid has no
    // rows.
    WriteFile(std::string(RegistryFile(lumtraktexts::kRegistryApplication).utf8_str()),
              "[State]\nSelectedChip=7\nMode=0\n");
    Create();
    EXPECT_EQ(m_frame->SelectedChip(), nullptr);
    EXPECT_EQ(StatusField(LumtrakFrm::kStatusChipField), "Chip:");
    EXPECT_EQ(m_frame->WxFlashGrid->GetNumberRows(), 0);
    EXPECT_FALSE(m_frame->WxEEPROMPage->IsEnabled());

    // A programmer is present, so any command that went ahead would show up in the simulator's
    // log. With no chip, every command must return without a box and without talking to the
    // device.
    Sim().AddProgrammer();
    for (int id : {int(LumtrakFrm::ID_TOOL_CHIPINFO), int(LumtrakFrm::ID_READ_ALL), int(LumtrakFrm::ID_WRITE_ALL),
                   int(LumtrakFrm::ID_ERASE_FORCED), int(LumtrakFrm::ID_FILE_OPEN), int(LumtrakFrm::ID_FILE_SAVE),
                   int(LumtrakFrm::ID_FILE_RELOAD)})
        Command(id);
    EXPECT_TRUE(m_boxes.Shown().empty());
    EXPECT_TRUE(Sim().Log().empty());
}

}  // namespace
