// The progress dialog stays live through a Lumtrak task on the simulated
// programmer: the event loop is served all along, the device's waits
// included, so the clock keeps the real time, Abort is answered at once
// (and acted on at the engine's next poll), and the log list draws its
// newest row as soon as it is added.
#include "Pic16TaskFixture.h"

#include "TolvanUsb.h"

#include <wx/listctrl.h>

#include <algorithm>
#include <memory>

namespace {

using tolvansim::Pic16Target;

// What a USB control transfer takes on real hardware, about.
constexpr unsigned long kTransferMs = 1;
// The longest the user may wait for the dialog to answer.
constexpr unsigned long kLongestStretchMs = 150;
// A frame of the toolkit's drawing, and some.
constexpr unsigned long kFrameMs = 40;
// Program memory is written 64 bytes, 32 words, a block.
constexpr std::uint32_t kWordsPerBlock = 32;

class LiveDialog : public Pic16TaskTest
{
protected:
    // Every transfer takes its time on the test clock; then each(), if given.
    void TransfersTakeTime(const std::function<void()>& each = {})
    {
        Sim().OnTransfer([this, each](const tolvansim::TransferRecord&, std::size_t) {
            clock.Advance(kTransferMs);
            if (each)
                each();
        });
    }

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

// Abort confirmed while the flash erase waits for the chip: the erases run
// to their end, and the task stops at its first poll, after the first
// block of the write.
TEST_F(LiveDialog, AnAbortConfirmedDuringAWaitIsActedOnAtTheNextPoll)
{
    Pic16Target& target = Insert("PIC16F877A");
    FillImages();
    boxes.Answer(wxYES);
    std::unique_ptr<EventLoopTurns> turns;
    unsigned long clickedAt = 0;

    const Pic16TaskResult result = Run(
        kWriteAll, 1,
        [&](ProgressDlg& dlg) {
            TransfersTakeTime();
            turns = std::make_unique<EventLoopTurns>(clock, [&] {
                // Inside the first re-entry into programming mode.
                if (clickedAt != 0 || clock.ElapsedMs() < 3000)
                    return;
                clickedAt = clock.ElapsedMs();
                wxCommandEvent click(wxEVT_BUTTON, ProgressDlg::ID_WXBUTTONABORT);
                click.SetEventObject(dlg.WxButtonAbort);
                dlg.WxButtonAbort->GetEventHandler()->ProcessEvent(click);
            });
        },
        [&](ProgressDlg&) { turns.reset(); });

    ASSERT_NE(clickedAt, 0u);
    EXPECT_LT(clickedAt, 3000 + kLongestStretchMs);
    EXPECT_EQ(boxes.Texts(), std::vector<wxString>{"Are you sure want to abort the Current Task?"});
    const Rows& rows = result.rows;
    const Rows end(rows.end() - 9, rows.end());
    EXPECT_EQ(end, Join({{{'S', "EEPROM Memory Erased Successfully"},
                          {'M', "Writing Flash Memory ..."},
                          {'M', "Setting Buffer Size ..."},
                          {'M', "Buffer Size Set to 8 Bytes"},
                          {'W', "Aborted By User"}},
                         PowerOffRows(), FailureEnd()}));
    EXPECT_EQ(Sim().Count(tolvan::REQ_P16_WRITE_FLASH), 1u);
    EXPECT_EQ(target.Word(0), (flash[0] | flash[1] << 8));
    EXPECT_EQ(target.Word(kWordsPerBlock), 0x3FFFu);
    EXPECT_FALSE(result.success);
}

// Whether the list shows its newest row: inside the part of the list that
// shows rows, with the row's text drawn on the screen there.
bool NewestRowDrawn(wxListCtrl* list)
{
    const long newest = list->GetItemCount() - 1;
    wxRect row;
    if (newest < 0 || !list->GetItemRect(newest, row))
        return false;
    // The rows are drawn in the child window below the column heads.
    wxRect rowsArea;
    for (const wxWindow* child : list->GetChildren())
        if (child->GetRect().y > rowsArea.y)
            rowsArea = child->GetRect();
    const wxRect shown = rowsArea.Intersect(list->GetClientRect());
    if (row.GetTop() < shown.GetTop() || row.GetBottom() > shown.GetBottom())
        return false;
    const int taskColumnX = list->GetColumnWidth(0) + list->GetColumnWidth(1);
    const wxRect taskCell(taskColumnX, row.y, shown.GetRight() - taskColumnX, row.height);
    constexpr int kSomeText = 20;
    return DarkPixelsOnScreen(list, taskCell) >= kSomeText;
}

// From the first row to "Thankyou", whenever the event loop runs (and the
// screen can change) the newest row is drawn in the list's visible part, a
// verify mismatch's long row (which widens the Task column) and the rows
// after it too. The picture is of the dialog five seconds into the Write
// All, as it shows then.
TEST_F(LiveDialog, TheNewestRowIsDrawnWheneverTheEventLoopRuns)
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
        long rowsChecked = 0;
        bool pictureTaken = c.stuckWord;
        bool frameWaited = false;
        const auto checkNewestRow = [&](ProgressDlg& dlg) {
            wxListCtrl* list = dlg.WxListCtrl1;
            if (list->GetItemCount() == rowsChecked)
                return;
            rowsChecked = list->GetItemCount();
            if (!NewestRowDrawn(list))
                undrawn.push_back(list->GetItemText(rowsChecked - 1, 2).ToStdString());
        };
        std::unique_ptr<EventLoopTurns> clockTicks;
        std::unique_ptr<EventLoopTurns> rowChecks;

        const Pic16TaskResult result = Run(
            kWriteAll, 1,
            [&](ProgressDlg& dlg) {
                // Shown and drawn before the work timer fires, as in ShowModal.
                dlg.Show();
                LetDraw(&dlg);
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
                LetDraw(&dlg);
                checkNewestRow(dlg);
                dlg.Hide();
            });

        EXPECT_EQ(result.success, !c.stuckWord);
        EXPECT_EQ(rowsChecked, static_cast<long>(result.rows.size()));
        EXPECT_GT(rowsChecked, 25);
        EXPECT_TRUE(undrawn.empty()) << undrawn.size() << " rows not drawn, the first: " << undrawn.front();
        const auto powerOff = std::find(result.rows.begin(), result.rows.end(), PowerOffRows()[0]);
        ASSERT_NE(powerOff, result.rows.begin());
        EXPECT_EQ((powerOff - 1)->text.substr(0, std::string(c.lastRowBeforePowerOff).size()),
                  c.lastRowBeforePowerOff);
    }
}

}  // namespace
