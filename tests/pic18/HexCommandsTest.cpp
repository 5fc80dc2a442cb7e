// File > Open and File > Save of the main window: the file dialogs, the
// report, the title, the messages, the views and the file on disk.
#include "CommandsFixture.h"
#include "DialogTestSupport.h"

#include "HexReportDlg.h"
#include "pic18/Pic18HexImage.h"
#include "SaveOptionDlg.h"

#include <wx/grid.h>
#include <wx/listbox.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace commandstest;
namespace fs = std::filesystem;

// Records the report's three inputs and closes it as OK does.
class ReportSeen : public wxExpectModalBase<CHexReportDlg, ReportSeen>
{
public:
    explicit ReportSeen(HexFound* found) : m_found(found) {}

protected:
    int OnInvoked(CHexReportDlg* dialog) const override
    {
        *m_found = {dialog->m_flashFound, dialog->m_eepromFound, dialog->m_configFound};
        return wxID_OK;
    }

private:
    HexFound* m_found;
};

struct SaveChoice
{
    bool flash, eeprom, config, id;
};

// The save options as the user leaves them when pressing OK.
class OptionsChosen : public wxExpectModalBase<CSaveOptionDlg, OptionsChosen>
{
public:
    explicit OptionsChosen(SaveChoice choice, int result = wxID_OK) : m_choice(choice), m_result(result) {}

protected:
    int OnInvoked(CSaveOptionDlg* dialog) const override
    {
        if (m_result == wxID_OK) {
            dialog->m_saveFlash = m_choice.flash;
            dialog->m_saveEEPROM = m_choice.eeprom;
            dialog->m_saveConfig = m_choice.config;
            dialog->m_saveID = m_choice.id;
        }
        return m_result;
    }

private:
    SaveChoice m_choice;
    int m_result;
};

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class HexCommandsTest : public CommandsFixture
{
protected:
    // Each file goes into a folder of its own: the GTK file chooser does
    // not see a file created in a folder it has already listed.
    fs::path WriteHex(const std::string& name, const std::string& content)
    {
        const fs::path path = NewFolder() / name;
        windowtest::WriteFile(path, content);
        return path;
    }

    fs::path NewFolder()
    {
        const fs::path folder = m_tree.Dir() / ("f" + std::to_string(m_folders++));
        fs::create_directories(folder);
        return folder;
    }

    // Loads a file through File > Open; the report must be shown.
    HexFound Open(const fs::path& path)
    {
        HexFound found;
        wxTEST_DIALOG(Command(LumtrakFrm::ID_FILE_OPEN), FileChosen(path.string()), ReportSeen(&found));
        return found;
    }

    // A load that fails: the file dialog is the only dialog.
    void OpenFailing(const fs::path& path)
    {
        wxTEST_DIALOG(Command(LumtrakFrm::ID_FILE_OPEN), FileChosen(path.string()));
    }

    wxString FlashCell(int row, int col) { return m_frame->WxFlashGrid->GetCellValue(row, col); }
    wxString EepromCell(int row, int col) { return m_frame->WxEEPROMGrid->GetCellValue(row, col); }
    wxString ConfigLine(int line) { return m_frame->WxLBConf->GetString(line); }

    const std::string kEnd = ":00000001FF\n";
    const std::string kTitleNoFile = "Corvane Tolvan - PIC [NO FILES LOADED]";
    int m_folders = 0;
};

TEST_F(HexCommandsTest, OpenFillsImagesViewsReportAndTitle)
{
    Create(k4550);
    const fs::path flashOnly = WriteHex("flash.hex", ":0400000034127856C4\n" + kEnd);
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
    const fs::path all = WriteHex("all.hex", ":020000040030CA\n:02000C00C1C2AF\n:0200000400F00A\n"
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
    Open(WriteHex("one.hex", ":0400000034127856C4\n" + kEnd));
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

TEST_F(HexCommandsTest, FailedLoadsAreLoggedAndTheViewsShowTheImages)
{
    Create(k4550);
    const std::string first = ":0400000034127856C4\n";
    const FailingLoad cases[] = {
        {"no end record", first, "Invalid Hex line. In Func LumtrakFrm::OnFileOpen"},
        {"no last line feed", first + ":02001000ABCD76", "Abnormal End of HEX File. In Func LumtrakFrm::OnFileOpen"},
        {"empty file", "", "Invalid Hex line. In Func LumtrakFrm::OnFileOpen"},
        {"empty line", first + "\n" + kEnd, "Invalid Hex line. In Func LumtrakFrm::OnFileOpen"},
    };
    for (const FailingLoad& c : cases) {
        SCOPED_TRACE(c.name);
        // What an earlier file showed must not stay on screen.
        Open(WriteHex("earlier.hex", ":0200000400F00A\n:0100000012ED\n:020000040030CA\n:0100000055AA\n" + kEnd));
        ASSERT_EQ(EepromCell(0, 0), "12");

        LogCapture log;
        OpenFailing(WriteHex("failing.hex", c.content));
        EXPECT_EQ(log.Texts(wxLOG_Error), std::vector<wxString>{c.error});
        EXPECT_EQ(m_frame->GetTitle(), kTitleNoFile);
        EXPECT_EQ(EepromCell(0, 0), "FF");
        EXPECT_EQ(ConfigLine(0), "CONFIG1L = (UNCHANGED)");
        const bool firstLineRead = !c.content.empty();
        EXPECT_EQ(FlashCell(0, 0), firstLineRead ? "1234" : "FFFF");
        EXPECT_EQ(m_frame->m_flash[0], firstLineRead ? 0x34 : 0xFF);
    }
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
    Open(WriteHex("earlier.hex", ":0400000034127856C4\n" + kEnd));
    const fs::path gone = WriteHex("gone.hex", kEnd);
    LogCapture log;
    wxTEST_DIALOG(Command(LumtrakFrm::ID_FILE_OPEN), FileChosenThenRemoved(gone, gone));
    EXPECT_EQ(log.Texts(wxLOG_Error),
              std::vector<wxString>{"Cannot Open HEX File. In Func LumtrakFrm::OnFileOpen"});
    EXPECT_EQ(m_frame->GetTitle(), kTitleNoFile);
    EXPECT_EQ(m_frame->m_flash[0], 0xFF);
    EXPECT_EQ(FlashCell(0, 0), "FFFF");
}

TEST_F(HexCommandsTest, SaveWritesTheChosenImages)
{
    Create(k4550);
    Open(WriteHex("in.hex", ":0400000034127856C4\n:0200000400F00A\n:01000000AB54\n"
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

}  // namespace
