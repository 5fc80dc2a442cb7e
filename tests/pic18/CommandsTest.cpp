// The device, mode and help commands of the main window, run against the
// simulated programmer through the real progress dialog.
#include "CommandsFixture.h"
#include "DialogTestSupport.h"

#include "AboutDlg.h"
#include "HexReportDlg.h"
#include "HexToolsSupport.h"
#include "Pic18TestPrograms.h"
#include "Maker.h"
#include "Services.h"
#include "TolvanUsb.h"

#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/statusbr.h>


namespace {

using namespace commandstest;

// The style every plain informational box in these tests is expected to carry; each box's recorded
// style is compared against it exactly.
constexpr long kOkCentred = wxOK | wxCENTRE;

// Adds nothing to the fixture; each test builds its own window with Create or CreateWindow.
class CommandsTest : public CommandsFixture
{
};

TEST_F(CommandsTest, WriteFlashInZifModeWantsThePlacementConfirmed)
{
    // k4550 has index 0, below the three simulated chips, so the chip is in the socket and the
    // link is open before any command runs.
    Create(k4550);
    ASSERT_EQ(m_frame->m_mode, MODE_ZIF);
    // Starting on page 0 makes the later check meaningful: the refused command must switch the
    // notebook to the placement page itself.
    m_frame->WxNotebook1->ChangeSelection(0);

    // Refused: no progress dialog, exactly one box, and an empty simulator log, which shows that
    // no transfer reached the programmer after Create cleared the log.
    const DialogRun refused = RunCommand(LumtrakFrm::ID_WRITE_FLASH);
    EXPECT_FALSE(refused.shown);
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(m_boxes.Shown()[0].text, "Please Confirm that IC is Placed Correctly in ZIF Socket");
    EXPECT_EQ(m_boxes.Shown()[0].caption, "Message");
    EXPECT_EQ(m_boxes.Shown()[0].style, kOkCentred);
    EXPECT_EQ(m_frame->WxNotebook1->GetSelection(), LumtrakFrm::kPlacementPageIndex);
    EXPECT_TRUE(Sim().Log().empty());

    // Confirmed, the same command runs, and running it keeps the confirmation.
    m_frame->WxConfirmPlacement->SetValue(true);
    const DialogRun confirmed = RunCommand(LumtrakFrm::ID_WRITE_FLASH);
    EXPECT_TRUE(confirmed.shown);
    // The write is preceded by an erase, so both bits are set in the task handed to the dialog.
    EXPECT_EQ(confirmed.task, TASK_ERASE | TASK_WRITE_FLASH);
    EXPECT_TRUE(m_frame->WxConfirmPlacement->IsChecked());
    EXPECT_EQ(m_boxes.Shown().size(), 1u);

    // In ICSP mode nothing is asked.
    m_frame->WxConfirmPlacement->SetValue(false);
    // The checkbox is cleared first, so only the mode change can explain why the box count stays
    // at one.
    Command(LumtrakFrm::ID_MODE_ICSP);
    const DialogRun icsp = RunCommand(LumtrakFrm::ID_WRITE_FLASH);
    EXPECT_TRUE(icsp.shown);
    EXPECT_EQ(icsp.mode, MODE_ICSP);
    EXPECT_EQ(m_boxes.Shown().size(), 1u);
}

// One row per command: the task mask the dialog must receive, and whether the dialog shares the
// window's flash, EEPROM and configuration buffers.
struct TaskCase
{
    int id;
    int task;
    bool flash;
    bool eeprom;
    bool config;
};

TEST_F(CommandsTest, EveryOtherCommandRunsItsTaskWithoutAsking)
{
    Create(k4550);
    // The dialog must stop this poll while it runs and restart it afterwards at 333 ms.
    m_frame->WxTimer1->Start(333);  // restarted with the interval it had
    // Masks combine: Read All is 0x001|0x002|0x004 = 0x007, and Write All is 0x4E0.
    const TaskCase cases[] = {
        {LumtrakFrm::ID_READ_FLASH, 0x001, true, false, false},
        {LumtrakFrm::ID_READ_EEPROM, 0x002, true, true, false},
        {LumtrakFrm::ID_READ_CONFIG, 0x004, false, false, true},
        {LumtrakFrm::ID_READ_ALL, 0x007, true, true, true},
        {LumtrakFrm::ID_WRITE_EEPROM, 0x040, true, true, false},
        {LumtrakFrm::ID_WRITE_CONFIG, 0x080, false, false, true},
        {LumtrakFrm::ID_WRITE_ALL, 0x4E0, true, true, true},
        {LumtrakFrm::ID_ERASE_CHIPERASE, 0x400, true, false, false},
    };
    for (const TaskCase& c : cases) {
        // Tags every failure with the command id, so a broken row can be told apart within the
        // loop.
        SCOPED_TRACE(c.id);
        const DialogRun run = RunCommand(c.id);
        ASSERT_TRUE(run.shown);
        EXPECT_EQ(run.task, c.task);
        EXPECT_EQ(run.mode, MODE_ZIF);
        EXPECT_EQ(run.flashLent, c.flash);
        EXPECT_EQ(run.eepromLent, c.eeprom);
        EXPECT_EQ(run.configLent, c.config);
        EXPECT_FALSE(run.pollRunningDuring);
        EXPECT_TRUE(run.pollRunningAfter);
        EXPECT_EQ(run.pollIntervalAfter, 333);
        ASSERT_FALSE(run.rows.empty());
        // A run that ended well prints this row last and never prints the failure row.
        EXPECT_EQ(run.rows.back(), "Thankyou");
        EXPECT_EQ(std::count(run.rows.begin(), run.rows.end(), "TASK FAILED. PLEASE RETRY"), 0);
    }
    EXPECT_TRUE(m_boxes.Shown().empty());
    // None of these commands ask for placement, so the confirmation is never set by them.
    EXPECT_FALSE(m_frame->WxConfirmPlacement->IsChecked());
}

TEST_F(CommandsTest, ChipWithoutEepromLeavesItOut)
{
    Create(k2410);
    // A marker that a read must leave in place, since this chip has no EEPROM to read.
    m_frame->WxEEPROMGrid->SetCellValue(0, 0, "AB");
    // Words are little-endian: 0x34 then 0x12 show as "1234".
    Chip().Flash()[0] = 0x34;
    Chip().Flash()[1] = 0x12;

    const DialogRun read = RunCommand(LumtrakFrm::ID_READ_ALL);
    // The EEPROM bit drops out: 0x007 without 0x002 gives 0x005, and Write All's 0x4E0 without
    // 0x040 gives 0x4A0.
    EXPECT_EQ(read.task, 0x005);
    EXPECT_EQ(m_frame->WxEEPROMGrid->GetCellValue(0, 0), "AB");
    EXPECT_EQ(m_frame->WxFlashGrid->GetCellValue(0, 0), "1234");

    const DialogRun write = RunCommand(LumtrakFrm::ID_WRITE_ALL);
    EXPECT_EQ(write.task, 0x4A0);
    EXPECT_EQ(tolvansim::Simulator::Instance().Count(tolvan::REQ_WRITE_EEPROM), 0u);
}

TEST_F(CommandsTest, ReadsShowWhatTheChipHolds)
{
    Create(k4550);
    // Fills every byte with a pattern that changes from byte to byte, so a misplaced word shows in
    // the grid.
    for (unsigned a = 0; a < 32768; ++a)
        Chip().Flash()[a] = static_cast<std::uint8_t>(a * 13 + 5);
    Chip().Flash()[0] = 0x34;
    Chip().Flash()[1] = 0x12;
    for (unsigned a = 0; a < 256; ++a)
        Chip().Eeprom()[a] = static_cast<std::uint8_t>(255 - a);
    for (unsigned i = 0; i < 14; ++i)
        Chip().Config()[i] = static_cast<std::uint8_t>(0xA0 + i);
    Chip().Config()[8] = Chip().Config()[9] = 0xFF;  // no code protection: reads see the data
    // The list showed "(UNCHANGED)" before: after a read every line has its value.
    m_frame->m_configWrite[0] = 0;

    const DialogRun run = RunCommand(LumtrakFrm::ID_READ_ALL);
    ASSERT_TRUE(run.ended);
    EXPECT_TRUE(std::equal(Chip().Flash().begin(), Chip().Flash().end(), m_frame->m_flash));

    wxGrid* flash = m_frame->WxFlashGrid;
    // 32768 bytes at 16 bytes a row give 2048 rows of eight words.
    ASSERT_EQ(flash->GetNumberRows(), 2048);
    EXPECT_EQ(flash->GetCellValue(0, 0), "1234");
    for (int row : {1, 700, 2047})
        for (int col = 0; col < 8; ++col) {
            // For example, row 700, column 3 is address 11206; its low byte comes from that
            // address and its high byte from the next.
            const unsigned a = 16 * row + 2 * col;
            EXPECT_EQ(flash->GetCellValue(row, col),
                      wxString::Format("%04X", Chip().Flash()[a] | Chip().Flash()[a + 1] << 8));
        }
    EXPECT_EQ(m_frame->WxEEPROMGrid->GetCellValue(0, 0), "FF");
    EXPECT_EQ(m_frame->WxEEPROMGrid->GetCellValue(31, 7), "00");
    EXPECT_EQ(m_frame->WxLBConf->GetString(0), "CONFIG1L = 0xA0");
    EXPECT_EQ(m_frame->WxLBConf->GetString(5), "CONFIG3H = 0xA5");
    EXPECT_EQ(m_frame->WxLBConf->GetString(13), "CONFIG7H = 0xAD");
    // A read leaves no configuration line selected.
    EXPECT_EQ(m_frame->WxLBConf->GetSelection(), wxNOT_FOUND);
}

TEST_F(CommandsTest, IcspPowersWithSelectTwo)
{
    Create(k4550);
    RunCommand(LumtrakFrm::ID_READ_CONFIG);
    Command(LumtrakFrm::ID_MODE_ICSP);
    RunCommand(LumtrakFrm::ID_READ_CONFIG);
    // One start transfer per read; its value is the programming voltage select.
    const std::vector<tolvansim::TransferRecord> starts = Sim().LogOf(tolvan::REQ_START);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].value, 1);  // the chip record's select in the ZIF socket
    EXPECT_EQ(starts[1].value, 2);
}

