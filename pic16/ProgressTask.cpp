// The PIC16 task engine: one device task, run from start to end inside the
// work timer's first tick. The steps read top to bottom in the order they
// run. Before the target is powered a failure goes straight to the end; once
// it is powered every failure goes through power-off. Every failure clears
// the success flag the commands read afterwards. The block requests carry no
// address, so every phase that walks a memory re-enters programming mode to
// start at its beginning. The erase phases are in ProgressErase.cpp; the
// steps both programs share and the dialog itself are the ProgressShell's.
#include "pic16/ProgressDlg.h"

#include "CommonTexts.h"
#include "Services.h"
#include "pic16/CPIC16Chip.h"
#include "pic16/CPIC16Prog.h"
#include "pic16/LumtrakTexts.h"

#include <wx/gauge.h>
#include <wx/stattext.h>

namespace {

// Program memory goes through the programmer's whole buffer, data EEPROM
// half of it at a time; both are read back 64 bytes at a time.
constexpr unsigned kFlashWriteBlock = 64;
constexpr unsigned kEepromWriteBlock = 32;

constexpr unsigned long kPowerOnSettleMs = 1000;
constexpr unsigned long kConfigSettleMs = 500;
constexpr int kConfigGaugeRange = 2;

}  // namespace

wxBEGIN_EVENT_TABLE(ProgressDlg, ProgressShell)
    EVT_TIMER(ID_WXTIMER1, ProgressDlg::WxTimer1Timer)
wxEND_EVENT_TABLE()

ProgressDlg::ProgressDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& position, const wxSize& size, long style)
    : ProgressShell(parent, id, title, position, size, style), m_prog(nullptr), m_chip(nullptr),
      m_configWord(0), m_success(false)
{
}

ProgressDlg::~ProgressDlg() = default;

void ProgressDlg::WxTimer1Timer(wxTimerEvent&)
{
    if (!StartTaskOnce())
        return;
    m_success = true;
    if (!RunTask())
        m_success = false;
    ShowOutcome();
    EndTask();
}

bool ProgressDlg::RunTask()
{
    // An Abort confirmed before the task began ends it here, before anything
    // is identified or powered.
    if (AbortPolled())
        return false;
    const auto identify = [this] { return m_prog != nullptr && m_prog->TestConnection(); };
    if (!IdentifyProgrammer(identify) || !CheckChipRecord(m_chip))
        return false;
    // The link's own waits, up to 1.6 s at each entry into programming mode,
    // keep the dialog live too, and an erase sequence sends nothing more once
    // the user has confirmed Abort during one of them.
    const CPIC16Prog::WaiterLoan liveWaits(*m_prog, [this](unsigned long ms) {
        WaitServingEvents(ms);
        return !AbortConfirmed();
    });
    ChooseVoltage();
    if (!PowerOn([this] { return m_prog->EnterProgramming() != 0; }, kPowerOnSettleMs))
        return false;
    const bool done = RunPoweredPhases();
    PowerOff([this] { return m_prog->End() != 0; });
    return done;
}

void ProgressDlg::ChooseVoltage()
{
    m_prog->m_vppSelect = ChooseVppSelect(m_chip->GetVpp());
    m_prog->m_vppFirst = m_chip->m_vppFirst ? 1 : 0;
}

bool ProgressDlg::RunPoweredPhases()
{
    if ((m_task & TASK_ERASE_FLASH) && !EraseFlashPhase())
        return false;
    if ((m_task & TASK_ERASE_EEPROM) && !EraseEepromPhase())
        return false;
    if ((m_task & TASK_FORCED_ERASE) && !ForcedErasePhase())
        return false;
    if ((m_task & TASK_WRITE_FLASH) && !(WriteFlashPhase() && VerifyFlashPhase()))
        return false;
    if ((m_task & TASK_READ_FLASH) && !ReadFlashPhase())
        return false;
    if ((m_task & TASK_READ_EEPROM) && !ReadEepromPhase())
        return false;
    if ((m_task & TASK_WRITE_EEPROM) && !(WriteEepromPhase() && VerifyEepromPhase()))
        return false;
    if ((m_task & TASK_READ_CONFIG) && !ReadConfigPhase())
        return false;
    if ((m_task & TASK_WRITE_CONFIG) && !WriteConfigPhase())
        return false;
    return true;
}

