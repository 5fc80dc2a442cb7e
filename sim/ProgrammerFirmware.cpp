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
    const int sent = std::min(length, size);
    if (sent > 0)
        std::memcpy(data, reply, static_cast<std::size_t>(sent));
    return std::max(sent, 0);
}

int ReplyByte(std::uint8_t byte, std::uint8_t* data, int size)
{
    return Reply(&byte, 1, data, size);
}

bool ValidWriteBlock(int size)
{
    return size == 8 || size == 16 || size == 32 || size == 64;
}

std::uint32_t Address(std::uint16_t low, std::uint16_t high)
{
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
    if (wantsOut == isIn)
        return kErrorStall;

    switch (request) {
    case tolvan::REQ_IDENTIFY:
        return Reply(identification.data(), static_cast<int>(identification.size()), data, size);
    case tolvan::REQ_SET_BUFFER_SIZE:
        writeBlockSize = value;
        return ReplyByte(ValidWriteBlock(value) ? kConfirmed : kRefused, data, size);
    case tolvan::REQ_WRITE_BUFFER:
        if (size > static_cast<int>(buffer.size()))
            return kErrorStall;
        // The buffer fills from its start.
        std::memcpy(buffer.data(), data, static_cast<std::size_t>(size));
        return size;
    case tolvan::REQ_READ_BUFFER:
        return Reply(buffer.data(), static_cast<int>(buffer.size()), data, size);
    case tolvan::REQ_RESET_BUFFER:
        return ReplyByte(kConfirmed, data, size);
    default:
        // Requests 22 to 34 will drive a PIC16 target; until it exists the
        // firmware stalls them like any request it does not know.
        return AnswerPic18(request, value, index, data, size);
    }
}

int ProgrammerFirmware::AnswerPic18(std::uint8_t request, std::uint16_t value, std::uint16_t index,
                                    std::uint8_t* data, int size)
{
    switch (request) {
    case tolvan::REQ_START:
        if (pic18)
            pic18->PowerOn(value);
        return 0;
    case tolvan::REQ_END:
        if (pic18)
            pic18->PowerOff();
        return 0;
    case tolvan::REQ_READ: {
        // An absent or unpowered chip shifts out nothing: the line reads 0.
        std::uint8_t byte = 0;
        if (pic18 && (index & 0xF) == tolvan::kIcspTableReadPostInc)
            byte = pic18->TableReadPostIncrement();
        return ReplyByte(byte, data, size);
    }
    case tolvan::REQ_WRITE:
        if (pic18 && (index & 0xF) == tolvan::kIcspCoreInstruction)
            pic18->CoreInstruction(value);
        return ReplyByte(kConfirmed, data, size);
    case tolvan::REQ_WRITE_FLASH:
        if (!ValidWriteBlock(writeBlockSize))
            return ReplyByte(kRefused, data, size);
        if (Pic18Powered()) {
            pic18->ProgramFlash(Address(value, index), buffer.data(),
                                static_cast<std::size_t>(writeBlockSize));
            memoryChanged = true;
        }
        return ReplyByte(kConfirmed, data, size);
    case tolvan::REQ_CHIP_ERASE:
        if (Pic18Powered()) {
            pic18->BulkErase();
            memoryChanged = true;
        }
        return ReplyByte(kConfirmed, data, size);
    case tolvan::REQ_READ_FLASH: {
        const std::uint32_t address = Address(value, index);
        for (int i = 0; i < tolvan::kBufferBytes; ++i)
            buffer[i] = pic18 ? pic18->ReadFlashByte(address + i) : 0;
        return ReplyByte(kConfirmed, data, size);
    }
    case tolvan::REQ_WRITE_EEPROM:
        if (index > buffer.size())
            return ReplyByte(kRefused, data, size);
        if (Pic18Powered()) {
            pic18->WriteEepromBytes(value, buffer.data(), index);
            memoryChanged = true;
        }
        return ReplyByte(kConfirmed, data, size);
    case tolvan::REQ_READ_EEPROM:
        if (index > buffer.size())
            return ReplyByte(kRefused, data, size);
        for (unsigned i = 0; i < index; ++i)
            buffer[i] = pic18 ? pic18->ReadEepromByte(value + i) : 0;
        return ReplyByte(kConfirmed, data, size);
    case tolvan::REQ_WRITE_CONFIG:
        if (Pic18Powered()) {
            pic18->ProgramConfig(buffer.data(), Pic18Target::kConfigBytes);
            memoryChanged = true;
        }
        return ReplyByte(kConfirmed, data, size);
    case tolvan::REQ_ERASE_CONFIG:
        if (Pic18Powered()) {
            pic18->EraseConfig();
            memoryChanged = true;
        }
        return ReplyByte(kConfirmed, data, size);
    default:
        return kErrorStall;
    }
}

}  // namespace tolvansim
