// The main window with a simulated programmer, driven as the user drives it:
// menu commands sent to the window, message boxes answered by script, and the
// modal progress dialog run to its end with Close pressed once the task has
// ended. What each run saw of the dialog is recorded for the test.
#pragma once

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/timer.h>

#include <string>
#include <vector>

#include "ChipListTestSupport.h"
#include "pic18/LumtrakFrm.h"
#include "pic18/ProgressDlg.h"
#include "TestSupport.h"
#include "TolvanSim.h"

namespace commandstest {

// VPP 1 in ZIF mode, so that ICSP's fixed select 2 shows.
inline const std::string kChips =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CHIPLIST>\n"
    "<CHIP><NAME>PIC18F4550</NAME><FLASH>32768</FLASH><EEPROM>256</EEPROM><DEVID>0x090</DEVID>"
    "<PWORDLEN>16</PWORDLEN><BUFFER>32</BUFFER><VPP>1</VPP>"
    "<PLACEMENT>./Images/Placements/DIP40.bmp</PLACEMENT></CHIP>\n"
    "<CHIP><NAME>PIC18F2410</NAME><FLASH>16384</FLASH><EEPROM>0</EEPROM><DEVID>0x08B</DEVID>"
    "<PWORDLEN>16</PWORDLEN><BUFFER>32</BUFFER><VPP>1</VPP>"
    "<PLACEMENT>./Images/Placements/DIP28.bmp</PLACEMENT></CHIP>\n"
    "<CHIP><NAME>PIC18F8722</NAME><FLASH>131072</FLASH><EEPROM>1024</EEPROM><DEVID>0x0A1</DEVID>"
    "<PWORDLEN>16</PWORDLEN><BUFFER>64</BUFFER><VPP>1</VPP></CHIP>\n"
    "<CHIP><NAME>WIDEID</NAME><FLASH>8192</FLASH><EEPROM>128</EEPROM><DEVID>0x5C0</DEVID>"
    "<PWORDLEN>16</PWORDLEN><BUFFER>16</BUFFER><VPP>2</VPP></CHIP>\n"
    "<CHIP><NAME>SMALLID</NAME><FLASH>4096</FLASH><EEPROM>0</EEPROM><DEVID>0xA</DEVID>"
    "<PWORDLEN>16</PWORDLEN><BUFFER>8</BUFFER><VPP>0</VPP></CHIP>\n"
    "</CHIPLIST>\n";

enum ChipIndex { k4550, k2410, k8722, kWideId, kSmallId };
inline const char* const kSimChips[] = {"PIC18F4550", "PIC18F2410", "PIC18F8722"};

// What one device command showed of its progress dialog.
struct DialogRun
{
    bool shown = false;
    bool ended = false;
    int task = 0;
    int mode = -1;
    bool flashLent = false;
    bool eepromLent = false;
    bool configLent = false;
    bool pollRunningDuring = true;
    std::vector<std::string> rows;  // log texts
};

class CommandsFixture : public ::testing::Test
{
protected:
    explicit CommandsFixture(const std::string& chipsXml = kChips) : m_tree(&chipsXml)
    {
        Sim().Reset();
    }

    ~CommandsFixture() override
    {
        if (m_frame) {
            m_frame->Destroy();
            wxTheApp->ProcessIdle();
        }
        Sim().Reset();
    }

    static tolvansim::Simulator& Sim() { return tolvansim::Simulator::Instance(); }

    // The window with the chip of the given index selected and, for the
    // chips the simulator knows, that chip in the socket and the link open.
    LumtrakFrm* Create(int chip = k4550)
    {
        m_frame = new LumtrakFrm(nullptr);
        Command(LumtrakFrm::ID_CHIP_FIRST + chip);
        if (chip < static_cast<int>(sizeof kSimChips / sizeof kSimChips[0])) {
            tolvansim::ChipSpec spec;
            EXPECT_TRUE(tolvansim::LookupChip(kSimChips[chip], &spec));
            Sim().AddProgrammer();
            Sim().InsertPic18(spec);
            EXPECT_TRUE(m_frame->m_prog.Open());
        }
        Sim().ClearLog();
        return m_frame;
    }

    tolvansim::Pic18Target& Chip() { return *Sim().Pic18(); }

    void Command(int id) { chiplisttest::SendCommand(m_frame, id); }

    // Sends a command that may open the progress dialog; runs the dialog's
    // modal loop until the task has ended and then presses Close.
    DialogRun RunCommand(int id)
    {
        DialogRun run;
        wxTimer watcher;
        const wxLongLong start = wxGetLocalTimeMillis();
        watcher.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            ProgressDlg* dialog = OpenProgressDialog();
            if (!dialog)
                return;
            if (!run.shown) {
                run.shown = true;
                run.task = dialog->m_task;
                run.mode = dialog->m_mode;
                run.flashLent = dialog->m_flash == m_frame->m_flash;
                run.eepromLent = dialog->m_eeprom == m_frame->m_eeprom;
                run.configLent = dialog->m_config == m_frame->m_config &&
                                 dialog->m_configWrite == m_frame->m_configWrite;
                run.pollRunningDuring = m_frame->WxTimer1->IsRunning();
            }
            if (dialog->TaskEnded() && dialog->WxButtonClose->IsEnabled()) {
                run.ended = true;
                for (long i = 0; i < dialog->WxListCtrl1->GetItemCount(); ++i)
                    run.rows.push_back(dialog->WxListCtrl1->GetItemText(i, 2).ToStdString());
                watcher.Stop();
                wxCommandEvent click(wxEVT_BUTTON, ProgressDlg::ID_WXBUTTONCLOSE);
                click.SetEventObject(dialog->WxButtonClose);
                dialog->WxButtonClose->GetEventHandler()->ProcessEvent(click);
            } else if (wxGetLocalTimeMillis() - start > kTaskTimeoutMs) {
                watcher.Stop();
                dialog->EndModal(wxID_CANCEL);
            }
        });
        watcher.Start(kWatchIntervalMs);
        Command(id);
        watcher.Stop();
        EXPECT_TRUE(!run.shown || run.ended) << "the task did not end within the time-out";
        return run;
    }

    static ProgressDlg* OpenProgressDialog()
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (ProgressDlg* dialog = dynamic_cast<ProgressDlg*>(window))
                if (dialog->IsModal())
                    return dialog;
        return nullptr;
    }

    static constexpr int kWatchIntervalMs = 20;
    static constexpr long kTaskTimeoutMs = 30000;

    chiplisttest::ScopedHome m_home;
    chiplisttest::ScopedWorkingTree m_tree;
    MessageBoxScript m_boxes;
    VirtualClock m_clock;
    BrowserCapture m_browser;
    LumtrakFrm* m_frame = nullptr;
};

}  // namespace commandstest
