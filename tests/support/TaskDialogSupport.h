// What both programs' task-engine tests read off a progress dialog: its log
// rows, labels, gauge and buttons, and a way to run the work timer's task the
// way the modal loop does, without the modal loop.
#pragma once

#include "ProgressShell.h"
#include "TestSupport.h"
#include "TolvanSim.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

#include <functional>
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

// Clicks one of the dialog's buttons, as the user does.
inline void ClickButton(wxButton* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}
inline void ClickAbort(ProgressShell& dlg) { ClickButton(dlg.WxButtonAbort); }
inline void ClickClose(ProgressShell& dlg) { ClickButton(dlg.WxButtonClose); }

// The requests the simulated programmer has received since it had received
// the first count.
inline std::vector<int> RequestsSince(std::size_t first)
{
    const auto& log = tolvansim::Simulator::Instance().Log();
    std::vector<int> sent;
    for (std::size_t i = first; i < log.size(); ++i)
        sent.push_back(log[i].request);
    return sent;
}

// Clicks Abort at the first turn of the event loop at which clickNow holds
// (it is given the log's rows), while it lives; the question that follows
// is answered by the test's box script. Notes how many requests the
// programmer had received by then.
class AbortClickedWhen
{
public:
    AbortClickedWhen(const VirtualClock& clock, ProgressShell& dlg,
                     std::function<bool(const Rows& rows)> clickNow)
        : m_turns(clock, [this, &dlg, clickNow] {
              if (m_clicked || !clickNow(ListRows(dlg.WxListCtrl1)))
                  return;
              m_clicked = true;
              m_sentBefore = tolvansim::Simulator::Instance().Log().size();
              ClickAbort(dlg);
          })
    {
    }

    bool Clicked() const { return m_clicked; }
    // The requests the programmer has received since the click.
    std::vector<int> SentSince() const { return RequestsSince(m_sentBefore); }

private:
    bool m_clicked = false;
    std::size_t m_sentBefore = 0;
    EventLoopTurns m_turns;
};

// Whether the log's last row is the given text.
inline bool LastRowIs(const Rows& rows, const std::string& text)
{
    return !rows.empty() && rows.back().text == text;
}

// The dialog's constructor starts its work timer to fire this much later.
constexpr int kWorkTimerDelayMs = 500;

// Holds the work timer the dialog's constructor started, right after the
// construction: checks that the program would start the task by itself half
// a second later, then stops the timer, so that the test fires its tick when
// it is ready. No real half second then races what the test does first
// (showing and drawing the dialog take longer than that on a slow machine).
inline void HoldWorkTimer(ProgressShell& dlg)
{
    EXPECT_TRUE(dlg.WxTimer1->IsRunning()) << "the program would never start the task";
    EXPECT_EQ(dlg.WxTimer1->GetInterval(), kWorkTimerDelayMs);
    dlg.WxTimer1->Stop();
}

// Puts a held work timer back as the constructor left it, due again: for a
// test of what the program does while it is due.
inline void ReleaseWorkTimer(ProgressShell& dlg)
{
    dlg.WxTimer1->Start(kWorkTimerDelayMs, wxTIMER_CONTINUOUS);
}

// Fires the work timer's one tick, as under ShowModal: the engine's yields
// run in an active event loop. The tick is the test's own: the fixture has
// held the timer since the dialog's construction.
template <class Dialog>
void RunWorkTimer(Dialog& dlg)
{
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);
    wxTimerEvent tick(*dlg.WxTimer1);
    dlg.WxTimer1Timer(tick);
}

// Clicks Abort before the task has begun, with the work timer due as the
// constructor left it, and gives the question the answer. The question's
// modal loop runs what comes due while it is open: the work timer's tick, if
// that timer runs (its half second is soon over). Returns how many requests
// the programmer received while the question was open.
template <class Dialog>
std::size_t AnswerAbortBeforeTheStart(Dialog& dlg, MessageBoxScript& boxes, int answer)
{
    tolvansim::Simulator& sim = tolvansim::Simulator::Instance();
    std::size_t sentMeanwhile = 0;
    bool open = false;
    ReleaseWorkTimer(dlg);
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
    ClickAbort(dlg);
    boxes.WhileOpen({});
    EXPECT_TRUE(dlg.WxTimer1->IsRunning() && dlg.WxTimer1->GetInterval() < kWorkTimerDelayMs)
        << "the task begins right after the answer";
    return sentMeanwhile;
}

// Shows the dialog modally, as a command does, and lets its own work timer
// start the task: nothing else does. At every turn of the modal loop onTurn
// (if given) looks at the dialog; once the task has ended, Close is pressed.
// Returns what ShowModal returned. A task that never starts or never ends
// fails the test when the toolkit's patience has run out.
inline int RunModalToTheEnd(ProgressShell& dlg, const std::function<void()>& onTurn = {})
{
    const auto turn = [&](wxIdleEvent& event) {
        event.Skip();
        if (!dlg.IsModal())
            return;
        if (onTurn)
            onTurn();
        if (dlg.TaskEnded() && dlg.WxButtonClose->IsEnabled())
            ClickClose(dlg);
    };
    // The loop idles after the task's event, and the end is noticed then.
    wxTheApp->Bind(wxEVT_IDLE, turn);
    wxTimer giveUp;
    giveUp.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ADD_FAILURE() << "the task did not end";
        dlg.EndModal(wxID_CANCEL);
    });
    giveUp.StartOnce(kToolkitPatienceMs);
    const int result = dlg.ShowModal();
    wxTheApp->Unbind(wxEVT_IDLE, turn);
    return result;
}
