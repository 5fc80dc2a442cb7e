// Lumtrak's device commands through the real window and progress dialog
// against the simulated PIC16: the placement confirmation before every
// command, the configuration word from its box, what a failed read leaves,
// Chip Info, a gpasm-built program written with Write All, the task word and
// images each command hands the dialog, and the configuration page's buttons.
#include "DialogTestSupport.h"
#include "HexToolsSupport.h"
#include "Pic16TestProgram.h"
#include "LumtrakWindowFixture.h"
#include "TolvanUsb.h"
#include "HexWriter.h"
#include "pic16/ProgressDlg.h"

#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

using namespace lumtrakwindowtest;
namespace fs = std::filesystem;

namespace {

// The twelve commands that run a task, by the ids that reach them.
const int kDeviceCommands[] = {
    LumtrakFrm::ID_READ_FLASH,  LumtrakFrm::ID_READ_EEPROM,     LumtrakFrm::ID_READ_CONFIG,
    LumtrakFrm::ID_READ_ALL,    LumtrakFrm::ID_WRITE_FLASH,     LumtrakFrm::ID_WRITE_EEPROM,
    LumtrakFrm::ID_WRITE_CONFIG, LumtrakFrm::ID_WRITE_ALL,      LumtrakFrm::ID_ERASE_FLASH,
    LumtrakFrm::ID_ERASE_EEPROM, LumtrakFrm::ID_ERASE_CHIPERASE, LumtrakFrm::ID_ERASE_FORCED,
};

class LumtrakCommandsTest : public LumtrakWindowFixture
{
protected:
    // The window with a PIC16F877A in the socket, the link open, ICSP mode.
    void CreateWithChip()
    {
        Create();
        tolvansim::ChipSpec spec;
        ASSERT_TRUE(tolvansim::LookupChip("PIC16F877A", &spec));
        Sim().AddProgrammer();
        Sim().InsertPic16(spec);
        ASSERT_TRUE(m_frame->m_prog.Open());
        Command(LumtrakFrm::ID_MODE_ICSP);
        Sim().ClearLog();
    }

    tolvansim::Pic16Target& Chip() { return *Sim().Pic16(); }

    // Picks another chip of the list and puts it in the socket in place of the last.
    void SwapChip(ChipIndex index, const char* name)
    {
        Command(LumtrakFrm::ID_CHIP_FIRST + index);
        tolvansim::ChipSpec spec;
        ASSERT_TRUE(tolvansim::LookupChip(name, &spec));
        Sim().RemoveChip();
        Sim().InsertPic16(spec);
    }

    // Runs a command to its end; the word the window handed the dialog is kept.
    windowtest::DialogRun Run(int id, std::int32_t* wordHanded = nullptr)
    {
        return RunCommand(id, [wordHanded](ProgressShell& shell) {
            if (wordHanded)
                *wordHanded = dynamic_cast<ProgressDlg&>(shell).m_configWord;
        });
    }

    // What the window handed the progress dialog for one task.
    struct Handed
    {
        std::int32_t task = -1;
        const std::uint8_t* flash = nullptr;
        const std::uint8_t* eeprom = nullptr;
        std::int32_t word = -1;
    };

    static std::function<void(ProgressShell&)> Capture(Handed* handed)
    {
        return [handed](ProgressShell& shell) {
            handed->task = shell.m_task;
            handed->flash = shell.m_flash;
            handed->eeprom = shell.m_eeprom;
            handed->word = dynamic_cast<ProgressDlg&>(shell).m_configWord;
        };
    }

