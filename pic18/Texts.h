// Every text the PIC18F program shows or logs, in one place, so that the code
// and the tests use the same words. The texts of the components both programs
// share are in common/CommonTexts.h.
#pragma once

#include "CommonTexts.h"

namespace texts {

// Until every caller names the shared texts by their own namespace.
using namespace commontexts;

// --- Main window ---

constexpr char kRegistryApplication[] = "Corvane Tolvan PIC18";

constexpr char kMenuHelpIndex[] = "Help Index\tF1";
constexpr char kMenuHelpIndexHelp[] = "Opens Help Files";
constexpr char kMenuHelpInstall[] = "Installation";
constexpr char kMenuHelpInstallHelp[] = "Help on Installing the hardware driver.";
constexpr char kMenuHelpWebPrefix[] = "Visit ";  // followed by the maker's web host
constexpr char kMenuHelpWebHelp[] = "Log on to our web site for news, updates and support.";
constexpr char kMenuHelpAbout[] = "About";

// --- Task engine ---
// The dialog's texts and the rows both programs log are in common/CommonTexts.h.
inline constexpr const char kAutodetecting[] = "Autodetecting Chip ...";
inline constexpr const char kNoChip[] = "No Chip Detected in ZIF Socket or ICSP Port";
inline constexpr const char kIncorrectChip[] = "Incorrect Chip Found";
inline constexpr const char kInsertChipFormat[] = "Please Insert/Connect a %s";
inline constexpr const char kFoundChipFormat[] = "Found %s";
inline constexpr const char kErasingChip[] = "Erasing Chip ...";
inline constexpr const char kChipErased[] = "Chip Erased";
inline constexpr const char kInvalidWriteBlock[] = "Invalid Write Buffer Size for Chip. Pls Check XML File.";
inline constexpr const char kWritingFlash[] = "Writing Flash ...";
inline constexpr const char kFlashWritten[] = "Flash Memory Written Successfully";
inline constexpr const char kVerifyingFlashLabel[] = "Verifying Flash Memory";
inline constexpr const char kMismatchFormat[] = "Mismatch at Location %07X";
inline constexpr const char kTaskFailed[] = "TASK FAILED. PLEASE RETRY";
inline constexpr const char kReadingFlash[] = "Reading Flash Memory ...";
inline constexpr const char kWritingEeprom[] = "Writing EEPROM ...";
inline constexpr const char kEepromWritten[] = "EEPROM Memory Written Successfully";
inline constexpr const char kEepromVerified[] = "EEPROM Memory Verification Success.";
inline constexpr const char kEepromWriteSuccess[] = "EEPROM Write Success";
inline constexpr const char kErasingConfig[] = "Erasing Configuration Memory ...";
inline constexpr const char kConfigErased[] = "Config Memory Erase Success";
inline constexpr const char kConfigWritten[] = "Config Memory Write Success";
inline constexpr const char kVerifyingConfig[] = "Verifying Configuration Memory ...";
inline constexpr const char kConfigVerifyFailedFormat[] = "Verification Failed at address = 0x%08X";

// --- Device, mode and help commands ---
inline constexpr const char kChipInfoFormat[] =
    "Chip Info\n*****************************\nName:%s\nFlash Size:%dBytes\nEEPROM Size:%dBytes\n"
    "ID: 0x%02X\nBuffer:%dBytes\nVpp:%d\n*****************************";

}  // namespace texts
