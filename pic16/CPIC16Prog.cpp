/*
 * Drives the PIC16 side of the programmer. Each member builds one vendor request, sends it through
 * the shared link only while m_connected is set, and turns the result into 1 or 0, or into a
 * sequence code. Buffer requests use usblink with this program's time-outs and box texts. Single
 * ICSP commands, sent through requests 28 to 30, are the steps from which the erase sequences and
 * the configuration-word read and write are built. Every pause goes through Wait, so a waiter in
 * m_waiter can replace the sleep and stop a sequence.
 */
#include "pic16/CPIC16Prog.h"

#include "CommonTexts.h"
#include "Services.h"
#include "TolvanUsb.h"
#include "UsbLink.h"
#include "pic16/LumtrakTexts.h"

#include <wx/defs.h>

#include <algorithm>

using usblink::NoBox;
using usblink::VendorIn;

namespace {

// Time-outs of the PIC16 program's requests, in milliseconds.
constexpr int kSetBufferSizeTimeoutMs = 30;
constexpr int kWriteBufferTimeoutPerByteMs = 7;
constexpr int kReadBufferTimeoutMs = 400;
constexpr int kResetBufferTimeoutMs = 300;
constexpr int kEnterTimeoutMs = 50;
constexpr int kEndTimeoutMs = 300;
constexpr int kPowerTimeoutMs = 50;
constexpr int kBlockTimeoutMs = 450;
constexpr int kSerialTimeoutMs = 30;

// Waits of the power-up and ICSP sequences, in milliseconds.
constexpr unsigned long kPowerSettleMs = 500;
constexpr unsigned long kReEnterPauseMs = 100;
constexpr unsigned long kBulkErasePmMs = 100;
constexpr unsigned long kFlashEraseSettleMs = 500;
constexpr unsigned long kBulkEraseDmMs = 8;
constexpr unsigned long kCodeProtectDisableMs = 16;
constexpr unsigned long kChipEraseMs = 10;
constexpr unsigned long kConfigProgramMs = 20;

// These are the erase modes a chip record gives: 0 is the erase command of the memory, and 1 is
// the code-protect-disable sequence.
constexpr std::uint32_t kBulkEraseMode = 0;
constexpr std::uint32_t kCodeProtectDisableMode = 1;
constexpr std::uint32_t kSequenceDone = 1;

// Load Configuration moves to 0x2000; the configuration word is 7 further on.
constexpr int kIncrementsToConfigWord = 7;

// The first byte of a serial read reply; only this value marks the read as done.
constexpr std::uint8_t kStatusDone = 1;
constexpr int kBufferBytes = 64;  // the programmer's buffer, read whole
constexpr unsigned kByteFieldMax = 0xFF;

usblink::ErrorBox Box(const char* text)
{
    return usblink::ErrorBox{text, commontexts::kUsbErrorCaption};
}

const usblink::BufferSettings& BufferSettings()
{
    // Built once on first use by an immediately called lambda and kept for the program's life, so
    // every buffer call shares the same settings.
    static const usblink::BufferSettings settings = [] {
        usblink::BufferSettings s;
        s.setSizeTimeoutMs = kSetBufferSizeTimeoutMs;
        s.writeTimeoutPerByteMs = kWriteBufferTimeoutPerByteMs;
        s.readTimeoutMs = kReadBufferTimeoutMs;
        s.resetTimeoutMs = kResetBufferTimeoutMs;
        s.setSizeError = Box(commontexts::kUsbError);
        s.writeError = Box(lumtraktexts::kWriteBufferError);
        s.readError = Box(lumtraktexts::kReadBufferError);
        s.resetError = Box(lumtraktexts::kResetBufferError);
        s.tooLarge = Box(commontexts::kMaxBufferSize);
        return s;
    }();
    return settings;
}

// One byte of wValue or wIndex.
std::uint16_t ByteField(unsigned value)
{
    // Values above 0xFF are clamped, not truncated: a programming time of 300 becomes 255, not 44.
    return static_cast<std::uint16_t>(std::min(value, kByteFieldMax));
}

std::uint16_t PackBytes(unsigned low, unsigned high)
{
    // The low value goes in bits 0 to 7 and the high value in bits 8 to 15, so PackBytes(8, 5)
    // gives 0x0508.
    return static_cast<std::uint16_t>(ByteField(low) | (ByteField(high) << 8));
}

}  // namespace

bool CPIC16Prog::Wait(unsigned long ms)
{
    // An installed waiter replaces the sleep, and its answer decides whether a sequence goes on;
    // without one the wait always completes and reports true.
    if (m_waiter)
        return m_waiter(ms);
    services::SleepMilliseconds(ms);
    return true;
}

