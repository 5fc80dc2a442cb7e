// File > Open, Reload File and Save of Lumtrak's window: the PIC16 map, the
// configuration word in its box, the remembered path, and the boxes.
#include "DialogTestSupport.h"
#include "CommonTexts.h"
#include "LumtrakWindowFixture.h"

#include <wx/accel.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

using namespace lumtrakwindowtest;
namespace fs = std::filesystem;

namespace {

const std::string kEnd = ":00000001FF\n";
const std::string kConfig3F7A = ":02400E007A3FF7\n";
const std::string kEeprom1to8 = ":10420000010002000300040005000600070008008A\n";

class LumtrakHexTest : public LumtrakWindowFixture
{
protected:
    // File > Open of a file that does not load: no report.
    void OpenFailing(const fs::path& path)
    {
        wxTEST_DIALOG(Command(LumtrakFrm::ID_FILE_OPEN), FileChosen(path.string()));
    }

    std::string Save(SaveChoice choice)
    {
        const fs::path out = NewFolder() / "out.hex";
        wxTEST_DIALOG(Command(LumtrakFrm::ID_FILE_SAVE), OptionsChosen(choice), FileChosen(out.string()));
        return ReadAll(out);
    }

    wxString FlashCell(int row, int column) const { return m_frame->WxFlashGrid->GetCellValue(row, column); }

    LogCapture m_log;
};

TEST_F(LumtrakHexTest, OpenFillsImagesWordAndTitleAndRemembersThePath)
{
    Create();
    const fs::path file = WriteTestFile("prog.hex", ":0400000001020304F2\n" + kEeprom1to8 + kConfig3F7A + kEnd);
    const HexFound found = Open(file);
    EXPECT_TRUE(found.flash && found.eeprom && found.config);
    EXPECT_EQ(m_frame->WxEditConfig->GetValue(), "3F7A");
    EXPECT_EQ(FlashCell(0, 0), "0201");
    EXPECT_EQ(FlashCell(0, 2), "3FFF");
    EXPECT_EQ(m_frame->WxEEPROMGrid->GetCellValue(0, 7), "08");
    EXPECT_EQ(m_frame->GetTitle(), "Corvane Tolvan - PIC [" + file.string() + "]");
    EXPECT_EQ(m_frame->m_hexPath, file.string());

    // Only a configuration record: the grids show the blank words, the box the file's word.
    m_frame->WxEditConfig->ChangeValue("1234");
    const HexFound configOnly = Open(WriteTestFile("config.hex", kConfig3F7A + kEnd));
    EXPECT_TRUE(configOnly.config && !configOnly.flash && !configOnly.eeprom);
    EXPECT_EQ(FlashCell(0, 0), "3FFF");
    EXPECT_EQ(m_frame->WxEditConfig->GetValue(), "3F7A");

    // A record over the ID and configuration words is not the configuration
    // word: the file has none.
    EXPECT_FALSE(Open(WriteTestFile("id.hex", ":104000000102030405060708090A0B0C0D0E0F1068\n" + kEnd)).config);
    EXPECT_EQ(m_frame->WxEditConfig->GetValue(), "");
}

// A file without a configuration word leaves none behind from an earlier
// file: Save writes none and Write All asks for one.
TEST_F(LumtrakHexTest, ALoadWithoutAConfigurationWordEmptiesItsBox)
{
    Create();
    Open(WriteTestFile("with.hex", ":02400E00723FFF\n" + kEnd));
    ASSERT_EQ(m_frame->WxEditConfig->GetValue(), "3F72");
    EXPECT_FALSE(Open(WriteTestFile("without.hex", ":0400000001020304F2\n" + kEnd)).config);
    EXPECT_EQ(m_frame->WxEditConfig->GetValue(), "");

    EXPECT_EQ(Save({true, true, true, false}), ":1000000001020304FF3FFF3FFF3FFF3FFF3FFF3F72\r\n:00000001FF\r\n");
    EXPECT_EQ(m_boxes.Texts(),
              (std::vector<wxString>{"Invalid Value for Configuration Word !", "File Saved Successfuly"}));

    Command(LumtrakFrm::ID_MODE_ICSP);
    EXPECT_FALSE(RunCommand(LumtrakFrm::ID_WRITE_ALL).shown);
    EXPECT_EQ(m_boxes.Texts().back(), "Enter a Valid Hex Value for Configuration Word");
}

TEST_F(LumtrakHexTest, AFailedOpenKeepsEverythingAndReloadLoadsTheLastGoodFile)
{
    Create();
    const fs::path good = WriteTestFile("good.hex", ":0400000001020304F2\n" + kConfig3F7A + kEnd);
    Open(good);
    const wxString goodTitle = "Corvane Tolvan - PIC [" + good.string() + "]";
    OpenFailing(WriteTestFile("bad.hex", ":0400000011121314B2\n:10002000DEADBEEF\n" + kEnd));
    EXPECT_TRUE(m_log.Contains(wxLOG_Error, "Invalid Hex line. In Func LumtrakFrm::OnFileOpen"));
    EXPECT_EQ(m_frame->GetTitle(), goodTitle) << "the title names the file whose data are shown";
    EXPECT_EQ(m_frame->m_flash[0], 0x01) << "the images are as before the Open";
    EXPECT_EQ(m_frame->WxEditConfig->GetValue(), "3F7A");
    EXPECT_EQ(m_frame->m_hexPath, good.string());

    // Reload shows the report again and leaves the title alone.
    m_frame->m_flash[0] = 0x55;
    HexFound found;
    wxTEST_DIALOG(Command(LumtrakFrm::ID_FILE_RELOAD), ReportSeen(&found));
    EXPECT_TRUE(found.flash);
    EXPECT_EQ(m_frame->m_flash[0], 0x01);
    EXPECT_EQ(m_frame->GetTitle(), goodTitle);
}

TEST_F(LumtrakHexTest, ReloadIsF5TheMenuItemAndTheTool)
{
    Create();
    Command(LumtrakFrm::ID_FILE_RELOAD);  // nothing remembered: nothing happens
    EXPECT_TRUE(m_boxes.Shown().empty());
    wxMenuItem* item = m_frame->GetMenuBar()->FindItem(LumtrakFrm::ID_FILE_RELOAD);
    ASSERT_NE(item, nullptr);
    std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
    ASSERT_NE(accel, nullptr);
    EXPECT_EQ(accel->GetKeyCode(), WXK_F5);
    EXPECT_EQ(accel->GetFlags(), wxACCEL_NORMAL);
    EXPECT_NE(m_frame->WxToolBar1->FindById(LumtrakFrm::ID_FILE_RELOAD), nullptr);

    Open(WriteTestFile("prog.hex", ":0400000001020304F2\n" + kEnd));
    m_frame->m_flash[0] = 0x55;
    HexFound found;
    wxTEST_DIALOG(Command(LumtrakFrm::ID_FILE_RELOAD), ReportSeen(&found));
    EXPECT_EQ(m_frame->m_flash[0], 0x01);
}

TEST_F(LumtrakHexTest, SaveWritesThePic16Records)
{
    Create();
    m_frame->WxEditConfig->ChangeValue("3FFF");
    EXPECT_EQ(Save({true, true, true, false}), ":02400E00FF3F72\r\n:00000001FF\r\n") << "an erased image";
    EXPECT_EQ(m_boxes.Shown().back().text, "File Saved Successfuly");
    EXPECT_EQ(m_boxes.Shown().back().caption, "Message");

    Open(WriteTestFile("prog.hex", kEeprom1to8 + kConfig3F7A + kEnd));
    m_frame->WxEditConfig->ChangeValue("3FFG");
    const std::string saved = Save({true, true, true, false});
    EXPECT_EQ(saved, ":10420000010002000300040005000600070008008A\r\n:00000001FF\r\n");
    const std::vector<wxString> texts = m_boxes.Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], "Invalid Value for Configuration Word !");
    EXPECT_EQ(m_boxes.Shown()[texts.size() - 2].caption, "Invalid Value Entered");
    EXPECT_EQ(texts.back(), "File Saved Successfuly");
}