bool ProgressDlg::WriteFlashPhase()
{
    const unsigned flashSize = m_chip->GetFlashSize();
    if (!BeginPhase(lumtraktexts::kWritingFlash, lumtraktexts::kWritingFlash, flashSize) || !ReEnter())
        return false;
    const auto setBufferSize = [this](int size) { return m_prog->SetBufferSize(size) != 0; };
    if (!SendWriteBlockSize(static_cast<int>(m_chip->GetBufferSize()), setBufferSize))
        return false;
    // Every block is written, blank ones too: nothing says the chip is blank.
    if (!WriteBlocks(m_flash, flashSize, kFlashWriteBlock, &CPIC16Prog::WriteFlash))
        return false;

    Success(lumtraktexts::kFlashWritten);
    EndPhase();
    YieldToEventLoop();
    return true;
}

bool ProgressDlg::VerifyFlashPhase()
{
    const unsigned flashSize = m_chip->GetFlashSize();
    if (!BeginPhase(commontexts::kVerifyingFlash, commontexts::kVerifyingFlash, flashSize) ||
        !ReEnter())
        return false;
    if (!VerifyBlocks(flashSize, m_flash, FetchFrom(&CPIC16Prog::ReadFlash),
                      MismatchRows(lumtraktexts::kFlashVerifyFailed)))
        return false;

    Success(commontexts::kFlashVerified);
    EndPhase();
    YieldToEventLoop();
    return true;
}

// Bytes of the image past the chip's flash keep what they held.
bool ProgressDlg::ReadFlashPhase()
{
    const unsigned flashSize = m_chip->GetFlashSize();
    if (!BeginPhase(lumtraktexts::kReadingFlash, lumtraktexts::kReadingFlash, flashSize) ||
        !ReEnter() || !ReadBlocks(flashSize, m_flash, FetchFrom(&CPIC16Prog::ReadFlash)))
        return false;

    Success(commontexts::kFlashRead);
    EndPhase();
    return true;
}

bool ProgressDlg::ReadEepromPhase()
{
    const unsigned eepromSize = m_chip->GetEEPROMSize();
    if (!BeginPhase(lumtraktexts::kReadingEepromLabel, commontexts::kReadingEeprom, eepromSize) ||
        !ReEnter() || !ReadBlocks(eepromSize, m_eeprom, FetchFrom(&CPIC16Prog::ReadEEPROM)))
        return false;

    Success(commontexts::kEepromRead);
    EndPhase();
    return true;
}

bool ProgressDlg::WriteEepromPhase()
{
    const unsigned eepromSize = m_chip->GetEEPROMSize();
    // The write-block size set for the flash does not apply to data EEPROM.
    if (!BeginPhase(lumtraktexts::kWritingEeprom, lumtraktexts::kWritingEeprom, eepromSize) ||
        !ReEnter() ||
        !WriteBlocks(m_eeprom, eepromSize, kEepromWriteBlock, &CPIC16Prog::WriteEEPROM))
        return false;

    Success(lumtraktexts::kEepromWritten);
    EndPhase();
    YieldToEventLoop();
    return true;
}

bool ProgressDlg::VerifyEepromPhase()
{
    const unsigned eepromSize = m_chip->GetEEPROMSize();
    if (!BeginPhase(commontexts::kVerifyingEeprom, commontexts::kVerifyingEeprom, eepromSize) ||
        !ReEnter())
        return false;
    if (!VerifyBlocks(eepromSize, m_eeprom, FetchFrom(&CPIC16Prog::ReadEEPROM),
                      MismatchRows(lumtraktexts::kEepromVerifyFailed)))
        return false;

    Success(lumtraktexts::kEepromVerified);
    EndPhase();
    YieldToEventLoop();
    return true;
}