// --- buffer requests ---

int CPIC16Prog::SetBufferSize(int size)
{
    if (!m_connected)
        return 0;
    return usblink::SetBufferSize(m_handle, size, BufferSettings());
}

// A write or read that moved fewer bytes than asked for fails as well: the
// programmer would program what was left in its buffer, and a block that
// did not arrive must not be taken for chip data.
int CPIC16Prog::WriteBuffer(const std::uint8_t* data, int count)
{
    if (!m_connected)
        return 0;
    // A refusal and a short transfer both differ from count and give 0; a count of 0 gives 1 when
    // the empty transfer succeeds.
    return usblink::WriteBuffer(m_handle, data, count, BufferSettings()) == count ? 1 : 0;
}

int CPIC16Prog::ReadBuffer(std::uint8_t* destination)
{
    if (!m_connected)
        return 0;
    // Success only when all 64 bytes came back; a shorter reply gives 0, although its bytes have
    // already been copied into destination.
    return usblink::ReadBuffer(m_handle, destination, BufferSettings()) == kBufferBytes ? 1 : 0;
}

int CPIC16Prog::ResetBuffer()
{
    if (!m_connected)
        return 0;
    return usblink::ResetBuffer(m_handle, BufferSettings()) ? 1 : 0;
}

// --- programming mode ---

int CPIC16Prog::EnterProgramming()
{
    // Only this request's failure makes the entry return 0.
    if (!PowerRequest(VendorIn(tolvan::REQ_P16_ENTER, 0, 0, kEnterTimeoutMs),
                      lumtraktexts::kEnterProgrammingError))
        return 0;
    // Each of the three pauses is 500 ms, so an entry waits at least 1.5 s; the waiter's answers
    // are ignored here, so a stop does not cut the entry short.
    Wait(kPowerSettleMs);
    // A failed step has shown its boxes; the chip's order is kept regardless.
    if (m_vppFirst) {
        VppHigh();
        Wait(kPowerSettleMs);
        VddHigh();
    } else {
        VddHigh();
        Wait(kPowerSettleMs);
        VppHigh();
    }
    Wait(kPowerSettleMs);
    return 1;
}

int CPIC16Prog::End()
{
    if (!m_connected)
        return 0;
    const auto request = VendorIn(tolvan::REQ_P16_END, 0, 0, kEndTimeoutMs);
    // Sent with no box and no data stage; any non-negative result counts as ended.
    return usblink::Send(m_handle, request, nullptr, 0, NoBox()) >= 0 ? 1 : 0;
}

int CPIC16Prog::VppHigh()
{
    // wValue carries m_vppSelect as it stands.
    return PowerRequest(VendorIn(tolvan::REQ_P16_VPP_HIGH, static_cast<std::uint16_t>(m_vppSelect), 0,
                                 kPowerTimeoutMs),
                        lumtraktexts::kVppHighError);
}

int CPIC16Prog::VddHigh()
{
    return PowerRequest(VendorIn(tolvan::REQ_P16_VDD_HIGH, 0, 0, kPowerTimeoutMs),
                        lumtraktexts::kVddHighError);
}

int CPIC16Prog::ReEnterProgramming()
{
    // End's result is not checked, so the re-entry goes on even when End failed.
    End();
    Wait(kReEnterPauseMs);
    return EnterProgramming();
}

int CPIC16Prog::PowerRequest(const usblink::Request& request, const char* errorText)
{
    if (!m_connected)
        return 0;
    // Sent without a box so that a failure can show two boxes of its own, the second with the
    // library's negative result.
    const int result = usblink::Send(m_handle, request, nullptr, 0, NoBox());
    if (result >= 0)
        return 1;
    services::ShowMessage(errorText, commontexts::kUsbErrorCaption, wxOK, nullptr);
    services::ShowMessage(wxString::Format(lumtraktexts::kRetValue, result), commontexts::kUsbErrorCaption,
                          wxOK, nullptr);
    return 0;
}

// --- block requests ---

int CPIC16Prog::WriteFlash(unsigned bpoCmd, unsigned tProg, unsigned endpCmd, unsigned endProg)
{
    return BlockWrite(tolvan::REQ_P16_WRITE_FLASH, bpoCmd, tProg, endpCmd, endProg,
                      Box(lumtraktexts::kWriteFlashError));
}

int CPIC16Prog::WriteEEPROM(unsigned bpoCmd, unsigned tProg, unsigned endpCmd, unsigned endProg)
{
    return BlockWrite(tolvan::REQ_P16_WRITE_EEPROM, bpoCmd, tProg, endpCmd, endProg,
                      Box(lumtraktexts::kWriteEepromError));
}

