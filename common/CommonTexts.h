// Every text the shared components show or log, in one place, so that the
// code and the tests use the same words.
#pragma once

namespace commontexts {

// --- HEX line reader ---
constexpr char kInvalidHexRecord[] = "Invalid HEX Record : Func - CHexRecord::ParseRecord";
// Opens and closes with a line feed, so in the log it stands apart from the rows around it.
constexpr char kHexToIntLength[] = "\n HexToInt() - Invalid string length\n";

// --- HEX load ---
constexpr char kDataBeyondChip[] =
    "The HEX file holds data beyond the selected chip's memory. That data will not be written.";
// Caption paired with kDataBeyondChip.
constexpr char kDataBeyondChipCaption[] = "Warning";
// After picking a larger chip than the one a file was loaded for.
constexpr char kLoadFileAgain[] =
    "Part of the HEX file was left out when it was loaded for a smaller chip. Load the file again to use all of it.";

// --- Installed-file check (the path takes the place of %s) ---
constexpr char kFileNotFound[] = "File: %s NOT found! Application Cannot Run!";
constexpr char kFileNotFoundCaption[] = "Fetal Error !";
constexpr char kFileTampered[] = "File: %s is Tampered! Application is NO longer trusted!";
// Caption paired with kFileTampered; that message and kFileNotFound each take exactly one path
// through %s.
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
// The About box sets this, kAboutWrittenBy, kAboutWeb and kAboutSupport in its bold 10-point
// heading font; the other About texts use the plain 8-point font.
constexpr char kAboutHeading[] = "About";
// The About box joins this, kAboutStoreLine and the store address with line feeds into one centred
// label.
constexpr char kAboutProductLine[] =
    "Corvane Tolvan - PIC an easy to use programmer for PIC Microcontrollers";
constexpr char kAboutStoreLine[] = "You can buy the hardware from our online store.";
constexpr char kAboutWrittenBy[] = "Written By";
constexpr char kAboutWeb[] = "Web";
constexpr char kAboutVisit[] =
    "For Latest Versions and Other Microcontroller Related Stuffs Please Visit.";
constexpr char kAboutSupport[] = "Support";
// Shown right-aligned under the About box's separator line, above the notice line.
constexpr char kAboutVersion[] = "Corvane Tolvan - PIC v2.0";
// Label of the About box's only button; pressing it makes ShowModal return
// CAboutDlg::kOkReturnCode.
constexpr char kAboutOk[] = "OK";
// Tooltip of the About box's web-site link.
constexpr char kOpenInBrowser[] = "Open In Browser ...";
// Tooltip of the About box's logo, which also shows the hand cursor.
constexpr char kClickToLogOn[] = "Click To Log On ...";

// --- Progress dialog ---
constexpr char kProgressTitle[] = "Progress - Corvane Tolvan PIC - ";
constexpr char kProgressClose[] = "Close";
constexpr char kProgressAbort[] = "Abort";
constexpr char kProgressPercentInitial[] = "00%";
constexpr char kProgressCaption[] = "Progress";
constexpr char kProgressTimeInitial[] = "Time Elapsed 00 MIN 00 SEC";
// Two int arguments, minutes then seconds, each padded to two digits: 3 and 7 give "Time Elapsed:
// 03 MIN & 07 SEC".
constexpr char kProgressTimeFormat[] = "Time Elapsed: %02d MIN & %02d SEC";
// One int argument; %% prints a literal percent sign, so 5 gives "05 %" and 100 gives "100 %",
// because %02d pads but never cuts.
constexpr char kProgressPercentFormat[] = "%02d %%";
constexpr char kProgressTaskInitial[] = "Idle ...";
constexpr char kProgressListTip[] = "Task Progress.";
constexpr char kProgressColumnTime[] = "Time";
constexpr char kProgressColumnTask[] = "Task";
// strftime-style 12-hour time with AM or PM: 14:05:09 gives "02:05:09 PM".
constexpr char kProgressRowTimeFormat[] = "%I:%M:%S %p";
constexpr char kCantLoadBitmap[] = "Can't Load Bitmap";
// Question and caption of the box that confirms an abort.
constexpr char kAbortQuestion[] = "Are you sure want to abort the Current Task?";
constexpr char kAbortCaption[] = "Confirm";

// Step labels and percentages the task engines show.
constexpr char kLabelIdle[] = "Idle";
constexpr char kLabelError[] = "Error !";
// Fixed texts for both ends of the percentage, written without going through
// kProgressPercentFormat.
constexpr char kPercentZero[] = "0%";
constexpr char kPercentFull[] = "100%";

// Log rows both task engines write.
constexpr char kDetectingProgrammer[] = "Detecting Programmer ...";
constexpr char kNoProgrammer[] = "No Valid Programmer Detected On System !";
constexpr char kConnectProgrammer[] = "Connect Corvane Tolvan PIC on USB Port and Try Again";
constexpr char kProgrammerFoundRow[] = "Found Corvane Tolvan - PIC";
constexpr char kPoweringOn[] = "Powering On ...";
constexpr char kInvalidVpp[] = "Invalid Vpp Select in Chip";
constexpr char kInvalidMemorySize[] = "Invalid Flash/EEPROM Size for Chip. Pls Check XML File.";
constexpr char kZifMode[] = "ZIF Socket Mode";
constexpr char kIcspMode[] = "ISCP Mode";
// One %d argument: 12 gives "Vpp Select = 12".
constexpr char kVppSelectFormat[] = "Vpp Select = %d";
constexpr char kDevicePoweredOn[] = "Device Powered On";
constexpr char kNotResponding[] = "Programmer Not Responding";
constexpr char kReconnect[] = "Please Disconnect The Programmer and Connect after few seconds";
constexpr char kSettingBufferSize[] = "Setting Buffer Size ...";
// One %d argument, the size in bytes: 32 gives "Buffer Size Set to 32 Bytes".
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

// --- USB programmer links ---
constexpr char kUsbError[] = "USB Error !!!";
// Caption paired with kUsbError.
constexpr char kUsbErrorCaption[] = "Message";
constexpr char kMaxBufferSize[] = "Max Buffer Size is 64";

// --- Files the shared components read ---
constexpr char kAboutLogoPath[] = "./Data/commctrl.dll";

// --- Main window, poll and registry ---
// Registry: the per-user key Software\Corvane\<application> on Windows.
// Window, status bar and programmer row.
constexpr char kMainTitle[] = "Corvane Tolvan - PIC [NO FILES LOADED]";
constexpr char kStatusChipEmpty[] = "Chip:";
// The name goes straight after the colon with no space: a chip named ABC gives "Chip:ABC";
// kStatusChipEmpty is the field with no name.
constexpr char kStatusChip[] = "Chip:%s";
constexpr char kStatusModeEmpty[] = "Mode:";
// kStatusModeEmpty and these two are the three texts of the mode field.
constexpr char kStatusModeZif[] = "Mode: ZIF Socket";
constexpr char kStatusModeIcsp[] = "Mode: ICSP";
constexpr char kProgrammerLabel[] = "Programmer:";
// The two texts that can follow kProgrammerLabel in the programmer row.
constexpr char kProgrammerFound[] = "Corvane Tolvan - PIC";
constexpr char kProgrammerNotConnected[] = "-- NOT CONNECTED --";
// Toolbar: label, short help (tooltip), long help (status bar).
constexpr char kToolOpen[] = "Open";
// Each toolbar button has a triple: label, short help and long help.
constexpr char kToolOpenShort[] = "Load HEX File";
constexpr char kToolOpenLong[] = "Loads a HEX File.";
constexpr char kToolSave[] = "Save";
constexpr char kToolSaveShort[] = "Save HEX File";
constexpr char kToolSaveLong[] = "Save Data to a HEX File";
constexpr char kToolReadAll[] = "Read All";
constexpr char kToolReadAllShort[] = "Read All";
// The two source lines are one string; the adjacent literals are joined by the compiler.
constexpr char kToolReadAllLong[] =
    "Reads Entire Chip Data including Flash, EEPROM, Configuration and ID Locations.";
constexpr char kToolWriteAll[] = "Write All";
constexpr char kToolWriteAllShort[] = "Write All";
constexpr char kToolWriteAllLong[] =
    "Writes Entire Chip Data including Flash, EEPROM, Configuration and ID Locations";
constexpr char kToolErase[] = "Chip Erase";
constexpr char kToolEraseShort[] = "Erase All";
constexpr char kToolEraseLong[] =
    "Erase Entire Chip Data including Flash, EEPROM, Configuration and ID Locations";
constexpr char kToolChipInfo[] = "Chip Info";
constexpr char kToolChipInfoShort[] = "Chip Information";
constexpr char kToolChipInfoLong[] = "Get Info Related to Selected Chip.";
constexpr char kToolHelp[] = "Help";
constexpr char kToolHelpShort[] = "Help";
constexpr char kToolHelpLong[] =
    "Help On Installing and Using Corvane Tolvan PIC hardware & software.";
// Menus: titles, item labels (shortcut after the tab) and help strings.
constexpr char kMenuFile[] = "File";
// wxWidgets takes the text after the tab as the item's accelerator.
constexpr char kMenuFileOpen[] = "Open\tCtrl+O";
constexpr char kMenuFileOpenHelp[] = "Load a HEX file";
constexpr char kMenuFileSave[] = "Save\tCtrl+S";
constexpr char kMenuFileSaveHelp[] = "Save Chip's Contents to HEX file. ";
constexpr char kMenuFileExit[] = "Exit\tCtrl+X";
constexpr char kMenuFileExitHelp[] = "Quits the program.";
constexpr char kMenuRead[] = "Read";
constexpr char kMenuReadFlash[] = "Flash";
constexpr char kMenuReadFlashHelp[] = "Reads the chip's flash(program) memory.";
constexpr char kMenuReadEeprom[] = "EEPROM";
constexpr char kMenuReadEepromHelp[] = "Reads the chip's EEPROM(data) memory.";
constexpr char kMenuReadConfig[] = "Configuration Memory";
constexpr char kMenuReadConfigHelp[] = "Reads the chip's configuration(settings) memory.";
constexpr char kMenuReadId[] = "ID Registers";
constexpr char kMenuReadIdHelp[] = "Reads the chip's ID memory.";
constexpr char kMenuReadAll[] = "All\tCrtl+R";
constexpr char kMenuReadAllHelp[] =
    "Reads the whole chip in one shot. Flash,EEPROM,Configuration and ID.";
constexpr char kMenuWrite[] = "Write";
constexpr char kMenuWriteFlash[] = "Flash";
constexpr char kMenuWriteFlashHelp[] = "Writes the flash(program) memory.";
constexpr char kMenuWriteEeprom[] = "EEPROM";
constexpr char kMenuWriteEepromHelp[] = "Writes the EEPROM(data) memory.";
constexpr char kMenuWriteConfig[] = "Configuration Memory";
constexpr char kMenuWriteConfigHelp[] = "Writes the Configuration(settings) memory.";
constexpr char kMenuWriteId[] = "ID Registers";
constexpr char kMenuWriteIdHelp[] = "Writes the ID memory.";
constexpr char kMenuWriteAll[] = "All\tCtrl+W";
constexpr char kMenuWriteAllHelp[] =
    "Writes the whole chip in one shot. Flash,EEPROM,Configuration and ID.";
constexpr char kMenuErase[] = "Erase";
constexpr char kMenuEraseChip[] = "Chip Erase";
constexpr char kMenuEraseChipHelp[] = "Erase the whole chip.";
constexpr char kMenuChip[] = "Chip";
constexpr char kMenuSettings[] = "Settings";
// Submenu title for the ICSP and ZIF Socket items below.
constexpr char kMenuProgrammingMode[] = "Programming Mode";
constexpr char kMenuModeIcsp[] = "ICSP";
constexpr char kMenuModeIcspHelp[] = "Programs Chip Using The Onboard ICSP Port (6 PINs).";
constexpr char kMenuModeZif[] = "ZIF Socket";
constexpr char kMenuModeZifHelp[] = "Programs Chip Using Inbuilt ZIF Socket.";
constexpr char kMenuHelp[] = "Help";
// Notebook pages.
constexpr char kPageFlash[] = "Flash";
constexpr char kPageEeprom[] = "EEPROM";
constexpr char kPageConfig[] = "Config/Settings";
constexpr char kPageId[] = "ID Registers";
constexpr char kPagePlacement[] = "IC's Placement in ZIF Socket";
// Page controls.
constexpr char kEepromGridTip[] = "EEPROM Data.";
constexpr char kConfigBytesBox[] = "Configuration Bytes (CONFIGXX)";
constexpr char kConfigListTip[] = "Select Config Byte to Edit.";
constexpr char kEditConfigBox[] = "Edit Config Byte";
constexpr char kConfigChange[] = "Change";
constexpr char kConfigChangeTip[] = "Change the value of selected config byte.";
constexpr char kConfigFirstByte[] = "CONFIG1L";
constexpr char kConfigWriteToChip[] = "Write To Chip?";
// Heading, warning and check-box label of the placement page.
constexpr char kPlacementHeading[] = "Make Sure That IC is Placed in ZIF Socket As Shown Below.";
constexpr char kPlacementWarning[] =
    "Note: Incorrect Placement Can Damage both Programmer and PIC Microcontroller.";
constexpr char kPlacementConfirm[] = "I Confirm that IC is Placed Correctly";
// File dialogs.
constexpr char kSaveDialogMessage[] = "Choose a file";
// File name offered first in the save dialog; kSaveDialogWildcard supplies the .hex filter.
constexpr char kSaveDialogFile[] = "myFirmware";
// wxWidgets wildcard: a description and a pattern separated by |, one pair per filter.
constexpr char kSaveDialogWildcard[] = "Intel HEX files (*.hex)|*.hex";
constexpr char kOpenDialogMessage[] = "Choose a HEX file to load.";
// Two filter pairs, so the open dialog lists HEX files first and all files second.
constexpr char kOpenDialogWildcard[] = "Standard Intel HEX Files (*.hex)|*.hex|All Files (*.*)|*.*";

// --- Chip list ---
constexpr char kChipListPath[] = "./Data/chips.xml";
// ChipListReader compares the root element's name with this, case-sensitively, and fails with
// kInvalidChipsFile when they differ.
constexpr char kChipListRoot[] = "CHIPLIST";
// Every child of the root must be an element with this name, or the read stops with
// kCannotFindChipNode.
constexpr char kChipElement[] = "CHIP";
// ChipListReader shows this in a box or in the log, as Reader::loadFailure chooses; the trailing
// line feed goes with it either way.
constexpr char kCannotLoadChips[] = "Cannot Load chips.xml\n";
constexpr char kInvalidChipsFile[] = "Invalid chips.xml filen\n";
constexpr char kCannotFindChipNode[] = "Cannot find node CHIP\n";
// Logged as an error when a DEVID text is not a whole hexadecimal number; the record then keeps
// its earlier id.
constexpr char kInvalidDeviceId[] = "ReadChips() : Invalid Device ID";
// Help text of a Chip menu item: name, flash size, EEPROM size, device id.
constexpr char kChipItemHelpFormat[] = "Name: %s   Flash: %u   EEPROM: %u   DevID: 0x%02X";

// --- Memory views ---
constexpr char kGridAddressFormat[] = "%06X";
// Two bytes, each as two hex digits: 0x3A and 0x0F give "3A - 0F".
constexpr char kFlashColumnFormat[] = "%02X - %02X";
constexpr char kEEPROMColumnFormat[] = "%02X";
// %d takes the register's number: 1 gives CONFIG1L, and with kConfigHighName CONFIG1H.
constexpr char kConfigLowName[] = "CONFIG%dL";
constexpr char kConfigHighName[] = "CONFIG%dH";
// Number then byte value: 2 and 0x1F give "CONFIG2L = 0x1F".
constexpr char kConfigLowValue[] = "CONFIG%dL = 0x%02X";
constexpr char kConfigHighValue[] = "CONFIG%dH = 0x%02X";
// Only the number is passed here; no value is printed.
constexpr char kConfigLowUnchanged[] = "CONFIG%dL = (UNCHANGED)";
constexpr char kConfigHighUnchanged[] = "CONFIG%dH = (UNCHANGED)";
// Two hex digits with no prefix, as a byte is written for editing.
constexpr char kConfigValueFormat[] = "%02X";
// Text and caption of the box for an EEPROM entry outside 0 to 255.
constexpr char kInvalidEEPROMValue[] =
    "Invalid Value Entered. Please enter a value between 0x00-0xFF(0-255)";
constexpr char kInvalidEEPROMValueCaption[] = "Message";

// --- Device, mode and help commands ---
constexpr char kConfirmPlacementMessage[] =
    "Please Confirm that IC is Placed Correctly in ZIF Socket";
// Caption of the box ChipListReader shows when the chip list cannot be loaded.
constexpr char kCaptionMessage[] = "Message";
constexpr char kDialogPlaceholderTitle[] = "Title";
// Both begin with a slash, so they can be joined after a directory path that has none at its end.
constexpr char kHelpIndexPage[] = "/Help/Help.htm";
constexpr char kHelpInstallationPage[] = "/Help/Installing.htm";

// --- HEX load and save of the main windows ---
constexpr char kCannotOpenHex[] = "Cannot Open HEX File. In Func LumtrakFrm::OnFileOpen";
constexpr char kAbnormalHexEnd[] = "Abnormal End of HEX File. In Func LumtrakFrm::OnFileOpen";
constexpr char kInvalidHexLine[] = "Invalid Hex line. In Func LumtrakFrm::OnFileOpen";
// One %s argument, placed after the product name in the window title.
constexpr char kLoadedTitleFormat[] = "Corvane Tolvan - PIC %s";
// Each save outcome comes as a message and caption pair.
constexpr char kNoDataSaved[] = "No Data Saved";
constexpr char kNoDataSavedCaption[] = "Warning";
constexpr char kCannotWriteFile[] = "Cannot Write to file";
constexpr char kCannotWriteFileCaption[] = "Error";
constexpr char kFileSaved[] = "File Saved Successfuly";
constexpr char kFileSavedCaption[] = "Message";

}  // namespace commontexts
