// What both programs' task benchmarks share: every control transfer and
// every sleep of the programs timed, the waits a task asks for summed on
// virtual time, the toolkit started with a shown parent window, one dialog's
// task run from its work timer, and the report line.
// The binary is linked with -Wl,--wrap=usb_control_msg.
#pragma once

#include "ProgressShell.h"

#include <wx/string.h>

#include <cstddef>
#include <functional>

class wxFrame;

namespace taskbench {

struct Timing
{
    double wallMs = 0;
    double transferMs = 0;  // inside control transfers
    double sleepMs = 0;     // inside the programs' sleeps, as slept
    std::size_t transfers = 0;
};

// Runs the dialog's task from its work timer, timing it from the first
// transfer counted by the simulator's log.
template <class Dialog>
Timing RunTask(Dialog& dlg);

// Starts the toolkit with real, timed sleeps, shows a parent window and
// hands it to run with the per-transfer latency from the command line.
int Main(int argc, char** argv, const std::function<void(wxFrame* parent, int latencyMs)>& run);

// The waits a task asks for, summed: runs it (runOnce) with sleeps and the
// monotonic clock on virtual time. A wait is slept in slices, with the event
// loop served between them and that time counted toward the wait, so the
// slices of a real run are no measure of it.
double WaitsAskedMs(const std::function<void()>& runOnce);

// One line: the run's times against the floor, transfers x latency plus the
// waits the task asks for, and the dialog's last two rows. The engine's time
// is what the task took beyond its transfers and those waits.
void Report(const char* chip, const char* scenario, int latencyMs, const Timing& timing, double waitsAskedMs,
            const ProgressShell& dlg);

// Implementation details of RunTask.
void StartTiming();
Timing StopTiming();

template <class Dialog>
Timing RunTask(Dialog& dlg)
{
    dlg.Show();
    StartTiming();
    wxTimerEvent tick(*dlg.WxTimer1);
    dlg.WxTimer1Timer(tick);
    Timing timing = StopTiming();
    dlg.Hide();
    return timing;
}

}  // namespace taskbench
