// Lumtrak's chips.xml reader: the PIC16 elements, the erasemode attributes,
// the values that start afresh with each chip, the box for a file that
// cannot be loaded, and the shipped list.
#include "LumtrakWindowFixture.h"

#include <wx/grid.h>
#include <wx/menu.h>

#include <functional>

using namespace lumtrakwindowtest;

namespace {

// Wraps chip elements in the XML declaration and the CHIPLIST root. Chip adds a fixed NAME, so
// each case writes only the elements under test.
std::string ChipList(const std::string& chips)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CHIPLIST>\n" + chips + "</CHIPLIST>\n";
}

std::string Chip(const std::string& elements) { return "<CHIP><NAME>C</NAME>" + elements + "</CHIP>\n"; }

class Pic16ChipListTest : public LumtrakWindowFixture
{
protected:
    // The window is first built on a list of one chip with no elements; each Read then replaces
    // the list.
    Pic16ChipListTest() : LumtrakWindowFixture(ChipList(Chip(""))) {}

    // Reads the list again from a file of the test's own (nullptr: no file).
    bool Read(const char* content)
    {
        // The old file is removed before anything is written, so that a nullptr content leaves no
        // file at all and ReadChips meets a missing chips.xml.
        const windowtest::fs::path file = m_tree.Dir() / "Data" / "chips.xml";
        windowtest::fs::remove(file);
        if (content)
            windowtest::WriteFile(file, content);
        m_frame->m_chips.Clear();
        wxMenu* menu = windowtest::ChipMenu(m_frame);
        // Destroys items from position 0 until the menu is empty, so the item count checked after
        // a read holds only what that read left.
        while (menu->GetMenuItemCount() > 0)
            menu->Destroy(menu->FindItemByPosition(0));
        m_log.Clear();
        return m_frame->ReadChips();
    }
    bool Read(const std::string& content) { return Read(content.c_str()); }

    // Collects the log records written during each Read, which Read clears beforehand.
    LogCapture m_log;
};

// What one chip's elements give, read after a first chip that sets
// everything that carries over.
struct ElementCase
{
    const char* what;
    std::string elements;
    const char* error;  // the one error logged, or nullptr
    // Runs on the second chip, the one read after the first chip of the test.
    std::function<void(const CPIC16Chip&)> check;
};

