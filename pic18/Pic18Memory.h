// The PIC18F program's memory images: their sizes (large enough for the
// biggest chip listed), the erased byte value and where the configuration
// bytes sit in the chip's address space. Shared by the main window, the
// task engine and the HEX loader and saver.
#pragma once

#include <cstdint>

constexpr unsigned kFlashImageBytes = 131072;
constexpr unsigned kEepromImageBytes = 4096;
constexpr unsigned kConfigBytes = 14;
constexpr std::uint8_t kBlankByte = 0xFF;
constexpr std::uint32_t kConfigAddress = 0x300000;
