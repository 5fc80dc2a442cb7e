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
// block transfers, the write blocks the task engine accepts, the Vpp selects,
// at least 5 grid rows, and the Chip menu's ids 500 to 600.
constexpr unsigned long kMaxFlash = 131072;
constexpr unsigned long kMaxEeprom = 4096;
constexpr unsigned long kTransferBlock = 64;
constexpr unsigned long kMinFlashRows = 5;
constexpr unsigned long kFlashBytesPerRow = 16;
constexpr unsigned long kMaxVppSelect = 2;
constexpr unsigned long kMaxDeviceId = 0x7FF;  // 11 bits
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

}  // namespace

TEST(InstalledChipList, EveryChipIsOneTheProgramsCanProgram)
{
    wxXmlDocument doc;
    ASSERT_TRUE(doc.Load(kDataDir + "/ostrel/Data/chips.xml", "UTF-8"));
    ASSERT_EQ(doc.GetRoot()->GetName(), "CHIPLIST");

    std::set<wxString> names;
    std::set<unsigned long> ids;
    size_t count = 0;
    for (wxXmlNode* chip = doc.GetRoot()->GetChildren(); chip; chip = chip->GetNext()) {
        // Anything but a CHIP element (a comment too) stops the programs' reader.
        ASSERT_EQ(chip->GetType(), wxXML_ELEMENT_NODE) << "after chip " << count;
        ASSERT_EQ(chip->GetName(), "CHIP") << "after chip " << count;
        ++count;

        std::map<wxString, wxString> fields;
        for (wxXmlNode* element = chip->GetChildren(); element; element = element->GetNext()) {
            if (element->GetType() != wxXML_ELEMENT_NODE)
                continue;
            EXPECT_TRUE(fields.emplace(element->GetName(), element->GetNodeContent()).second)
                << element->GetName() << " given twice in chip " << count;
        }
        const wxString name = fields["NAME"];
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
            const bool ok = WholeDecimal(fields[d.element], d.value);
            EXPECT_TRUE(ok) << d.element << " = " << fields[d.element];
            readable = readable && ok;
        }
        const bool idOk = ParseWholeUnsigned(fields["DEVID"], 16, &id);
        EXPECT_TRUE(idOk) << "DEVID = " << fields["DEVID"];
        if (!readable || !idOk)
            continue;

        EXPECT_EQ(flash % kTransferBlock, 0u) << flash;
        EXPECT_GE(flash, kMinFlashRows * kFlashBytesPerRow);
        EXPECT_LE(flash, kMaxFlash);
        EXPECT_EQ(eeprom % kTransferBlock, 0u) << eeprom;
        EXPECT_LE(eeprom, kMaxEeprom);
        EXPECT_TRUE(block == 8 || block == 16 || block == 32 || block == 64) << block;
        EXPECT_LE(vpp, kMaxVppSelect);
        EXPECT_EQ(wordBits, 16u);
        EXPECT_TRUE(id != 0 && id <= kMaxDeviceId) << fields["DEVID"];
        // The task engine tells chips apart by their id alone.
        EXPECT_TRUE(ids.insert(id).second) << "device id shared with another chip";

        const wxString placement = TreeFile("ostrel", fields["PLACEMENT"]);
        wxImage picture;
        EXPECT_TRUE(LoadPicture(&picture, placement, wxBITMAP_TYPE_BMP)) << placement;
        EXPECT_TRUE(FitsIn(picture, kPlacementControl)) << placement;
    }
    EXPECT_GE(count, 1u);
    EXPECT_LE(count, kMaxChips);
}

TEST(InstalledChipList, FirstChipIsAUsefulDefault)
{
    // Selected on a first run and put in the simulated socket by default.
    wxXmlDocument doc;
    ASSERT_TRUE(doc.Load(kDataDir + "/ostrel/Data/chips.xml", "UTF-8"));
    const wxXmlNode* first = doc.GetRoot()->GetChildren();
    ASSERT_NE(first, nullptr);
    std::map<wxString, wxString> fields;
    for (const wxXmlNode* element = first->GetChildren(); element; element = element->GetNext())
        fields[element->GetName()] = element->GetNodeContent();
    EXPECT_EQ(fields["NAME"], "PIC18F4550");
    EXPECT_EQ(fields["FLASH"], "32768");
    EXPECT_NE(fields["EEPROM"], "0");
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
