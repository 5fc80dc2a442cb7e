// The data files that ship with the programs: the chip list stays within
// what the programs can handle, and every picture loads at the size of the
// control that shows it.
#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <map>
#include <set>

#include "NumberParse.h"
#include "TolvanUsb.h"

namespace {

const wxString kDataDir = wxString(TOLVAN_SOURCE_DIR) + "/data";

// Limits the programs set on a chip record: the memory images, the 64-byte
// block transfers, the Vpp selects, at least 5 grid rows, and the Chip menu's
// ids 500 to 600.
constexpr unsigned long kMaxFlash = 131072;
constexpr unsigned long kPic16MaxFlash = 0x4000;  // PIC16 HEX files keep flash below 0x4000
constexpr unsigned long kMaxEeprom = 4096;
constexpr unsigned long kTransferBlock = 64;
constexpr unsigned long kMinFlashRows = 5;
constexpr unsigned long kFlashBytesPerRow = 16;
constexpr unsigned long kMaxVppSelect = 2;
// Device id words without their five revision bits.
constexpr unsigned long kPic18MaxDeviceId = 0x7FF;
constexpr unsigned long kPic16MaxDeviceId = 0x1FF;
constexpr size_t kMaxChips = 101;
const wxSize kPlacementControl(410, 120);

// A file of the working tree: the program's own data before the shared data.
wxString TreeFile(const wxString& program, wxString relative)
{
    relative.Replace("\\", "/");
    if (relative.StartsWith("./"))
        relative = relative.Mid(2);
    const wxString own = kDataDir + "/" + program + "/" + relative;
    return wxFileExists(own) ? own : kDataDir + "/shared/" + relative;
}

bool FitsIn(const wxImage& image, const wxSize& area)
{
    return image.IsOk() && image.GetWidth() <= area.GetWidth() && image.GetHeight() <= area.GetHeight();
}

// Loads a picture; a failure is the test's to report, not a log box's.
bool LoadPicture(wxImage* image, const wxString& path, wxBitmapType type)
{
    wxLogNull quiet;
    return image->LoadFile(path, type);
}

wxString ReadWhole(const wxString& path)
{
    wxString text;
    wxFFile file(path, "rb");
    if (file.IsOpened())
        file.ReadAll(&text);
    return text;
}

bool WholeDecimal(const wxString& text, unsigned long* value)
{
    long parsed = 0;
    if (!ParseWholeSigned(text, 10, &parsed) || parsed < 0)
        return false;
    *value = static_cast<unsigned long>(parsed);
    return true;
}

// What each program's chip list must hold: its default chip first, and for
// every chip sizes within the program's images and HEX map, a write block the
// programmer's 64-byte buffer holds whole, the program word length and an id
// in the range of the family's device id without its revision bits.
struct ChipListRules
{
    const char* program;
    const char* defaultChip;
    const char* defaultFlash;
    unsigned long maxFlash;
    std::set<unsigned long> writeBlocks;
    unsigned long wordBits;
    unsigned long maxDeviceId;
};

const ChipListRules kChipLists[] = {
    {"ostrel", "PIC18F4550", "32768", kMaxFlash, {8, 16, 32, 64}, 16, kPic18MaxDeviceId},
    {"lumtrak", "PIC16F877A", "16384", kPic16MaxFlash, {2, 4, 8, 16, 32, 64}, 14, kPic16MaxDeviceId},
};

// The elements of a CHIP by name; false when one is given twice.
bool ChipElements(const wxXmlNode* chip, std::map<wxString, const wxXmlNode*>* elements)
{
    for (const wxXmlNode* element = chip->GetChildren(); element; element = element->GetNext()) {
        if (element->GetType() == wxXML_ELEMENT_NODE && !elements->emplace(element->GetName(), element).second)
            return false;
    }
    return true;
}

wxString Text(const std::map<wxString, const wxXmlNode*>& elements, const char* name)
{
    const auto found = elements.find(name);
    return found == elements.end() ? wxString() : found->second->GetNodeContent();
}

}  // namespace