TEST_F(CommandsTest, WriteAllPutsTheLoadedFileIntoTheChip)
{
    // An empty string means every external hex tool is installed; otherwise the test stops here.
    ASSERT_EQ(hextools::MissingTools(), "");
    Create(k4550);
    const hextools::fs::path file = hextools::Assemble(m_tree.Dir(), kPic18UsbProgram.name, kPic18UsbProgram.processor,
                                                               kPic18UsbProgram.source);
    // A chip that held something else before.
    std::fill(Chip().Flash().begin(), Chip().Flash().end(), 0x00);
    std::fill(Chip().Eeprom().begin(), Chip().Eeprom().end(), 0x00);

    wxTEST_DIALOG(Command(LumtrakFrm::ID_FILE_OPEN), FileChosen(file.string()),
                  wxExpectDismissableModal<CHexReportDlg>(wxID_OK));
    const DialogRun run = RunCommand(LumtrakFrm::ID_WRITE_ALL);
    ASSERT_TRUE(run.ended);

    // Flash, EEPROM and configuration sit in the file at 0, 0xF00000 and 0x300000, and each region
    // is taken out for comparison.
    const hextools::Bytes flash = hextools::SrecRegion(file, 0, 32768);
    const hextools::Bytes eeprom = hextools::SrecRegion(file, 0xF00000, 256);
    EXPECT_EQ(hextools::Difference(flash, Chip().Flash()), "");
    EXPECT_EQ(hextools::Difference(eeprom, Chip().Eeprom()), "");
    const hextools::Bytes config = hextools::SrecRegion(file, 0x300000, 14);
    // Only configuration bytes flagged for writing are compared with the chip.
    for (unsigned i = 0; i < 14; ++i)
        if (m_frame->m_configWrite[i]) {
            EXPECT_EQ(Chip().Config()[i], config[i]) << "CONFIG byte " << i;
        }
    // The assembled program flags 12 of the 14 configuration bytes.
    EXPECT_EQ(std::count(m_frame->m_configWrite, m_frame->m_configWrite + 14, 1), 12);
}

