// What both programs' task-engine tests read off a progress dialog: its log
// rows, labels, gauge and buttons, and a way to run the work timer's task the
// way the modal loop does, without the modal loop.
#pragma once

#include "ProgressShell.h"
#include "TestSupport.h"
#include "TolvanSim.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

// One log row: icon kind ('E'rror, 'S'uccess, 'W'arning, 'M'essage) and text.
struct Row
{
    char kind;
    std::string text;
    bool operator==(const Row& other) const { return kind == other.kind && text == other.text; }
};

inline std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << row.kind << " \"" << row.text << "\"";
}

using Rows = std::vector<Row>;

inline Rows ListRows(wxListCtrl* list)
{
    static const char kKinds[] = {'E', 'S', 'W', 'M'};
    Rows rows;
    for (long i = 0; i < list->GetItemCount(); ++i) {
        wxListItem item;
        item.SetId(i);
        item.SetColumn(0);
        item.SetMask(wxLIST_MASK_IMAGE);
        list->GetItem(item);
        const int image = item.GetImage();
        const char kind = image >= 0 && image < 4 ? kKinds[image] : '?';
        rows.push_back({kind, list->GetItemText(i, 2).ToStdString()});
    }
    return rows;
}

// The parts one after the other: log rows, requests, ICSP commands.
template <class T>
std::vector<T> Join(std::initializer_list<std::vector<T>> parts)
{
    std::vector<T> all;
    for (const std::vector<T>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The rows both engines start with, up to the Vpp select they power with.
inline Rows PowerUpRows(int vppSelect, bool zif)
{
    return {{'M', "Detecting Programmer ..."},
            {'S', "Found Corvane Tolvan - PIC"},
            {'M', "Powering On ..."},
            {'M', zif ? "ZIF Socket Mode" : "ISCP Mode"},
            {'M', "Vpp Select = " + std::to_string(vppSelect)}};
}

inline Rows NotRespondingRows()
{
    return {{'E', "Programmer Not Responding"},
            {'M', "Please Disconnect The Programmer and Connect after few seconds"}};
}

// What the dialog showed when the task had ended.
struct TaskResult
{
    Rows rows;
    int gaugeValue = 0;
    int gaugeRange = 0;
    wxString label;
    wxString percent;
    bool closeEnabled = false;
    bool abortEnabled = true;
    bool clockRunning = true;
    bool taskEnded = false;
};

inline TaskResult ResultOf(const ProgressShell& dlg)
{
    TaskResult result;
    result.rows = ListRows(dlg.WxListCtrl1);
    result.gaugeValue = dlg.WxGauge1->GetValue();
    result.gaugeRange = dlg.WxGauge1->GetRange();
    result.label = dlg.WxStaticTask->GetLabel();
    result.percent = dlg.WxStaticPercent->GetLabel();
    result.closeEnabled = dlg.WxButtonClose->IsEnabled();
    result.abortEnabled = dlg.WxButtonAbort->IsEnabled();
    result.clockRunning = dlg.WxTimer2->IsRunning();
    result.taskEnded = dlg.TaskEnded();
    return result;
}

// What a task that has ended with its gauge full leaves: "100 %" beside the
// gauge, Close enabled, Abort disabled.
inline void ExpectEndedWithTheGaugeFull(const TaskResult& result)
{
    EXPECT_TRUE(result.taskEnded);
    EXPECT_EQ(result.gaugeValue, result.gaugeRange);
    EXPECT_EQ(result.percent, "100 %");
    EXPECT_TRUE(result.closeEnabled);
    EXPECT_FALSE(result.abortEnabled);
}

// The requests the simulated programmer receives while it lives, with the
// test clock's time between them: what the chip sees of the waits. Every
// request is its number, every stretch of time between two requests (or
// after the last) one "+ms". It takes the simulator's transfer callback, so
// a test that sets its own has no timeline.
class TransferTimeline
{
public:
    explicit TransferTimeline(const VirtualClock& clock) : m_clock(clock), m_start(clock.ElapsedMs())
    {
        tolvansim::Simulator::Instance().OnTransfer(
            [this](const tolvansim::TransferRecord& record, std::size_t) {
                m_sent.push_back({record.request, m_clock.ElapsedMs()});
            });
    }
    ~TransferTimeline() { tolvansim::Simulator::Instance().OnTransfer(nullptr); }
    TransferTimeline(const TransferTimeline&) = delete;
    TransferTimeline& operator=(const TransferTimeline&) = delete;

    std::vector<std::string> Entries() const
    {
        std::vector<std::string> entries;
        unsigned long last = m_start;
        const auto pauseUntil = [&](unsigned long at) {
            if (at > last)
                entries.push_back("+" + std::to_string(at - last));
            last = at;
        };
        for (const Sent& sent : m_sent) {
            pauseUntil(sent.at);
            entries.push_back(std::to_string(sent.request));
        }
        pauseUntil(m_clock.ElapsedMs());
        return entries;
    }

    // An expected timeline written from parts, with the pauses that meet
    // where two parts join summed into one, as the chip sees them.
    static std::vector<std::string> Merged(const std::vector<std::string>& entries)
    {
        std::vector<std::string> merged;
        for (const std::string& entry : entries) {
            if (entry[0] == '+' && !merged.empty() && merged.back()[0] == '+')
                merged.back() =
                    "+" + std::to_string(std::stoul(merged.back().substr(1)) + std::stoul(entry.substr(1)));
            else
                merged.push_back(entry);
        }
        return merged;
    }

private:
    struct Sent
    {
        int request;
        unsigned long at;
    };
    const VirtualClock& m_clock;
    const unsigned long m_start;
    std::vector<Sent> m_sent;
};

// Fires the work timer's one tick, as under ShowModal: the engine's yields
// run in an active event loop. The tick comes only while the timer runs: a
// work timer left stopped would never start the task.
template <class Dialog>
void RunWorkTimer(Dialog& dlg)
{
    EXPECT_TRUE(dlg.WxTimer1->IsRunning()) << "the task would never start";
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);
    wxTimerEvent tick(*dlg.WxTimer1);
    dlg.WxTimer1Timer(tick);
}

// Clicks Abort before the task has begun and gives the question the answer.
// The question's modal loop runs what comes due while it is open: the work
// timer's tick, if that timer runs (its half second is soon over). Returns
// how many requests the programmer received while the question was open.
template <class Dialog>
std::size_t AnswerAbortBeforeTheStart(Dialog& dlg, MessageBoxScript& boxes, int answer)
{
    tolvansim::Simulator& sim = tolvansim::Simulator::Instance();
    std::size_t sentMeanwhile = 0;
    bool open = false;
    boxes.Answer(answer);
    boxes.WhileOpen([&] {
        if (open)  // a box of the task's own, shown inside the question
            return;
        open = true;
        const std::size_t before = sim.Log().size();
        if (dlg.WxTimer1->IsRunning())
            RunWorkTimer(dlg);
        sentMeanwhile = sim.Log().size() - before;
        open = false;
    });
    wxCommandEvent click(wxEVT_BUTTON, ProgressShell::ID_WXBUTTONABORT);
    click.SetEventObject(dlg.WxButtonAbort);
    dlg.WxButtonAbort->GetEventHandler()->ProcessEvent(click);
    boxes.WhileOpen({});
    constexpr int kWorkTimerDelayMs = 500;
    EXPECT_TRUE(dlg.WxTimer1->IsRunning() && dlg.WxTimer1->GetInterval() < kWorkTimerDelayMs)
        << "the task begins right after the answer";
    return sentMeanwhile;
}
