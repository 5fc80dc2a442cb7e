// Timing of the programs' control transfers and sleeps for the task
// benchmarks; see TaskBenchSupport.h.
#include "TaskBenchSupport.h"

#include "Services.h"
#include "TolvanSim.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/listctrl.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

// Real milliseconds spent inside control transfers and inside the programs' sleeps. StartTiming
// zeroes both; StopTiming copies them into the Timing.
double g_transferMs = 0;
double g_sleepMs = 0;
Clock::time_point g_start;

// While set, sleeps only add to the virtual time, which the clock reads.
bool g_virtualTime = false;
// The milliseconds that sleeps asked for while g_virtualTime is set. The clock handler returns
// this sum as the monotonic time, so a task's waiting loops move on without really sleeping.
double g_virtualMs = 0;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

struct usb_dev_handle;
// With -Wl,--wrap=usb_control_msg, the linker sends the programs' calls to __wrap_usb_control_msg,
// and __real_usb_control_msg names the unwrapped function.
extern "C" int __real_usb_control_msg(usb_dev_handle* handle, int requestType, int request,
                                      int value, int index, char* bytes, int size, int timeout);

// Every transfer of the link passes through here.
extern "C" int __wrap_usb_control_msg(usb_dev_handle* handle, int requestType, int request,
                                      int value, int index, char* bytes, int size, int timeout)
{
    // The measured span includes any latency the simulator adds to each transfer, so transferMs
    // covers that delay too.
    const Clock::time_point start = Clock::now();
    const int result =
        __real_usb_control_msg(handle, requestType, request, value, index, bytes, size, timeout);
    g_transferMs += MillisecondsSince(start);
    return result;
}

namespace taskbench {

void StartTiming()
{
    // Pending events are served first, so earlier work is not counted in this run's wall time. The
    // log is cleared so that Log().size() in StopTiming counts only this run's transfers.
    wxTheApp->Yield(true);
    tolvansim::Simulator::Instance().ClearLog();
    g_transferMs = 0;
    g_sleepMs = 0;
    g_start = Clock::now();
}

Timing StopTiming()
{
    Timing timing;
    timing.wallMs = MillisecondsSince(g_start);
    timing.transferMs = g_transferMs;
    timing.sleepMs = g_sleepMs;
    timing.transfers = tolvansim::Simulator::Instance().Log().size();
    return timing;
}

double WaitsAskedMs(const std::function<void()>& runOnce)
{
    // Every sleep in runOnce only adds to g_virtualMs, and the clock starts again from zero. The
    // result is the total wait the task asked for, however it sliced it.
    g_virtualTime = true;
    g_virtualMs = 0;
    runOnce();
    g_virtualTime = false;
    return g_virtualMs;
}

void Report(const char* chip, const char* scenario, int latencyMs, const Timing& timing, double waitsAskedMs,
            const ProgressShell& dlg)
{
    // For example, 200 transfers at 1 ms latency plus 50 ms of asked waits give a 250 ms floor.
    // The engine time is the wall time minus the real transfer time and minus the asked waits, not
    // the slept time.
    const double floorMs = timing.transfers * latencyMs + waitsAskedMs;
    const double engineMs = timing.wallMs - timing.transferMs - waitsAskedMs;
    // Column 2 of the dialog's last two rows is printed, so the line shows how the task ended.
    const long rows = dlg.WxListCtrl1->GetItemCount();
    const wxString last = dlg.WxListCtrl1->GetItemText(rows - 1, 2);
    const wxString beforeLast = dlg.WxListCtrl1->GetItemText(rows - 2, 2);

    std::printf("%-10s %-9s transfers %5zu  wall %8.1f ms  floor %8.1f ms (%+5.1f %%)  "
                "in transfers %8.1f ms, waits asked %7.1f ms (slept %7.1f), engine %6.1f ms "
                "(%4.2f %% of floor)  [%s / %s]\n",
                chip, scenario, timing.transfers, timing.wallMs, floorMs,
                100.0 * (timing.wallMs - floorMs) / floorMs, timing.transferMs, waitsAskedMs, timing.sleepMs,
                engineMs, 100.0 * engineMs / floorMs, static_cast<const char*>(beforeLast.utf8_str()),
                static_cast<const char*>(last.utf8_str()));
}

int Main(int argc, char** argv, const std::function<void(wxFrame* parent, int latencyMs)>& run)
{
    // The latency defaults to 1 ms without an argument; a non-numeric argument gives 0 through
    // atoi.
    const int latencyMs = argc > 1 ? std::atoi(argv[1]) : 1;
    wxApp::SetInstance(new wxApp);
    // Only argv[0] reaches the toolkit, so it never sees the latency argument.
    int wxArgc = 1;  // the toolkit gets no arguments of ours
    if (!wxEntryStart(wxArgc, argv)) {
        std::fprintf(stderr, "cannot start the toolkit (is DISPLAY set?)\n");
        return 2;
    }
    wxTheApp->CallOnInit();
    // Real sleeps, timed; or virtual ones, while the waits are summed.
    services::SetSleepHandler([](unsigned long ms) {
        if (g_virtualTime) {
            g_virtualMs += ms;
            return;
        }
        const Clock::time_point start = Clock::now();
        wxMilliSleep(ms);
        g_sleepMs += MillisecondsSince(start);
    });
    services::SetClockHandler([] {
        if (!g_virtualTime)
            return Clock::now();
        // While on virtual time, the clock stands at the summed waits, counted from zero at the
        // start of WaitsAskedMs.
        return services::MonotonicTime(
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(g_virtualMs)));
    });
    {
        wxFrame* parent = new wxFrame(nullptr, wxID_ANY, "task benchmark");
        parent->Show();
        std::printf("per-transfer latency %d ms\n", latencyMs);
        run(parent, latencyMs);
        parent->Destroy();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}

}  // namespace taskbench