TEST_F(CommandsTest, ChipInfoShowsTheRecord)
{
    // WIDEID is not simulated, so no programmer is needed for this command.
    Create(kWideId);
    Command(LumtrakFrm::ID_TOOL_CHIPINFO);
    Command(LumtrakFrm::ID_CHIP_FIRST + kSmallId);
    Command(LumtrakFrm::ID_TOOL_CHIPINFO);
    ASSERT_EQ(m_boxes.Shown().size(), 2u);
    EXPECT_EQ(m_boxes.Shown()[0].text,
              "Chip Info\n*****************************\nName:WIDEID\nFlash Size:8192Bytes\n"
              "EEPROM Size:128Bytes\nID: 0x5C0\nBuffer:16Bytes\nVpp:2\n*****************************");
    EXPECT_EQ(m_boxes.Shown()[0].caption, "Message");
    EXPECT_EQ(m_boxes.Shown()[0].style, kOkCentred);
    // The device id is padded to at least two hex digits: 0xA shows as 0x0A, while 0x5C0 keeps all
    // three.
    EXPECT_NE(m_boxes.Shown()[1].text.Find("\nID: 0x0A\n"), wxNOT_FOUND);
    EXPECT_NE(m_boxes.Shown()[1].text.Find("\nEEPROM Size:0Bytes\n"), wxNOT_FOUND);
}

