// Every text the PIC16 program shows or logs, in one place, so that the code
// and the tests use the same words. Texts it shares word for word with the
// PIC18F program live in common/CommonTexts.h.
#pragma once

namespace lumtraktexts {

// --- USB programmer link (boxes captioned commontexts::kUsbErrorCaption) ---
constexpr char kWriteBufferError[] = "CPIC16Prog::WriteBuffer - USB Error !!!";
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

}  // namespace lumtraktexts
