// Every text the PIC16 program shows or logs, in one place, so that the code
// and the tests use the same words. Texts it shares word for word with the
// PIC18F program live in common/CommonTexts.h.
#pragma once

namespace lumtraktexts {

// --- USB programmer link (boxes captioned commontexts::kUsbErrorCaption) ---
constexpr char kWriteBufferError[] = "CPIC16Prog::WriteBuffer - USB Error !!!";
// Each of these names the CPIC16Prog call whose USB transfer failed, so that a message box tells
// which step of the link broke; none of them takes a format argument.
constexpr char kReadBufferError[] = "CPIC16Prog::ReadBuffer - USB Error !!!";
constexpr char kResetBufferError[] = "CPIC16Prog::ResetBuffer() - USB Error !!!";
constexpr char kEnterProgrammingError[] = "CPIC16Prog::EnterProgramming(): USB Error !";
constexpr char kVppHighError[] = "CPIC16Prog::VppHigh(): USB Error !";
constexpr char kVddHighError[] = "CPIC16Prog::VddHigh(): USB Error !";
constexpr char kRetValue[] = "RET Value: %d";  // the transfer's error result
constexpr char kWriteFlashError[] = "CPIC16Prog::WriteFlash - USB Error !!!";
constexpr char kReadFlashError[] = "CPIC16Prog::ReadFlash - USB Error !!!";
constexpr char kSerialWriteError[] = "CPIC16Prog::SerialWrite() - USB Error !!!";
constexpr char kSerialReadError[] = "CPIC16Prog::SerialRead() - USB Error !!!";
constexpr char kSerialCmdError[] = "CPIC16Prog::SerialCmdOnly() - USB Error !!!";
constexpr char kWriteEepromError[] = "CPIC16Prog::WriteEEPROM() - USB Error !!!";
constexpr char kReadEepromError[] = "CPIC16Prog::ReadEEPROM() - USB Error !!!";

// --- Task engine (the dialog's texts and the rows both programs log are in
// common/CommonTexts.h) ---
constexpr char kLabelBusy[] = "Busy ...";
constexpr char kTestingSecurity[] = "Testing Chip Secuirity ...";
// Takes one integer: the erase mode of the chip record that the erase runs with.
constexpr char kEraseModeFormat[] = "Erase Mode = %d";
constexpr char kEraseQuestionCaption[] = "Confirm";
constexpr char kAbortedByUser[] = "Aborted by user";
// Erase of program memory.
constexpr char kFlashNotProtected[] = "Flash Memory is Not Code Protected";
constexpr char kFlashProtected[] = "Flash Memory is code protected";
constexpr char kFlashProtectedAlone[] = "Flash Memory is protected and cannot be erased alone";
constexpr char kEepromGoesWithFlash[] = "EEPROM Memory will also be deleted along with Flash memory";
// Each question ends in a line of its own, "Continue ?", for the Yes/No answer that UserAgrees
// asks for; a No ends the task with the rows that say so.
constexpr char kEepromGoesWithFlashQuestion[] =
    "EEPROM Memory will also be deleted along with Flash Memory\nContinue ?";
constexpr char kDataNotProtected[] = "EEPROM (Data) Memory is Not Code Protected";
constexpr char kDataProtectedGoesWithFlash[] =
    "EEPROM is protected, it will also be deleted along with Flash memory";
constexpr char kDataProtectedQuestion[] =
    "EEPROM Memory is protected, it will also be deleted along with Flash Memory\nContinue ?";
constexpr char kErasingFlash[] = "Erasing Flash Memory ...";
constexpr char kFlashErased[] = "Flash Memory Erased Successfully";
// Erase of data EEPROM.
constexpr char kEepromNotProtected[] = "EEPROM Memory is Not Code Protected";
constexpr char kEepromProtectedAlone[] = "EEPROM Memory is protected and cannot be erased alone";
constexpr char kFlashGoesWithEeprom[] = "Flash Memory will also be deleted along with EEPROM memory";
constexpr char kFlashGoesWithEepromQuestion[] =
    "Flash Memory will also be deleted along with EEPROM Memory\nContinue ?";
constexpr char kErasingEeprom[] = "Erasing EEPROM Memory ...";
constexpr char kEepromErased[] = "EEPROM Memory Erased Successfully";
// Forced erase.
constexpr char kErasingChipForced[] = "Erasing Chip (Forced) ...";
// The label's form of kErasingChipForced, which differs only in the space before the dots.
constexpr char kErasingChipForcedLabel[] = "Erasing Chip (Forced)...";
constexpr char kChipErased[] = "Chip Erased Successfully";
// After an erase that did not lift a memory's code protection.
constexpr char kFlashStillProtected[] = "Flash Memory is Still Code Protected, Erase Failed !";
constexpr char kEepromStillProtected[] = "EEPROM Memory is Still Code Protected, Erase Failed !";
// Program memory.
constexpr char kWritingFlash[] = "Writing Flash Memory ...";
constexpr char kFlashWritten[] = "Flash Memory Write Success";
constexpr char kFlashVerifyFailed[] = "Flash Memory Verification Failed !";
constexpr char kReadingFlash[] = "Reading Flash ...";
// Data EEPROM.
constexpr char kReadingEepromLabel[] = "Reading EEPROM Memory...";
constexpr char kWritingEeprom[] = "Writing EEPROM Memory ...";
constexpr char kEepromWritten[] = "EEPROM Memory Write Success";
constexpr char kEepromVerifyFailed[] = "EEPROM Memory Verification Failed !";
constexpr char kEepromVerified[] = "EEPROM Memory Verification Success";
// Verify mismatch: the location, the chip's byte, the image's byte.
constexpr char kMismatchFormat[] =
    "Mismatch at Location 0x%08X\n Chip Has the Value 0x%02X, but it should be 0x%02X";
constexpr char kMismatchCaption[] = "Error";
// Configuration word.
constexpr char kWritingConfigFormat[] = "Writing Configuration Memory ...[%04X]";
// The end of the task.
constexpr char kAllTasksCompleted[] =
    "A L L   T A S K S   C O M P L E T E D   S U C C E S S F U L L Y";
constexpr char kLabelSuccess[] = "S U C C E S S";
constexpr char kTaskFailed[] = "T A S K   F A I L E D !   P L E A S E   R E T R Y   A G A I N";
constexpr char kLabelFailure[] = "E R R O R   ! ! !";

// --- Main window ---

// Registry: the per-user key Software\Corvane\<application> on Windows.
constexpr char kRegistryApplication[] = "Corvane Tolvan PIC16";

// Reload reads the last successfully opened file again; when no file has been opened, the command
// does nothing, and a reload leaves the window title as it was.
constexpr char kToolReload[] = "Reload";
constexpr char kToolReloadShort[] = "Reload File";
constexpr char kToolReloadLong[] = "Reload File.";
// The text after the tab is the menu accelerator, so F5 reloads the file.
constexpr char kMenuFileReload[] = "Reload File\tF5";
constexpr char kMenuFileReloadHelp[] = "Reload Files.";

constexpr char kMenuEraseFlash[] = "Flash";
constexpr char kMenuEraseFlashHelp[] = "Erases the Contents of OnChip Flash Memory (Program Memory)";
constexpr char kMenuEraseEeprom[] = "EEPROM";
constexpr char kMenuEraseEepromHelp[] = "Erases the Contents of OnChip EEPROM Memory (Data Memory)";
constexpr char kMenuForcedErase[] = "Forced Chip Erase";
constexpr char kMenuForcedEraseHelp[] =
    "Use this to erase entire chip's contents when other command fail to erase.";

// As with the reload item, the tab sets the accelerator, here F1.
constexpr char kMenuHelpIndex[] = "Index\tF1";
constexpr char kMenuHelpIndexHelp[] = "Read Help File";
constexpr char kMenuHelpInstall[] = "Installing Hardware";
constexpr char kMenuHelpInstallHelp[] = "Help on Installing the Programmer Hardware";
constexpr char kMenuHelpWebPrefix[] = "Home Page: ";  // followed by the maker's web host
constexpr char kMenuHelpWebHelp[] = "Visit our web site for the latest software, news and support.";
constexpr char kMenuHelpAbout[] = "About";
constexpr char kMenuHelpAboutHelp[] = "More about Corvane Tolvan PIC.";

// The configuration-word page.
constexpr char kConfigWordBox[] = "Configuration Word Register (Address 0x2007)";
constexpr char kConfigWordLabel[] = "CONFIG";
constexpr char kConfigWordWrite[] = "Write";
constexpr char kConfigWordRead[] = "Read";
// LoadHexFile writes the loaded word into the box with this format, and FilesaveClick reads the
// box back as a whole hexadecimal number, so a word of 0x3F72 round-trips as "3F72"; a box it
// cannot parse saves no configuration record.
constexpr char kConfigWordFormat[] = "%04X";

// --- HEX files ---
constexpr char kLoadedTitleFormat[] = "Corvane Tolvan - PIC [%s]";
// Shown by FilesaveClick when the configuration word was chosen but the box holds no hexadecimal
// number; the file is still written, without the configuration record.
constexpr char kInvalidConfigWordSaved[] = "Invalid Value for Configuration Word !";
// The caption of that warning box.
constexpr char kInvalidValueCaption[] = "Invalid Value Entered";

// --- Chip list ---
constexpr char kInvalidBpoCmd[] = "XML File: Invalid BPO Cmd";
constexpr char kInvalidEndpCmd[] = "XML File: Invalid End Prog Cmd";
constexpr char kInvalidTProg[] = "XML File: Invalid TPROG";
constexpr char kInvalidFlashEraseMode[] = "XML File: Invalid erasemode in FLASH section";
constexpr char kInvalidEepromEraseMode[] = "XML File: Invalid erasemode in EEPROM section";
constexpr char kInvalidChipEraseMode[] = "XML File: Invalid erasemode in CHIPERASE section";

// --- Device commands ---
constexpr char kNoDataRead[] = "No Data Read !";
constexpr char kReadErrorCaption[] = "Read Error";
constexpr char kEnterValidHex[] = "Enter a Valid Hex Value";
constexpr char kEnterValidHexForWord[] = "Enter a Valid Hex Value for Configuration Word";
// The erased value of a 14-bit program word, the same 0x3FFF that Blank fills program words with.
constexpr char kBlankConfigWordText[] = "3FFF";
// Takes eighteen arguments in the order of its fields: the name as a string, then integers, with
// the ID and the BPO command shown as two hex digits and the OSCCAL address as eight.
constexpr char kChipInfoFormat[] =
    "Chip Info\n*****************************\nName:%s\nFlash Size:%dBytes\tERASEMODE=%d\nEEPROM "
    "Size:%dBytes\tERASEMODE=%d\nID: 0x%02X\nBuffer:%dBytes\nVpp:%d\nVpp First:%d\nBPO Cmd: "
    "0x%02X\nTProg:%d\nENDPROG:%d\nENDPCmd:%d\nChip Erase Cmd Available ? %d\tERASEMODE=%d\nERASE "
    "EXTRA%d\nSave OSCCAL ? %d\nOSCCAL Address: 0x%08x\n\n*****************************";

}  // namespace lumtraktexts
