// ProgressDlg: the modal dialog in which every device command runs. Its work
// timer fires once, half a second after construction, and runs the whole task
// (the task engine, WxTimer1Timer) inside that one event. The dialog itself
// is the shared ProgressShell.
#pragma once

#include "ProgressShell.h"
#include "TaskBits.h"

#include <cstdint>

class CLumtrak;
class CPIC18FChip;

// The task bit only this program's engine knows; the others are shared.
constexpr int TASK_ERASE = 0x0400;

class ProgressDlg : public ProgressShell
{
public:
    ProgressDlg(wxWindow* parent, wxWindowID id = -1, const wxString& title = wxT("Title"),
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxMINIMIZE_BOX);
    virtual ~ProgressDlg();

    // Inputs lent by the creator for the time of the modal loop; the images,
    // the mode and the task word are the shell's.
    CLumtrak* m_prog;
    CPIC18FChip* m_chip;

    // The task engine (public so tests can fire the work timer directly).
    void WxTimer1Timer(wxTimerEvent& event);

private:
    // Task engine steps (ProgressTask.cpp). The bool steps return false when
    // the task must stop there.
    bool RunPoweredPhases();
    bool DetectChip();
    bool EraseChip();
    bool CheckWriteBlockSize();
    bool WriteFlashPhase();
    bool VerifyFlashPhase();
    bool ReadFlashPhase();
    bool WriteEepromPhase();
    bool VerifyEepromPhase();
    bool ReadEepromPhase();
    bool ReadConfigPhase();
    bool WriteConfigPhase();

    // Engine helpers.
    BlockFetch FetchFrom(bool eeprom);
    MismatchReport MismatchRows();
    bool LoadBlock(unsigned address, bool eeprom);
    bool SendBlock(const std::uint8_t* data, unsigned count);
    bool ReceiveBlock(std::uint8_t* data);
    bool ReadConfigByte(unsigned index, std::uint8_t* byte);

    wxDECLARE_EVENT_TABLE();
};