int CPIC16Prog::BlockWrite(std::uint8_t request, unsigned bpoCmd, unsigned tProg, unsigned endpCmd,
                           unsigned endProg, const usblink::ErrorBox& box)
{
    // bpoCmd and tProg share wValue, and endpCmd and endProg share wIndex, each clamped to one
    // byte: 8, 5, 14 and 1 give wValue 0x0508 and wIndex 0x010E.
    return Confirmed(VendorIn(request, PackBytes(bpoCmd, tProg), PackBytes(endpCmd, endProg), kBlockTimeoutMs),
                     box);
}

int CPIC16Prog::ReadFlash()
{
    return Confirmed(VendorIn(tolvan::REQ_P16_READ_FLASH, 0, 0, kBlockTimeoutMs),
                     Box(lumtraktexts::kReadFlashError));
}

int CPIC16Prog::ReadEEPROM()
{
    return Confirmed(VendorIn(tolvan::REQ_P16_READ_EEPROM, 0, 0, kBlockTimeoutMs),
                     Box(lumtraktexts::kReadEepromError));
}

// --- single ICSP commands ---

int CPIC16Prog::SerialWrite(std::uint8_t command, std::uint16_t data)
{
    // The 6-bit command goes in wValue and the 16-bit serial field in wIndex; callers pass fields
    // that are already shifted, such as Pic16Field(word) or the all-ones data bits.
    return Confirmed(VendorIn(tolvan::REQ_P16_SERIAL_WRITE, command, data, kSerialTimeoutMs),
                     Box(lumtraktexts::kSerialWriteError));
}

int CPIC16Prog::SerialCmdOnly(std::uint8_t command)
{
    return Confirmed(VendorIn(tolvan::REQ_P16_SERIAL_CMD, command, 0, kSerialTimeoutMs),
                     Box(lumtraktexts::kSerialCmdError));
}

int CPIC16Prog::SerialRead(std::uint8_t command, std::uint16_t* word)
{
    if (!m_connected)
        return 0;
    // A status byte, then the data field as shifted in, low byte first.
    std::uint8_t reply[3] = {};
    const auto request = VendorIn(tolvan::REQ_P16_SERIAL_READ, command, 0, kSerialTimeoutMs);
    if (usblink::Send(m_handle, request, reply, sizeof reply, Box(lumtraktexts::kSerialReadError)) < 0)
        return 0;
    // The mask keeps bits 1 to 14 and drops the start and stop bits, but the word stays shifted: a
    // word of 0x3FFF arrives as 0x7FFE, and readers shift it right by one.
    const unsigned field = static_cast<unsigned>(reply[1]) | (static_cast<unsigned>(reply[2]) << 8);
    *word = static_cast<std::uint16_t>(field & tolvan::kPic16FieldDataBits);
    // The word is stored even when the status is not done; only the return value says whether it
    // can be used. An empty reply leaves the status at 0, so it also gives 0.
    return reply[0] == kStatusDone ? 1 : 0;
}

// Returns 0 without sending on a closed link, and also returns 0 when the reply byte is anything
// but 1.
int CPIC16Prog::Confirmed(const usblink::Request& request, const usblink::ErrorBox& box)
{
    if (!m_connected)
        return 0;
    return usblink::SendConfirmed(m_handle, request, box) ? 1 : 0;
}

// --- erase sequences (each stops at its first failed or unconfirmed step) ---

std::uint32_t CPIC16Prog::EraseResult(bool sequenceWentThrough)
{
    return sequenceWentThrough ? kSequenceDone : kEraseFailed;
}

std::uint32_t CPIC16Prog::EraseFlash(bool eraseExtra, std::uint32_t mode)
{
    if (mode == kBulkEraseMode) {
        if (!SerialWrite(tolvan::CMD_LOAD_DATA_PM, tolvan::kPic16FieldDataBits) ||
            !SerialCmdOnly(tolvan::CMD_BULK_ERASE_PM))
            return kEraseFailed;
        const bool goOn = Wait(kBulkErasePmMs);
        // Where Begin Programming starts the erase, a stop before it spares
        // the chip; otherwise the erase is under way and is let settle.
        if (eraseExtra && (!goOn || !SerialCmdOnly(tolvan::CMD_BEGIN_PROG)))
            return kEraseFailed;
        // The answer of the settle wait is ignored: by now the erase is done or under way, so the
        // sequence reports done.
        Wait(kFlashEraseSettleMs);
        return kSequenceDone;
    }
    if (mode == kCodeProtectDisableMode)
        return EraseResult(SerialWrite(tolvan::CMD_LOAD_DATA_PM, tolvan::kPic16FieldDataBits) &&
                           CodeProtectDisable());
    // A mode other than 0 or 1 sends no command and is returned unchanged, so mode 3 gives 3.
    return mode;
}

