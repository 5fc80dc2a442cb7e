// How much the PIC16 task engine's own work (log rows, gauge, labels, yields
// to the event loop) adds to the USB time and the prescribed waits of a task.
// Runs Write All and Read All of a full PIC16F877A image against the
// simulated programmer with a real per-transfer latency, the dialog shown and
// every wait of the engine and the link real, and reports the wall time
// against the floor: transfers x latency + the waits asked for.
//
// Run under Xvfb:  xvfb-run -a build-x/tests/lumtrak_task_benchmark [latency-ms]
#include "TaskBenchSupport.h"

#include "MemoryImages.h"
#include "TolvanSim.h"
#include "pic16/CPIC16Chip.h"
#include "pic16/CPIC16Prog.h"
#include "pic16/ProgressDlg.h"

#include <wx/frame.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWriteAll = TASK_ERASE_FLASH | TASK_ERASE_EEPROM | TASK_WRITE_FLASH |
                          TASK_WRITE_EEPROM | TASK_WRITE_CONFIG;
constexpr int kReadAll = TASK_READ_FLASH | TASK_READ_EEPROM | TASK_READ_CONFIG;
constexpr std::int32_t kConfigWord = 0x3F72;  // nothing code-protected

struct Scenario
{
    const char* name;
    int task;
};

// Runs the scenario once; with waitsAskedMs, times it and reports.
void RunScenario(const char* chipName, const Scenario& scenario, int latencyMs, wxFrame* parent,
                 const double* waitsAskedMs = nullptr)
{
    tolvansim::Simulator& sim = tolvansim::Simulator::Instance();
    sim.Reset();
    tolvansim::ChipSpec spec;
    if (!tolvansim::LookupChip(chipName, &spec)) {
        std::printf("unknown chip %s\n", chipName);
        return;
    }
    sim.AddProgrammer();
    tolvansim::Pic16Target& target = sim.InsertPic16(spec);

    // Full images of 14-bit words and EEPROM bytes.
    std::vector<std::uint8_t> flash(kFlashImageBytes, 0xFF), eeprom(kEepromImageBytes, 0xFF);
    for (unsigned word = 0; word < spec.flashBytes / 2; ++word) {
        const unsigned value = (word * 13 + (word >> 8)) & 0x3FFF;
        flash[2 * word] = static_cast<std::uint8_t>(value);
        flash[2 * word + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    for (unsigned a = 0; a < spec.eepromBytes; ++a)
        eeprom[a] = static_cast<std::uint8_t>(a ^ 0x5A);
    if (scenario.task == kReadAll) {
        std::copy(flash.begin(), flash.begin() + spec.flashBytes, target.Flash().begin());
        std::copy(eeprom.begin(), eeprom.begin() + spec.eepromBytes, target.Eeprom().begin());
        target.ConfigWord() = kConfigWord;
    }

    CPIC16Chip chip;
    chip.SetName(spec.name);
    chip.SetFlashSize(spec.flashBytes);
    chip.SetEEPROMSize(spec.eepromBytes);
    chip.SetBufferSize(8);
    chip.SetVpp(2);
    chip.m_bpoCmd = 0x08;
    chip.m_tProg = 4;
    chip.m_endpCmd = 0x17;

    CPIC16Prog prog;
    prog.Open();
    sim.SetLatencyMs(latencyMs);

    ProgressDlg dlg(parent, wxID_ANY, "Title", wxDefaultPosition, wxDefaultSize,
                    wxCAPTION | wxMINIMIZE_BOX);
    dlg.m_prog = &prog;
    dlg.m_chip = &chip;
    dlg.m_flash = flash.data();
    dlg.m_eeprom = eeprom.data();
    dlg.m_mode = 1;
    dlg.m_task = scenario.task;
    dlg.m_configWord = kConfigWord;
    const taskbench::Timing timing = taskbench::RunTask(dlg);
    if (!waitsAskedMs)
        return;
    taskbench::Report(chipName, scenario.name, latencyMs, timing, *waitsAskedMs, dlg);
    if (!dlg.m_success)
        std::printf("  the task failed\n");
}

}  // namespace

int main(int argc, char** argv)
{
    return taskbench::Main(argc, argv, [](wxFrame* parent, int latencyMs) {
        const Scenario scenarios[] = {{"Write All", kWriteAll}, {"Read All", kReadAll}};
        for (const Scenario& scenario : scenarios) {
            const double waitsAskedMs =
                taskbench::WaitsAskedMs([&] { RunScenario("PIC16F877A", scenario, 0, parent); });
            RunScenario("PIC16F877A", scenario, latencyMs, parent, &waitsAskedMs);
        }
    });
}