TEST(InstalledChipList, EveryChipIsOneTheProgramsCanProgram)
{
    for (const ChipListRules& rules : kChipLists) {
        SCOPED_TRACE(rules.program);
        wxXmlDocument doc;
        ASSERT_TRUE(doc.Load(kDataDir + "/" + rules.program + "/Data/chips.xml", "UTF-8"));
        ASSERT_EQ(doc.GetRoot()->GetName(), "CHIPLIST");

        std::set<wxString> names;
        std::set<unsigned long> ids;
        size_t count = 0;
        for (wxXmlNode* chip = doc.GetRoot()->GetChildren(); chip; chip = chip->GetNext()) {
            // Anything but a CHIP element (a comment too) stops the programs' reader.
            ASSERT_EQ(chip->GetType(), wxXML_ELEMENT_NODE) << "after chip " << count;
            ASSERT_EQ(chip->GetName(), "CHIP") << "after chip " << count;
            ++count;

            std::map<wxString, const wxXmlNode*> fields;
            EXPECT_TRUE(ChipElements(chip, &fields)) << "an element given twice in chip " << count;
            const wxString name = Text(fields, "NAME");
            SCOPED_TRACE(("chip " + name).ToStdString());
            EXPECT_FALSE(name.empty());
            EXPECT_TRUE(names.insert(name).second) << "listed twice";

            // Every element is given and plainly written: the programs' lenient
            // read would take "32K" as 32 without a word.
            unsigned long flash = 0, eeprom = 0, block = 0, vpp = 0, wordBits = 0, id = 0;
            const struct { const char* element; unsigned long* value; } decimals[] = {
                {"FLASH", &flash}, {"EEPROM", &eeprom}, {"BUFFER", &block}, {"VPP", &vpp}, {"PWORDLEN", &wordBits},
            };
            bool readable = true;
            for (const auto& d : decimals) {
                const bool ok = WholeDecimal(Text(fields, d.element), d.value);
                EXPECT_TRUE(ok) << d.element << " = " << Text(fields, d.element);
                readable = readable && ok;
            }
            const bool idOk = ParseWholeUnsigned(Text(fields, "DEVID"), 16, &id);
            EXPECT_TRUE(idOk) << "DEVID = " << Text(fields, "DEVID");
            if (!readable || !idOk)
                continue;

            EXPECT_EQ(flash % kTransferBlock, 0u) << flash;
            EXPECT_GE(flash, kMinFlashRows * kFlashBytesPerRow);
            EXPECT_LE(flash, rules.maxFlash);
            EXPECT_EQ(eeprom % kTransferBlock, 0u) << eeprom;
            EXPECT_LE(eeprom, kMaxEeprom);
            EXPECT_EQ(rules.writeBlocks.count(block), 1u) << block;
            EXPECT_LE(vpp, kMaxVppSelect);
            EXPECT_EQ(wordBits, rules.wordBits);
            EXPECT_TRUE(id != 0 && id <= rules.maxDeviceId) << Text(fields, "DEVID");
            // The PIC18F task engine tells chips apart by their id alone, and
            // a user tells them apart in Chip Info.
            EXPECT_TRUE(ids.insert(id).second) << "device id shared with another chip";

            const wxString placement = TreeFile(rules.program, Text(fields, "PLACEMENT"));
            wxImage picture;
            EXPECT_TRUE(LoadPicture(&picture, placement, wxBITMAP_TYPE_BMP)) << placement;
            EXPECT_TRUE(FitsIn(picture, kPlacementControl)) << placement;
        }
        EXPECT_GE(count, 1u);
        EXPECT_LE(count, kMaxChips);
    }
}

TEST(InstalledChipList, FirstChipIsAUsefulDefault)
{
    // Selected on a first run and put in the simulated socket by default.
    for (const ChipListRules& rules : kChipLists) {
        SCOPED_TRACE(rules.program);
        wxXmlDocument doc;
        ASSERT_TRUE(doc.Load(kDataDir + "/" + rules.program + "/Data/chips.xml", "UTF-8"));
        const wxXmlNode* first = doc.GetRoot()->GetChildren();
        ASSERT_NE(first, nullptr);
        std::map<wxString, const wxXmlNode*> fields;
        ChipElements(first, &fields);
        EXPECT_EQ(Text(fields, "NAME"), rules.defaultChip);
        EXPECT_EQ(Text(fields, "FLASH"), rules.defaultFlash);
        EXPECT_NE(Text(fields, "EEPROM"), "0");
    }
}

