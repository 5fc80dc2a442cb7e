// What every simulated chip offers the programmer model and the state file,
// whatever its family.
#pragma once

#include "ChipSpec.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tolvansim {

// One named memory of a chip as the state file keeps it.
struct MemoryRegion
{
    std::string name;
    std::vector<std::uint8_t> bytes;
};

class Target
{
public:
    virtual ~Target() = default;

    virtual const ChipSpec& Spec() const = 0;
    virtual bool Powered() const = 0;
    // The chip's memories in a fixed order, copied out.
    virtual std::vector<MemoryRegion> Regions() const = 0;
    // Takes back regions of the names and sizes that Regions() gives.
    virtual void Restore(const std::vector<MemoryRegion>& regions) = 0;
};

}  // namespace tolvansim
