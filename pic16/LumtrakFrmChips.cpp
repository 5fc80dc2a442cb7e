// Reading the PIC16 chip list from Data/chips.xml and building the Chip
// menu: the shared reader with the PIC16 elements, the erasemode attributes
// and the values that start afresh with each chip.
#include "pic16/LumtrakFrm.h"

#include "ChipListReader.h"
#include "NumberParse.h"
#include "pic16/LumtrakTexts.h"

#include <wx/log.h>

namespace {

// What a BPOCMD that is not a binary number becomes: 11000, begin programming.
constexpr unsigned kDefaultBpoCmd = 0x18;
// What an ENDPCMD that is not a binary number becomes: 10111, end programming.
constexpr unsigned kDefaultEndpCmd = 0x17;
constexpr unsigned kDefaultTProg = 2;

// A flag is set by exactly "YES".
bool Flag(const wxString& text) { return text == "YES"; }

// A whole-text number in the given base, or the fallback with the error logged.
unsigned NumberOr(const wxString& text, int base, unsigned fallback, const char* error)
{
    long value = 0;
    if (ParseWholeSigned(text, base, &value))
        return static_cast<unsigned>(value);
    wxLogError("%s", error);
    return fallback;
}

// The erasemode attribute of a FLASH, EEPROM or CHIPERASE element, its name
// in any case; 0 with the section's error when its value is not a number.
void ApplyEraseMode(const wxXmlNode& element, unsigned& mode, const char* error)
{
    for (const wxXmlAttribute* attribute = element.GetAttributes(); attribute; attribute = attribute->GetNext())
        if (attribute->GetName().Lower() == "erasemode")
            mode = NumberOr(attribute->GetValue(), 10, 0, error);
}

void ApplyPic16Element(const wxXmlNode& element, const wxString& text, CPIC16Chip& chip)
{
    const wxString& name = element.GetName();
    if (chiplist::ApplyCommonElement(name, text, chip)) {
        if (name == "FLASH")
            ApplyEraseMode(element, chip.m_flashEraseMode, lumtraktexts::kInvalidFlashEraseMode);
        else if (name == "EEPROM")
            ApplyEraseMode(element, chip.m_eepromEraseMode, lumtraktexts::kInvalidEepromEraseMode);
        return;
    }
    if (name == "VPPFIRST") {
        chip.m_vppFirst = Flag(text);
    } else if (name == "BPOCMD") {
        chip.m_bpoCmd = NumberOr(text, 2, kDefaultBpoCmd, lumtraktexts::kInvalidBpoCmd);
    } else if (name == "ENDPCMD") {
        chip.m_endpCmd = NumberOr(text, 2, kDefaultEndpCmd, lumtraktexts::kInvalidEndpCmd);
    } else if (name == "TPROG") {
        chip.m_tProg = NumberOr(text, 10, kDefaultTProg, lumtraktexts::kInvalidTProg);
    } else if (name == "ENDPROG") {
        chip.m_endProg = Flag(text);
    } else if (name == "CHIPERASE") {
        chip.m_chipErase = Flag(text);
        ApplyEraseMode(element, chip.m_chipEraseMode, lumtraktexts::kInvalidChipEraseMode);
    } else if (name == "ERASEEXTRA") {
        chip.m_eraseExtra = Flag(text);
    } else if (name == "OSCCALADD") {
        long address = 0;
        if (ParseWholeSigned(text, 16, &address)) {
            chip.m_oscCalAddress = static_cast<unsigned>(address);
            chip.m_hasOscCal = true;
        } else {
            wxLogError("%s", commontexts::kInvalidDeviceId);
        }
    }
}

}  // namespace

bool LumtrakFrm::ReadChips()
{
    CPIC16Chip chip;  // carried from CHIP to CHIP but for the values reset below
    chiplist::Reader reader;
    reader.loadFailure = chiplist::LoadFailure::Boxed;
    reader.beginChip = [&chip] {
        chip.m_hasOscCal = false;
        chip.m_oscCalAddress = 0;
        chip.m_flashEraseMode = 0;
        chip.m_eepromEraseMode = 0;
        chip.m_chipEraseMode = 0;
    };
    reader.applyElement = [&chip](const wxXmlNode& element, const wxString& text) {
        ApplyPic16Element(element, text, chip);
    };
    reader.endChip = [this, &chip] { m_chips.Add(chip, 1); };
    if (!chiplist::Read(commontexts::kChipListPath, reader))
        return false;
    BuildChipMenu();
    return true;
}
