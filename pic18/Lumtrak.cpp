/*
 * Carries out the PIC18F program's programmer commands, each as one vendor control request on the
 * link's handle with its own fixed or per-byte time-out. Short commands go through Confirmed,
 * which needs the programmer's one-byte confirmation. Bulk data goes through the usblink buffer
 * helpers, which all share one settings record. Memory bytes are read with ICSP core instructions:
 * six writes load the table pointer one byte at a time, then a table read returns the byte. While
 * the link is not connected, every method gives 0 or false without sending anything.
 */
#include "pic18/Lumtrak.h"

#include "CommonTexts.h"
#include "pic18/OstrelTexts.h"
#include "TolvanUsb.h"
#include "UsbLink.h"

namespace {

// Time-outs of the PIC18F program's requests, in milliseconds.
constexpr int kStartTimeoutMs = 350;
constexpr int kEndTimeoutMs = 300;
constexpr int kIcspTimeoutMs = 100;
constexpr int kSetBufferSizeTimeoutMs = 30;
// Handed to the buffer helpers as a per-byte figure, so a longer write gets a longer time-out.
constexpr int kWriteBufferTimeoutPerByteMs = 7;
constexpr int kReadBufferTimeoutMs = 200;
constexpr int kResetBufferTimeoutMs = 100;
constexpr int kWriteFlashTimeoutMs = 50;
constexpr int kChipEraseTimeoutMs = 50;
constexpr int kReadFlashTimeoutMs = 25;
// Multiplied by the byte count in the EEPROM requests: 32 bytes get 20 * 32 = 640 ms.
constexpr int kEepromTimeoutPerByteMs = 20;
constexpr int kWriteConfigTimeoutMs = 500;
constexpr int kEraseConfigTimeoutMs = 250;

// Table-read sequence: MOVLW <byte>, MOVWF TBLPTRU/H/L, then TBLRD*+.
constexpr std::uint16_t kMovlw = 0x0E00;
constexpr std::uint16_t kMovwfTblptrU = 0x6EF8;
constexpr std::uint16_t kMovwfTblptrH = 0x6EF7;
constexpr std::uint16_t kMovwfTblptrL = 0x6EF6;
// Read by ReadSignature. Split by ReadMemory, 0x3FFFFE gives the MOVLW operands 0x3F, 0xFF and
// 0xFE, in that order.
constexpr std::uint32_t kDevId1Address = 0x3FFFFE;
constexpr std::uint32_t kDevId2Address = 0x3FFFFF;
// Number of low bits dropped from the combined 16-bit ID word.
constexpr unsigned kRevisionBits = 5;

// Built once on the first call. Every request that shows a box on failure shares this one.
const usblink::ErrorBox& UsbErrorBox()
{
    static const usblink::ErrorBox box{commontexts::kUsbError, commontexts::kUsbErrorCaption};
    return box;
}

const usblink::BufferSettings& BufferSettings()
{
    // The lambda runs once. The four transfer errors all show the USB error; only an oversized
    // buffer gets its own text.
    static const usblink::BufferSettings settings = [] {
        usblink::BufferSettings s;
        s.setSizeTimeoutMs = kSetBufferSizeTimeoutMs;
        s.writeTimeoutPerByteMs = kWriteBufferTimeoutPerByteMs;
        s.readTimeoutMs = kReadBufferTimeoutMs;
        s.resetTimeoutMs = kResetBufferTimeoutMs;
        s.setSizeError = s.writeError = s.readError = s.resetError = UsbErrorBox();
        s.tooLarge = {commontexts::kMaxBufferSize, commontexts::kUsbErrorCaption};
        return s;
    }();
    return settings;
}

// For example, 0x012345 splits into 0x2345 (Low16) and 0x0001 (High16), which ride in the
// request's two 16-bit fields.
std::uint16_t Low16(std::uint32_t address) { return static_cast<std::uint16_t>(address & 0xFFFF); }
std::uint16_t High16(std::uint32_t address) { return static_cast<std::uint16_t>(address >> 16); }

}  // namespace

using usblink::NoBox;
using usblink::VendorIn;

int CLumtrak::Start(int vppSelect)
{
    if (!m_connected)
        return 0;
    // Start and End pass NoBox and take any non-negative result as done; they do not wait for a
    // confirming byte.
    const auto request = VendorIn(tolvan::REQ_START, static_cast<std::uint16_t>(vppSelect), 0, kStartTimeoutMs);
    return usblink::Send(m_handle, request, nullptr, 0, NoBox()) >= 0 ? 1 : 0;
}

int CLumtrak::End()
{
    if (!m_connected)
        return 0;
    const auto request = VendorIn(tolvan::REQ_END, 0, 0, kEndTimeoutMs);
    return usblink::Send(m_handle, request, nullptr, 0, NoBox()) >= 0 ? 1 : 0;
}

// A failure and a real zero reply both come back as 0; callers that must tell them apart use
// ReadByte.
std::uint8_t CLumtrak::Read(std::uint8_t command)
{
    std::uint8_t reply = 0;
    ReadByte(command, &reply);
    return reply;
}

bool CLumtrak::ReadByte(std::uint8_t command, std::uint8_t* reply)
{
    *reply = 0;
    if (!m_connected)
        return false;
    return usblink::SendForByte(m_handle, VendorIn(tolvan::REQ_READ, 0, command, kIcspTimeoutMs),
                                UsbErrorBox(), reply);
}

