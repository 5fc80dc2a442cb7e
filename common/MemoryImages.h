// The memory images both programs keep: their sizes (large enough for the
// biggest chip either lists) and how each family's blank memory looks.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr unsigned kFlashImageBytes = 131072;
constexpr unsigned kEepromImageBytes = 4096;
constexpr unsigned kConfigBytes = 14;

// Erased EEPROM and configuration bytes read 0xFF in both families.
constexpr std::uint8_t kBlankByte = 0xFF;

// An erased program word: all its bits set, 16 in a PIC18F, 14 in a PIC16.
constexpr unsigned kPic18BlankWord = 0xFFFF;
constexpr unsigned kPic16BlankWord = 0x3FFF;

// Sets every program word of the flash image (low byte first) to the blank word.
void BlankFlashImage(std::uint8_t* flash, std::size_t bytes, unsigned blankWord);

// Sets every byte of an EEPROM or configuration image to the blank byte.
void BlankByteImage(std::uint8_t* image, std::size_t bytes);

// True when every word of the block (low byte first) is the blank word.
bool IsBlankFlashBlock(const std::uint8_t* block, std::size_t bytes, unsigned blankWord);
