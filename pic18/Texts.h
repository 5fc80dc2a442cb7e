// Every text the PIC18F program shows or logs, in one place, so that the code
// and the tests use the same words. The texts of the components both programs
// share are in common/CommonTexts.h.
#pragma once

namespace texts {

// --- Main window, poll and registry ---

// --- USB programmer link ---

// --- Chip list ---
inline constexpr const char kChipListPath[] = "./Data/chips.xml";
inline constexpr const char kChipListRoot[] = "CHIPLIST";
inline constexpr const char kChipElement[] = "CHIP";
inline constexpr const char kChipMenuTitle[] = "Chip";
inline constexpr const char kCannotLoadChips[] = "Cannot Load chips.xml\n";
inline constexpr const char kInvalidChipsFile[] = "Invalid chips.xml filen\n";
inline constexpr const char kCannotFindChipNode[] = "Cannot find node CHIP\n";
inline constexpr const char kInvalidDeviceId[] = "ReadChips() : Invalid Device ID";
// Help text of a Chip menu item: name, flash size, EEPROM size, device id.
inline constexpr const char kChipItemHelpFormat[] = "Name: %s   Flash: %u   EEPROM: %u   DevID: 0x%02X";

// --- Memory views ---
inline constexpr const char kStatusChipFormat[] = "Chip:%s";
inline constexpr const char kGridAddressFormat[] = "%06X";
inline constexpr const char kFlashColumnFormat[] = "%02X - %02X";
inline constexpr const char kFlashWordFormat[] = "%04X";
inline constexpr const char kEEPROMColumnFormat[] = "%02X";
inline constexpr const char kEEPROMByteFormat[] = "%02X";
inline constexpr const char kConfigLowName[] = "CONFIG%dL";
inline constexpr const char kConfigHighName[] = "CONFIG%dH";
inline constexpr const char kConfigLowValue[] = "CONFIG%dL = 0x%02X";
inline constexpr const char kConfigHighValue[] = "CONFIG%dH = 0x%02X";
inline constexpr const char kConfigLowUnchanged[] = "CONFIG%dL = (UNCHANGED)";
inline constexpr const char kConfigHighUnchanged[] = "CONFIG%dH = (UNCHANGED)";
inline constexpr const char kConfigValueFormat[] = "%02X";
inline constexpr const char kInvalidEEPROMValue[] =
    "Invalid Value Entered. Please enter a value between 0x00-0xFF(0-255)";
inline constexpr const char kInvalidEEPROMValueCaption[] = "Message";

// --- Progress dialog and task engine ---

// --- Device, mode and help commands ---

// --- HEX load and save ---

}  // namespace texts
