// File > Open and File > Save of the main window: the file dialogs, the
// report, the title, the messages, the views and the file on disk.
#include "CommandsFixture.h"
#include "DialogTestSupport.h"

#include "HexReportDlg.h"
#include "pic18/Pic18HexImage.h"
#include "SaveOptionDlg.h"

#include <wx/grid.h>
#include <wx/listbox.h>

#include "HexToolsSupport.h"
#include "HexWriter.h"
#include "TolvanUsb.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using namespace commandstest;
namespace fs = std::filesystem;

// Records the report's three inputs and closes it as OK does.
class HexCommandsTest : public CommandsFixture
{
protected:
    // A load that fails: the file dialog is the only dialog. A report shown
    // all the same is answered, and is a failure.
    void OpenFailing(const fs::path& path)
    {
        HexFound found;
        bool reported = false;
        wxTEST_DIALOG(Command(LumtrakFrm::ID_FILE_OPEN), FileChosen(path.string()),
                      ReportSeen(&found, &reported).Optional());
        EXPECT_FALSE(reported) << "the load was reported as a success";
    }

    // Write All into a chip that held zeros: its flash must then read as
    // erased but for the given first bytes.
    void ExpectWriteAllGivesFlash(std::size_t flashBytes, const hextools::Bytes& firstBytes)
    {
        std::fill(Chip().Flash().begin(), Chip().Flash().end(), 0x00);
        ASSERT_TRUE(RunCommand(LumtrakFrm::ID_WRITE_ALL).ended);
        hextools::Bytes expected(flashBytes, 0xFF);
        std::copy(firstBytes.begin(), firstBytes.end(), expected.begin());
        EXPECT_EQ(hextools::Difference(expected, Chip().Flash()), "");
    }

    wxString FlashCell(int row, int col) { return m_frame->WxFlashGrid->GetCellValue(row, col); }
    wxString EepromCell(int row, int col) { return m_frame->WxEEPROMGrid->GetCellValue(row, col); }
    wxString ConfigLine(int line) { return m_frame->WxLBConf->GetString(line); }

    const std::string kEnd = ":00000001FF\n";
};

TEST_F(HexCommandsTest, OpenFillsImagesViewsReportAndTitle)
{
    Create(k4550);
    const fs::path flashOnly = WriteTestFile("flash.hex", ":0400000034127856C4\n" + kEnd);
    const HexFound flashFound = Open(flashOnly);
    EXPECT_TRUE(flashFound.flash);
    EXPECT_FALSE(flashFound.eeprom);
    EXPECT_FALSE(flashFound.config);
    EXPECT_EQ(FlashCell(0, 0), "1234");
    EXPECT_EQ(FlashCell(0, 1), "5678");
    EXPECT_EQ(FlashCell(0, 2), "FFFF");
    for (int line = 0; line < 14; ++line)
        EXPECT_TRUE(ConfigLine(line).EndsWith(" = (UNCHANGED)")) << ConfigLine(line);
    EXPECT_EQ(m_frame->GetTitle(), "Corvane Tolvan - PIC " + flashOnly.string());

    // A second file replaces everything the first one held.
    const fs::path all = WriteTestFile("all.hex", ":020000040030CA\n:02000C00C1C2AF\n:0200000400F00A\n"
                                             ":01000800AB4C\n" + kEnd);
    const HexFound allFound = Open(all);
    EXPECT_FALSE(allFound.flash);
    EXPECT_TRUE(allFound.eeprom);
    EXPECT_TRUE(allFound.config);
    EXPECT_EQ(m_frame->m_flash[0], 0xFF);
    EXPECT_EQ(FlashCell(0, 0), "FFFF");
    EXPECT_EQ(EepromCell(1, 0), "AB");
    EXPECT_EQ(ConfigLine(0), "CONFIG1L = (UNCHANGED)");
    EXPECT_EQ(ConfigLine(12), "CONFIG7L = 0xC1");
    EXPECT_EQ(ConfigLine(13), "CONFIG7H = 0xC2");
    EXPECT_EQ(m_frame->GetTitle(), "Corvane Tolvan - PIC " + all.string());
}

TEST_F(HexCommandsTest, CancelledOpenChangesNothing)
{
    Create(k4550);
    Open(WriteTestFile("one.hex", ":0400000034127856C4\n" + kEnd));
    const wxString title = m_frame->GetTitle();
    wxTEST_DIALOG(Command(LumtrakFrm::ID_FILE_OPEN), FileChosen("", wxID_CANCEL));
    EXPECT_EQ(m_frame->GetTitle(), title);
    EXPECT_EQ(m_frame->m_flash[0], 0x34);
    EXPECT_EQ(FlashCell(0, 0), "1234");
}