TEST_F(Pic16ChipListTest, Pic16ElementsAndTheirRules)
{
    Create();
    // The first chip sets every element a later chip might inherit, including erase modes of 1 and
    // OSCCALADD 3FF. The empty second chip then shows which values reset and which carry over.
    const std::string first = Chip(
        "<FLASH erasemode=\"1\">4096</FLASH><EEPROM erasemode=\"1\">128</EEPROM><VPPFIRST>YES</VPPFIRST>"
        "<BPOCMD>01000</BPOCMD><ENDPCMD>10111</ENDPCMD><TPROG>8</TPROG><ENDPROG>YES</ENDPROG>"
        "<CHIPERASE erasemode=\"1\">YES</CHIPERASE><ERASEEXTRA>YES</ERASEEXTRA><OSCCALADD>3FF</OSCCALADD>");
    // BPOCMD and ENDPCMD are read as five binary digits, so 01000 gives 8, 10111 gives 0x17 and
    // 11000 gives 24. A rejected BPOCMD leaves 24, not the first chip's 8. An empty TPROG leaves
    // 2, not 8.
    const ElementCase cases[] = {
        {"erase modes and OSCCAL start afresh, the rest carries over", "", nullptr,
         [](const CPIC16Chip& c) {
             EXPECT_EQ(c.m_flashEraseMode, 0u);
             EXPECT_EQ(c.m_eepromEraseMode, 0u);
             EXPECT_EQ(c.m_chipEraseMode, 0u);
             EXPECT_FALSE(c.m_hasOscCal);
             EXPECT_EQ(c.m_oscCalAddress, 0u);
             EXPECT_TRUE(c.m_vppFirst);
             EXPECT_EQ(c.m_bpoCmd, 8u);
             EXPECT_EQ(c.m_endpCmd, 0x17u);
             EXPECT_EQ(c.m_tProg, 8u);
             EXPECT_TRUE(c.m_endProg && c.m_chipErase && c.m_eraseExtra);
             EXPECT_EQ(c.GetFlashSize(), 4096u);
         }},
        {"attribute name in any case", "<FLASH EraseMode=\"2\">2048</FLASH><EEPROM ERASEMODE=\"1\">64</EEPROM>",
         nullptr,
         [](const CPIC16Chip& c) {
             EXPECT_EQ(c.m_flashEraseMode, 2u);
             EXPECT_EQ(c.m_eepromEraseMode, 1u);
             EXPECT_EQ(c.GetFlashSize(), 2048u);
         }},
        {"erasemode with a trailing blank", "<FLASH erasemode=\"1 \">2048</FLASH>",
         "XML File: Invalid erasemode in FLASH section",
         [](const CPIC16Chip& c) { EXPECT_EQ(c.m_flashEraseMode, 0u); }},
        {"erasemode x", "<EEPROM erasemode=\"x\">64</EEPROM>", "XML File: Invalid erasemode in EEPROM section",
         [](const CPIC16Chip& c) { EXPECT_EQ(c.m_eepromEraseMode, 0u); }},
        {"chip erase mode", "<CHIPERASE erasemode=\"z\">YES</CHIPERASE>",
         "XML File: Invalid erasemode in CHIPERASE section",
         [](const CPIC16Chip& c) {
             EXPECT_TRUE(c.m_chipErase);
             EXPECT_EQ(c.m_chipEraseMode, 0u);
         }},
        {"only exactly YES is a flag", "<VPPFIRST>yes</VPPFIRST><ENDPROG>Yes</ENDPROG><ERASEEXTRA>YES </ERASEEXTRA>",
         nullptr,
         [](const CPIC16Chip& c) {
             EXPECT_FALSE(c.m_vppFirst);
             EXPECT_FALSE(c.m_endProg);
             EXPECT_FALSE(c.m_eraseExtra);
         }},
        {"BPOCMD 11000", "<BPOCMD>11000</BPOCMD>", nullptr,
         [](const CPIC16Chip& c) { EXPECT_EQ(c.m_bpoCmd, 24u); }},
        {"BPOCMD 2", "<BPOCMD>2</BPOCMD>", "XML File: Invalid BPO Cmd",
         [](const CPIC16Chip& c) { EXPECT_EQ(c.m_bpoCmd, 24u); }},
        {"BPOCMD with a trailing blank", "<BPOCMD>01000 </BPOCMD>", "XML File: Invalid BPO Cmd",
         [](const CPIC16Chip& c) { EXPECT_EQ(c.m_bpoCmd, 24u); }},
        {"BPOCMD with a 0b prefix", "<BPOCMD>0b11000</BPOCMD>", "XML File: Invalid BPO Cmd",
         [](const CPIC16Chip& c) { EXPECT_EQ(c.m_bpoCmd, 24u); }},
        {"a bad ENDPCMD leaves BPOCMD", "<BPOCMD>00110</BPOCMD><ENDPCMD>12</ENDPCMD>",
         "XML File: Invalid End Prog Cmd",
         [](const CPIC16Chip& c) {
             EXPECT_EQ(c.m_bpoCmd, 6u);
             EXPECT_EQ(c.m_endpCmd, 0x17u);
         }},
        {"empty TPROG", "<TPROG></TPROG>", "XML File: Invalid TPROG",
         [](const CPIC16Chip& c) { EXPECT_EQ(c.m_tProg, 2u); }},
        {"OSCCALADD with 0x", "<OSCCALADD>0x3FF</OSCCALADD>", nullptr,
         [](const CPIC16Chip& c) {
             EXPECT_TRUE(c.m_hasOscCal);
             EXPECT_EQ(c.m_oscCalAddress, 0x3FFu);
         }},
        {"OSCCALADD zz", "<OSCCALADD>zz</OSCCALADD>", "ReadChips() : Invalid Device ID",
         [](const CPIC16Chip& c) {
             EXPECT_FALSE(c.m_hasOscCal);
             EXPECT_EQ(c.m_oscCalAddress, 0u);
         }},
    };
    for (const ElementCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case reads a fresh two-chip list, so no case sees another's chips. The count is
        // asserted before m_chips[1] is indexed.
        ASSERT_TRUE(Read(ChipList(first + Chip(c.elements))));
        ASSERT_EQ(m_frame->m_chips.GetCount(), 2u);
        c.check(m_frame->m_chips[1]);
        // Only error-level records count. A case expects exactly its one error text, or none at
        // all.
        const std::vector<wxString> errors = m_log.Texts(wxLOG_Error);
        if (c.error) {
            EXPECT_EQ(errors, std::vector<wxString>{c.error});
        } else {
            // The streamed front() is evaluated only when the expectation fails, and then the
            // vector is not empty.
            EXPECT_TRUE(errors.empty()) << errors.front();
        }
    }
}

