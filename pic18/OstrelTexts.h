// Every text the PIC18F program shows or logs, in one place, so that the code
// and the tests use the same words. The texts of the components both programs
// share are in common/CommonTexts.h.
#pragma once

namespace ostreltexts {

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
constexpr char kAutodetecting[] = "Autodetecting Chip ...";
constexpr char kNoChip[] = "No Chip Detected in ZIF Socket or ICSP Port";
constexpr char kIncorrectChip[] = "Incorrect Chip Found";
constexpr char kInsertChipFormat[] = "Please Insert/Connect a %s";
constexpr char kFoundChipFormat[] = "Found %s";
constexpr char kErasingChip[] = "Erasing Chip ...";
constexpr char kChipErased[] = "Chip Erased";
constexpr char kInvalidWriteBlock[] = "Invalid Write Buffer Size for Chip. Pls Check XML File.";
constexpr char kWritingFlash[] = "Writing Flash ...";
constexpr char kFlashWritten[] = "Flash Memory Written Successfully";
constexpr char kVerifyingFlashLabel[] = "Verifying Flash Memory";
constexpr char kMismatchFormat[] = "Mismatch at Location %07X";
constexpr char kTaskFailed[] = "TASK FAILED. PLEASE RETRY";
constexpr char kReadingFlash[] = "Reading Flash Memory ...";
constexpr char kWritingEeprom[] = "Writing EEPROM ...";
constexpr char kEepromWritten[] = "EEPROM Memory Written Successfully";
constexpr char kEepromVerified[] = "EEPROM Memory Verification Success.";
constexpr char kEepromWriteSuccess[] = "EEPROM Write Success";
constexpr char kErasingConfig[] = "Erasing Configuration Memory ...";
constexpr char kConfigErased[] = "Config Memory Erase Success";
constexpr char kConfigWritten[] = "Config Memory Write Success";
constexpr char kVerifyingConfig[] = "Verifying Configuration Memory ...";
constexpr char kConfigVerifyFailedFormat[] = "Verification Failed at address = 0x%08X";

// --- Device, mode and help commands ---
constexpr char kChipInfoFormat[] =
    "Chip Info\n*****************************\nName:%s\nFlash Size:%dBytes\nEEPROM Size:%dBytes\n"
    "ID: 0x%02X\nBuffer:%dBytes\nVpp:%d\n*****************************";

}  // namespace ostreltexts