    // Clicks a button of the window as the user does: the button's click
    // event, with its id, from the button itself.
    windowtest::DialogRun Click(wxButton* button, Handed* handed)
    {
        return RunAction(
            [button] {
                wxCommandEvent click(wxEVT_BUTTON, button->GetId());
                click.SetEventObject(button);
                button->GetEventHandler()->ProcessEvent(click);
            },
            Capture(handed));
    }
};

TEST_F(LumtrakCommandsTest, InZifModeEveryCommandAsksForThePlacementFirst)
{
    CreateWithChip();
    Command(LumtrakFrm::ID_MODE_ZIFSOCKET);
    for (int id : kDeviceCommands) {
        SCOPED_TRACE(id);
        m_frame->WxNotebook1->ChangeSelection(0);
        const std::size_t boxes = m_boxes.Shown().size();
        const windowtest::DialogRun run = Run(id);
        EXPECT_FALSE(run.shown);
        ASSERT_EQ(m_boxes.Shown().size(), boxes + 1);
        EXPECT_EQ(m_boxes.Shown().back().text, "Please Confirm that IC is Placed Correctly in ZIF Socket");
        EXPECT_EQ(m_boxes.Shown().back().caption, "Message");
        EXPECT_EQ(m_frame->WxNotebook1->GetSelection(), LumtrakFrm::kPlacementPageIndex);
    }
    EXPECT_TRUE(Sim().Log().empty()) << "nothing was sent";

    // With the tick the command runs, the poll stopped meanwhile.
    m_frame->WxConfirmPlacement->SetValue(true);
    m_frame->WxTimer1->Start(LumtrakFrm::kPollIntervalMs);
    const windowtest::DialogRun run = Run(LumtrakFrm::ID_READ_CONFIG);
    EXPECT_TRUE(run.ended);
    EXPECT_FALSE(run.pollRunningDuring);
}

TEST_F(LumtrakCommandsTest, TheConfigurationWordIsTakenFromItsBox)
{
    CreateWithChip();
    const struct
    {
        const char* text;
        std::int32_t word;
    } accepted[] = {{"3F7A", 0x3F7A}, {"FFFF", 0xFFFF}, {"0x3F", 0x003F}};
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.text);
        m_frame->WxEditConfig->ChangeValue(c.text);
        std::int32_t handed = -1;
        EXPECT_TRUE(Run(LumtrakFrm::ID_WRITE_CONFIG, &handed).ended);
        EXPECT_EQ(handed, c.word);
    }
    EXPECT_EQ(Chip().ConfigWord(), 0x003F) << "the last word reached the chip";

    const struct
    {
        const char* text;
        int command;
        const char* box;
    } refused[] = {
        {"", LumtrakFrm::ID_WRITE_ALL, "Enter a Valid Hex Value for Configuration Word"},
        {"3FFG", LumtrakFrm::ID_WRITE_ALL, "Enter a Valid Hex Value for Configuration Word"},
        {"3FFG", LumtrakFrm::ID_WRITE_CONFIG, "Enter a Valid Hex Value"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.text);
        m_frame->WxEditConfig->ChangeValue(c.text);
        Sim().ClearLog();
        EXPECT_FALSE(Run(c.command).shown);
        EXPECT_EQ(m_boxes.Shown().back().text, c.box);
        EXPECT_EQ(m_boxes.Shown().back().caption, "Invalid Value Entered");
        EXPECT_TRUE(Sim().Log().empty());
    }
}

TEST_F(LumtrakCommandsTest, AFailedReadBlanksWhatItReadAndSaysSo)
{
    CreateWithChip();
    m_frame->m_flash[0] = 0x12;
    m_frame->WxNotebook1->ChangeSelection(LumtrakFrm::kPlacementPageIndex);
    Sim().FailRequest(tolvan::REQ_READ_BUFFER, 3);
    EXPECT_TRUE(Run(LumtrakFrm::ID_READ_FLASH).ended);
    EXPECT_EQ(m_boxes.Shown().back().text, "No Data Read !");
    EXPECT_EQ(m_boxes.Shown().back().caption, "Read Error");
    EXPECT_EQ(m_frame->WxFlashGrid->GetCellValue(0, 0), "3FFF");
    EXPECT_EQ(m_frame->m_flash[0], 0xFF);
    EXPECT_EQ(m_frame->WxNotebook1->GetSelection(), LumtrakFrm::kFlashPageIndex);

    // A configuration read that fails shows the blank word, never a guess.
    m_frame->WxEditConfig->ChangeValue("1234");
    Sim().FailRequest(tolvan::REQ_P16_SERIAL_READ, 1);
    const windowtest::DialogRun configRead = Run(LumtrakFrm::ID_READ_CONFIG);
    EXPECT_TRUE(configRead.ended);
    EXPECT_EQ(m_boxes.Shown().back().text, "No Data Read !");
    EXPECT_EQ(m_frame->WxEditConfig->GetValue(), "3FFF");
    EXPECT_EQ(m_frame->WxNotebook1->GetSelection(), LumtrakFrm::kConfigWordPageIndex);
    EXPECT_TRUE(configRead.pollRunningAfter) << "the poll runs again after the word is shown";
    EXPECT_EQ(configRead.pollIntervalAfter, LumtrakFrm::kPollIntervalMs);
}