struct FailingLoad
{
    const char* name;
    std::string content;
    const char* error;
};

// A load that fails takes nothing from the file: the images, the views and
// so what Write All puts into the chip stay those of the earlier file.
TEST_F(HexCommandsTest, FailedLoadsAreLoggedAndKeepTheEarlierImages)
{
    Create(k4550);
    const std::string first = ":0400000034127856C4\n";
    const FailingLoad cases[] = {
        {"no end record", first, "Invalid Hex line. In Func LumtrakFrm::OnFileOpen"},
        {"no last line feed", first + ":02001000ABCD76", "Abnormal End of HEX File. In Func LumtrakFrm::OnFileOpen"},
        {"empty file", "", "Invalid Hex line. In Func LumtrakFrm::OnFileOpen"},
        {"empty line", first + "\n" + kEnd, "Invalid Hex line. In Func LumtrakFrm::OnFileOpen"},
    };
    const fs::path earlier = WriteTestFile("earlier.hex", ":020000001122CB\n:0200000400F00A\n:0100000012ED\n"
                                                     ":020000040030CA\n:0100000055AA\n" + kEnd);
    for (const FailingLoad& c : cases) {
        SCOPED_TRACE(c.name);
        Open(earlier);
        LogCapture log;
        OpenFailing(WriteTestFile("failing.hex", c.content));
        EXPECT_EQ(log.Texts(wxLOG_Error), std::vector<wxString>{c.error});
        EXPECT_EQ(m_frame->GetTitle(), "Corvane Tolvan - PIC " + earlier.string());
        EXPECT_EQ(m_frame->m_flash[0], 0x11);
        EXPECT_EQ(m_frame->m_flash[2], 0xFF);
        EXPECT_EQ(FlashCell(0, 0), "2211");
        EXPECT_EQ(FlashCell(0, 1), "FFFF");
        EXPECT_EQ(EepromCell(0, 0), "12");
        EXPECT_EQ(ConfigLine(0), "CONFIG1L = 0x55");
    }

    ExpectWriteAllGivesFlash(32768, {0x11, 0x22});
    EXPECT_EQ(Chip().Eeprom()[0], 0x12);
    EXPECT_EQ(Chip().Config()[0], 0x55);
}

