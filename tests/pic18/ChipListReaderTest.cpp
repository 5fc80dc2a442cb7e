// The chips.xml reader and the Chip menu it builds, read from small files in
// a private working tree.
#include <gtest/gtest.h>

#include <wx/menu.h>

#include "WindowFixture.h"
#include "CommonTexts.h"
#include "pic18/LumtrakFrm.h"
#include "TestSupport.h"
#include "pic18/OstrelTexts.h"

using namespace windowtest;

namespace {

// Puts the body straight between the CHIPLIST tags, so each Chip supplies its own line break and
// any text placed between chips lands as a sibling of the CHIP elements.
std::string ChipList(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CHIPLIST>\n" + body + "</CHIPLIST>\n";
}

// Wraps the elements in one CHIP element, indented by two spaces so that white space between chips
// is part of every list.
std::string Chip(const std::string& elements) { return "  <CHIP>" + elements + "</CHIP>\n"; }

// Each test gets its own HOME, working tree, message box script and log, so no chips.xml or
// setting leaks between tests. TearDown destroys the frame before these members are destroyed.
class ChipListReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new LumtrakFrm(nullptr);
        m_frame->WxTimer1->Stop();  // no poll talks to the programmer meanwhile
    }
    void TearDown() override { DestroyFrame(m_frame); }

    // Replaces the tree's chips.xml (nullptr: no file), empties the list and
    // the Chip menu, and reads again, logging into m_log.
    bool ReadFile(const char* content)
    {
        // The same Data/chips.xml path that ScopedWorkingTree writes, relative to the private
        // tree.
        const fs::path file = m_tree.Dir() / "Data" / "chips.xml";
        // Removing first means a nullptr content leaves no file at all, which the "missing file"
        // case needs.
        fs::remove(file);
        if (content)
            WriteFile(file, content);
        // The list and menu are emptied so that counts after the read show only what this read
        // added, not chips from the frame's construction or an earlier case.
        m_frame->m_chips.Clear();
        wxMenu* menu = ChipMenu();
        // Destroying the item at position 0 until none remain empties the menu whatever its
        // length.
        while (menu->GetMenuItemCount() > 0)
            menu->Destroy(menu->FindItemByPosition(0));
        // Cleared so each case sees only the lines of its own read.
        m_log.Clear();
        return m_frame->ReadChips();
    }
    bool ReadFile(const std::string& content) { return ReadFile(content.c_str()); }

    wxMenu* ChipMenu() { return windowtest::ChipMenu(m_frame); }

    // A reference into the frame's list; the next ReadFile clears that list, so keep it no longer
    // than one read.
    const CPIC18FChip& ChipAt(size_t i) { return m_frame->m_chips[i]; }
    wxString NameAt(size_t i)
    {
        wxString name;
        ChipAt(i).GetName(name);
        return name;
    }

    ScopedHome m_home;
    ScopedWorkingTree m_tree;
    MessageBoxScript m_boxes;
    LumtrakFrm* m_frame = nullptr;
    LogCapture m_log;
};

struct StructureCase
{
    const char* what;
    const char* file;  // nullptr: no file at all
    bool result;
    // At most one message-level line is expected per case.
    const char* message;  // the one message-level line, or nullptr
    // Chips kept in the list after the read, including those read before a failure.
    size_t chips;
};