// The native GTK box leaves the default caption "Message" off its title bar.
TEST_F(CommandsTest, ChipInfoBoxShowsItsCaption)
{
    Create(kWideId);
    // Without a handler the box is the toolkit's own, so its title can be read back.
    services::SetMessageHandler(nullptr);  // the real box
    EXPECT_EQ(TitleOfShownBox([this] { Command(LumtrakFrm::ID_TOOL_CHIPINFO); }), "Message");
}

// Sends the update event through the window's handlers; true only when a handler both set the
// check state and checked the item.
bool CheckedByUpdate(LumtrakFrm* frame, int id)
{
    wxUpdateUIEvent update(id);
    update.SetEventObject(frame);
    frame->ProcessWindowEvent(update);
    return update.GetSetChecked() && update.GetChecked();
}

TEST_F(CommandsTest, ModeCommandsMoveTheCheckAndTheStatus)
{
    Create(k4550);
    // The confirmation must survive both mode switches.
    m_frame->WxConfirmPlacement->SetValue(true);
    EXPECT_TRUE(CheckedByUpdate(m_frame, LumtrakFrm::ID_MODE_ZIFSOCKET));
    EXPECT_FALSE(CheckedByUpdate(m_frame, LumtrakFrm::ID_MODE_ICSP));

    Command(LumtrakFrm::ID_MODE_ICSP);
    EXPECT_EQ(m_frame->m_mode, MODE_ICSP);
    // Field 2 of the status bar holds the mode.
    EXPECT_EQ(m_frame->WxStatusBar1->GetStatusText(2), "Mode: ICSP");
    EXPECT_TRUE(CheckedByUpdate(m_frame, LumtrakFrm::ID_MODE_ICSP));
    EXPECT_FALSE(CheckedByUpdate(m_frame, LumtrakFrm::ID_MODE_ZIFSOCKET));

    Command(LumtrakFrm::ID_MODE_ZIFSOCKET);
    EXPECT_EQ(m_frame->m_mode, MODE_ZIF);
    EXPECT_EQ(m_frame->WxStatusBar1->GetStatusText(2), "Mode: ZIF Socket");
    EXPECT_TRUE(CheckedByUpdate(m_frame, LumtrakFrm::ID_MODE_ZIFSOCKET));
    EXPECT_TRUE(m_frame->WxConfirmPlacement->IsChecked());

    // A stored mode that is neither counts as ICSP: one item is still checked.
    m_frame->m_mode = 7;
    // Mode 7 checks ICSP and leaves ZIF unchecked.
    EXPECT_TRUE(CheckedByUpdate(m_frame, LumtrakFrm::ID_MODE_ICSP));
    EXPECT_FALSE(CheckedByUpdate(m_frame, LumtrakFrm::ID_MODE_ZIFSOCKET));
}

