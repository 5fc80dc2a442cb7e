// Every text the PIC18F program shows or logs, in one place, so that the code
// and the tests use the same words. The texts of the components both programs
// share are in common/CommonTexts.h.
#pragma once

namespace texts {

// --- Main window, poll and registry ---

// Registry: the per-user key Software\Corvane\<application> on Windows.
constexpr char kRegistryApplication[] = "Corvane Tolvan PIC18";

// Window, status bar and programmer row.
constexpr char kMainTitle[] = "Corvane Tolvan - PIC [NO FILES LOADED]";
constexpr char kStatusChipEmpty[] = "Chip:";
constexpr char kStatusChip[] = "Chip:%s";
constexpr char kStatusModeEmpty[] = "Mode:";
constexpr char kStatusModeZif[] = "Mode: ZIF Socket";
constexpr char kStatusModeIcsp[] = "Mode: ICSP";
constexpr char kProgrammerLabel[] = "Programmer:";
constexpr char kProgrammerFound[] = "Corvane Tolvan - PIC";
constexpr char kProgrammerNotConnected[] = "-- NOT CONNECTED --";

// Toolbar: label, short help (tooltip), long help (status bar).
constexpr char kToolOpen[] = "Open";
constexpr char kToolOpenShort[] = "Load HEX File";
constexpr char kToolOpenLong[] = "Loads a HEX File.";
constexpr char kToolSave[] = "Save";
constexpr char kToolSaveShort[] = "Save HEX File";
constexpr char kToolSaveLong[] = "Save Data to a HEX File";
constexpr char kToolReadAll[] = "Read All";
constexpr char kToolReadAllShort[] = "Read All";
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
constexpr char kMenuProgrammingMode[] = "Programming Mode";
constexpr char kMenuModeIcsp[] = "ICSP";
constexpr char kMenuModeIcspHelp[] = "Programs Chip Using The Onboard ICSP Port (6 PINs).";
constexpr char kMenuModeZif[] = "ZIF Socket";
constexpr char kMenuModeZifHelp[] = "Programs Chip Using Inbuilt ZIF Socket.";

constexpr char kMenuHelp[] = "Help";
constexpr char kMenuHelpIndex[] = "Help Index\tF1";
constexpr char kMenuHelpIndexHelp[] = "Opens Help Files";
constexpr char kMenuHelpInstall[] = "Installation";
constexpr char kMenuHelpInstallHelp[] = "Help on Installing the hardware driver.";
constexpr char kMenuHelpWebPrefix[] = "Visit ";  // followed by the maker's web host
constexpr char kMenuHelpWebHelp[] = "Log on to our web site for news, updates and support.";
constexpr char kMenuHelpAbout[] = "About";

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
constexpr char kPlacementHeading[] = "Make Sure That IC is Placed in ZIF Socket As Shown Below.";
constexpr char kPlacementWarning[] =
    "Note: Incorrect Placement Can Damage both Programmer and PIC Microcontroller.";
constexpr char kPlacementConfirm[] = "I Confirm that IC is Placed Correctly";

// File dialogs.
constexpr char kSaveDialogMessage[] = "Choose a file";
constexpr char kSaveDialogFile[] = "myFirmware";
constexpr char kSaveDialogWildcard[] = "Intel HEX files (*.hex)|*.hex";
constexpr char kOpenDialogMessage[] = "Choose a HEX file to load.";
constexpr char kOpenDialogWildcard[] = "Standard Intel HEX Files (*.hex)|*.hex|All Files (*.*)|*.*";

// --- Chip list ---
inline constexpr const char kChipListPath[] = "./Data/chips.xml";
inline constexpr const char kChipListRoot[] = "CHIPLIST";
inline constexpr const char kChipElement[] = "CHIP";
inline constexpr const char kCannotLoadChips[] = "Cannot Load chips.xml\n";
inline constexpr const char kInvalidChipsFile[] = "Invalid chips.xml filen\n";
inline constexpr const char kCannotFindChipNode[] = "Cannot find node CHIP\n";
inline constexpr const char kInvalidDeviceId[] = "ReadChips() : Invalid Device ID";
// Help text of a Chip menu item: name, flash size, EEPROM size, device id.
inline constexpr const char kChipItemHelpFormat[] = "Name: %s   Flash: %u   EEPROM: %u   DevID: 0x%02X";

// --- Memory views ---
inline constexpr const char kGridAddressFormat[] = "%06X";
inline constexpr const char kFlashColumnFormat[] = "%02X - %02X";
inline constexpr const char kEEPROMColumnFormat[] = "%02X";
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
inline constexpr const char kConfirmPlacementMessage[] =
    "Please Confirm that IC is Placed Correctly in ZIF Socket";
inline constexpr const char kCaptionMessage[] = "Message";
inline constexpr const char kDialogPlaceholderTitle[] = "Title";
inline constexpr const char kChipInfoFormat[] =
    "Chip Info\n*****************************\nName:%s\nFlash Size:%dBytes\nEEPROM Size:%dBytes\n"
    "ID: 0x%02X\nBuffer:%dBytes\nVpp:%d\n*****************************";
inline constexpr const char kHelpIndexPage[] = "/Help/Help.htm";
inline constexpr const char kHelpInstallationPage[] = "/Help/Installing.htm";

// --- HEX load and save ---
inline constexpr const char kCannotOpenHex[] = "Cannot Open HEX File. In Func LumtrakFrm::OnFileOpen";
inline constexpr const char kAbnormalHexEnd[] = "Abnormal End of HEX File. In Func LumtrakFrm::OnFileOpen";
inline constexpr const char kInvalidHexLine[] = "Invalid Hex line. In Func LumtrakFrm::OnFileOpen";
inline constexpr const char kLoadedTitleFormat[] = "Corvane Tolvan - PIC %s";
inline constexpr const char kNoDataSaved[] = "No Data Saved";
inline constexpr const char kNoDataSavedCaption[] = "Warning";
inline constexpr const char kCannotWriteFile[] = "Cannot Write to file";
inline constexpr const char kCannotWriteFileCaption[] = "Error";
inline constexpr const char kFileSaved[] = "File Saved Successfuly";
inline constexpr const char kFileSavedCaption[] = "Message";

}  // namespace texts
