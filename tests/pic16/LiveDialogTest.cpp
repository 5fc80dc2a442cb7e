// The progress dialog stays live through a Lumtrak task on the simulated
// programmer: the event loop is served all along, the device's waits
// included, so the clock keeps the real time, every drawing of the log list
// shows its newest row, and the gauge is drawn as it stands. (Abort, which
// is answered in those turns, is tested in AbortTest.cpp.)
#include "Pic16TaskFixture.h"

#include "TolvanUsb.h"

#include <wx/gauge.h>
#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include <algorithm>
#include <memory>

namespace {

using tolvansim::Pic16Target;

// The longest the user may wait for the dialog to answer.
constexpr unsigned long kLongestStretchMs = 150;
// A frame of the toolkit's drawing, and some: the real time a turn lets
// pass where it waits for one.
constexpr unsigned long kFrameMs = 40;

class LiveDialog : public Pic16TaskTest
{
protected:
    // The clock's timer ticks each second in the event loop's turns, as it
    // would in real time.
    std::unique_ptr<EventLoopTurns> TickTheClock(ProgressDlg& dlg)
    {
        return std::make_unique<EventLoopTurns>(clock, [this, &dlg] {
            if (clock.ElapsedMs() < m_nextTickMs || !dlg.WxTimer2->IsRunning())
                return;
            m_nextTickMs = clock.ElapsedMs() + 1000;
            wxTimerEvent tick(*dlg.WxTimer2);
            dlg.WxTimer2Timer(tick);
        });
    }