// Picking a chip too small for the loaded file warns as the load does; Write
// All then puts the file's part that fits into the chip, byte for byte. What
// a read has put into the images since is no file's and warns of nothing.
TEST_F(LumtrakCommandsTest, PickingAChipTooSmallForTheLoadedFileWarns)
{
    CreateWithChip();
    std::vector<std::uint8_t> flash(16384), eeprom(256);
    for (std::size_t a = 0; a < flash.size(); ++a)
        flash[a] = static_cast<std::uint8_t>(a % 2 == 0 ? a * 7 + a / 512 : (a / 2) & 0x3F);
    for (std::size_t e = 0; e < eeprom.size(); ++e)
        eeprom[e] = static_cast<std::uint8_t>(0xE0 ^ e);
    std::string full;
    for (std::size_t a = 0; a < flash.size(); a += 16)
        full += hexwriter::FormatDataRecord(static_cast<std::uint16_t>(a), &flash[a], 16) + "\n";
    for (std::size_t e = 0; e < eeprom.size(); e += 8) {
        std::uint8_t words[16] = {};
        for (std::size_t i = 0; i < 8; ++i)
            words[2 * i] = eeprom[e + i];
        full += hexwriter::FormatDataRecord(static_cast<std::uint16_t>(0x4200 + 2 * e), words, 16) + "\n";
    }
    Open(WriteTestFile("full.hex", full + ":02400E00723FFF\n:00000001FF\n"));
    ASSERT_TRUE(m_boxes.Shown().empty()) << "the file fits the chip it was loaded for";

    tolvansim::ChipSpec small;
    ASSERT_TRUE(tolvansim::LookupChip("PIC16F628A", &small));
    Sim().InsertPic16(small);
    Command(LumtrakFrm::ID_CHIP_FIRST + k628A);
    ASSERT_EQ(m_boxes.Shown().size(), 1u) << "one warning for flash and EEPROM";
    EXPECT_EQ(m_boxes.Shown()[0].text,
              "The HEX file holds data beyond the selected chip's memory. That data will not be written.");
    EXPECT_EQ(m_boxes.Shown()[0].caption, "Warning");
    EXPECT_EQ(m_boxes.Shown()[0].style, wxOK | wxCENTRE | wxICON_EXCLAMATION);

    ASSERT_TRUE(Run(LumtrakFrm::ID_WRITE_ALL).ended);
    EXPECT_EQ(Chip().Flash(), std::vector<std::uint8_t>(flash.begin(), flash.begin() + 4096));
    EXPECT_EQ(Chip().Eeprom(), std::vector<std::uint8_t>(eeprom.begin(), eeprom.begin() + 128));

    // A small file, then a read of the large chip fills the images.
    Open(WriteTestFile("small.hex", ":0400000001020304F2\n:00000001FF\n"));
    Command(LumtrakFrm::ID_CHIP_FIRST + k877A);
    tolvansim::ChipSpec large;
    ASSERT_TRUE(tolvansim::LookupChip("PIC16F877A", &large));
    Sim().InsertPic16(large);
    for (std::uint32_t w = 0; w < 8192; ++w)
        Chip().SetWord(w, static_cast<std::uint16_t>(w));
    ASSERT_TRUE(Run(LumtrakFrm::ID_READ_ALL).ended);
    ASSERT_EQ(m_frame->m_flash[2 * 8191], 0xFF);
    const std::size_t boxes = m_boxes.Shown().size();
    Command(LumtrakFrm::ID_CHIP_FIRST + k628A);
    EXPECT_EQ(m_boxes.Shown().size(), boxes);

    // The full file loaded for the small chip: the large chip asks for it to
    // be loaded again, and Reload brings in the part the load left out.
    Open(WriteTestFile("full-again.hex", full + ":00000001FF\n"));
    Command(LumtrakFrm::ID_CHIP_FIRST + k877A);
    ASSERT_EQ(m_boxes.Shown().size(), boxes + 2);
    EXPECT_EQ(m_boxes.Shown().back().text, "Part of the HEX file was left out when it was loaded for a smaller "
                                           "chip. Load the file again to use all of it.");
    EXPECT_EQ(m_boxes.Shown().back().caption, "Warning");
    EXPECT_EQ(m_frame->m_flash[4096], 0xFF);
    HexFound reloaded;
    wxTEST_DIALOG(Command(LumtrakFrm::ID_FILE_RELOAD), ReportSeen(&reloaded));
    EXPECT_TRUE(reloaded.flash);
    EXPECT_EQ(m_frame->m_flash[4096], flash[4096]);
    Command(LumtrakFrm::ID_CHIP_FIRST + k877A);
    EXPECT_EQ(m_boxes.Shown().size(), boxes + 2);
}

