// How much the PIC18F task engine's own work (log rows, gauge, labels, yields
// to the event loop) adds to the USB time of a task. Runs Write All and Read
// All of full images against the simulated programmer with a real
// per-transfer latency, the dialog shown, the program's own 500 ms waits
// real, and reports the wall time against the floor: transfers x latency +
// the fixed waits.
//
// Run under Xvfb:  xvfb-run -a build-x/tests/task_benchmark [latency-ms]
#include "TaskBenchSupport.h"

#include "TolvanSim.h"
#include "pic18/Lumtrak.h"
#include "pic18/ProgressDlg.h"
#include "pic18/cpic18fchip.h"

#include <wx/frame.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int kWriteAll = TASK_ERASE | TASK_WRITE_FLASH | TASK_WRITE_EEPROM | TASK_WRITE_CONFIG;
constexpr int kReadAll = TASK_READ_FLASH | TASK_READ_EEPROM | TASK_READ_CONFIG;

struct Scenario
{
    const char* chip;
    const char* name;
    int task;
};

// Runs the scenario once; with waitsAskedMs, times it and reports.
void RunScenario(const Scenario& scenario, int latencyMs, wxFrame* parent, const double* waitsAskedMs = nullptr)
{
    tolvansim::Simulator& sim = tolvansim::Simulator::Instance();
    sim.Reset();
    tolvansim::ChipSpec spec;
    if (!tolvansim::LookupChip(scenario.chip, &spec)) {
        std::printf("unknown chip %s\n", scenario.chip);
        return;
    }
    sim.AddProgrammer();
    tolvansim::Pic18Target& target = sim.InsertPic18(spec);

    // Full images: no blank block is skipped.
    std::vector<std::uint8_t> flash(131072, 0xFF), eeprom(4096, 0xFF);
    for (unsigned a = 0; a < spec.flashBytes; ++a)
        flash[a] = static_cast<std::uint8_t>(a * 13 + (a >> 8));
    for (unsigned a = 0; a < spec.eepromBytes; ++a)
        eeprom[a] = static_cast<std::uint8_t>(a ^ 0x5A);
    std::uint8_t config[14], configWrite[14];
    for (int i = 0; i < 14; ++i) {
        config[i] = 0xFF;
        configWrite[i] = 1;
    }
    if (scenario.task == kReadAll) {
        std::copy(flash.begin(), flash.begin() + spec.flashBytes, target.Flash().begin());
        std::copy(eeprom.begin(), eeprom.begin() + spec.eepromBytes, target.Eeprom().begin());
    }

    CPIC18FChip chip;
    chip.SetName(spec.name);
    chip.SetFlashSize(spec.flashBytes);
    chip.SetEEPROMSize(spec.eepromBytes);
    chip.SetDevID(spec.deviceId >> 5);
    chip.SetBufferSize(spec.writeBlock);
    chip.SetVpp(1);

    CLumtrak prog;
    prog.Open();
    sim.SetLatencyMs(latencyMs);

    ProgressDlg dlg(parent, -1, "Title", wxDefaultPosition, wxDefaultSize,
                    wxCAPTION | wxMINIMIZE_BOX);
    dlg.m_prog = &prog;
    dlg.m_chip = &chip;
    dlg.m_flash = flash.data();
    dlg.m_eeprom = eeprom.data();
    dlg.m_config = config;
    dlg.m_configWrite = configWrite;
    dlg.m_mode = 1;
    dlg.m_task = scenario.task;
    const taskbench::Timing timing = taskbench::RunTask(dlg);
    if (waitsAskedMs)
        taskbench::Report(scenario.chip, scenario.name, latencyMs, timing, *waitsAskedMs, dlg);
}

}  // namespace

int main(int argc, char** argv)
{
    return taskbench::Main(argc, argv, [](wxFrame* parent, int latencyMs) {
        const Scenario scenarios[] = {
            {"PIC18F4550", "Write All", kWriteAll},
            {"PIC18F4550", "Read All", kReadAll},
            {"PIC18F8722", "Write All", kWriteAll},
            {"PIC18F8722", "Read All", kReadAll},
        };
        for (const Scenario& scenario : scenarios) {
            const double waitsAskedMs = taskbench::WaitsAskedMs([&] { RunScenario(scenario, 0, parent); });
            RunScenario(scenario, latencyMs, parent, &waitsAskedMs);
        }
    });
}
