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

// --- USB programmer link ---
constexpr char kUsbError[] = "USB Error !!!";
constexpr char kUsbErrorCaption[] = "Message";
constexpr char kMaxBufferSize[] = "Max Buffer Size is 64";

// --- Progress dialog and task engine ---
// Dialog shell.
inline constexpr const char kProgressTitle[] = "Progress - Corvane Tolvan PIC - ";
inline constexpr const char kProgressClose[] = "Close";
inline constexpr const char kProgressAbort[] = "Abort";
inline constexpr const char kProgressPercentInitial[] = "00%";
inline constexpr const char kProgressCaption[] = "Progress";
inline constexpr const char kProgressTimeInitial[] = "Time Elapsed 00 MIN 00 SEC";
inline constexpr const char kProgressTimeFormat[] = "Time Elapsed: %02d MIN & %02d SEC";
inline constexpr const char kProgressPercentFormat[] = "%02d %%";
inline constexpr const char kProgressTaskInitial[] = "Idle ...";
inline constexpr const char kProgressListTip[] = "Task Progress.";
inline constexpr const char kProgressColumnTime[] = "Time";
inline constexpr const char kProgressColumnTask[] = "Task";
inline constexpr const char kProgressRowTimeFormat[] = "%I:%M:%S %p";
inline constexpr const char kCantLoadBitmap[] = "Can't Load Bitmap";
inline constexpr const char kAbortQuestion[] = "Are you sure want to abort the Current Task?";
inline constexpr const char kAbortCaption[] = "Confirm";

// Task engine: step labels and percentages.
inline constexpr const char kLabelIdle[] = "Idle";
inline constexpr const char kLabelError[] = "Error !";
inline constexpr const char kPercentZero[] = "0%";
inline constexpr const char kPercentFull[] = "100%";

// Task engine: log rows.
inline constexpr const char kDetectingProgrammer[] = "Detecting Programmer ...";
inline constexpr const char kNoProgrammer[] = "No Valid Programmer Detected On System !";
inline constexpr const char kConnectProgrammer[] = "Connect Corvane Tolvan PIC on USB Port and Try Again";
inline constexpr const char kProgrammerFoundRow[] = "Found Corvane Tolvan - PIC";
inline constexpr const char kPoweringOn[] = "Powering On ...";
inline constexpr const char kInvalidVpp[] = "Invalid Vpp Select in Chip";
inline constexpr const char kInvalidMemorySize[] =
    "Invalid Flash/EEPROM Size for Chip. Pls Check XML File.";
inline constexpr const char kZifMode[] = "ZIF Socket Mode";
inline constexpr const char kIcspMode[] = "ISCP Mode";
inline constexpr const char kVppSelectFormat[] = "Vpp Select = %d";
inline constexpr const char kDevicePoweredOn[] = "Device Powered On";
inline constexpr const char kNotResponding[] = "Programmer Not Responding";
inline constexpr const char kReconnect[] = "Please Disconnect The Programmer and Connect after few seconds";
inline constexpr const char kAutodetecting[] = "Autodetecting Chip ...";
inline constexpr const char kNoChip[] = "No Chip Detected in ZIF Socket or ICSP Port";
inline constexpr const char kIncorrectChip[] = "Incorrect Chip Found";
inline constexpr const char kInsertChipFormat[] = "Please Insert/Connect a %s";
inline constexpr const char kFoundChipFormat[] = "Found %s";
inline constexpr const char kErasingChip[] = "Erasing Chip ...";
inline constexpr const char kChipErased[] = "Chip Erased";
inline constexpr const char kInvalidWriteBlock[] = "Invalid Write Buffer Size for Chip. Pls Check XML File.";
inline constexpr const char kWritingFlash[] = "Writing Flash ...";
inline constexpr const char kSettingBufferSize[] = "Setting Buffer Size ...";
inline constexpr const char kBufferSizeSetFormat[] = "Buffer Size Set to %d Bytes";
inline constexpr const char kFlashWritten[] = "Flash Memory Written Successfully";
inline constexpr const char kVerifyingFlashLabel[] = "Verifying Flash Memory";
inline constexpr const char kVerifyingFlash[] = "Verifying Flash Memory ...";
inline constexpr const char kMismatchFormat[] = "Mismatch at Location %07X";
inline constexpr const char kTaskFailed[] = "TASK FAILED. PLEASE RETRY";
inline constexpr const char kFlashVerified[] = "Flash Memory Verification Success";
inline constexpr const char kReadingFlash[] = "Reading Flash Memory ...";
inline constexpr const char kFlashRead[] = "Flash Memory Read Success";
inline constexpr const char kWritingEeprom[] = "Writing EEPROM ...";
inline constexpr const char kEepromWritten[] = "EEPROM Memory Written Successfully";
inline constexpr const char kVerifyingEeprom[] = "Verifying EEPROM Memory ...";
inline constexpr const char kEepromVerified[] = "EEPROM Memory Verification Success.";
inline constexpr const char kEepromWriteSuccess[] = "EEPROM Write Success";
inline constexpr const char kReadingEeprom[] = "Reading EEPROM Memory ...";
inline constexpr const char kEepromRead[] = "EEPROM Memory Read Success";
inline constexpr const char kReadingConfig[] = "Reading Configuration Memory ...";
inline constexpr const char kConfigRead[] = "Configuration Memory Read Success";
inline constexpr const char kErasingConfig[] = "Erasing Configuration Memory ...";
inline constexpr const char kConfigErased[] = "Config Memory Erase Success";
inline constexpr const char kWritingConfig[] = "Writing Configuration Memory ...";
inline constexpr const char kConfigWritten[] = "Config Memory Write Success";
inline constexpr const char kVerifyingConfig[] = "Verifying Configuration Memory ...";
inline constexpr const char kConfigVerifyFailedFormat[] = "Verification Failed at address = 0x%08X";
inline constexpr const char kConfigWriteSuccess[] = "Configuration Memory Write Success";
inline constexpr const char kAborted[] = "Aborted By User";
inline constexpr const char kShuttingDown[] = "Programmer is Shutting Down ...";
inline constexpr const char kPoweredOff[] = "Programmer Successfully Powered Off";
inline constexpr const char kThankyou[] = "Thankyou";

// --- Device, mode and help commands ---
inline constexpr const char kChipInfoFormat[] =
    "Chip Info\n*****************************\nName:%s\nFlash Size:%dBytes\nEEPROM Size:%dBytes\n"
    "ID: 0x%02X\nBuffer:%dBytes\nVpp:%d\n*****************************";

}  // namespace texts
