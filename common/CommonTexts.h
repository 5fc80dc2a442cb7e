// Every text the shared components show or log, in one place, so that the
// code and the tests use the same words.
#pragma once

namespace commontexts {

// --- HEX line reader ---
constexpr char kInvalidHexRecord[] = "Invalid HEX Record : Func - CHexRecord::ParseRecord";
constexpr char kHexToIntLength[] = "\n HexToInt() - Invalid string length\n";

// --- Installed-file check (the path takes the place of %s) ---
constexpr char kFileNotFound[] = "File: %s NOT found! Application Cannot Run!";
constexpr char kFileNotFoundCaption[] = "Fetal Error !";
constexpr char kFileTampered[] = "File: %s is Tampered! Application is NO longer trusted!";
constexpr char kFileTamperedCaption[] = "Security Error !";

// --- Picture control ---
constexpr char kPictureMissing[] = "Error Loading BMP file !";
constexpr char kPictureLoadFailed[] = "wxImageCtrl::SetImage Says : Can't Load Bitmap file !";

// --- Save-options dialog ---
constexpr char kSaveWhatTitle[] = "Save What ?";
constexpr char kSaveCancel[] = "Cancel";
constexpr char kSaveOk[] = "OK";
constexpr char kSaveID[] = "ID Data";
constexpr char kSaveConfig[] = "Configuration Data";
constexpr char kSaveEEPROM[] = "EEPROM Data";
constexpr char kSaveFlash[] = "Flash Data";

// --- HEX report dialog ---
constexpr char kReportTitle[] = "HEX File Contents";
constexpr char kReportBox[] = "HEX File Content Report";
constexpr char kReportFlash[] = "Flash Data :";
constexpr char kReportEEPROM[] = "EEPROM Data:";
constexpr char kReportConfig[] = "Configuration Data:";
constexpr char kReportOk[] = "OK";
constexpr char kFound[] = "Found";
constexpr char kNotFound[] = "Not Found";

// --- About box ---
constexpr char kAboutTitle[] = "About Corvane Tolvan PIC";
constexpr char kAboutHeading[] = "About";
constexpr char kAboutProductLine[] =
    "Corvane Tolvan - PIC an easy to use programmer for PIC Microcontrollers";
constexpr char kAboutStoreLine[] = "You can buy the hardware from our online store.";
constexpr char kAboutWrittenBy[] = "Written By";
constexpr char kAboutWeb[] = "Web";
constexpr char kAboutVisit[] =
    "For Latest Versions and Other Microcontroller Related Stuffs Please Visit.";
constexpr char kAboutSupport[] = "Support";
constexpr char kAboutVersion[] = "Corvane Tolvan - PIC v2.0";
constexpr char kAboutOk[] = "OK";
constexpr char kOpenInBrowser[] = "Open In Browser ...";
constexpr char kClickToLogOn[] = "Click To Log On ...";

// --- Progress dialog ---
constexpr char kProgressTitle[] = "Progress - Corvane Tolvan PIC - ";
constexpr char kProgressClose[] = "Close";
constexpr char kProgressAbort[] = "Abort";
constexpr char kProgressPercentInitial[] = "00%";
constexpr char kProgressCaption[] = "Progress";
constexpr char kProgressTimeInitial[] = "Time Elapsed 00 MIN 00 SEC";
constexpr char kProgressTimeFormat[] = "Time Elapsed: %02d MIN & %02d SEC";
constexpr char kProgressPercentFormat[] = "%02d %%";
constexpr char kProgressTaskInitial[] = "Idle ...";
constexpr char kProgressListTip[] = "Task Progress.";
constexpr char kProgressColumnTime[] = "Time";
constexpr char kProgressColumnTask[] = "Task";
constexpr char kProgressRowTimeFormat[] = "%I:%M:%S %p";
constexpr char kCantLoadBitmap[] = "Can't Load Bitmap";
constexpr char kAbortQuestion[] = "Are you sure want to abort the Current Task?";
constexpr char kAbortCaption[] = "Confirm";

// Step labels and percentages the task engines show.
constexpr char kLabelIdle[] = "Idle";
constexpr char kLabelError[] = "Error !";
constexpr char kPercentZero[] = "0%";
constexpr char kPercentFull[] = "100%";

// Log rows both task engines write.
constexpr char kDetectingProgrammer[] = "Detecting Programmer ...";
constexpr char kNoProgrammer[] = "No Valid Programmer Detected On System !";
constexpr char kConnectProgrammer[] = "Connect Corvane Tolvan PIC on USB Port and Try Again";
constexpr char kProgrammerFoundRow[] = "Found Corvane Tolvan - PIC";
constexpr char kPoweringOn[] = "Powering On ...";
constexpr char kInvalidVpp[] = "Invalid Vpp Select in Chip";
constexpr char kZifMode[] = "ZIF Socket Mode";
constexpr char kIcspMode[] = "ISCP Mode";
constexpr char kVppSelectFormat[] = "Vpp Select = %d";
constexpr char kDevicePoweredOn[] = "Device Powered On";
constexpr char kNotResponding[] = "Programmer Not Responding";
constexpr char kReconnect[] = "Please Disconnect The Programmer and Connect after few seconds";
constexpr char kSettingBufferSize[] = "Setting Buffer Size ...";
constexpr char kBufferSizeSetFormat[] = "Buffer Size Set to %d Bytes";
constexpr char kVerifyingFlash[] = "Verifying Flash Memory ...";
constexpr char kFlashVerified[] = "Flash Memory Verification Success";
constexpr char kFlashRead[] = "Flash Memory Read Success";
constexpr char kReadingEeprom[] = "Reading EEPROM Memory ...";
constexpr char kVerifyingEeprom[] = "Verifying EEPROM Memory ...";
constexpr char kEepromRead[] = "EEPROM Memory Read Success";
constexpr char kReadingConfig[] = "Reading Configuration Memory ...";
constexpr char kConfigRead[] = "Configuration Memory Read Success";
constexpr char kWritingConfig[] = "Writing Configuration Memory ...";
constexpr char kConfigWriteSuccess[] = "Configuration Memory Write Success";
constexpr char kAborted[] = "Aborted By User";
constexpr char kShuttingDown[] = "Programmer is Shutting Down ...";
constexpr char kPoweredOff[] = "Programmer Successfully Powered Off";
constexpr char kThankyou[] = "Thankyou";

// --- Files the shared components read ---
constexpr char kAboutLogoPath[] = "./Data/commctrl.dll";

}  // namespace commontexts