// Lines that hold fewer or more characters than their byte count promises
// are no records: nothing of them may reach the images.
TEST_F(HexCommandsTest, LinesThatDoNotMatchTheirByteCountAreInvalid)
{
    Create(k4550);
    const struct { const char* name; std::string line; } cases[] = {
        {"data cut short", ":10002000DEADBEEF"},
        {"checksum missing", ":0400000034127856"},
        {"a zero byte inside", std::string(":0400000034\0" "27856C4", 19)},
        {"characters past the checksum", ":0400000034127856C400"},
        {"end record cut short", ":00000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        OpenFailing(WriteTestFile("short.hex", c.line + "\n" + kEnd));
        EXPECT_EQ(log.Texts(wxLOG_Error),
                  std::vector<wxString>{"Invalid Hex line. In Func LumtrakFrm::OnFileOpen"});
        EXPECT_EQ(m_frame->m_flash[0], 0xFF);
    }
}

// Data the address map would put into flash or EEPROM but beyond the selected
// chip is dropped, and the user is told so once, after the report; records
// the map ignores by design are ignored without a word.
TEST_F(HexCommandsTest, DataBeyondTheChipIsDroppedWithAWarning)
{
    Create(k2410);  // 16 KiB flash, no EEPROM
    const std::string inside = ":0400000034127856C4\n";
    const std::string idLocations = ":020000040020DA\n:080000000102030405060708D4\n";
    const std::string deviceId = ":02000004003FBB\n:02FFFE008B1264\n";
    const struct { const char* name; std::string content; bool warned; } cases[] = {
        {"flash beyond the chip", inside + ":020000040000FA\n:02400000AABB59\n", true},
        {"a record running past the chip", ":043FFE00AABBCCDDB1\n", true},
        {"EEPROM on a chip without it", inside + ":0200000400F00A\n:0100000012ED\n", true},
        {"ID locations and device id", inside + idLocations + deviceId, false},
        {"beyond the flash image", inside + ":020000040002F8\n:02000000AABB99\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t boxesBefore = m_boxes.Shown().size();
        Open(WriteTestFile("beyond.hex", c.content + kEnd));
        const std::size_t boxes = m_boxes.Shown().size() - boxesBefore;
        ASSERT_EQ(boxes, c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(m_boxes.Shown().back().text,
                      "The HEX file holds data beyond the selected chip's memory. That data will not be written.");
            EXPECT_EQ(m_boxes.Shown().back().caption, "Warning");
            EXPECT_EQ(m_boxes.Shown().back().style, wxOK | wxCENTRE | wxICON_EXCLAMATION);
        }
    }

    // What reaches the chip is exactly what the chip's part of the images holds.
    Open(WriteTestFile("beyond.hex", inside + ":020000040000FA\n:02400000AABB59\n" + kEnd));
    ExpectWriteAllGivesFlash(16384, {0x34, 0x12, 0x78, 0x56});
}

// Picking a chip too small for the loaded file warns as the load does, once
// a pick, for as long as that file is the last one loaded; what Write All
// then puts into the chip is the file's part that fits, byte for byte. A
// larger chip than the file was loaded for asks for the file to be loaded
// again.
TEST_F(HexCommandsTest, PickingAChipTooSmallForTheLoadedFileWarns)
{
    Create(k4550);
    hextools::Bytes flash(32768), eeprom(256);
    std::string full;
    for (std::uint32_t a = 0; a < flash.size(); ++a)
        flash[a] = static_cast<std::uint8_t>(a * 7 + a / 256);
    for (std::uint32_t a = 0; a < flash.size(); a += 16)
        full += hexwriter::FormatDataRecord(static_cast<std::uint16_t>(a), &flash[a], 16) + "\n";
    full += ":0200000400F00A\n";
    for (std::uint32_t a = 0; a < eeprom.size(); ++a)
        eeprom[a] = static_cast<std::uint8_t>(0xE0 ^ a);
    for (std::uint32_t a = 0; a < eeprom.size(); a += 16)
        full += hexwriter::FormatDataRecord(static_cast<std::uint16_t>(a), &eeprom[a], 16) + "\n";
    Open(WriteTestFile("full.hex", full + kEnd));
    ASSERT_TRUE(m_boxes.Shown().empty()) << "the file fits the chip it was loaded for";

    const std::string beyond =
        "The HEX file holds data beyond the selected chip's memory. That data will not be written.";
    const std::string loadAgain = "Part of the HEX file was left out when it was loaded for a smaller chip. "
                                  "Load the file again to use all of it.";
    using Warnings = std::vector<std::string>;
    const auto warningsOf = [this](const std::function<void()>& act) {
        const std::size_t before = m_boxes.Shown().size();
        act();
        Warnings warnings;
        for (std::size_t i = before; i < m_boxes.Shown().size(); ++i) {
            const ShownMessage& box = m_boxes.Shown()[i];
            EXPECT_EQ(box.caption, "Warning");
            EXPECT_EQ(box.style, wxOK | wxCENTRE | wxICON_EXCLAMATION);
            warnings.push_back(box.text.ToStdString());
        }
        return warnings;
    };
    const auto pick = [this](int chip) { Command(LumtrakFrm::ID_CHIP_FIRST + chip); };
    // Flash and EEPROM both beyond the 2410: one warning.
    EXPECT_EQ(warningsOf([&] { pick(k2410); }), Warnings{beyond});
    EXPECT_EQ(warningsOf([&] { pick(k2410); }), Warnings{beyond}) << "every pick";
    EXPECT_EQ(warningsOf([&] { pick(k4550); }), Warnings{});
    EXPECT_EQ(warningsOf([&] { pick(kWideId); }), Warnings{beyond}) << "8 KiB flash, 128 bytes of EEPROM";
    // A failed load leaves the earlier file the loaded one.
    OpenFailing(WriteTestFile("failing.hex", ":0400000034127856C4\n"));
    EXPECT_EQ(warningsOf([&] { pick(k2410); }), Warnings{beyond});

    tolvansim::ChipSpec spec;
    ASSERT_TRUE(tolvansim::LookupChip("PIC18F2410", &spec));
    Sim().InsertPic18(spec);
    std::fill(Chip().Flash().begin(), Chip().Flash().end(), 0x00);
    ASSERT_TRUE(RunCommand(LumtrakFrm::ID_WRITE_ALL).ended);
    EXPECT_EQ(hextools::Difference(hextools::Bytes(flash.begin(), flash.begin() + 16384), Chip().Flash()), "");

    // The same file loaded for the small chip keeps only the small chip's
    // part: picking the large chip says so, and loading it again there
    // brings in the rest.
    const fs::path fullFile = WriteTestFile("full-again.hex", full + kEnd);
    EXPECT_EQ(warningsOf([&] { Open(fullFile); }), Warnings{beyond});
    EXPECT_EQ(warningsOf([&] { pick(k4550); }), Warnings{loadAgain});
    EXPECT_EQ(m_frame->m_flash[16384], 0xFF) << "the part left out is not in the images";
    EXPECT_EQ(warningsOf([&] { Open(fullFile); }), Warnings{});
    EXPECT_EQ(m_frame->m_flash[16384], flash[16384]);
    EXPECT_EQ(warningsOf([&] { pick(k4550); }), Warnings{});

    // A file that fits the small chip: no warning on either chip.
    Open(WriteTestFile("small.hex", ":0400000034127856C4\n" + kEnd));
    EXPECT_EQ(warningsOf([&] { pick(k4550); }), Warnings{});
    EXPECT_EQ(warningsOf([&] { pick(k2410); }), Warnings{});
}

// A read puts the chip's data where the last file's were: a chip picked
// afterwards hears nothing more of that file's data in the images the read
// filled. A read of the configuration alone fills neither, and a read that
// never began (no programmer) leaves the file's data and its warnings.
TEST_F(HexCommandsTest, AReadEndsTheWarningsAboutTheFileItReplaced)
{
    Create(k4550);
    // Flash beyond the PIC18F2410's 16 KiB, and EEPROM, which it has none of.
    const std::uint8_t bytes[4] = {0x34, 0x12, 0x78, 0x56};
    const std::string flash = hexwriter::FormatDataRecord(0x6000, bytes, 4) + "\n";
    const fs::path withEeprom = WriteTestFile(
        "beyond.hex", flash + ":0200000400F00A\n" + hexwriter::FormatDataRecord(0x0010, bytes, 4) + "\n" + kEnd);
    const fs::path flashOnly = WriteTestFile("flash-beyond.hex", flash + kEnd);
    const char* const beyond = commontexts::kDataBeyondChip;
    const char* const loadAgain = commontexts::kLoadFileAgain;
    struct Case
    {
        const char* what;
        ChipIndex loadFor;  // and in the socket for the reads
        std::vector<int> reads;
        ChipIndex pick;
        const char* warning;  // or none
        const fs::path& file;
        bool unplugged = false;
        int failingRequest = 0;  // fails its third transfer
    };
    const Case cases[] = {
        {"Read All", k4550, {LumtrakFrm::ID_READ_ALL}, k2410, nullptr, withEeprom},
        {"a Read Flash that fails half way has blanked the image", k4550, {LumtrakFrm::ID_READ_FLASH}, k2410,
         nullptr, flashOnly, false, tolvan::REQ_READ_FLASH},
        {"Read Flash and Read EEPROM", k4550, {LumtrakFrm::ID_READ_FLASH, LumtrakFrm::ID_READ_EEPROM}, k2410, nullptr,
         withEeprom},
        {"Read Flash: the file's EEPROM data are still there", k4550, {LumtrakFrm::ID_READ_FLASH}, k2410, beyond,
         withEeprom},
        {"Read Configuration", k4550, {LumtrakFrm::ID_READ_CONFIG}, k2410, beyond, withEeprom},
        {"Read All after a load for the small chip", k2410, {LumtrakFrm::ID_READ_ALL}, k4550, nullptr, flashOnly},
        // The small chip has no EEPROM to read: the file's EEPROM data, left
        // out, can still be loaded for the large one.
        {"Read All after a load with EEPROM for the small chip", k2410, {LumtrakFrm::ID_READ_ALL}, k4550, loadAgain,
         withEeprom},
        {"Read Configuration after a load for the small chip", k2410, {LumtrakFrm::ID_READ_CONFIG}, k4550,
         loadAgain, flashOnly},
        {"a Read All that finds no programmer", k4550, {LumtrakFrm::ID_READ_ALL}, k2410, beyond, withEeprom, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Command(LumtrakFrm::ID_CHIP_FIRST + c.loadFor);
        tolvansim::ChipSpec spec;
        ASSERT_TRUE(tolvansim::LookupChip(kSimChips[c.loadFor], &spec));
        Sim().RemoveChip();
        Sim().InsertPic18(spec);
        Open(c.file);
        if (c.unplugged)
            Sim().Unplug();
        if (c.failingRequest != 0)
            Sim().FailRequest(c.failingRequest, 3);
        for (int read : c.reads)
            ASSERT_TRUE(RunCommand(read).ended);
        EXPECT_EQ(BoxesDuring([&] { Command(LumtrakFrm::ID_CHIP_FIRST + c.pick); }),
                  c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
    }
}

// A full file for a large chip, then a small file for a small chip, then the
// large chip again: what the grid shows, what Save writes and what Write All
// puts into the chip are the small file and nothing of the first one.
TEST_F(HexCommandsTest, ChipChangesShowWhatSaveAndWriteUse)
{
    Create(k4550);
    std::string full;
    std::uint8_t bytes[16];
    for (std::uint32_t address = 0; address < 32768; address += 16) {
        std::fill(std::begin(bytes), std::end(bytes), static_cast<std::uint8_t>(0xA0 + address / 4096));
        full += hexwriter::FormatDataRecord(static_cast<std::uint16_t>(address), bytes, 16) + "\n";
    }
    Open(WriteTestFile("full.hex", full + kEnd));
    Command(LumtrakFrm::ID_CHIP_FIRST + k2410);
    Open(WriteTestFile("small.hex", ":0400000034127856C4\n" + kEnd));
    Command(LumtrakFrm::ID_CHIP_FIRST + k4550);

    ASSERT_EQ(m_frame->WxFlashGrid->GetNumberRows(), 2048);
    for (int row : {0x400, 0x7FF})
        EXPECT_EQ(FlashCell(row, 0), "FFFF") << row;
    const fs::path out = NewFolder() / "out.hex";
    wxTEST_DIALOG(Command(LumtrakFrm::ID_FILE_SAVE), OptionsChosen({true, false, false, false}),
                  FileChosen(out.string()));
    EXPECT_EQ(ReadAll(out), ":1000000034127856FFFFFFFFFFFFFFFFFFFFFFFFE8\r\n:00000001FF\r\n");

    ExpectWriteAllGivesFlash(32768, {0x34, 0x12, 0x78, 0x56});
}

// The chosen file (or its folder) vanishes before the command uses it.
class FileChosenThenRemoved : public FileChosen
{
public:
    FileChosenThenRemoved(const fs::path& path, const fs::path& removed)
        : FileChosen(path.string()), m_removed(removed)
    {
    }

protected:
    int OnInvoked(wxFileDialog* dialog) const override
    {
        const int result = FileChosen::OnInvoked(dialog);
        fs::remove_all(m_removed);
        return result;
    }

private:
    fs::path m_removed;
};

TEST_F(HexCommandsTest, FileThatCannotBeOpenedIsLogged)
{
    Create(k4550);
    const fs::path earlier = WriteTestFile("earlier.hex", ":0400000034127856C4\n" + kEnd);
    Open(earlier);
    const fs::path gone = WriteTestFile("gone.hex", kEnd);
    LogCapture log;
    wxTEST_DIALOG(Command(LumtrakFrm::ID_FILE_OPEN), FileChosenThenRemoved(gone, gone));
    EXPECT_EQ(log.Texts(wxLOG_Error),
              std::vector<wxString>{"Cannot Open HEX File. In Func LumtrakFrm::OnFileOpen"});
    EXPECT_EQ(m_frame->GetTitle(), "Corvane Tolvan - PIC " + earlier.string());
    EXPECT_EQ(m_frame->m_flash[0], 0x34);
    EXPECT_EQ(FlashCell(0, 0), "1234");
}

// Only regular files are opened: opening a named pipe would wait for a writer
// and freeze the window. A writer stands by to release a load that waits, so
// that a fault shows as a failure, not a hang.
TEST_F(HexCommandsTest, NamedPipeIsNotOpened)
{
    Create(k4550);
    const fs::path pipe = NewFolder() / "pipe.hex";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::atomic<bool> done{false};
    std::atomic<bool> readerFound{false};
    std::thread writer([&] {
        for (int i = 0; i < 100 && !done; ++i) {
            const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                readerFound = true;
                ::close(fd);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    LogCapture log;
    OpenFailing(pipe);
    done = true;
    writer.join();
    EXPECT_FALSE(readerFound);
    EXPECT_EQ(log.Texts(wxLOG_Error),
              std::vector<wxString>{"Cannot Open HEX File. In Func LumtrakFrm::OnFileOpen"});
}

TEST_F(HexCommandsTest, SaveWritesTheChosenImages)
{
    Create(k4550);
    Open(WriteTestFile("in.hex", ":0400000034127856C4\n:0200000400F00A\n:01000000AB54\n"
                            ":020000040030CA\n:010001000EF0\n" + kEnd));
    const fs::path out = NewFolder() / "out.hex";
    wxTEST_DIALOG(Command(LumtrakFrm::ID_FILE_SAVE), OptionsChosen({true, true, true, false}),
                  FileChosen(out.string()));
    EXPECT_EQ(ReadAll(out),
              ":1000000034127856FFFFFFFFFFFFFFFFFFFFFFFFE8\r\n"
              ":0200000400F00A\r\n"
              ":10000000ABFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF54\r\n"
              ":020000040030CA\r\n"
              ":010001000EF0\r\n"
              ":00000001FF\r\n");
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(m_boxes.Shown()[0].text, "File Saved Successfuly");
    EXPECT_EQ(m_boxes.Shown()[0].caption, "Message");
    EXPECT_EQ(m_boxes.Shown()[0].style, wxOK | wxCENTRE);

    // Only the EEPROM, and an ID choice that writes nothing.
    wxTEST_DIALOG(Command(LumtrakFrm::ID_FILE_SAVE), OptionsChosen({false, true, false, true}),
                  FileChosen(out.string()));
    EXPECT_EQ(ReadAll(out), ":0200000400F00A\r\n:10000000ABFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF54\r\n:00000001FF\r\n");
}

TEST_F(HexCommandsTest, SaveRefusalsAndFailures)
{
    Create(k4550);
    const fs::path out = NewFolder() / "never.hex";

    // Options cancelled, save dialog cancelled: nothing written, nothing said.
    wxTEST_DIALOG(Command(LumtrakFrm::ID_FILE_SAVE), OptionsChosen({}, wxID_CANCEL));
    wxTEST_DIALOG(Command(LumtrakFrm::ID_FILE_SAVE), OptionsChosen({true, true, true, false}),
                  FileChosen(out.string(), wxID_CANCEL));
    EXPECT_TRUE(m_boxes.Shown().empty());

    // Nothing chosen: the warning, and no save dialog.
    wxTEST_DIALOG(Command(LumtrakFrm::ID_FILE_SAVE), OptionsChosen({false, false, false, false}));
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(m_boxes.Shown()[0].text, "No Data Saved");
    EXPECT_EQ(m_boxes.Shown()[0].caption, "Warning");
    EXPECT_EQ(m_boxes.Shown()[0].style, wxOK | wxCENTRE | wxICON_EXCLAMATION);
    EXPECT_FALSE(fs::exists(out));

    // A device that takes no data, and a folder removed after it was chosen.
    auto expectCannotWrite = [this](std::size_t boxesBefore) {
        ASSERT_EQ(m_boxes.Shown().size(), boxesBefore + 1);
        EXPECT_EQ(m_boxes.Shown().back().text, "Cannot Write to file");
        EXPECT_EQ(m_boxes.Shown().back().caption, "Error");
        EXPECT_EQ(m_boxes.Shown().back().style, wxOK | wxCENTRE | wxICON_HAND);
    };
    std::size_t before = m_boxes.Shown().size();
    wxTEST_DIALOG(Command(LumtrakFrm::ID_FILE_SAVE), OptionsChosen({true, true, true, false}),
                  FileChosen("/dev/full"));
    expectCannotWrite(before);

    const fs::path folder = NewFolder();
    before = m_boxes.Shown().size();
    wxTEST_DIALOG(Command(LumtrakFrm::ID_FILE_SAVE), OptionsChosen({true, true, true, false}),
                  FileChosenThenRemoved(folder / "x.hex", folder));
    expectCannotWrite(before);
    EXPECT_FALSE(fs::exists(folder));
}

// Escape, pressed at the report or at "Save What ?", ends each as the
// dialog's own button for it does.
TEST_F(HexCommandsTest, EscapeClosesTheReportAndCancelsTheSaveOptions)
{
    Create(k4550);
    ExpectEscapeEndsTheHexDialogs();
}

}  // namespace
