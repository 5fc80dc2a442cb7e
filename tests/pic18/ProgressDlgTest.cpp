// The progress dialog's shell: its first state, the clock, the percentage,
// the log rows, Abort and Close.
#include "pic18/Lumtrak.h"
#include "pic18/ProgressDlg.h"
#include "TestSupport.h"
#include "pic18/cpic18fchip.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/hyperlink.h>
#include <wx/listctrl.h>
#include <wx/regex.h>
#include <wx/stattext.h>

#include <algorithm>
#include <vector>

namespace {

class ProgressDlgTest : public ::testing::Test
{
protected:
    void SetUp() override { frame = new wxFrame(nullptr, wxID_ANY, "parent"); }
    void TearDown() override
    {
        frame->Destroy();
        ProcessPendingEvents();
    }

    void Tick(ProgressDlg& dlg, int times)
    {
        wxTimerEvent tick(*dlg.WxTimer2);
        for (int i = 0; i < times; ++i)
            dlg.WxTimer2Timer(tick);
    }

    wxFrame* frame = nullptr;
    MessageBoxScript boxes;
};

TEST_F(ProgressDlgTest, StartsIdleWithCloseDisabled)
{
    ProgressDlg dlg(frame);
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

TEST_F(ProgressDlgTest, ClockCarriesSecondsIntoMinutes)
{
    struct Case
    {
        int ticks;
        const char* label;
    };
    const Case cases[] = {
        {1, "Time Elapsed: 00 MIN & 01 SEC"},
        {59, "Time Elapsed: 00 MIN & 59 SEC"},
        {60, "Time Elapsed: 01 MIN & 00 SEC"},
        {61, "Time Elapsed: 01 MIN & 01 SEC"},
        {100 * 60 + 7, "Time Elapsed: 100 MIN & 07 SEC"},
    };
    for (const Case& c : cases) {
        ProgressDlg dlg(frame);
        Tick(dlg, c.ticks);
        // The text as shown: the ampersand must not be taken for a mnemonic.
        EXPECT_EQ(dlg.WxStaticTime->GetLabelText(), c.label) << c.ticks << " ticks";
    }
}

TEST_F(ProgressDlgTest, ClockShowsTheGaugeAsPercent)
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
        ProgressDlg dlg(frame);
        dlg.WxGauge1->SetRange(c.range);
        dlg.WxGauge1->SetValue(c.value);
        Tick(dlg, 1);
        EXPECT_EQ(dlg.WxStaticPercent->GetLabel(), c.percent) << c.value << " of " << c.range;
    }
}

TEST_F(ProgressDlgTest, RowsAppendInOrderWithIconTimeAndText)
{
    ProgressDlg dlg(frame);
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

TEST_F(ProgressDlgTest, AbortAsksEachTimeAndOnlyYesSetsTheFlag)
{
    ProgressDlg dlg(frame);
    wxCommandEvent click(wxEVT_BUTTON, ProgressDlg::ID_WXBUTTONABORT);

    boxes.Answer(wxNO);
    dlg.WxButtonAbort->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(dlg.m_abort, 0);

    boxes.Answer(wxYES);
    dlg.WxButtonAbort->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(dlg.m_abort, 1);

    ASSERT_EQ(boxes.Shown().size(), 2u);
    for (const ShownMessage& box : boxes.Shown()) {
        EXPECT_EQ(box.text, "Are you sure want to abort the Current Task?");
        EXPECT_EQ(box.caption, "Confirm");
        EXPECT_TRUE(box.style & wxYES_NO);
        EXPECT_EQ(box.parent, nullptr);
    }
}

// The whole modal life: the work timer starts the task by itself, a close
// request is refused while the task runs (the dialog lives on this stack),
// and once the task has ended a close request ends the modal loop like Close.
TEST_F(ProgressDlgTest, ModalRunRefusesCloseUntilTheTaskHasEnded)
{
    VirtualClock clock;
    CLumtrak prog;  // never opened: no programmer
    CPIC18FChip chip;
    std::vector<std::uint8_t> flash(131072, 0xFF);

    ProgressDlg dlg(frame, -1, "Title", wxDefaultPosition, wxDefaultSize,
                    wxCAPTION | wxMINIMIZE_BOX);
    dlg.m_prog = &prog;
    dlg.m_chip = &chip;
    dlg.m_flash = flash.data();
    dlg.m_mode = 1;
    dlg.m_task = TASK_READ_FLASH;

    int refusedCloses = 0;
    int ticks = 0;
    wxTimer watcher;
    watcher.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (++ticks > 100) {  // safety net: never hang the suite
            dlg.EndModal(wxID_CANCEL);
            return;
        }
        if (!dlg.TaskEnded()) {
            if (!dlg.Close())
                ++refusedCloses;
            return;
        }
        watcher.Stop();
        EXPECT_TRUE(dlg.WxButtonClose->IsEnabled());
        EXPECT_FALSE(dlg.WxButtonAbort->IsEnabled());
        dlg.Close();
    });
    watcher.Start(50);

    EXPECT_EQ(dlg.ShowModal(), wxID_OK);
    EXPECT_GT(refusedCloses, 0);
    EXPECT_TRUE(dlg.TaskEnded());
    EXPECT_FALSE(dlg.IsBeingDeleted());
    EXPECT_EQ(dlg.WxListCtrl1->GetItemText(dlg.WxListCtrl1->GetItemCount() - 1, 2), "Thankyou");
}

}  // namespace