// A read puts the chip's data (or, when it fails, blanks) where the last
// file's were: a chip picked afterwards hears nothing more of that file's
// data in the images the read filled. A read of the configuration word
// alone fills neither, and warnings about the file's data still in the
// images stay.
TEST_F(LumtrakCommandsTest, AReadEndsTheWarningsAboutTheFileItReplaced)
{
    CreateWithChip();
    // Program words beyond the PIC16F628A's 2048, EEPROM bytes beyond its 128.
    const std::uint8_t words[4] = {0x34, 0x12, 0x78, 0x06};
    const std::uint8_t bytes[4] = {0xA5, 0x00, 0x5A, 0x00};
    const fs::path file = WriteTestFile(
        "beyond.hex", hexwriter::FormatDataRecord(0x1000 * 2, words, 4) + "\n" +
                          hexwriter::FormatDataRecord(0x4200 + 2 * 200, bytes, 4) + "\n:02400E00723FFF\n:00000001FF\n");
    const char* const beyond = commontexts::kDataBeyondChip;
    const char* const loadAgain = commontexts::kLoadFileAgain;
    struct Case
    {
        const char* what;
        ChipIndex loadFor;
        std::vector<int> reads;
        ChipIndex pick;
        const char* warning;  // or none
        bool unplugged = false;
    };
    const Case cases[] = {
        {"Read All", k877A, {LumtrakFrm::ID_READ_ALL}, k628A, nullptr},
        {"Read Flash and Read EEPROM", k877A, {LumtrakFrm::ID_READ_FLASH, LumtrakFrm::ID_READ_EEPROM}, k628A, nullptr},
        {"Read Flash: the file's EEPROM data are still there", k877A, {LumtrakFrm::ID_READ_FLASH}, k628A, beyond},
        {"Read Configuration", k877A, {LumtrakFrm::ID_READ_CONFIG}, k628A, beyond},
        {"Read All after a load for the small chip", k628A, {LumtrakFrm::ID_READ_ALL}, k877A, nullptr},
        {"Read Configuration after a load for the small chip", k628A, {LumtrakFrm::ID_READ_CONFIG}, k877A,
         loadAgain},
        {"a Read All that finds no programmer blanks the images", k877A, {LumtrakFrm::ID_READ_ALL}, k628A, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Command(LumtrakFrm::ID_CHIP_FIRST + c.loadFor);
        Open(file);
        if (c.unplugged)
            Sim().Unplug();
        for (int read : c.reads)
            ASSERT_TRUE(Run(read).ended);
        EXPECT_EQ(BoxesDuring([&] { Command(LumtrakFrm::ID_CHIP_FIRST + c.pick); }),
                  c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
    }
}

// A program word has 14 bits: a file's words with higher bits set are taken
// as their low 14 bits, so the grid, Write All and its verify agree with
// what the chip can hold. EEPROM bytes keep all eight.
TEST_F(LumtrakCommandsTest, ProgramWordsWiderThanFourteenBitsAreWrittenAsTheirLowBits)
{
    CreateWithChip();
    Chip().SetWord(0x40, 0x0155);  // something to overwrite
    const std::uint8_t words[] = {0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0xC0, 0x34, 0x12,
                                  0x01, 0x40, 0xFF, 0xBF, 0xA5, 0xE5, 0x00, 0x00};
    const std::uint8_t lastWords[] = {0x5A, 0x9A, 0xFF, 0xFF};  // words 0x1FFE and 0x1FFF, the chip's last
    const std::uint8_t eeprom[] = {0xC3, 0xFF};
    const fs::path file = WriteTestFile(
        "wide.hex", hexwriter::FormatDataRecord(0x80, words, sizeof words) + "\n" +
                        hexwriter::FormatDataRecord(0x3FFC, lastWords, sizeof lastWords) + "\n" +
                        hexwriter::FormatDataRecord(0x4200, eeprom, sizeof eeprom) + "\n:02400E00723FFF\n:00000001FF\n");
    ASSERT_TRUE(Open(file).flash);
    EXPECT_EQ(m_frame->WxFlashGrid->GetCellValue(8, 0), "3FFF");
    EXPECT_EQ(m_frame->WxFlashGrid->GetCellValue(8, 2), "0000");

    const windowtest::DialogRun run = Run(LumtrakFrm::ID_WRITE_ALL);
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.rows.end(), std::find(run.rows.begin(), run.rows.end(), "Flash Memory Verification Failed !"));
    EXPECT_NE(run.rows.end(), std::find(run.rows.begin(), run.rows.end(), lumtraktexts::kAllTasksCompleted));
    EXPECT_TRUE(m_boxes.Shown().empty());

    std::vector<std::uint8_t> expected(16384);
    for (std::size_t a = 0; a < expected.size(); a += 2) {
        expected[a] = 0xFF;
        expected[a + 1] = 0x3F;
    }
    const std::uint8_t lowBits[] = {0xFF, 0x3F, 0xFF, 0x3F, 0x00, 0x00, 0x34, 0x12,
                                    0x01, 0x00, 0xFF, 0x3F, 0xA5, 0x25, 0x00, 0x00};
    std::copy(std::begin(lowBits), std::end(lowBits), expected.begin() + 0x80);
    expected[0x3FFC] = 0x5A;
    expected[0x3FFD] = 0x1A;
    EXPECT_EQ(Chip().Flash(), expected);
    EXPECT_EQ(Chip().Eeprom()[0], 0xC3);
    EXPECT_EQ(Chip().ConfigWord(), 0x3F72);
}

// The mismatch row has two lines, which the log draws on one: the Task
// column takes that whole line, so the list scrolls sideways to its end. A
// larger font stands in for a system that draws wider than this one.
TEST_F(LumtrakCommandsTest, AVerifyMismatchRowCanBeReadWhole)
{
    CreateWithChip();
    Chip().StickWord(3, 0x0000);
    m_frame->m_flash[6] = 0x34;
    m_frame->m_flash[7] = 0x12;
    constexpr int kWideFontPoints = 12;
    constexpr int kCellMargins = 8;  // the list's space left and right of a cell's text
    wxString row;
    int taskColumnWidth = 0;
    int drawnWidth = 0;
    const auto widenFont = [](ProgressShell& dialog) {
        wxFont font = dialog.WxListCtrl1->GetFont();
        font.SetPointSize(kWideFontPoints);
        dialog.WxListCtrl1->SetFont(font);
    };
    const windowtest::DialogRun run = RunCommand(LumtrakFrm::ID_WRITE_FLASH, widenFont, [&](ProgressShell& dialog) {
        wxListCtrl* list = dialog.WxListCtrl1;
        for (long i = 0; i < list->GetItemCount(); ++i)
            if (list->GetItemText(i, 2).StartsWith("Mismatch at Location"))
                row = list->GetItemText(i, 2);
        wxString drawn = row;
        drawn.Replace("\n", " ");
        drawnWidth = list->GetTextExtent(drawn).x;
        taskColumnWidth = list->GetColumnWidth(2);
        list->Scroll(list->GetVirtualSize().x, -1);  // to the rows' right end
        EXPECT_TRUE(SaveScreenshot(&dialog, "lumtrak-mismatch-row.png"));
    });
    ASSERT_TRUE(run.ended);
    ASSERT_EQ(row, "Mismatch at Location 0x00000006\n Chip Has the Value 0x00, but it should be 0x34");
    EXPECT_GE(taskColumnWidth, drawnWidth + kCellMargins);
}

TEST_F(LumtrakCommandsTest, ChipInfoShowsTheWholeRecord)
{
    const std::string chips = "<?xml version=\"1.0\"?>\n<CHIPLIST>\n"
                              "<CHIP><NAME>PIC16F676</NAME><FLASH erasemode=\"1\">2048</FLASH>"
                              "<EEPROM erasemode=\"0\">128</EEPROM><DEVID>0x87</DEVID><BUFFER>8</BUFFER><VPP>1</VPP>"
                              "<VPPFIRST>YES</VPPFIRST><BPOCMD>001000</BPOCMD><ENDPCMD>001010</ENDPCMD>"
                              "<TPROG>3</TPROG><ENDPROG>YES</ENDPROG><CHIPERASE erasemode=\"1\">NO</CHIPERASE>"
                              "<ERASEEXTRA>YES</ERASEEXTRA><OSCCALADD>3FF</OSCCALADD>"
                              "<PLACEMENT>./Images/Placements/DIP18.bmp</PLACEMENT></CHIP>\n</CHIPLIST>\n";
    windowtest::WriteFile(m_tree.Dir() / "Data" / "chips.xml", chips);
    Create();
    Command(LumtrakFrm::ID_MODE_ZIFSOCKET);
    Command(LumtrakFrm::ID_TOOL_CHIPINFO);
    ASSERT_EQ(m_boxes.Shown().size(), 1u) << "no placement question";
    EXPECT_EQ(m_boxes.Shown()[0].caption, "Message");
    EXPECT_EQ(m_boxes.Shown()[0].text,
              "Chip Info\n*****************************\nName:PIC16F676\nFlash Size:2048Bytes\tERASEMODE=1\n"
              "EEPROM Size:128Bytes\tERASEMODE=0\nID: 0x87\nBuffer:8Bytes\nVpp:1\nVpp First:1\nBPO Cmd: 0x08\n"
              "TProg:3\nENDPROG:1\nENDPCmd:10\nChip Erase Cmd Available ? 0\tERASEMODE=1\nERASE EXTRA1\n"
              "Save OSCCAL ? 1\nOSCCAL Address: 0x000003ff\n\n*****************************");
}


// A task serves the event loop all through the device's waits; the window's
// poll stays stopped meanwhile, so nothing but the task talks to the
// programmer: the one identification is the task's own.
TEST_F(LumtrakCommandsTest, OnlyTheTaskTalksToTheProgrammerWhileItServesEvents)
{
    CreateWithChip();
    m_frame->WxEditConfig->ChangeValue("3F72");
    m_frame->WxTimer1->Start(1);  // a poll due at every turn of the loop
    Sim().ClearLog();

    const windowtest::DialogRun run = Run(LumtrakFrm::ID_WRITE_ALL);
    ASSERT_TRUE(run.ended);

    EXPECT_EQ(Sim().Count(tolvan::REQ_IDENTIFY), 1u);
    ASSERT_FALSE(Sim().Log().empty());
    EXPECT_EQ(Sim().Log().front().request, tolvan::REQ_IDENTIFY);
    EXPECT_EQ(Sim().Log().back().request, tolvan::REQ_P16_END);
    EXPECT_TRUE(run.pollRunningAfter) << "the poll runs again afterwards";
}

TEST_F(LumtrakCommandsTest, AnAssembledProgramWrittenWithWriteAllEndsUpInTheChip)
{
    ASSERT_EQ(hextools::MissingTools(), "");
    CreateWithChip();
    // A chip that held something else before.
    for (std::uint32_t w = 0; w < 8192; w += 3)
        Chip().SetWord(w, 0x0155);
    const fs::path dir = m_tree.Dir() / "program";
    fs::create_directories(dir);
    const fs::path file = hextools::Assemble(dir, "program", kPic16ProgramProcessor, kPic16Program);
    const HexFound found = Open(file);
    ASSERT_TRUE(found.flash && found.eeprom && found.config);

    const windowtest::DialogRun written = Run(LumtrakFrm::ID_WRITE_ALL);
    ASSERT_TRUE(written.ended);

    // srec_cat's reading of the file through the PIC16 map: words the file
    // leaves out are erased.
    const hextools::Bytes ff = hextools::SrecRegion(file, 0, kPic16ProgramFlashSize);
    ASSERT_EQ(ff.size(), kPic16ProgramFlashSize);
    for (std::uint32_t a = 0; a < kPic16ProgramFlashSize; a += 2) {
        // Holes read 0xFFFF from srec_cat; the chip holds the erased word there.
        const unsigned srecWord = ff[a] | (ff[a + 1] << 8);
        const unsigned expected = srecWord == 0xFFFF ? 0x3FFF : srecWord;
        ASSERT_EQ(Chip().Word(a / 2), expected) << "word " << a / 2;
    }
    EXPECT_TRUE(std::equal(Chip().Eeprom().begin(), Chip().Eeprom().begin() + 256, m_frame->m_eeprom));
    EXPECT_EQ(Chip().Eeprom()[2], 0x33);
    EXPECT_EQ(Chip().Eeprom()[3], 0xFF);
    unsigned long word = 0;
    ASSERT_TRUE(m_frame->WxEditConfig->GetValue().ToULong(&word, 16));
    EXPECT_EQ(Chip().ConfigWord(), word);

    // Read All gives back the same images and the word.
    const std::vector<std::uint8_t> flash(m_frame->m_flash, m_frame->m_flash + 16384);
    const std::vector<std::uint8_t> eeprom(m_frame->m_eeprom, m_frame->m_eeprom + 256);
    std::fill(std::begin(m_frame->m_flash), std::end(m_frame->m_flash), 0);
    m_frame->WxEditConfig->ChangeValue("");
    ASSERT_TRUE(Run(LumtrakFrm::ID_READ_ALL).ended);
    EXPECT_TRUE(std::equal(flash.begin(), flash.end(), m_frame->m_flash));
    EXPECT_TRUE(std::equal(eeprom.begin(), eeprom.end(), m_frame->m_eeprom));
    EXPECT_EQ(m_frame->WxEditConfig->GetValue(), wxString::Format("%04lX", word));
}

// What each device command hands the progress dialog: its task word (the
// EEPROM steps only for a chip with EEPROM) and the images it lends; images
// it does not lend stay unset. The two configuration-word writers hand the
// word in the box.
TEST_F(LumtrakCommandsTest, EachCommandHandsItsTaskAndImages)
{
    const struct
    {
        int id;
        std::int32_t taskWithEeprom;
        std::int32_t taskWithout;
        bool flash;
        bool eeprom;
        bool word;
    } commands[] = {
        {LumtrakFrm::ID_READ_FLASH, 0x0001, 0x0001, true, false, false},
        {LumtrakFrm::ID_READ_EEPROM, 0x0002, 0x0002, true, true, false},
        {LumtrakFrm::ID_READ_CONFIG, 0x0004, 0x0004, false, false, false},
        {LumtrakFrm::ID_READ_ALL, 0x0007, 0x0005, true, true, false},
        {LumtrakFrm::ID_WRITE_FLASH, 0x0820, 0x0820, true, false, false},
        {LumtrakFrm::ID_WRITE_EEPROM, 0x1040, 0x1040, true, true, false},
        {LumtrakFrm::ID_WRITE_CONFIG, 0x0080, 0x0080, false, false, true},
        {LumtrakFrm::ID_WRITE_ALL, 0x18E0, 0x08A0, true, true, true},
        {LumtrakFrm::ID_ERASE_FLASH, 0x0800, 0x0800, true, true, false},
        {LumtrakFrm::ID_ERASE_EEPROM, 0x1000, 0x1000, false, false, false},
        {LumtrakFrm::ID_ERASE_CHIPERASE, 0x1800, 0x0800, true, false, false},
        {LumtrakFrm::ID_ERASE_FORCED, 0x2000, 0x2000, false, false, false},
    };
    const struct
    {
        ChipIndex index;
        const char* name;
        bool hasEeprom;
    } chips[] = {{k877A, "PIC16F877A", true}, {k716, "PIC16F716", false}};
    constexpr std::int32_t kWord = 0x3F7A;
    CreateWithChip();
    for (const auto& chip : chips) {
        SCOPED_TRACE(chip.name);
        if (chip.index != k877A)
            SwapChip(chip.index, chip.name);
        for (const auto& c : commands) {
            SCOPED_TRACE(c.id);
            // A cell the EEPROM grid would lose if the command refreshed it.
            m_frame->WxEEPROMGrid->SetCellValue(0, 0, "5A");
            m_frame->WxEditConfig->ChangeValue(wxString::Format("%04X", kWord));
            Handed handed;
            EXPECT_TRUE(RunCommand(c.id, Capture(&handed)).ended);
            EXPECT_EQ(handed.task, chip.hasEeprom ? c.taskWithEeprom : c.taskWithout);
            EXPECT_EQ(handed.flash, c.flash ? m_frame->m_flash : nullptr);
            EXPECT_EQ(handed.eeprom, c.eeprom ? m_frame->m_eeprom : nullptr);
            if (c.word) {
                EXPECT_EQ(handed.word, kWord);
            }
            if (!chip.hasEeprom && c.id == LumtrakFrm::ID_READ_ALL) {
                EXPECT_EQ(m_frame->WxEEPROMGrid->GetCellValue(0, 0), "5A") << "Read All left the EEPROM grid alone";
            }
        }
    }
}

// The configuration-word page's buttons run Write and Read Configuration.
TEST_F(LumtrakCommandsTest, TheConfigPageButtonsWriteAndReadTheWord)
{
    CreateWithChip();
    m_frame->WxEditConfig->ChangeValue("3F7A");
    Handed written;
    EXPECT_TRUE(Click(m_frame->WxButtonWriteConfig, &written).ended);
    EXPECT_EQ(written.task, 0x0080);
    EXPECT_EQ(written.word, 0x3F7A);
    EXPECT_EQ(Chip().ConfigWord(), 0x3F7A);

    Chip().ConfigWord() = 0x3F31;
    m_frame->WxEditConfig->ChangeValue("");
    Handed read;
    EXPECT_TRUE(Click(m_frame->WxButtonReadConfig, &read).ended);
    EXPECT_EQ(read.task, 0x0004);
    EXPECT_EQ(m_frame->WxEditConfig->GetValue(), "3F31");
    EXPECT_EQ(m_frame->WxNotebook1->GetSelection(), LumtrakFrm::kConfigWordPageIndex);
}

// A Read All that fails blanks both images over the chip's sizes, shows
// them blank, says so and shows the blank word; the page stays.
TEST_F(LumtrakCommandsTest, AFailedReadAllBlanksBothGridsAndSaysSo)
{
    CreateWithChip();
    constexpr std::uint32_t kLastWordByte = 16384 - 2;
    constexpr std::uint32_t kLastEepromByte = 256 - 1;
    const int lastFlashRow = m_frame->WxFlashGrid->GetNumberRows() - 1;
    const int lastFlashCol = m_frame->WxFlashGrid->GetNumberCols() - 1;
    const int lastEepromRow = m_frame->WxEEPROMGrid->GetNumberRows() - 1;
    const int lastEepromCol = m_frame->WxEEPROMGrid->GetNumberCols() - 1;
    for (std::uint32_t a : {0u, kLastWordByte}) {
        m_frame->m_flash[a] = 0x34;
        m_frame->m_flash[a + 1] = 0x12;
    }
    m_frame->m_eeprom[0] = m_frame->m_eeprom[kLastEepromByte] = 0x5A;
    m_frame->RefreshFlashGrid();
    m_frame->RefreshEEPROMGrid();
    ASSERT_EQ(m_frame->WxFlashGrid->GetCellValue(lastFlashRow, lastFlashCol), "1234");
    ASSERT_EQ(m_frame->WxEEPROMGrid->GetCellValue(lastEepromRow, lastEepromCol), "5A");
    m_frame->WxEditConfig->ChangeValue("1234");
    m_frame->WxNotebook1->ChangeSelection(LumtrakFrm::kPlacementPageIndex);

    Sim().FailRequest(tolvan::REQ_READ_BUFFER, 1);
    const std::size_t boxes = m_boxes.Shown().size();
    EXPECT_TRUE(Run(LumtrakFrm::ID_READ_ALL).ended);

    // The link's own box for the failed transfer comes first; the window's
    // box closes the command.
    ASSERT_GT(m_boxes.Shown().size(), boxes);
    EXPECT_EQ(std::count_if(m_boxes.Shown().begin() + boxes, m_boxes.Shown().end(),
                            [](const ShownMessage& box) { return box.text == "No Data Read !"; }),
              1);
    EXPECT_EQ(m_boxes.Shown().back().text, "No Data Read !");
    EXPECT_EQ(m_boxes.Shown().back().caption, "Read Error");
    EXPECT_TRUE(m_boxes.Shown().back().style & wxICON_ERROR);
    for (std::uint32_t a : {0u, kLastWordByte}) {
        EXPECT_EQ(m_frame->m_flash[a], 0xFF);
        EXPECT_EQ(m_frame->m_flash[a + 1], 0x3F);
    }
    EXPECT_EQ(m_frame->m_eeprom[0], 0xFF);
    EXPECT_EQ(m_frame->m_eeprom[kLastEepromByte], 0xFF);
    EXPECT_EQ(m_frame->WxFlashGrid->GetCellValue(0, 0), "3FFF");
    EXPECT_EQ(m_frame->WxFlashGrid->GetCellValue(lastFlashRow, lastFlashCol), "3FFF");
    EXPECT_EQ(m_frame->WxEEPROMGrid->GetCellValue(0, 0), "FF");
    EXPECT_EQ(m_frame->WxEEPROMGrid->GetCellValue(lastEepromRow, lastEepromCol), "FF");
    EXPECT_EQ(m_frame->WxEditConfig->GetValue(), "3FFF");
    EXPECT_EQ(m_frame->WxNotebook1->GetSelection(), LumtrakFrm::kPlacementPageIndex);
}

}  // namespace
