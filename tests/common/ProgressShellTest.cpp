// The progress dialog's shell both programs build on: its first state, the
// clock, the percentage, the log rows, Abort, and the block loop the task
// engines run their phases in.
#include "CommonTexts.h"
#include "ProgressShell.h"
#include "TaskDialogSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/hyperlink.h>
#include <wx/listctrl.h>
#include <wx/regex.h>
#include <wx/stattext.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// The shell with its task helpers reachable, as an engine sees them.
class Shell : public ProgressShell
{
public:
    explicit Shell(wxWindow* parent)
        : ProgressShell(parent, -1, "Title", wxDefaultPosition, wxDefaultSize,
                        wxCAPTION | wxMINIMIZE_BOX)
    {
    }
    using ProgressShell::BeginPhase;
    using ProgressShell::EndPhase;
    using ProgressShell::RunBlocks;
    using ProgressShell::EndTask;
    using ProgressShell::WaitServingEvents;
};

class ProgressShellTest : public ::testing::Test
{
protected:
    void SetUp() override { frame = new wxFrame(nullptr, wxID_ANY, "parent"); }
    void TearDown() override
    {
        frame->Destroy();
        ProcessPendingEvents();
    }

    void Tick(ProgressShell& dlg)
    {
        wxTimerEvent tick(*dlg.WxTimer2);
        dlg.WxTimer2Timer(tick);
    }

    static wxString LastRow(const ProgressShell& dlg)
    {
        return dlg.WxListCtrl1->GetItemText(dlg.WxListCtrl1->GetItemCount() - 1, 2);
    }

    wxFrame* frame = nullptr;
    MessageBoxScript boxes;
};

TEST_F(ProgressShellTest, StartsIdleWithCloseDisabled)
{
    Shell dlg(frame);
    dlg.InitDialog();

    EXPECT_EQ(dlg.GetTitle(), "Progress - Corvane Tolvan PIC - www.corvanetolvan.example");
    EXPECT_EQ(dlg.GetSize(), wxSize(480, 388));
    EXPECT_EQ(dlg.WxStaticTime->GetLabel(), "Time Elapsed 00 MIN 00 SEC");
    EXPECT_EQ(dlg.WxStaticPercent->GetLabel(), "00%");
    EXPECT_EQ(dlg.WxStaticTask->GetLabel(), "Idle ...");
    EXPECT_EQ(dlg.WxStaticText1->GetLabel(), "Progress");
    EXPECT_EQ(dlg.WxGauge1->GetRange(), 100);
    EXPECT_EQ(dlg.WxGauge1->GetValue(), 0);
    EXPECT_FALSE(dlg.WxButtonClose->IsEnabled());
    EXPECT_TRUE(dlg.WxButtonAbort->IsEnabled());
    EXPECT_TRUE(dlg.WxTimer1->IsRunning());
    EXPECT_TRUE(dlg.WxTimer2->IsRunning());
    EXPECT_FALSE(dlg.TaskEnded());

    EXPECT_EQ(dlg.WxHyperLinkCtrl1->GetLabel(), "www.corvanetolvan.example");
    EXPECT_EQ(dlg.WxHyperLinkCtrl1->GetURL(), "http://www.corvanetolvan.example/");

    ASSERT_EQ(dlg.WxListCtrl1->GetColumnCount(), 3);
    const char* headings[] = {"", "Time", "Task"};
    const int widths[] = {20, 75, 480};
    for (int c = 0; c < 3; ++c) {
        wxListItem column;
        column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH);
        dlg.WxListCtrl1->GetColumn(c, column);
        EXPECT_EQ(column.GetText(), headings[c]) << c;
        if (c == 1) {  // at least its width, and the whole stamp in this font
            EXPECT_GE(column.GetWidth(),
                      std::max(widths[c], dlg.WxListCtrl1->GetTextExtent("00:00:00 PM").x));
        } else {
            EXPECT_EQ(column.GetWidth(), widths[c]) << c;
        }
    }
    EXPECT_EQ(dlg.m_imageList.GetImageCount(), 4);

    // 8 pt throughout; only the link is underlined, in its own default face.
    const wxWindow* plain[] = {dlg.WxButtonClose, dlg.WxButtonAbort, dlg.WxStaticPercent,
                               dlg.WxStaticText1, dlg.WxStaticTime, dlg.WxStaticTask,
                               dlg.WxListCtrl1};
    for (const wxWindow* control : plain) {
        EXPECT_EQ(control->GetFont().GetPointSize(), 8) << control->GetName();
        EXPECT_EQ(control->GetFont().GetFaceName(), dlg.WxListCtrl1->GetFont().GetFaceName());
        EXPECT_FALSE(control->GetFont().GetUnderlined()) << control->GetName();
    }
    EXPECT_EQ(dlg.WxHyperLinkCtrl1->GetFont().GetPointSize(), 8);
    EXPECT_TRUE(dlg.WxHyperLinkCtrl1->GetFont().GetUnderlined());
}