TEST(InstalledChipList, Pic16ValuesReadAsTheyAreMeant)
{
    // The PIC16 reader takes any flag text but exactly "YES" as false and a
    // command or time that fails its whole-text read as a default, without a
    // word on the screen; the programmer gets each command and time in one
    // byte, and the erase sequences know the methods 0 and 1 (2 sends nothing).
    constexpr unsigned long kMaxIcspCommand = 0x3F;  // six bits
    constexpr unsigned long kMaxProgrammingTime = 0xFF;
    constexpr unsigned long kLastEraseMethod = 2;

    wxXmlDocument doc;
    ASSERT_TRUE(doc.Load(kDataDir + "/lumtrak/Data/chips.xml", "UTF-8"));
    for (const wxXmlNode* chip = doc.GetRoot()->GetChildren(); chip; chip = chip->GetNext()) {
        std::map<wxString, const wxXmlNode*> fields;
        ChipElements(chip, &fields);
        SCOPED_TRACE(("chip " + Text(fields, "NAME")).ToStdString());

        for (const char* flag : {"VPPFIRST", "ENDPROG", "CHIPERASE", "ERASEEXTRA"}) {
            const wxString text = Text(fields, flag);
            EXPECT_TRUE(text == "YES" || text == "NO") << flag << " = \"" << text << "\"";
        }
        for (const char* command : {"BPOCMD", "ENDPCMD"}) {
            long code = -1;
            EXPECT_TRUE(ParseWholeSigned(Text(fields, command), 2, &code) && code > 0 &&
                        static_cast<unsigned long>(code) <= kMaxIcspCommand)
                << command << " = " << Text(fields, command);
        }
        unsigned long time = 0;
        EXPECT_TRUE(WholeDecimal(Text(fields, "TPROG"), &time) && time > 0 && time <= kMaxProgrammingTime)
            << "TPROG = " << Text(fields, "TPROG");
        EXPECT_EQ(fields.count("OSCCALADD"), 0u) << "no listed family keeps an OSCCAL word";

        for (const char* section : {"FLASH", "EEPROM", "CHIPERASE"}) {
            const auto element = fields.find(section);
            ASSERT_NE(element, fields.end()) << section;
            unsigned long method = kLastEraseMethod + 1;
            const wxString text = element->second->GetAttribute("erasemode");
            EXPECT_TRUE(WholeDecimal(text, &method) && method <= kLastEraseMethod)
                << section << " erasemode = \"" << text << "\"";
        }
        // A chip without EEPROM is never sent EEPROM erase commands.
        if (Text(fields, "EEPROM") == "0") {
            EXPECT_EQ(fields["EEPROM"]->GetAttribute("erasemode"), "2");
        }
    }
}

TEST(InstalledPictures, LoadAtTheSizesTheirControlsShow)
{
    const struct {
        const char* file;
        wxBitmapType type;
        wxSize size;  // exact size, or the largest size when fits is set
        bool fits;
    } pictures[] = {
        {"Data/emulator.dll", wxBITMAP_TYPE_PNG, wxSize(400, 250), false},  // splash
        {"Data/usbiocustom.dll", wxBITMAP_TYPE_BMP, wxSize(620, 48), false},  // banner
        {"Data/commctrl.dll", wxBITMAP_TYPE_BMP, wxSize(400, 64), false},  // About logo
        {"Images/Placements/ZIF_BLANK.bmp", wxBITMAP_TYPE_BMP, kPlacementControl, true},
        {"TolvanPIC.jpg", wxBITMAP_TYPE_JPEG, wxSize(1024, 768), true},
    };
    for (const auto& p : pictures) {
        const wxString path = TreeFile("ostrel", p.file);
        wxImage image;
        EXPECT_TRUE(LoadPicture(&image, path, p.type)) << p.file;
        if (p.fits)
            EXPECT_TRUE(FitsIn(image, p.size)) << p.file;
        else
            EXPECT_EQ(image.IsOk() ? image.GetSize() : wxSize(), p.size) << p.file;
    }
}

TEST(InstalledPictures, BothCopiesOfTheHardwarePictureAreTheSame)
{
    // The programs expect one digest for both copies.
    const wxString top = ReadWhole(kDataDir + "/shared/TolvanPIC.jpg");
    EXPECT_FALSE(top.empty());
    EXPECT_TRUE(top == ReadWhole(kDataDir + "/shared/Hardware/TolvanPIC.jpg"));
}

TEST(InstalledUdevRule, NamesTheProgrammersUsbIds)
{
    const wxString rule = ReadWhole(kDataDir + "/install/60-corvane-tolvan.rules");
    EXPECT_NE(rule.Find(wxString::Format("ATTR{idVendor}==\"%04x\"", tolvan::kVendorId)), wxNOT_FOUND);
    EXPECT_NE(rule.Find(wxString::Format("ATTR{idProduct}==\"%04x\"", tolvan::kProductId)), wxNOT_FOUND);
}
