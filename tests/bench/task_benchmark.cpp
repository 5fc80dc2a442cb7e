// How much the task engine's own work (log rows, gauge, labels, yields to the
// event loop) adds to the USB time of a task. Runs Write All and Read All of
// full images against the simulated programmer with a real per-transfer
// latency, the dialog shown, the programs' own 500 ms waits real, and reports
// the wall time against the floor: transfers x latency + the fixed waits.
//
// Run under Xvfb:  xvfb-run -a build-x/tests/task_benchmark [latency-ms]
#include "pic18/Lumtrak.h"
#include "pic18/ProgressDlg.h"
#include "Services.h"
#include "TolvanSim.h"
#include "pic18/cpic18fchip.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/listctrl.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Time spent inside control transfers and inside the programs' own sleeps:
// what is left of the wall time is the engine's own work.
double g_transferMs = 0;
double g_sleepMs = 0;

}  // namespace

struct usb_dev_handle;
extern "C" int __real_usb_control_msg(usb_dev_handle* handle, int requestType, int request,
                                      int value, int index, char* bytes, int size, int timeout);

// The benchmark is linked with --wrap=usb_control_msg: every transfer of the
// link passes through here.
extern "C" int __wrap_usb_control_msg(usb_dev_handle* handle, int requestType, int request,
                                      int value, int index, char* bytes, int size, int timeout)
{
    const Clock::time_point start = Clock::now();
    const int result =
        __real_usb_control_msg(handle, requestType, request, value, index, bytes, size, timeout);
    g_transferMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return result;
}

namespace {

constexpr int kWriteAll = TASK_ERASE | TASK_WRITE_FLASH | TASK_WRITE_EEPROM | TASK_WRITE_CONFIG;
constexpr int kReadAll = TASK_READ_FLASH | TASK_READ_EEPROM | TASK_READ_CONFIG;
constexpr double kSettleMs = 500.0;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Scenario
{
    const char* chip;
    const char* name;
    int task;
};

void RunScenario(const Scenario& scenario, int latencyMs, wxFrame* parent)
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
    dlg.Show();
    wxTheApp->Yield(true);

    sim.ClearLog();
    g_transferMs = 0;
    g_sleepMs = 0;
    const Clock::time_point start = Clock::now();
    wxTimerEvent tick(*dlg.WxTimer1);
    dlg.WxTimer1Timer(tick);
    const double wallMs = MillisecondsSince(start);

    const std::size_t transfers = sim.Log().size();
    const double waitsMs = (scenario.task & TASK_ERASE) ? 2 * kSettleMs : kSettleMs;
    const double floorMs = transfers * latencyMs + waitsMs;
    const double engineMs = wallMs - g_transferMs - g_sleepMs;
    const long rows = dlg.WxListCtrl1->GetItemCount();
    const wxString last = dlg.WxListCtrl1->GetItemText(rows - 1, 2);
    const wxString beforeLast = dlg.WxListCtrl1->GetItemText(rows - 2, 2);

    std::printf("%-10s %-9s transfers %5zu  wall %8.1f ms  floor %8.1f ms (%+5.1f %%)  "
                "in transfers %8.1f ms, in sleeps %7.1f ms, engine %6.1f ms (%4.2f %% of floor)"
                "  [%s / %s]\n",
                scenario.chip, scenario.name, transfers, wallMs, floorMs,
                100.0 * (wallMs - floorMs) / floorMs, g_transferMs, g_sleepMs, engineMs,
                100.0 * engineMs / floorMs, static_cast<const char*>(beforeLast.utf8_str()),
                static_cast<const char*>(last.utf8_str()));
    dlg.Hide();
}

}  // namespace

int main(int argc, char** argv)
{
    const int latencyMs = argc > 1 ? std::atoi(argv[1]) : 1;
    wxApp::SetInstance(new wxApp);
    int wxArgc = 1;  // the toolkit gets no arguments of ours
    if (!wxEntryStart(wxArgc, argv)) {
        std::fprintf(stderr, "cannot start the toolkit (is DISPLAY set?)\n");
        return 2;
    }
    wxTheApp->CallOnInit();
    // Real sleeps, timed.
    services::SetSleepHandler([](unsigned long ms) {
        const Clock::time_point start = Clock::now();
        wxMilliSleep(ms);
        g_sleepMs += MillisecondsSince(start);
    });
    {
        wxFrame* parent = new wxFrame(nullptr, wxID_ANY, "task benchmark");
        parent->Show();
        const Scenario scenarios[] = {
            {"PIC18F4550", "Write All", kWriteAll},
            {"PIC18F4550", "Read All", kReadAll},
            {"PIC18F8722", "Write All", kWriteAll},
            {"PIC18F8722", "Read All", kReadAll},
        };
        std::printf("per-transfer latency %d ms\n", latencyMs);
        for (const Scenario& scenario : scenarios)
            RunScenario(scenario, latencyMs, parent);
        parent->Destroy();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
