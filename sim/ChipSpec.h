// Facts of a chip type the simulated programmer can hold in its socket.
#pragma once

#include <cstdint>
#include <string>

namespace tolvansim {

enum class Family { PIC18F, PIC16 };

// Facts of one chip type, as ../shared/chipdata/pic-devices.tsv gives them,
// and for a PIC16 how it wants to be programmed.
struct ChipSpec
{
    std::string name;
    Family family = Family::PIC18F;
    // PIC18F: DEVID2:DEVID1 with the revision bits (low 5);
    // PIC16: the device id word at 0x2006, revision bits (low 5) included.
    std::uint16_t deviceId = 0;
    std::uint32_t flashBytes = 0;  // PIC16: two bytes a program word
    std::uint32_t eepromBytes = 0;
    std::uint32_t writeBlock = 0;  // PIC18F flash write-block size in bytes (0 = not known)

    // PIC16 only.
    bool vppFirst = false;         // answers only when Vpp rose before Vdd
    bool hasChipErase = false;     // knows the Chip Erase command
    bool eraseNeedsBegin = false;  // a bulk erase completes only with a begin-programming command after it
    std::uint8_t endCommand = 0;   // nonzero: a programming cycle completes only when this command ends it
};

}  // namespace tolvansim
