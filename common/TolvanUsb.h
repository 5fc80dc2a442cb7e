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

// PIC16 (mid-range) ICSP commands, 6 bits, carried in wValue of requests 28
// to 30.
enum Pic16Command : std::uint8_t {
    CMD_LOAD_CONFIG = 0,   // address moves to 0x2000; takes a data word
    CMD_ERASE_SETUP1 = 1,  // first command of the code-protect disable sequence
    CMD_LOAD_DATA_PM = 2,
    CMD_LOAD_DATA_DM = 3,
    CMD_READ_DATA_PM = 4,
    CMD_READ_DATA_DM = 5,
    CMD_INC_ADDRESS = 6,
    CMD_ERASE_SETUP2 = 7,  // second command of the code-protect disable sequence
    CMD_BEGIN_PROG = 8,    // begin erase/programming cycle
    CMD_BULK_ERASE_PM = 9,
    CMD_BULK_ERASE_DM = 11,
    CMD_CHIP_ERASE = 31,
};

// A 14-bit PIC16 word travels between a start bit (bit 0) and a stop bit
// (bit 15): the 16-bit serial field is the word shifted left by one.
constexpr std::uint16_t kPic16WordMask = 0x3FFF;
constexpr std::uint16_t kPic16FieldDataBits = 0x7FFE;
constexpr std::uint16_t Pic16Field(std::uint32_t word)
{
    return static_cast<std::uint16_t>(word << 1);
}

}  // namespace tolvan