TEST_F(Pic16ChipListTest, AFileThatCannotBeLoadedShowsOneBoxAndNoChips)
{
    Create();
    const std::size_t before = m_boxes.Shown().size();
    // The two inputs are no file at all and a truncated document. Each read must return false,
    // leave no chips or chip menu items, log nothing and show one box.
    for (const char* content : {static_cast<const char*>(nullptr), "<CHIPLIST><CHIP>"}) {
        EXPECT_FALSE(Read(content));
        EXPECT_EQ(m_frame->m_chips.GetCount(), 0u);
        EXPECT_EQ(windowtest::ChipMenu(m_frame)->GetMenuItemCount(), 0u);
        EXPECT_TRUE(m_log.Lines().empty());
    }
    ASSERT_EQ(m_boxes.Shown().size(), before + 2);
    EXPECT_EQ(m_boxes.Shown().back().text, "Cannot Load chips.xml\n");
    EXPECT_EQ(m_boxes.Shown().back().caption, "Message");
    // The structure rules still go to the log.
    EXPECT_FALSE(Read("<?xml version=\"1.0\"?>\n<CHIPS></CHIPS>\n"));
    EXPECT_EQ(m_log.Texts(wxLOG_Message), std::vector<wxString>{"Invalid chips.xml filen\n"});
}

// The shipped list, in a window built on the installed tree.
class ShippedChipListTest : public windowtest::WindowFixture<LumtrakFrm>
{
protected:
    // Builds the window on the installed chip list instead of a file written by the test.
    ShippedChipListTest() : WindowFixture(windowtest::InstalledChipList()) {}
};

TEST_F(ShippedChipListTest, EveryShippedChipLoadsSilentlyAndIsSelectable)
{
    LogCapture log;
    CreateWindow();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(m_boxes.Shown().empty());
    // The shipped list holds at least 25 chips, and PIC16F877A comes first.
    ASSERT_GE(m_frame->m_chips.GetCount(), 25u);
    wxString first;
    m_frame->m_chips[0].GetName(first);
    EXPECT_EQ(first, "PIC16F877A");
    for (size_t i = 0; i < m_frame->m_chips.GetCount(); ++i) {
        wxString name;
        m_frame->m_chips[i].GetName(name);
        SCOPED_TRACE(name);
        // Selects each chip through its menu command, ID_CHIP_FIRST plus its index. The status
        // field must then name it, and the flash grid must have one row per 16 of GetFlashSize,
        // for example 256 rows for 4096.
        Command(LumtrakFrm::ID_CHIP_FIRST + static_cast<int>(i));
        EXPECT_EQ(StatusField(LumtrakFrm::kStatusChipField), "Chip:" + name);
        EXPECT_EQ(m_frame->WxFlashGrid->GetNumberRows(), static_cast<int>(m_frame->m_chips[i].GetFlashSize() / 16));
    }
    // Selecting every chip must also log nothing.
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