    unsigned long m_nextTickMs = 1000;
};

// Whole seconds of a label "Time Elapsed: %02d MIN & %02d SEC".
long SecondsShown(const wxString& label)
{
    long minutes = 0;
    long seconds = 0;
    const wxString numbers = label.AfterFirst(':');
    numbers.BeforeFirst('M').Trim(false).Trim().ToLong(&minutes);
    numbers.AfterFirst('&').BeforeFirst('S').Trim(false).Trim().ToLong(&seconds);
    return minutes * 60 + seconds;
}

// Write All of a PIC16F877A takes over 20 s, three quarters of it in the
// device's waits: no stretch of it leaves the event loop unserved for
// longer than a blink, and the clock ends on the task's real duration.
TEST_F(LiveDialog, AWriteAllServesTheEventLoopThroughEveryWait)
{
    Pic16Target& target = Insert("PIC16F877A");
    FillImages();
    std::unique_ptr<EventLoopTurns> turns;
    unsigned long longestStretch = 0;
    wxString timeShown;

    const Pic16TaskResult result = Run(
        kWriteAll, 1,
        [&](ProgressDlg& dlg) {
            TransfersTakeTime();
            turns = TickTheClock(dlg);
        },
        [&](ProgressDlg& dlg) {
            longestStretch = turns->LongestGap(0, clock.ElapsedMs());
            turns.reset();
            timeShown = dlg.WxStaticTime->GetLabelText();
        });

    ASSERT_TRUE(result.success);
    ExpectChipHoldsImages(target);
    const unsigned long duration = clock.ElapsedMs();
    EXPECT_GT(duration, 20000u);
    EXPECT_LE(longestStretch, kLongestStretchMs);
    EXPECT_EQ(SecondsShown(timeShown), static_cast<long>(duration / 1000)) << timeShown;
}

// The window the list draws its rows in, below the column heads.
wxWindow* RowsWindow(wxListCtrl* list)
{
    wxWindow* rows = nullptr;
    for (wxWindow* child : list->GetChildren())
        if (rows == nullptr || child->GetRect().y > rows->GetRect().y)
            rows = child;
    return rows;
}

// Whether the list shows its newest row: inside the part of the list that
// shows rows, with the row's text drawn on the screen there.
bool NewestRowDrawn(wxListCtrl* list)
{
    const long newest = list->GetItemCount() - 1;
    wxRect row;
    if (newest < 0 || !list->GetItemRect(newest, row))
        return false;
    const wxRect shown = RowsWindow(list)->GetRect().Intersect(list->GetClientRect());
    if (row.GetTop() < shown.GetTop() || row.GetBottom() > shown.GetBottom())
        return false;
    const int taskColumnX = list->GetColumnWidth(0) + list->GetColumnWidth(1);
    const wxRect taskCell(taskColumnX, row.y, shown.GetRight() - taskColumnX, row.height);
    constexpr int kSomeText = 20;
    return DarkPixelsOnScreen(list, taskCell) >= kSomeText;
}

// From the first row to "Thankyou", whenever the list is drawn it shows its
// newest row in its visible part, a verify mismatch's long row (which widens
// the Task column) and the rows after it too. The list is drawn when the
// toolkit draws its frame; where no frame has come since the newest row,
// one is let come. The picture is of the dialog five seconds into the Write
// All, as it shows then.
TEST_F(LiveDialog, TheNewestRowIsDrawnWheneverTheListIsDrawn)
{
    struct Case
    {
        const char* what;
        bool stuckWord;
        const char* lastRowBeforePowerOff;
    };
    const Case cases[] = {
        {"Write All", false, "Configuration Memory Write Success"},
        {"Write All with a verify mismatch", true, "Mismatch at Location 0x00000042"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sim().Reset();
        Pic16Target& target = Insert("PIC16F877A");
        FillImages();
        if (c.stuckWord)
            target.StickWord(0x21, 0x0000);
        std::vector<std::string> undrawn;
        int paints = 0;
        int paintsAtLastTurn = 0;
        long rowsSeen = 0;
        bool newestChecked = true;
        int rowsChecked = 0;
        bool pictureTaken = c.stuckWord;
        bool frameWaited = false;
        // Rows are added between the turns, and the list is drawn inside
        // them: a turn that follows a drawing of the list must find its
        // newest row on the screen. Until the list has been drawn with its
        // newest row, a frame is let come at each turn.
        const auto checkNewestRow = [&](ProgressDlg& dlg) {
            wxListCtrl* list = dlg.WxListCtrl1;
            const bool drawn = paints != paintsAtLastTurn;
            paintsAtLastTurn = paints;
            if (list->GetItemCount() != rowsSeen) {
                rowsSeen = list->GetItemCount();
                newestChecked = false;
            }
            if (newestChecked)
                return;
            if (!drawn) {
                wxMilliSleep(kFrameMs);
                return;
            }
            newestChecked = true;
            ++rowsChecked;
            if (!NewestRowDrawn(list))
                undrawn.push_back(list->GetItemText(rowsSeen - 1, 2).ToStdString());
        };
        std::unique_ptr<EventLoopTurns> clockTicks;
        std::unique_ptr<EventLoopTurns> rowChecks;

        const Pic16TaskResult result = Run(
            kWriteAll, 1,
            [&](ProgressDlg& dlg) {
                // Shown and drawn before the work timer fires, as in ShowModal.
                dlg.Show();
                LetDraw(&dlg);
                RowsWindow(dlg.WxListCtrl1)->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
                    ++paints;
                    event.Skip();
                });
                clockTicks = TickTheClock(dlg);
                rowChecks = std::make_unique<EventLoopTurns>(clock, [&] {
                    checkNewestRow(dlg);
                    if (pictureTaken || clock.ElapsedMs() < 5000)
                        return;
                    // GTK lays the dialog out on its frame clock, which runs on
                    // real time: a frame's worth of it first, then the next
                    // turn shows what a user sees.
                    if (!frameWaited) {
                        wxMilliSleep(kFrameMs);
                        frameWaited = true;
                        return;
                    }
                    pictureTaken = true;
                    EXPECT_TRUE(SaveScreenAsShown(&dlg, "lumtrak-write-all-live.png"));
                });
                TransfersTakeTime();
            },
            [&](ProgressDlg& dlg) {
                // The last rows come after the task's last yield: the modal
                // loop draws them.
                rowChecks.reset();
                clockTicks.reset();
                if (!WaitUntil([&] { return NewestRowDrawn(dlg.WxListCtrl1); }, kToolkitPatienceMs))
                    undrawn.push_back("the last row, after the task");
                dlg.Hide();
            });

        EXPECT_EQ(result.success, !c.stuckWord);
        EXPECT_GE(rowsChecked, 8);
        EXPECT_TRUE(undrawn.empty()) << undrawn.size() << " rows not drawn, the first: " << undrawn.front();
        const auto powerOff = std::find(result.rows.begin(), result.rows.end(), PowerOffRows()[0]);
        ASSERT_NE(powerOff, result.rows.begin());
        EXPECT_EQ((powerOff - 1)->text.substr(0, std::string(c.lastRowBeforePowerOff).size()),
                  c.lastRowBeforePowerOff);
    }
}