// Each tick shows the whole seconds since the dialog was made, read from the
// monotonic clock: ticks that come late, or not at all while the task keeps
// the event loop waiting, lose no time, and early ones add none.
TEST_F(ProgressShellTest, ClockShowsTheTimeSinceTheDialogWasMade)
{
    struct Case
    {
        const char* what;
        unsigned long tickEveryMs;
        int ticks;
        const char* label;
    };
    const Case cases[] = {
        {"one tick", 1000, 1, "Time Elapsed: 00 MIN & 01 SEC"},
        {"59 ticks", 1000, 59, "Time Elapsed: 00 MIN & 59 SEC"},
        {"60 ticks", 1000, 60, "Time Elapsed: 01 MIN & 00 SEC"},
        {"61 ticks", 1000, 61, "Time Elapsed: 01 MIN & 01 SEC"},
        {"minutes above 99", 1000, 100 * 60 + 7, "Time Elapsed: 100 MIN & 07 SEC"},
        {"ticks lost in long waits", 3700, 6, "Time Elapsed: 00 MIN & 22 SEC"},
        {"one tick after two minutes without", 125400, 1, "Time Elapsed: 02 MIN & 05 SEC"},
        {"ticks come early", 400, 4, "Time Elapsed: 00 MIN & 01 SEC"},
        {"just short of a second", 999, 1, "Time Elapsed: 00 MIN & 00 SEC"},
    };
    for (const Case& c : cases) {
        VirtualClock clock;
        clock.Advance(7777);  // the dialog is made at some time, not at zero
        Shell dlg(frame);
        wxTimerEvent tick(*dlg.WxTimer2);
        for (int i = 0; i < c.ticks; ++i) {
            clock.Advance(c.tickEveryMs);
            dlg.WxTimer2Timer(tick);
        }
        // The text as shown: the ampersand must not be taken for a mnemonic.
        EXPECT_EQ(dlg.WxStaticTime->GetLabelText(), c.label) << c.what;
        EXPECT_TRUE(clock.Sleeps().empty());
    }
}

// The task's end stops the clock on the task's whole duration, however long
// ago its last tick was; nothing moves it afterwards.
TEST_F(ProgressShellTest, TheClockStopsOnTheWholeDurationOfTheTask)
{
    VirtualClock clock;
    Shell dlg(frame);
    clock.Advance(1000);
    Tick(dlg);
    clock.Advance(1900);
    dlg.EndTask();
    EXPECT_EQ(dlg.WxStaticTime->GetLabelText(), "Time Elapsed: 00 MIN & 02 SEC");
    EXPECT_FALSE(dlg.WxTimer2->IsRunning());
    EXPECT_EQ(LastRow(dlg), "Thankyou");
}

// A wait sleeps in short slices and serves the event loop after each, so
// that the clock ticks, the log paints and Abort can be pressed through it.
// It lasts as long as asked on the monotonic clock, the time spent serving
// events included; an Abort confirmed meanwhile is left for the engine's
// next poll.
TEST_F(ProgressShellTest, AWaitServesTheEventLoopAndLastsAsLongAsAsked)
{
    VirtualClock clock;
    Shell dlg(frame);
    {
        const EventLoopTurns turns(clock);
        dlg.WaitServingEvents(1600);
        EXPECT_EQ(clock.ElapsedMs(), 1600u);
        ASSERT_FALSE(clock.Sleeps().empty());
        EXPECT_LE(*std::max_element(clock.Sleeps().begin(), clock.Sleeps().end()), 50u);
        EXPECT_LE(turns.LongestGap(0, 1600), 50u);
        ASSERT_FALSE(turns.At().empty());
        EXPECT_EQ(turns.At().back(), 1600u) << "served once the wait is over";

        dlg.WaitServingEvents(0);
        EXPECT_EQ(clock.ElapsedMs(), 1600u);
    }

    // Each turn takes 30 ms (a repaint, say); at the fifth the user
    // confirms Abort.
    boxes.Answer(wxYES);
    int turnCount = 0;
    const EventLoopTurns slowTurns(clock, [&] {
        clock.Advance(30);
        if (++turnCount == 5)
            ClickAbort(dlg);
    });
    dlg.WaitServingEvents(500);
    const unsigned long waited = clock.ElapsedMs() - 1600;
    EXPECT_GE(waited, 500u);
    EXPECT_LT(waited, 500u + 30u + 50u);
    EXPECT_GT(turnCount, 5);
    EXPECT_EQ(dlg.m_abort, 1);
}