int CLumtrak::Write(std::uint8_t command, std::uint16_t operand)
{
    return Confirmed(VendorIn(tolvan::REQ_WRITE, operand, command, kIcspTimeoutMs));
}

std::uint8_t CLumtrak::ReadMemory(std::uint32_t address)
{
    // No failure indication: a failed request has shown its box, and the
    // byte is then whatever the table read answered (0 when it failed).
    std::uint8_t byte = 0;
    ReadMemory(address, &byte);
    return byte;
}

bool CLumtrak::ReadMemory(std::uint32_t address, std::uint8_t* byte)
{
    // All six core instructions are sent even after a failure, as the plain
    // read does; the result tells whether every transfer was confirmed.
    bool confirmed = true;
    // Each MOVLW carries one address byte in its low 8 bits, upper byte first. For example,
    // address 0x3FFFFE gives 0x0E3F here.
    confirmed &= Write(tolvan::kIcspCoreInstruction, kMovlw | ((address >> 16) & 0xFF)) == 1;
    confirmed &= Write(tolvan::kIcspCoreInstruction, kMovwfTblptrU) == 1;
    confirmed &= Write(tolvan::kIcspCoreInstruction, kMovlw | ((address >> 8) & 0xFF)) == 1;
    confirmed &= Write(tolvan::kIcspCoreInstruction, kMovwfTblptrH) == 1;
    confirmed &= Write(tolvan::kIcspCoreInstruction, kMovlw | (address & 0xFF)) == 1;
    confirmed &= Write(tolvan::kIcspCoreInstruction, kMovwfTblptrL) == 1;
    // The pointer is reloaded in full on every call, so the post-increment never carries over from
    // one ReadMemory to the next.
    confirmed &= ReadByte(tolvan::kIcspTableReadPostInc, byte);
    return confirmed;
}

unsigned CLumtrak::ReadSignature()
{
    // For example, devId2 0x12 and devId1 0x34 make 0x1234, and 0x1234 >> 5 gives 0x91.
    const unsigned devId1 = ReadMemory(kDevId1Address);
    const unsigned devId2 = ReadMemory(kDevId2Address);
    return ((devId2 << 8) | devId1) >> kRevisionBits;
}

int CLumtrak::SetBufferSize(int size)
{
    if (!m_connected)
        return 0;
    return usblink::SetBufferSize(m_handle, size, BufferSettings());
}

int CLumtrak::WriteBuffer(const std::uint8_t* data, int count)
{
    if (!m_connected)
        return 0;
    // A negative helper result means failure and becomes 0; otherwise this is the count of bytes
    // sent.
    const int sent = usblink::WriteBuffer(m_handle, data, count, BufferSettings());
    return sent < 0 ? 0 : sent;
}

int CLumtrak::ReadBuffer(std::uint8_t* data)
{
    if (!m_connected)
        return 0;
    const int received = usblink::ReadBuffer(m_handle, data, BufferSettings());
    return received < 0 ? 0 : received;
}

int CLumtrak::ResetBuffer()
{
    if (!m_connected)
        return 0;
    // The helper's bool becomes the 1/0 convention that the other commands use.
    return usblink::ResetBuffer(m_handle, BufferSettings()) ? 1 : 0;
}

int CLumtrak::WriteFlash(int address)
{
    // The int address goes through unsigned 32 bits before Low16 and High16 split it.
    const auto a = static_cast<std::uint32_t>(address);
    return Confirmed(VendorIn(tolvan::REQ_WRITE_FLASH, Low16(a), High16(a), kWriteFlashTimeoutMs));
}

int CLumtrak::ChipErase()
{
    return Confirmed(VendorIn(tolvan::REQ_CHIP_ERASE, 0, 0, kChipEraseTimeoutMs));
}

int CLumtrak::ReadFlash(unsigned address)
{
    return Confirmed(VendorIn(tolvan::REQ_READ_FLASH, Low16(address), High16(address), kReadFlashTimeoutMs));
}

int CLumtrak::WriteEEPROM(unsigned address, int count)
{
    // The address and count are cut to 16 bits for the request, and the time-out grows with the
    // count.
    return Confirmed(VendorIn(tolvan::REQ_WRITE_EEPROM, static_cast<std::uint16_t>(address),
                              static_cast<std::uint16_t>(count), kEepromTimeoutPerByteMs * count));
}

int CLumtrak::ReadEEPROM(unsigned address, int count)
{
    return Confirmed(VendorIn(tolvan::REQ_READ_EEPROM, static_cast<std::uint16_t>(address),
                              static_cast<std::uint16_t>(count), kEepromTimeoutPerByteMs * count));
}

int CLumtrak::WriteConfig()
{
    return Confirmed(VendorIn(tolvan::REQ_WRITE_CONFIG, 0, 0, kWriteConfigTimeoutMs));
}

int CLumtrak::EraseConfig()
{
    return Confirmed(VendorIn(tolvan::REQ_ERASE_CONFIG, 0, 0, kEraseConfigTimeoutMs));
}

int CLumtrak::Confirmed(const usblink::Request& request)
{
    if (!m_connected)
        return 0;
    return usblink::SendConfirmed(m_handle, request, UsbErrorBox()) ? 1 : 0;
}
