// Interactive configuration of the simulator by environment variables:
//   TOLVAN_SIM_PLUGGED     0 = no programmer attached (default 1)
//   TOLVAN_SIM_CHIP        chip in the socket, by name (default: empty socket);
//                          looked up in ./Data/chips.xml, then in the built-in table
//   TOLVAN_SIM_STATE       file in which the chip's memory persists between runs
//   TOLVAN_SIM_LATENCY_MS  real delay added to every transfer
#include "SimulatorImpl.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tolvansim {
namespace {

constexpr char kChipsXml[] = "./Data/chips.xml";

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

void Simulator::Impl::EnsureConfigured()
{
    if (!configured)
        Simulator::Instance().ConfigureFromEnvironment();
}

void Simulator::ConfigureFromEnvironment()
{
    Reset();
    const std::string plugged = Variable("TOLVAN_SIM_PLUGGED");
    if (plugged == "0")
        return;
    AddProgrammer();

    const std::string chipName = Variable("TOLVAN_SIM_CHIP");
    if (!chipName.empty()) {
        ChipSpec spec;
        if (!LookupChipInChipsXml(kChipsXml, chipName, &spec) && !LookupChip(chipName, &spec))
            std::fprintf(stderr, "tolvansim: unknown chip %s; the socket stays empty\n", chipName.c_str());
        else
            InsertChip(spec);
    }

    const std::string state = Variable("TOLVAN_SIM_STATE");
    if (!state.empty())
        UseStateFile(state);

    const std::string latency = Variable("TOLVAN_SIM_LATENCY_MS");
    if (!latency.empty())
        SetLatencyMs(std::atoi(latency.c_str()));
}

}  // namespace tolvansim
