// The simulated programmer's transfer log reduced to what goes on the wire,
// so that link tests compare whole request sequences with a table.
#pragma once

#include "TolvanSim.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace wirelog {

struct Wire
{
    std::uint8_t type;
    std::uint8_t request;
    std::uint16_t value;
    std::uint16_t index;
    int size;
    int timeout;
};

inline std::vector<Wire> WireOf(const std::vector<tolvansim::TransferRecord>& log)
{
    std::vector<Wire> wire;
    for (const tolvansim::TransferRecord& r : log)
        wire.push_back({r.requestType, r.request, r.value, r.index, r.size, r.timeout});
    return wire;
}

inline bool operator==(const Wire& a, const Wire& b)
{
    return a.type == b.type && a.request == b.request && a.value == b.value && a.index == b.index &&
           a.size == b.size && a.timeout == b.timeout;
}

inline std::ostream& operator<<(std::ostream& out, const Wire& w)
{
    return out << "{" << int(w.type) << ", " << int(w.request) << ", 0x" << std::hex << w.value << ", 0x"
               << w.index << std::dec << ", " << w.size << ", " << w.timeout << "}";
}

}  // namespace wirelog