// The configuration word is reached from a fresh entry into programming
// mode, whose waits serve the event loop: an Abort confirmed during them is
// taken before the word is touched.
bool ProgressDlg::ReadConfigPhase()
{
    SetPercent(commontexts::kPercentZero);
    if (!BeginPhase(commontexts::kReadingConfig, commontexts::kReadingConfig, kConfigGaugeRange) ||
        !WaitAndGoOn(kConfigSettleMs))
        return false;

    // A word that never arrived is not handed out: written back, its zeros
    // would code-protect the chip.
    std::uint16_t word = 0;
    if (!ReadConfigWord(&word))
        return false;
    m_configWord = word;

    Message(commontexts::kConfigRead);
    EndPhase();
    YieldToEventLoop();
    return true;
}

bool ProgressDlg::WriteConfigPhase()
{
    SetPercent(commontexts::kPercentZero);
    if (!BeginPhase(commontexts::kWritingConfig,
                    wxString::Format(lumtraktexts::kWritingConfigFormat, m_configWord),
                    kConfigGaugeRange) ||
        !WaitAndGoOn(kConfigSettleMs) || !ReEnter())
        return false;

    // There is no read-back: a step that did not go through is all there is
    // to report.
    if (!m_prog->WriteConfigAtEntry(m_configWord)) {
        LogNotResponding();
        return false;
    }

    Message(commontexts::kConfigWriteSuccess);
    EndPhase();
    YieldToEventLoop();
    return true;
}

void ProgressDlg::ShowOutcome()
{
    if (m_success) {
        Success(lumtraktexts::kAllTasksCompleted);
        SetTaskLabel(lumtraktexts::kLabelSuccess);
        WxStaticTask->SetForegroundColour(*wxBLUE);
    } else {
        Error(lumtraktexts::kTaskFailed);
        SetTaskLabel(lumtraktexts::kLabelFailure);
        WxStaticTask->SetForegroundColour(*wxRED);
    }
    WxStaticTask->Refresh();
}

// --- Engine helpers ---

bool ProgressDlg::ReadConfigWord(std::uint16_t* word)
{
    if (!ReEnter())
        return false;
    if (m_prog->ReadConfigAtEntry(word))
        return true;
    LogNotResponding();
    return false;
}

bool ProgressDlg::ReEnter()
{
    if (!m_prog->ReEnterProgramming()) {
        LogNotResponding();
        return false;
    }
    // Its waits serve the event loop: an Abort confirmed during them is
    // taken here, before the phase sends anything more.
    return !AbortPolled();
}

bool ProgressDlg::WriteBlocks(const std::uint8_t* image, unsigned size, unsigned blockBytes,
                              ProgramRequest program)
{
    return RunBlocks(size, blockBytes, 0, [&](unsigned address) {
        const bool sent = m_prog->WriteBuffer(image + address, static_cast<int>(blockBytes)) &&
                          (m_prog->*program)(m_chip->m_bpoCmd, m_chip->m_tProg, m_chip->m_endpCmd,
                                             m_chip->m_endProg ? 1 : 0);
        if (!sent)
            LogNotResponding();
        return sent;
    });
}

ProgressShell::BlockFetch ProgressDlg::FetchFrom(int (CPIC16Prog::*load)())
{
    return [this, load](unsigned, std::uint8_t* block) {
        return (m_prog->*load)() && m_prog->ReadBuffer(block);
    };
}

ProgressShell::MismatchReport ProgressDlg::MismatchRows(const char* failedRow)
{
    return [this, failedRow](unsigned location, std::uint8_t chipByte, std::uint8_t imageByte) {
        const wxString text = wxString::Format(lumtraktexts::kMismatchFormat, location,
                                               unsigned{chipByte}, unsigned{imageByte});
        services::ShowMessage(text, lumtraktexts::kMismatchCaption, wxOK | wxICON_ERROR, this);
        Error(failedRow);
        Error(text);
    };
}
