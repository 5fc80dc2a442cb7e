// Model of the programmer's firmware: the answers to the vendor requests,
// its 64-byte transfer buffer and the chip in its socket. It sits behind the
// libusb front end, which has already dealt with handles, unplugging and
// injected faults.
#pragma once

#include "TolvanSim.h"

#include <array>
#include <cstdint>
#include <memory>

namespace tolvansim {

class ProgrammerFirmware
{
public:
    ProgrammerFirmware();

    // Answers one vendor request on endpoint 0. `data` is the transfer's data
    // stage of `size` bytes (sent by the host for requests to the device, to
    // be filled for requests from it). Returns what libusb would: the bytes
    // transferred, 0 without a data stage, negative when the device stalls.
    int Answer(std::uint8_t requestType, std::uint8_t request, std::uint16_t value,
               std::uint16_t index, std::uint8_t* data, int size);

    std::array<std::uint8_t, 64> buffer{};
    int writeBlockSize = 0;
    int bufferFill = 0;  // bytes the last buffer write brought
    std::array<std::uint8_t, 8> identification{};
    // The chip in the socket, of either family; null when it is empty.
    std::unique_ptr<Target> target;
    // Chip memory changed since it was last saved to the state file.
    bool memoryChanged = false;
    // PIC16 block requests carry no address: the firmware keeps running
    // positions, back at 0 whenever programming mode is entered.
    std::uint32_t flashPosition = 0;   // bytes, two a program word
    std::uint32_t eepromPosition = 0;  // bytes

    Pic18Target* Pic18() const { return dynamic_cast<Pic18Target*>(target.get()); }
    Pic16Target* Pic16() const { return dynamic_cast<Pic16Target*>(target.get()); }

private:
    int AnswerPic18(std::uint8_t request, std::uint16_t value, std::uint16_t index,
                    std::uint8_t* data, int size);
    int AnswerPic16(std::uint8_t request, std::uint16_t value, std::uint16_t index,
                    std::uint8_t* data, int size);
    bool Pic18Powered() const { return Pic18() && Pic18()->Powered(); }
    bool Pic16Listening() const { return Pic16() && Pic16()->Listening(); }
};

}  // namespace tolvansim