TEST_F(CommandsTest, HelpOpensPagesBeneathTheWorkingDirectory)
{
    Create(k4550);
    Command(LumtrakFrm::ID_HELP_INDEX);
    Command(LumtrakFrm::ID_HELP_INSTALLATION);
    Command(LumtrakFrm::ID_HELP_WEB);
    const wxString cwd = wxGetCwd();
    // The expected URLs are built on an absolute working directory.
    ASSERT_TRUE(cwd.StartsWith("/"));
    EXPECT_EQ(m_browser.Urls(), (std::vector<wxString>{"file://" + cwd + "/Help/Help.htm",
                                                       "file://" + cwd + "/Help/Installing.htm",
                                                       maker::kWebSite}));
}

// Looks at the about box when it is shown, then closes it as OK does.
class AboutBoxSeen : public wxExpectModalBase<CAboutDlg, AboutBoxSeen>
{
public:
    explicit AboutBoxSeen(wxColour* background) : m_background(background) {}

protected:
    // Reads the colour while the box is still open, then ends it with the box's own OK code.
    int OnInvoked(CAboutDlg* dialog) const override
    {
        *m_background = dialog->GetBackgroundColour();
        return CAboutDlg::kOkReturnCode;
    }

private:
    // Owned by the test; the expectation only writes through it.
    wxColour* m_background;
};

TEST_F(CommandsTest, AboutShowsTheBoxOnWhite)
{
    Create(k4550);
    wxColour background;
    wxTEST_DIALOG(Command(LumtrakFrm::ID_HELP_ABOUT), AboutBoxSeen(&background));
    EXPECT_EQ(background, wxColour(255, 255, 255));
}

// Any dialog shown while this is expected fails the test.
class NoDialog : public wxExpectModalBase<wxDialog, NoDialog>
{
protected:
    // Cancel lets the command go on, so a single run can report every dialog it shows.
    int OnInvoked(wxDialog* dialog) const override
    {
        ADD_FAILURE() << "a dialog was shown: " << dialog->GetTitle();
        return wxID_CANCEL;
    }
};

class NoChipListTest : public CommandsFixture
{
protected:
    // A chip list with no chips, so no chip can ever be selected.
    NoChipListTest() : CommandsFixture("<?xml version=\"1.0\"?>\n<CHIPLIST>\n</CHIPLIST>\n") {}
};

TEST_F(NoChipListTest, ChipCommandsDoNothing)
{
    // CreateWindow alone, since there is no chip command to send.
    CreateWindow();
    ASSERT_EQ(m_frame->SelectedChip(), nullptr);
    for (int id : std::initializer_list<int>{LumtrakFrm::ID_READ_FLASH, LumtrakFrm::ID_READ_EEPROM, LumtrakFrm::ID_READ_CONFIG,
                   LumtrakFrm::ID_READ_ALL, LumtrakFrm::ID_WRITE_FLASH, LumtrakFrm::ID_WRITE_EEPROM,
                   LumtrakFrm::ID_WRITE_CONFIG, LumtrakFrm::ID_WRITE_ALL, LumtrakFrm::ID_ERASE_CHIPERASE,
                   LumtrakFrm::ID_TOOL_CHIPINFO, LumtrakFrm::ID_FILE_OPEN,
                   LumtrakFrm::ID_FILE_SAVE}) {
        // Optional: the expectation passes when no modal appears at all and fails only when one
        // does.
        wxTEST_DIALOG(EXPECT_FALSE(RunCommand(id).shown) << id, NoDialog().Optional());
    }
    EXPECT_TRUE(m_boxes.Shown().empty());
}

}  // namespace
