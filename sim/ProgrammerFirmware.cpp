/*
 * Answers the programmer's vendor control requests and drives the chip in the socket. Answer
 * rejects non-vendor and wrong-direction requests, handles the generic buffer and identification
 * requests itself, and passes requests in the PIC16 range to AnswerPic16 and all others to
 * AnswerPic18. The 64-byte buffer links the steps: a host sets the block size, fills the buffer
 * with the write-buffer request, then issues a flash, EEPROM or configuration write that consumes
 * it. Reads work the other way round: a read request fills the buffer and the read-buffer request
 * fetches it. Every request that reaches a powered or listening chip's memory sets memoryChanged.
 */
#include "ProgrammerFirmware.h"

#include "TolvanUsb.h"

#include <algorithm>
#include <cstring>

namespace tolvansim {
namespace {

constexpr std::uint8_t kDirectionIn = 0x80;
constexpr std::uint8_t kTypeMask = 0x60;
constexpr std::uint8_t kTypeVendor = 0x40;
constexpr std::uint8_t kConfirmed = 1;
constexpr std::uint8_t kRefused = 0;

// Copies a reply into the data stage; a host asking for fewer bytes gets fewer.
int Reply(const std::uint8_t* reply, int length, std::uint8_t* data, int size)
{
    // With an 8-byte identification and a host asking for 4, only the first 4 are copied and 4 is
    // returned; a zero or negative size copies nothing and returns 0.
    const int sent = std::min(length, size);
    if (sent > 0)
        std::memcpy(data, reply, static_cast<std::size_t>(sent));
    return std::max(sent, 0);
}

int ReplyByte(std::uint8_t byte, std::uint8_t* data, int size)
{
    return Reply(&byte, 1, data, size);
}

// PIC18F flash write blocks.
bool ValidWriteBlock(int size)
{
    // These are the only block sizes a PIC18 flash write accepts, so a size that request 10
    // confirms, such as 4, is still refused by the PIC18 flash write.
    return size == 8 || size == 16 || size == 32 || size == 64;
}

// What request 10 accepts: a power of two from one PIC16 word to the buffer.
bool ValidBufferSize(int size)
{
    // A power of two has one bit set, so clearing its lowest bit leaves 0: 32 & 31 is 0 and
    // passes, but 48 & 47 is 32 and fails.
    return size >= 2 && size <= tolvan::kBufferBytes && (size & (size - 1)) == 0;
}

bool IsPic16Request(std::uint8_t request)
{
    // This relies on the PIC16 request codes forming one unbroken range from enter to Vdd-high.
    return request >= tolvan::REQ_P16_ENTER && request <= tolvan::REQ_P16_VDD_HIGH;
}

// wValue: begin-programming command, then the programming time (which the
// model does not wait for); wIndex: end-programming command, then its flag.
ProgrammingCycle CycleOf(std::uint16_t value, std::uint16_t index)
{
    ProgrammingCycle cycle;
    cycle.beginCommand = static_cast<std::uint8_t>(value & 0xFF);
    cycle.endCommand = static_cast<std::uint8_t>(index & 0xFF);
    // Only a nonzero high byte matters: index 0x0100 sends the end command 0x00, while index
    // 0x00AB leaves it out even though its command byte is set.
    cycle.sendEnd = (index >> 8) != 0;
    return cycle;
}

std::uint32_t Address(std::uint16_t low, std::uint16_t high)
{
    // value gives the low 16 bits and index the high ones: value 0x1000 with index 0x0001 gives
    // 0x011000.
    return (static_cast<std::uint32_t>(high) << 16) | low;
}

}  // namespace

ProgrammerFirmware::ProgrammerFirmware()
{
    std::memcpy(identification.data(), tolvan::kIdentificationWord, identification.size());
}

int ProgrammerFirmware::Answer(std::uint8_t requestType, std::uint8_t request, std::uint16_t value,
                               std::uint16_t index, std::uint8_t* data, int size)
{
    if ((requestType & kTypeMask) != kTypeVendor)
        return kErrorStall;
    // Only the buffer fill carries data to the device; the firmware stalls a
    // request sent in the wrong direction.
    const bool wantsOut = request == tolvan::REQ_WRITE_BUFFER;
    const bool isIn = (requestType & kDirectionIn) != 0;
    // This stalls both an IN buffer write and an OUT of any other request.
    if (wantsOut == isIn)
        return kErrorStall;

    switch (request) {
    case tolvan::REQ_IDENTIFY:
        return Reply(identification.data(), static_cast<int>(identification.size()), data, size);
    case tolvan::REQ_SET_BUFFER_SIZE:
        // The size is stored even when refused, so later write requests check it again and refuse
        // in turn.
        writeBlockSize = value;
        return ReplyByte(ValidBufferSize(value) ? kConfirmed : kRefused, data, size);
    case tolvan::REQ_WRITE_BUFFER:
        // A host sending more than the 64-byte buffer is stalled and the buffer keeps its old
        // contents.
        if (size > static_cast<int>(buffer.size()))
            return kErrorStall;
        // The buffer fills from its start.
        std::memcpy(buffer.data(), data, static_cast<std::size_t>(size));
        // Bytes beyond size keep what they held before; only the PIC16 block writes use this
        // count.
        bufferFill = size;
        return size;
    case tolvan::REQ_READ_BUFFER:
        return Reply(buffer.data(), static_cast<int>(buffer.size()), data, size);
    case tolvan::REQ_RESET_BUFFER:
        // Only confirms: neither the buffer nor bufferFill is cleared.
        return ReplyByte(kConfirmed, data, size);
    default:
        if (IsPic16Request(request))
            return AnswerPic16(request, value, index, data, size);
        return AnswerPic18(request, value, index, data, size);
    }
}

int ProgrammerFirmware::AnswerPic18(std::uint8_t request, std::uint16_t value, std::uint16_t index,
                                    std::uint8_t* data, int size)
{
    switch (request) {
    case tolvan::REQ_START:
        // value is handed on as the Vpp selection; the chip's memory is untouched.
        if (Pic18())
            Pic18()->PowerOn(value);
        return 0;
    case tolvan::REQ_END:
        if (Pic18())
            Pic18()->PowerOff();
        return 0;
    case tolvan::REQ_READ: {
        // An absent or unpowered chip shifts out nothing: the line reads 0.
        std::uint8_t byte = 0;
        // Only the low four bits of index pick the ICSP command; any other command reads as 0.
        if (Pic18() && (index & 0xF) == tolvan::kIcspTableReadPostInc)
            byte = Pic18()->TableReadPostIncrement();
        return ReplyByte(byte, data, size);
    }
    case tolvan::REQ_WRITE:
        if (Pic18() && (index & 0xF) == tolvan::kIcspCoreInstruction)
            Pic18()->CoreInstruction(value);
        // Confirmed whatever happened, since the firmware cannot see whether the chip took the
        // instruction.
        return ReplyByte(kConfirmed, data, size);
    case tolvan::REQ_WRITE_FLASH:
        // Always writes writeBlockSize bytes from the start of the buffer, whatever the last
        // buffer write brought.
        if (!ValidWriteBlock(writeBlockSize))
            return ReplyByte(kRefused, data, size);
        // An unpowered chip is still confirmed but left unchanged, and memoryChanged stays as it
        // was.
        if (Pic18Powered()) {
            Pic18()->ProgramFlash(Address(value, index), buffer.data(),
                                static_cast<std::size_t>(writeBlockSize));
            memoryChanged = true;
        }
        return ReplyByte(kConfirmed, data, size);
    case tolvan::REQ_CHIP_ERASE:
        if (Pic18Powered()) {
            Pic18()->BulkErase();
            memoryChanged = true;
        }
        return ReplyByte(kConfirmed, data, size);
    case tolvan::REQ_READ_FLASH: {
        const std::uint32_t address = Address(value, index);
        // Fills the whole buffer; protected, out-of-range or unpowered bytes come back as 0 from
        // ReadFlashByte.
        for (int i = 0; i < tolvan::kBufferBytes; ++i)
            buffer[i] = Pic18() ? Pic18()->ReadFlashByte(address + i) : 0;
        return ReplyByte(kConfirmed, data, size);
    }
    case tolvan::REQ_WRITE_EEPROM:
        // index is the byte count and value the EEPROM address; more bytes than the buffer holds
        // are refused before anything is written.
        if (index > buffer.size())
            return ReplyByte(kRefused, data, size);
        if (Pic18Powered()) {
            Pic18()->WriteEepromBytes(value, buffer.data(), index);
            memoryChanged = true;
        }
        return ReplyByte(kConfirmed, data, size);
    case tolvan::REQ_READ_EEPROM:
        if (index > buffer.size())
            return ReplyByte(kRefused, data, size);
        for (unsigned i = 0; i < index; ++i)
            buffer[i] = Pic18() ? Pic18()->ReadEepromByte(value + i) : 0;
        return ReplyByte(kConfirmed, data, size);
    case tolvan::REQ_WRITE_CONFIG:
        if (Pic18Powered()) {
            // All 14 configuration bytes go from the buffer start, ANDed into what the chip holds.
            Pic18()->ProgramConfig(buffer.data(), Pic18Target::kConfigBytes);
            memoryChanged = true;
        }
        return ReplyByte(kConfirmed, data, size);
    case tolvan::REQ_ERASE_CONFIG:
        if (Pic18Powered()) {
            Pic18()->EraseConfig();
            memoryChanged = true;
        }
        return ReplyByte(kConfirmed, data, size);
    default:
        return kErrorStall;
    }
}

// An empty socket, or a chip that does not answer, reads as 0 and takes
// nothing; the firmware itself still confirms, as it cannot tell.
int ProgrammerFirmware::AnswerPic16(std::uint8_t request, std::uint16_t value, std::uint16_t index,
                                    std::uint8_t* data, int size)
{
    Pic16Target* chip = Pic16();
    switch (request) {
    case tolvan::REQ_P16_ENTER:
        // Positions return to 0 even with an empty socket, so the host's count and the firmware's
        // agree after each entry.
        flashPosition = eepromPosition = 0;
        if (chip)
            chip->EnterProgramming();
        return 0;
    case tolvan::REQ_P16_END:
        if (chip)
            chip->PowerOff();
        return 0;
    case tolvan::REQ_P16_VPP_HIGH:
        if (chip)
            chip->RaiseVpp(value);
        return 0;
    case tolvan::REQ_P16_VDD_HIGH:
        if (chip)
            chip->RaiseVdd();
        return 0;
    case tolvan::REQ_P16_WRITE_FLASH:
        // The size is checked for validity only; the block written is bufferFill bytes long.
        if (!ValidBufferSize(writeBlockSize))
            return ReplyByte(kRefused, data, size);
        if (Pic16Listening()) {
            chip->ProgramBlock(flashPosition, buffer.data(), static_cast<std::size_t>(bufferFill),
                               CycleOf(value, index));
            memoryChanged = true;
        }
        // The position advances even when nothing listens, keeping it in step with the host's
        // blocks.
        flashPosition += static_cast<std::uint32_t>(bufferFill);
        return ReplyByte(kConfirmed, data, size);
    case tolvan::REQ_P16_WRITE_EEPROM:
        if (Pic16Listening()) {
            chip->ProgramEepromBlock(eepromPosition, buffer.data(), static_cast<std::size_t>(bufferFill),
                                     CycleOf(value, index));
            memoryChanged = true;
        }
        eepromPosition += static_cast<std::uint32_t>(bufferFill);
        return ReplyByte(kConfirmed, data, size);
    case tolvan::REQ_P16_READ_FLASH:
        for (int i = 0; i < tolvan::kBufferBytes; ++i)
            buffer[i] = chip ? chip->ReadFlashByte(flashPosition + i) : 0;
        // Reads always advance by a full buffer, unlike writes, which advance by bufferFill.
        flashPosition += tolvan::kBufferBytes;
        return ReplyByte(kConfirmed, data, size);
    case tolvan::REQ_P16_READ_EEPROM:
        for (int i = 0; i < tolvan::kBufferBytes; ++i)
            buffer[i] = chip ? chip->ReadEepromByte(eepromPosition + i) : 0;
        eepromPosition += tolvan::kBufferBytes;
        return ReplyByte(kConfirmed, data, size);
    case tolvan::REQ_P16_SERIAL_WRITE:
    case tolvan::REQ_P16_SERIAL_CMD:
        if (Pic16Listening()) {
            // Only the serial write carries index as its data; a bare command passes 0.
            chip->Command(static_cast<std::uint8_t>(value), request == tolvan::REQ_P16_SERIAL_WRITE ? index : 0);
            memoryChanged = true;
        }
        return ReplyByte(kConfirmed, data, size);
    case tolvan::REQ_P16_SERIAL_READ: {
        const std::uint16_t field = chip ? chip->Read(static_cast<std::uint8_t>(value)) : 0;
        // The reply is the confirmation followed by the field low byte first: 0x1234 is sent as 1,
        // 0x34, 0x12.
        const std::uint8_t reply[3] = {kConfirmed, static_cast<std::uint8_t>(field & 0xFF),
                                       static_cast<std::uint8_t>(field >> 8)};
        return Reply(reply, static_cast<int>(sizeof reply), data, size);
    }
    default:
        return kErrorStall;  // 24 and 27 are not part of the firmware
    }
}

}  // namespace tolvansim