TEST_F(ProgressShellTest, ClockShowsTheGaugeAsPercent)
{
    struct Case
    {
        int range;
        int value;
        const char* percent;
    };
    const Case cases[] = {
        {100, 0, "00 %"}, {3, 1, "33 %"}, {100, 100, "100 %"}, {32768, 32767, "99 %"},
        {100, 29, "29 %"}, {100, 57, "57 %"},  // exact ratios are not rounded down
        {0, 0, "00 %"},  // a chip without EEPROM: no division by zero
    };
    for (const Case& c : cases) {
        Shell dlg(frame);
        dlg.WxGauge1->SetRange(c.range);
        dlg.WxGauge1->SetValue(c.value);
        Tick(dlg);
        EXPECT_EQ(dlg.WxStaticPercent->GetLabel(), c.percent) << c.value << " of " << c.range;
    }
}

TEST_F(ProgressShellTest, RowsAppendInOrderWithIconTimeAndText)
{
    Shell dlg(frame);
    dlg.InitDialog();
    dlg.Message("one");
    dlg.Error("two");
    dlg.Success("three");
    dlg.Warning("four");

    wxListCtrl* list = dlg.WxListCtrl1;
    ASSERT_EQ(list->GetItemCount(), 4);
    const int icons[] = {3, 0, 1, 2};
    const char* textsInOrder[] = {"one", "two", "three", "four"};
    wxRegEx time("^(0[1-9]|1[0-2]):[0-5][0-9]:[0-5][0-9]( .+)?$");
    for (long i = 0; i < 4; ++i) {
        wxListItem item;
        item.SetId(i);
        item.SetMask(wxLIST_MASK_IMAGE);
        list->GetItem(item);
        EXPECT_EQ(item.GetImage(), icons[i]) << i;
        EXPECT_EQ(list->GetItemText(i, 0), "") << i;
        EXPECT_TRUE(time.Matches(list->GetItemText(i, 1))) << list->GetItemText(i, 1);
        EXPECT_EQ(list->GetItemText(i, 2), textsInOrder[i]) << i;
    }
}

// The longest row both engines log is read whole in the visible part of the
// log, whatever face stands in for the dialog font. A row wider than the
// Task column widens it, so its end can be scrolled to; it never shrinks.
TEST_F(ProgressShellTest, RowsFitTheTaskColumn)
{
    Shell dlg(frame);
    dlg.InitDialog();
    dlg.Show();
    wxListCtrl* list = dlg.WxListCtrl1;
    constexpr int kCellMargin = 8;

    dlg.Error(commontexts::kNotResponding);
    dlg.Message(commontexts::kReconnect);
    const int visibleTaskWidth =
        list->GetClientSize().x - list->GetColumnWidth(0) - list->GetColumnWidth(1);
    EXPECT_LE(list->GetTextExtent(commontexts::kReconnect).x + kCellMargin, visibleTaskWidth);
    EXPECT_TRUE(SaveScreenshot(&dlg, "progress-not-responding-rows.png"));

    const wxString wide(wxT('W'), 120);
    dlg.Message(wide);
    const int widened = list->GetColumnWidth(2);
    EXPECT_GT(widened, list->GetTextExtent(wide).x);
    dlg.Message("short");
    EXPECT_EQ(list->GetColumnWidth(2), widened);
    dlg.Hide();
}

TEST_F(ProgressShellTest, AbortAsksEachTimeAndOnlyYesSetsTheFlag)
{
    Shell dlg(frame);

    boxes.Answer(wxNO);
    ClickAbort(dlg);
    EXPECT_EQ(dlg.m_abort, 0);

    boxes.Answer(wxYES);
    ClickAbort(dlg);
    EXPECT_EQ(dlg.m_abort, 1);

    ASSERT_EQ(boxes.Shown().size(), 2u);
    for (const ShownMessage& box : boxes.Shown()) {
        EXPECT_EQ(box.text, "Are you sure want to abort the Current Task?");
        EXPECT_EQ(box.caption, "Confirm");
        EXPECT_TRUE(box.style & wxYES_NO);
        EXPECT_EQ(box.parent, nullptr);
    }
}

