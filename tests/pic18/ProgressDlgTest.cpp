// Ostrel's progress dialog in its modal loop: the work timer starts the task
// and Close ends the loop. The shell it builds on is tested in
// tests/common/ProgressShellTest.cpp.
#include "TaskEngineFixture.h"
#include "TolvanUsb.h"

#include <wx/button.h>
#include <wx/listctrl.h>

namespace {

using ProgressDlgTest = TaskEngineTest;

// The whole modal life: the work timer starts the task by itself, a close
// request is refused while the task runs (the dialog lives on this stack),
// and once the task has ended a close request ends the modal loop like Close.
TEST_F(ProgressDlgTest, ModalRunRefusesCloseUntilTheTaskHasEnded)
{
    Insert("PIC18F4550");
    ProgressDlg dlg(frame, -1, "Title", wxDefaultPosition, wxDefaultSize,
                    wxCAPTION | wxMINIMIZE_BOX);
    dlg.m_prog = prog.get();
    dlg.m_chip = &chip;
    dlg.m_flash = flash.data();
    dlg.m_eeprom = eeprom.data();
    dlg.m_mode = 1;
    dlg.m_task = TASK_READ_EEPROM;

    // The task yields between its steps: a close request at each turn of
    // the loop while it runs, and one once it has ended.
    int refusedCloses = 0;
    bool closedAtTheEnd = false;
    const int result = RunModalToTheEnd(dlg, [&] {
        const bool running = dlg.WxListCtrl1->GetItemCount() > 0 && !dlg.TaskEnded();
        if (running) {
            refusedCloses += dlg.Close() ? 0 : 1;
        } else if (dlg.TaskEnded() && !closedAtTheEnd) {
            closedAtTheEnd = true;
            EXPECT_TRUE(dlg.WxButtonClose->IsEnabled());
            EXPECT_FALSE(dlg.WxButtonAbort->IsEnabled());
            dlg.Close();
        }
    });

    EXPECT_EQ(result, wxID_OK);
    EXPECT_TRUE(closedAtTheEnd);
    EXPECT_GT(refusedCloses, 0);
    EXPECT_TRUE(dlg.TaskEnded());
    EXPECT_FALSE(dlg.IsBeingDeleted());
    EXPECT_EQ(dlg.WxListCtrl1->GetItemText(dlg.WxListCtrl1->GetItemCount() - 1, 2), "Thankyou");
    EXPECT_EQ(Sim().Count(tolvan::REQ_READ_EEPROM), spec.eepromBytes / 64);
}

}  // namespace