// The share of the gauge's width that its bar is drawn over on the screen,
// and the share its value stands at.
double BarDrawn(wxGauge* gauge)
{
    const wxColour bar = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    return LongestRowOnScreenIn(gauge, gauge->GetClientRect(), bar) / double(gauge->GetClientSize().x);
}

double BarStands(const wxGauge* gauge)
{
    return gauge->GetRange() > 0 ? gauge->GetValue() / double(gauge->GetRange()) : 0.0;
}

// Through a Write All, wherever the gauge has moved and a frame has come, the
// bar is drawn as far as the gauge stands: full at the end of each erase
// (whose gauge goes from empty to full at once), part way during the flash
// write, and full when the task has ended, with "100 %" beside it.
TEST_F(LiveDialog, TheGaugeIsDrawnAsItStands)
{
    // Within a few pixels: the bar's ends are rounded.
    constexpr double kPixels = 6.0 / 409;
    Insert("PIC16F877A");
    FillImages();
    struct Seen
    {
        wxString label;
        double stands;
        double drawn;
    };
    std::vector<Seen> seen;
    double lastStands = 0.0;
    // The toolkit's frame count when the gauge was last seen to move, while
    // no frame has come since; or none.
    constexpr int kNoMove = -1;
    int framesAtMove = kNoMove;
    std::unique_ptr<FramesDrawn> frames;
    std::unique_ptr<EventLoopTurns> turns;
    Seen atTheEnd;
    wxString percentAtTheEnd;

    Run(
        kWriteAll, 1,
        [&](ProgressDlg& dlg) {
            dlg.Show();
            LetDraw(&dlg);
            frames = std::make_unique<FramesDrawn>(&dlg);
            turns = std::make_unique<EventLoopTurns>(clock, [&] {
                // After each move the bar is read at the first turn that
                // follows a frame: a frame draws the dialog as it stands.
                const double stands = BarStands(dlg.WxGauge1);
                if (framesAtMove != kNoMove && frames->Count() > framesAtMove) {
                    seen.push_back({dlg.WxStaticTask->GetLabel(), stands, BarDrawn(dlg.WxGauge1)});
                    lastStands = stands;
                    framesAtMove = kNoMove;
                } else if (framesAtMove == kNoMove && stands != lastStands) {
                    framesAtMove = frames->Count();
                }
                // The toolkit's frame clock runs on real time.
                if (framesAtMove != kNoMove)
                    wxMilliSleep(kFrameMs);
            });
            TransfersTakeTime();
        },
        [&](ProgressDlg& dlg) {
            turns.reset();
            frames.reset();
            // The toolkit's frames, as the modal loop lets them come; a bar
            // left drawn empty stays so.
            WaitUntil([&] { return BarDrawn(dlg.WxGauge1) > 1.0 - kPixels; }, kToolkitPatienceMs);
            atTheEnd = {dlg.WxStaticTask->GetLabel(), BarStands(dlg.WxGauge1), BarDrawn(dlg.WxGauge1)};
            percentAtTheEnd = dlg.WxStaticPercent->GetLabel();
            dlg.Hide();
        });

    int fullAfterErase = 0;
    int partWay = 0;
    for (const Seen& s : seen) {
        EXPECT_NEAR(s.drawn, s.stands, kPixels) << s.label;
        fullAfterErase += s.label == "Idle" && s.stands == 1.0;
        partWay += s.stands > 0.1 && s.stands < 0.9;
    }
    EXPECT_GE(fullAfterErase, 2) << "the flash erase and the EEPROM erase";
    EXPECT_GE(partWay, 1);
    EXPECT_EQ(atTheEnd.label, "S U C C E S S");
    EXPECT_EQ(atTheEnd.stands, 1.0);
    EXPECT_NEAR(atTheEnd.drawn, 1.0, kPixels);
    EXPECT_EQ(percentAtTheEnd, "100 %");
}

}  // namespace
