// Every text the shared components show or log, in one place, so that the
// code and the tests use the same words.
#pragma once

namespace commontexts {

// --- HEX line reader ---
constexpr char kInvalidHexRecord[] = "Invalid HEX Record : Func - CHexRecord::ParseRecord";
constexpr char kHexToIntLength[] = "\n HexToInt() - Invalid string length\n";

// --- HEX load ---
constexpr char kDataBeyondChip[] =
    "The HEX file holds data beyond the selected chip's memory. That data will not be written.";
constexpr char kDataBeyondChipCaption[] = "Warning";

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

// --- Files the shared components read ---
constexpr char kAboutLogoPath[] = "./Data/commctrl.dll";

}  // namespace commontexts
