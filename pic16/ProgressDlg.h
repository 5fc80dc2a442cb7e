// ProgressDlg: the modal dialog in which every PIC16 device command runs. Its
// work timer fires once, half a second after construction, and runs the whole
// task (the task engine, WxTimer1Timer) inside that one event. The dialog
// itself is the shared ProgressShell; this one adds the PIC16 link and chip
// record, the configuration word and the success flag the commands read.
#pragma once

#include "ProgressShell.h"
#include "TaskBits.h"

#include <cstdint>

class CPIC16Prog;
class CPIC16Chip;

// The task bits only the PIC16 engine knows; the others are shared.
constexpr int TASK_ERASE_FLASH = 0x0800;
constexpr int TASK_ERASE_EEPROM = 0x1000;
constexpr int TASK_FORCED_ERASE = 0x2000;

class ProgressDlg : public ProgressShell
{
public:
    ProgressDlg(wxWindow* parent, wxWindowID id = -1, const wxString& title = wxT("Title"),
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxMINIMIZE_BOX);
    virtual ~ProgressDlg();

    // Inputs lent by the creator for the time of the modal loop; the images,
    // the mode and the task word are the shell's.
    CPIC16Prog* m_prog;
    CPIC16Chip* m_chip;
    // In: the word a configuration write programs. Out: the word a
    // configuration read found.
    std::int32_t m_configWord;
    // Out: true until anything fails, is refused or aborted.
    bool m_success;

    // The task engine (public so tests can fire the work timer directly).
    void WxTimer1Timer(wxTimerEvent& event);

private:
    // Task engine steps, in the order they run (ProgressTask.cpp). The bool
    // steps return false when the task has failed there.
    bool RunTask();
    void ChooseVoltage();
    bool RunPoweredPhases();
    // The erase phases (ProgressErase.cpp).
    bool EraseFlashPhase();
    bool EraseEepromPhase();
    bool ForcedErasePhase();
    // The memory phases (ProgressTask.cpp).
    bool WriteFlashPhase();
    bool VerifyFlashPhase();
    bool ReadFlashPhase();
    bool ReadEepromPhase();
    bool WriteEepromPhase();
    bool VerifyEepromPhase();
    bool ReadConfigPhase();
    bool WriteConfigPhase();
    void ShowOutcome();

    // Engine helpers.
    // The erase phases' protection test: logs it and reads the configuration
    // word into word (fully protected when it could not be read, so the
    // questions are asked). False, with the abort rows, when the user has
    // confirmed Abort before the test or during the re-entry it takes.
    bool TestSecurity(std::uint16_t* word);
    // A Yes/No question before an erase; on No the rows saying so, false.
    bool UserAgrees(const char* question);
    // Label, rows and gauge of an erase, then ReEnterForErase.
    bool BeginErase(const char* label, unsigned eraseMode);
    // A fresh entry into programming mode with the chip settled on either
    // side; false when it failed or the user has confirmed Abort meanwhile,
    // so that no erase follows an Abort.
    bool ReEnterForErase();
    // False, with the abort rows, when the user has confirmed Abort during
    // or at the end of an erase sequence; false, with the not-responding
    // rows, for a sequence that failed.
    bool EraseWentThrough(std::uint32_t eraseResult);
    // The memories whose code protection an erase must have lifted.
    enum class Protection { Flash, Eeprom, Both };
    // Reads the configuration word again after an erase, from a fresh
    // entry; false, with a row for each, when any of the memories still reads
    // protected, or (with the abort rows) when the user has confirmed Abort
    // during the re-entry.
    bool ProtectionLifted(Protection memories);
    void EndErase(const char* successRow);
    // Programming mode again, back at the start of every memory; false (with
    // the not-responding rows) when the programmer did not answer, or (with
    // the abort rows) when the user has confirmed Abort meanwhile.
    bool ReEnter();
    // The configuration word, read from a fresh entry into programming mode;
    // false as ReEnter is, or (with the not-responding rows) when the word
    // did not arrive.
    bool ReadConfigWord(std::uint16_t* word);
    // The link's block write into program memory or data EEPROM.
    using ProgramRequest = int (CPIC16Prog::*)(unsigned bpoCmd, unsigned tProg, unsigned endpCmd,
                                               unsigned endProg);
    // Sends the image's size bytes a block of blockBytes at a time, each
    // programmed with the chip record's programming cycle.
    bool WriteBlocks(const std::uint8_t* image, unsigned size, unsigned blockBytes,
                     ProgramRequest program);
    // Has the programmer read the next block (ReadFlash or ReadEEPROM) and
    // fetches it from its buffer.
    BlockFetch FetchFrom(int (CPIC16Prog::*load)());
    MismatchReport MismatchRows(const char* failedRow);

    wxDECLARE_EVENT_TABLE();
};