TEST_F(LumtrakHexTest, DataBeyondTheChipIsLoadedWithAWarning)
{
    Create();
    Command(LumtrakFrm::ID_CHIP_FIRST + k628A);  // 4 KiB of flash, 128 bytes of EEPROM
    // Flash at word 0x800 and EEPROM index 128: inside the map, beyond the chip.
    Open(WriteTestFile("big.hex", ":020000000102FB\n:02100000AABB89\n:02430000112288\n" + kEnd));
    ASSERT_FALSE(m_boxes.Shown().empty());
    EXPECT_EQ(m_boxes.Shown().back().text, commontexts::kDataBeyondChip);
    EXPECT_EQ(m_frame->m_flash[0x1000], 0xFF) << "nothing past the chip is taken";

    // ID words and anything outside the map stay silent.
    const std::size_t boxes = m_boxes.Shown().size();
    Open(WriteTestFile("id.hex", ":020000000102FB\n:04400000010203046E\n" + kEnd));
    EXPECT_EQ(m_boxes.Shown().size(), boxes);
}

// Escape, pressed at the report or at "Save What ?", ends each as the
// dialog's own button for it does.
TEST_F(LumtrakHexTest, EscapeClosesTheReportAndCancelsTheSaveOptions)
{
    Create();
    ExpectEscapeEndsTheHexDialogs();
}

}  // namespace