TEST_F(ChipListReaderTest, StructureRulesAndTheirMessages)
{
    // Reading stops at the comment: A and B stay in the list, C is never read, and the read fails.
    const std::string twoThenComment = ChipList(Chip("<NAME>A</NAME>") + Chip("<NAME>B</NAME>") +
                                                "  <!-- more to come -->\n" + Chip("<NAME>C</NAME>"));
    const std::string twoThenText =
        ChipList(Chip("<NAME>A</NAME>") + Chip("<NAME>B</NAME>") + "stray" + Chip("<NAME>C</NAME>"));
    // The lower-case Chip is not taken as a chip: only A is kept.
    const std::string wrongCase = ChipList(Chip("<NAME>A</NAME>") + "  <Chip><NAME>B</NAME></Chip>\n");
    const std::string otherElement = ChipList("  <CHIPS/>\n" + Chip("<NAME>A</NAME>"));
    // Blank lines, spaces and tabs between chips are skipped without complaint.
    const std::string spaced = ChipList("\n\n   \t" + Chip("<NAME>A</NAME>") + "\n   \n" + Chip("<NAME>B</NAME>"));

    const StructureCase cases[] = {
        {"missing file", nullptr, false, commontexts::kCannotLoadChips, 0},
        {"not well-formed", "<CHIPLIST><CHIP></CHIPLIST>", false, commontexts::kCannotLoadChips, 0},
        {"empty file", "", false, commontexts::kCannotLoadChips, 0},
        {"root in lower case", "<chiplist><CHIP/></chiplist>", false, commontexts::kInvalidChipsFile, 0},
        {"root of another name", "<CHIPS><CHIP/></CHIPS>", false, commontexts::kInvalidChipsFile, 0},
        {"root without children", "<CHIPLIST/>", true, nullptr, 0},
        {"comment between chips", twoThenComment.c_str(), false, commontexts::kCannotFindChipNode, 2},
        {"text between chips", twoThenText.c_str(), false, commontexts::kCannotFindChipNode, 2},
        {"Chip not in capitals", wrongCase.c_str(), false, commontexts::kCannotFindChipNode, 1},
        {"another element first", otherElement.c_str(), false, commontexts::kCannotFindChipNode, 0},
        {"white space between chips", spaced.c_str(), true, nullptr, 2},
    };
    for (const StructureCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result, ReadFile(c.file));
        EXPECT_EQ(c.chips, m_frame->m_chips.GetCount());
        const std::vector<wxString> messages = m_log.Texts(wxLOG_Message);
        if (c.message) {
            ASSERT_EQ(1u, messages.size());
            EXPECT_EQ(c.message, messages[0]);
        } else {
            EXPECT_TRUE(messages.empty());
        }
        // Structure failures log at message level only; no case here gives an error-level line.
        EXPECT_TRUE(m_log.Texts(wxLOG_Error).empty());
        // A failure part way adds no menu items at all.
        EXPECT_EQ(c.result ? c.chips : 0u, ChipMenu()->GetMenuItemCount());
    }
    // All eleven cases report through the log alone; no message box is shown.
    EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(ChipListReaderTest, ValuesCarryOverFromTheChipBefore)
{
    // FIRST sets every value but FLASH, SECOND adds FLASH, the empty CHIP adds nothing, and the
    // last chip mixes a comment, stray text, an unknown element and repeated FLASH and NAME
    // elements. Unlike between chips, none of this inside a CHIP stops the read or logs a line.
    ASSERT_TRUE(ReadFile(ChipList(
        Chip("<NAME>FIRST</NAME><EEPROM>256</EEPROM><DEVID>920</DEVID><BUFFER>32</BUFFER>"
             "<VPP>2</VPP><PWORDLEN>16</PWORDLEN><PLACEMENT>Images\\Placements\\A.bmp</PLACEMENT>") +
        Chip("<NAME>SECOND</NAME><FLASH>16384</FLASH>") +
        "  <CHIP/>\n" +
        Chip("<!-- a note --><NAME>THIRD</NAME>text<UNKNOWN>9</UNKNOWN><FLASH>1</FLASH><FLASH>65536</FLASH>"
             "<NAME><![CDATA[ FOURTH ]]></NAME>"))));
    ASSERT_EQ(4u, m_frame->m_chips.GetCount());

    // The first chip gave no FLASH: 0.
    EXPECT_EQ(0u, ChipAt(0).GetFlashSize());
    // Every later chip repeats what it leaves out.
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(256u, ChipAt(i).GetEEPROMSize());
        // DEVID text is read as hex: "920" gives 0x920.
        EXPECT_EQ(0x920u, ChipAt(i).GetDevID());
        EXPECT_EQ(32u, ChipAt(i).GetBufferSize());
        EXPECT_EQ(2u, ChipAt(i).GetVpp());
        EXPECT_EQ(16u, ChipAt(i).GetPWordLen());
        EXPECT_EQ("Images\\Placements\\A.bmp", ChipAt(i).m_placement);
    }
    EXPECT_EQ(16384u, ChipAt(1).GetFlashSize());
    // An empty CHIP is a copy of the one before, in a record of its own.
    EXPECT_EQ("SECOND", NameAt(2));
    EXPECT_EQ(16384u, ChipAt(2).GetFlashSize());
    // Different addresses show that the empty CHIP made a record of its own.
    EXPECT_NE(&ChipAt(1), &ChipAt(2));
    // A repeated element: the later value stays; CDATA text is taken untrimmed.
    EXPECT_EQ(65536u, ChipAt(3).GetFlashSize());
    EXPECT_EQ(" FOURTH ", NameAt(3));
    EXPECT_TRUE(m_log.Lines().empty());
}

