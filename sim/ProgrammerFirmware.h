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
    std::array<std::uint8_t, 8> identification{};
    std::unique_ptr<Pic18Target> pic18;
    // Chip memory changed since it was last saved to the state file.
    bool memoryChanged = false;

private:
    int AnswerPic18(std::uint8_t request, std::uint16_t value, std::uint16_t index,
                    std::uint8_t* data, int size);
    bool Pic18Powered() const { return pic18 && pic18->Powered(); }
};

}  // namespace tolvansim
