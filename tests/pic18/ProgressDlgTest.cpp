// Ostrel's progress dialog in its modal loop: the work timer starts the task
// and Close ends the loop. The shell it builds on is tested in
// tests/common/ProgressShellTest.cpp.
#include "pic18/Lumtrak.h"
#include "pic18/ProgressDlg.h"
#include "TestSupport.h"
#include "pic18/cpic18fchip.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/listctrl.h>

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

    wxFrame* frame = nullptr;
    MessageBoxScript boxes;
};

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
