/*
 * Fills and checks memory images. Flash images are handled as little-endian 16-bit words and other
 * images byte by byte.
 */
#include "MemoryImages.h"

#include <algorithm>

void BlankFlashImage(std::uint8_t* flash, std::size_t bytes, unsigned blankWord)
{
    // A blank word of 0x3FFF is written as FF then 3F. With an odd byte count the last byte is
    // left untouched.
    for (std::size_t i = 0; i + 1 < bytes; i += 2) {
        flash[i] = static_cast<std::uint8_t>(blankWord & 0xFF);
        flash[i + 1] = static_cast<std::uint8_t>(blankWord >> 8);
    }
}

void BlankByteImage(std::uint8_t* image, std::size_t bytes)
{
    std::fill(image, image + bytes, kBlankByte);
}

bool IsBlankFlashBlock(const std::uint8_t* block, std::size_t bytes, unsigned blankWord)
{
    // With an odd byte count the last byte is never compared.
    for (std::size_t i = 0; i + 1 < bytes; i += 2)
        if ((block[i] | (block[i + 1] << 8)) != static_cast<int>(blankWord))
            return false;
    return true;
}