// A phase through the shared helpers: every block runs in order and the
// gauge counts them; a failing block or an abort ends the loop after that
// block, and only an abort logs its own rows and fills the gauge.
TEST_F(ProgressShellTest, BlockLoopRunsEveryBlockUntilAFailureOrAnAbort)
{
    struct Case
    {
        const char* what;
        unsigned failAt;   // address of the failing block, or none
        unsigned abortAt;  // address of the block during which Abort is confirmed, or none
        bool completes;
        std::vector<unsigned> visited;
        int gaugeValue;  // or kBelowDone: wherever the last yield left it
        const char* lastRow;
        const char* label;
    };
    constexpr unsigned kNone = ~0u;
    constexpr int kRange = 100;
    constexpr int kBase = 8;
    constexpr int kDone = kBase + 64;
    constexpr int kBelowDone = -1;
    const Case cases[] = {
        {"all blocks", kNone, kNone, true, {0, 16, 32, 48}, kDone, "Writing ...", "Writing"},
        {"second block fails", 16, kNone, false, {0, 16}, kBelowDone, "Writing ...", "Writing"},
        {"abort during the second block", kNone, 16, false, {0, 16}, kRange, "Aborted By User",
         "Idle"},
        {"abort during the last block", kNone, 48, false, {0, 16, 32, 48}, kRange,
         "Aborted By User", "Idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shell dlg(frame);
        dlg.InitDialog();
        dlg.BeginPhase("Writing", "Writing ...", kRange);
        EXPECT_EQ(dlg.WxStaticTask->GetLabel(), "Writing");
        EXPECT_EQ(dlg.WxGauge1->GetRange(), kRange);
        EXPECT_EQ(dlg.WxGauge1->GetValue(), 0);

        std::vector<unsigned> visited;
        const bool completed = dlg.RunBlocks(64, 16, kBase, [&](unsigned address) {
            visited.push_back(address);
            if (address == c.abortAt)
                dlg.m_abort = 1;
            return address != c.failAt;
        });

        EXPECT_EQ(completed, c.completes);
        EXPECT_EQ(visited, c.visited);
        if (c.gaugeValue == kBelowDone)
            EXPECT_LT(dlg.WxGauge1->GetValue(), kDone);
        else
            EXPECT_EQ(dlg.WxGauge1->GetValue(), c.gaugeValue);
        EXPECT_EQ(LastRow(dlg), c.lastRow);
        EXPECT_EQ(dlg.WxStaticTask->GetLabel(), c.label);
        EXPECT_EQ(dlg.WxStaticPercent->GetLabel(), "00%");
        if (completed) {
            dlg.EndPhase();
            EXPECT_EQ(dlg.WxGauge1->GetValue(), kRange);
            EXPECT_EQ(dlg.WxStaticTask->GetLabel(), "Idle");
            EXPECT_EQ(dlg.WxStaticPercent->GetLabel(), "100%");
        }
    }

    Shell dlg(frame);
    bool ran = false;
    EXPECT_TRUE(dlg.RunBlocks(0, 64, 0, [&](unsigned) { return ran = true; }));
    EXPECT_FALSE(ran) << "a memory of size 0 has no block";
}

// Yielding repaints the dialog, so the loop moves the gauge and yields at
// most ten times a second, and after its last block.
TEST_F(ProgressShellTest, BlockLoopYieldsAtMostTenTimesASecond)
{
    Shell dlg(frame);
    constexpr unsigned kBlocks = 20000;
    dlg.BeginPhase("Reading", "Reading ...", kBlocks);

    int moves = 0;
    int last = dlg.WxGauge1->GetValue();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(dlg.RunBlocks(kBlocks, 1, 0, [&](unsigned) {
        if (dlg.WxGauge1->GetValue() != last) {
            ++moves;
            last = dlg.WxGauge1->GetValue();
        }
        return true;
    }));
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);

    EXPECT_LE(moves, elapsed.count() / 100 + 1);
    EXPECT_EQ(dlg.WxGauge1->GetValue(), static_cast<int>(kBlocks));
}

}  // namespace
