// What both programs' task benchmarks share: every control transfer and
// every sleep of the programs timed, the toolkit started with a shown parent
// window, one dialog's task run from its work timer, and the report line.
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
    double transferMs = 0;    // inside control transfers
    double sleepMs = 0;       // inside the programs' sleeps, as slept
    double sleepAskedMs = 0;  // the sleeps as the programs asked for them
    std::size_t transfers = 0;
};

// Runs the dialog's task from its work timer, timing it from the first
// transfer counted by the simulator's log.
template <class Dialog>
Timing RunTask(Dialog& dlg);

// Starts the toolkit with real, timed sleeps, shows a parent window and
// hands it to run with the per-transfer latency from the command line.
int Main(int argc, char** argv, const std::function<void(wxFrame* parent, int latencyMs)>& run);

// One line: the run's times against the floor, transfers x latency plus the
// waits the programs asked for, and the dialog's last two rows.
void Report(const char* chip, const char* scenario, int latencyMs, const Timing& timing,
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
