// Where the PIC18F's configuration bytes sit in its address space; the
// image sizes and blank values are those of common/MemoryImages.h.
#pragma once

#include "MemoryImages.h"

#include <cstdint>

constexpr std::uint32_t kConfigAddress = 0x300000;
