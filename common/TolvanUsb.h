// USB facts of the Corvane Tolvan PIC programmer, shared by both programs'
// links and by the simulated programmer in sim/.
#pragma once

#include <cstdint>

namespace tolvan {

constexpr std::uint16_t kVendorId = 0x1781;
constexpr std::uint16_t kProductId = 0x0C9F;

// Discovery reads this string descriptor index, not the descriptor's iProduct.
constexpr int kProductStringIndex = 2;
constexpr char kProductString[] = "Corvane Tolvan-PIC";  // 18 characters

// Answer to the identification request: 7 upper-case letters and a zero byte.
constexpr char kIdentificationWord[8] = {'C', 'T', 'V', 'L', 'N', 'P', 'G', '\0'};

// bmRequestType values of the vendor requests.
constexpr std::uint8_t kVendorIn = 0xC0;   // device to host
constexpr std::uint8_t kVendorOut = 0x40;  // host to device

constexpr int kBufferBytes = 64;  // the programmer's transfer buffer

// Vendor request numbers: 9 to 13 are common to both programs.
enum Request : std::uint8_t {
    REQ_START = 5,
    REQ_END = 6,
    REQ_READ = 7,
    REQ_WRITE = 8,
    REQ_IDENTIFY = 9,
    REQ_SET_BUFFER_SIZE = 10,
    REQ_WRITE_BUFFER = 11,
    REQ_READ_BUFFER = 12,
    REQ_RESET_BUFFER = 13,
    REQ_WRITE_FLASH = 14,
    REQ_CHIP_ERASE = 15,
    REQ_READ_FLASH = 16,
    REQ_WRITE_EEPROM = 17,
    REQ_READ_EEPROM = 18,
    REQ_WRITE_CONFIG = 19,
    REQ_ERASE_CONFIG = 21,
    // PIC16 set
    REQ_P16_ENTER = 22,
    REQ_P16_END = 23,
    REQ_P16_WRITE_FLASH = 25,
    REQ_P16_READ_FLASH = 26,
    REQ_P16_SERIAL_WRITE = 28,
    REQ_P16_SERIAL_READ = 29,
    REQ_P16_SERIAL_CMD = 30,
    REQ_P16_WRITE_EEPROM = 31,
    REQ_P16_READ_EEPROM = 32,
    REQ_P16_VPP_HIGH = 33,
    REQ_P16_VDD_HIGH = 34,
};

// PIC18 ICSP 4-bit commands used through REQ_READ / REQ_WRITE.
constexpr std::uint8_t kIcspCoreInstruction = 0x0;
constexpr std::uint8_t kIcspTableReadPostInc = 0x9;

}  // namespace tolvan