TEST_F(ChipListReaderTest, DeviceIdIsTheWholeTextInHex)
{
    struct Case
    {
        const char* text;
        bool accepted;
        unsigned id;
    };
    // A 0x or 0X prefix and leading spaces are accepted. Trailing spaces, an empty text, a bare
    // prefix, a non-hex digit, a suffix and 80000000 are each rejected.
    const Case cases[] = {
        {"5C0", true, 0x5C0},  {"0x5C0", true, 0x5C0}, {"0X5c0", true, 0x5C0}, {" 5C0", true, 0x5C0},
        {"5C0 ", false, 0},    {"", false, 0},          {"0x", false, 0},       {"G1", false, 0},
        {"5C0h", false, 0},    {"80000000", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The first chip sets 0x1234; the second tries the text.
        ASSERT_TRUE(ReadFile(ChipList(Chip("<DEVID>1234</DEVID>") + Chip(std::string("<DEVID>") + c.text + "</DEVID>"))));
        ASSERT_EQ(2u, m_frame->m_chips.GetCount());
        EXPECT_EQ(c.accepted ? c.id : 0x1234u, ChipAt(1).GetDevID());
        const std::vector<wxString> errors = m_log.Texts(wxLOG_Error);
        if (c.accepted) {
            EXPECT_TRUE(errors.empty());
        } else {
            ASSERT_EQ(1u, errors.size());
            EXPECT_EQ(commontexts::kInvalidDeviceId, errors[0]);
        }
    }
}

TEST_F(ChipListReaderTest, SizesTakeTheirLeadingNumberSilently)
{
    struct Case
    {
        const char* text;
        unsigned value;
    };
    const Case cases[] = {
        {"32768", 32768}, {"32K", 32}, {"abc", 0}, {"", 0}, {" 64", 64}, {"+8", 8}, {"-1", 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string v = c.text;
        // The same text goes into all five size elements, so one case checks every size field.
        ASSERT_TRUE(ReadFile(ChipList(Chip("<FLASH>" + v + "</FLASH><EEPROM>" + v + "</EEPROM><BUFFER>" + v +
                                           "</BUFFER><VPP>" + v + "</VPP><PWORDLEN>" + v + "</PWORDLEN>"))));
        const CPIC18FChip& chip = ChipAt(0);
        EXPECT_EQ(c.value, chip.GetFlashSize());
        EXPECT_EQ(c.value, chip.GetEEPROMSize());
        EXPECT_EQ(c.value, chip.GetBufferSize());
        EXPECT_EQ(c.value, chip.GetVpp());
        EXPECT_EQ(c.value, chip.GetPWordLen());
        EXPECT_TRUE(m_log.Lines().empty());
    }
}

TEST_F(ChipListReaderTest, ChipMenuHasOneRadioItemPerChipFrom500)
{
    // The DEVID values "A" and "0x0A0" show the help text's hex format: at least two upper-case
    // digits, so 0xA becomes "0x0A". The nameless fourth chip carries over the third chip's flash,
    // EEPROM and id.
    ASSERT_TRUE(ReadFile(ChipList(
        Chip("<NAME>PIC18F4550</NAME><FLASH>32768</FLASH><EEPROM>256</EEPROM><DEVID>920</DEVID>") +
        Chip("<NAME>PIC18F1220</NAME><FLASH>4096</FLASH><EEPROM>0</EEPROM><DEVID>A</DEVID>") +
        Chip("<NAME>PIC18F8722</NAME><FLASH>131072</FLASH><EEPROM>1024</EEPROM><DEVID>0x0A0</DEVID>") +
        Chip("<NAME></NAME>"))));
    wxMenu* menu = ChipMenu();
    ASSERT_EQ(4u, menu->GetMenuItemCount());
    // A chip with an empty name still gets an item (the toolkit refuses an empty label).
    EXPECT_EQ("", NameAt(3));
    EXPECT_EQ(" ", menu->FindItemByPosition(3)->GetItemLabel());
    // The help line shows the chip's real, empty name, although the label is a space.
    EXPECT_EQ("Name:    Flash: 131072   EEPROM: 1024   DevID: 0xA0", menu->FindItemByPosition(3)->GetHelp());
    const char* const names[] = {"PIC18F4550", "PIC18F1220", "PIC18F8722"};
    const char* const helps[] = {
        "Name: PIC18F4550   Flash: 32768   EEPROM: 256   DevID: 0x920",
        "Name: PIC18F1220   Flash: 4096   EEPROM: 0   DevID: 0x0A",
        "Name: PIC18F8722   Flash: 131072   EEPROM: 1024   DevID: 0xA0",
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const wxMenuItem* item = menu->FindItemByPosition(i);
        // Items take consecutive ids from ID_CHIP_FIRST in file order and are radio items.
        EXPECT_EQ(LumtrakFrm::ID_CHIP_FIRST + static_cast<int>(i), item->GetId());
        EXPECT_EQ(wxITEM_RADIO, item->GetKind());
        EXPECT_EQ(names[i], item->GetItemLabel());
        EXPECT_EQ(helps[i], item->GetHelp());
        EXPECT_EQ(names[i], NameAt(i));
    }
}

TEST_F(ChipListReaderTest, ChipsPastTheRoutedIdsGetNoMenuItem)
{
    std::string body;
    // 105 chips: four more than the menu has ids for.
    for (int i = 0; i < 105; ++i)
        body += Chip("<NAME>C" + std::to_string(i) + "</NAME>");
    ASSERT_TRUE(ReadFile(ChipList(body)));
    // The list keeps every chip; the menu stops at id 600 so that no item
    // takes the id of another command.
    EXPECT_EQ(105u, m_frame->m_chips.GetCount());
    wxMenu* menu = ChipMenu();
    // 101 items cover ID_CHIP_FIRST through ID_CHIP_LAST inclusive, for chips 0 to 100. Chips 101
    // to 104 stay in the list with no item.
    ASSERT_EQ(101u, menu->GetMenuItemCount());
    EXPECT_EQ(LumtrakFrm::ID_CHIP_LAST, menu->FindItemByPosition(100)->GetId());
    EXPECT_EQ(nullptr, menu->FindItem(LumtrakFrm::ID_CHIP_LAST + 1));
}

TEST_F(ChipListReaderTest, NoChipMenuStillReadsTheList)
{
    wxMenuBar* bar = m_frame->GetMenuBar();
    // Remove hands the menu back, no longer owned by the bar, so it is deleted here.
    delete bar->Remove(bar->FindMenu(commontexts::kMenuChip));
    // The list is emptied and the file written directly, because ReadFile would try to empty the
    // Chip menu, which no longer exists.
    m_frame->m_chips.Clear();
    WriteFile(m_tree.Dir() / "Data" / "chips.xml", ChipList(Chip("<NAME>A</NAME>")));
    EXPECT_TRUE(m_frame->ReadChips());
    EXPECT_EQ(1u, m_frame->m_chips.GetCount());
}

}  // namespace