std::uint32_t CPIC16Prog::EraseEEPROM(bool eraseExtra, std::uint32_t mode)
{
    if (mode == kBulkEraseMode) {
        // Unlike the flash erase, no data word is loaded first, and the extra Begin Programming
        // follows the erase command with no wait between them.
        if (!SerialCmdOnly(tolvan::CMD_BULK_ERASE_DM) ||
            (eraseExtra && !SerialCmdOnly(tolvan::CMD_BEGIN_PROG)))
            return kEraseFailed;
        // The waiter's answer is ignored here as well; after the 8 ms the sequence reports done.
        Wait(kBulkEraseDmMs);
        return kSequenceDone;
    }
    if (mode == kCodeProtectDisableMode)
        return EraseResult(SerialWrite(tolvan::CMD_LOAD_DATA_DM, tolvan::kPic16FieldDataBits) &&
                           CodeProtectDisable());
    return mode;
}

std::uint32_t CPIC16Prog::ChipErase(std::uint32_t mode)
{
    if (mode == kBulkEraseMode) {
        // There is no eraseExtra here, so the chip-erase command is never followed by Begin
        // Programming.
        if (!SerialCmdOnly(tolvan::CMD_CHIP_ERASE))
            return kEraseFailed;
        Wait(kChipEraseMs);
        return kSequenceDone;
    }
    if (mode == kCodeProtectDisableMode)
        return EraseResult(GoToConfigWord(tolvan::kPic16FieldDataBits) && CodeProtectDisable());
    return mode;
}

bool CPIC16Prog::CodeProtectDisable()
{
    // Setup 1, setup 2 and Begin Programming, a 16 ms wait, then setup 1 and setup 2 again; every
    // command must be confirmed, and a waiter stop between the two halves ends the sequence with
    // false.
    if (!SerialCmdOnly(tolvan::CMD_ERASE_SETUP1) || !SerialCmdOnly(tolvan::CMD_ERASE_SETUP2) ||
        !SerialCmdOnly(tolvan::CMD_BEGIN_PROG))
        return false;
    return Wait(kCodeProtectDisableMs) && SerialCmdOnly(tolvan::CMD_ERASE_SETUP1) &&
           SerialCmdOnly(tolvan::CMD_ERASE_SETUP2);
}

// --- configuration word ---

bool CPIC16Prog::GoToConfigWord(std::uint16_t loadField)
{
    if (!SerialWrite(tolvan::CMD_LOAD_CONFIG, loadField))
        return false;
    // Every one of the seven increments must be confirmed; a single refusal returns false with the
    // address left part-way.
    for (int i = 0; i < kIncrementsToConfigWord; ++i)
        if (!SerialCmdOnly(tolvan::CMD_INC_ADDRESS))
            return false;
    return true;
}

int CPIC16Prog::ReadConfig()
{
    std::uint16_t word = 0;
    // The success flag is dropped, so a failed read gives 0, the same as a configuration word of
    // 0.
    ReadConfig(&word);
    return word;
}

bool CPIC16Prog::ReadConfig(std::uint16_t* word)
{
    if (ReEnterProgramming())
        return ReadConfigAtEntry(word);
    *word = 0;
    return false;
}

bool CPIC16Prog::WriteConfig(std::int32_t word)
{
    // Short-circuit: no configuration command is sent when the re-entry fails.
    return ReEnterProgramming() && WriteConfigAtEntry(word);
}

bool CPIC16Prog::ReadConfigAtEntry(std::uint16_t* word)
{
    std::uint16_t field = 0;
    // A zero field is loaded on the way to the word, and the read counts only when its status byte
    // says done.
    const bool read = GoToConfigWord(0) && SerialRead(tolvan::CMD_READ_DATA_PM, &field) == 1;
    // A word that did not arrive reads as 0: fully protected.
    *word = read ? static_cast<std::uint16_t>(field >> 1) : 0;
    return read;
}

bool CPIC16Prog::WriteConfigAtEntry(std::int32_t word)
{
    // The new word is loaded already shifted into its serial field: a word of 0x3FF1 travels as
    // 0x7FE2.
    if (!GoToConfigWord(0) ||
        !SerialWrite(tolvan::CMD_LOAD_DATA_PM, tolvan::Pic16Field(static_cast<std::uint32_t>(word))) ||
        !SerialCmdOnly(tolvan::CMD_BEGIN_PROG))
        return false;
    // The answer of the 20 ms programming wait is ignored; the write reports true once every
    // command has been confirmed.
    Wait(kConfigProgramMs);
    return true;
}
