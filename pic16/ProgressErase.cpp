// The PIC16 engine's erase phases. A code-protected memory can only be erased
// together with the rest of the chip, so before anything is wiped the engine
// reads the configuration word and asks when more would go than the task
// names. The forced erase asks nothing and runs every erase the chip knows.
// An erase reports success only when every step of it went through and no
// memory it set out to clear of code protection still reads protected: a
// chip left protected would read back zeros and take no program. An Abort
// confirmed at any time before an erase command spares the chip: it is
// checked at the phase's start, before and after the security test's
// re-entry, after every wait that precedes the erase, between the erase
// sequences, and (through the link's waits) inside a sequence before each
// command that follows a wait.
#include "pic16/ProgressDlg.h"

#include "CommonTexts.h"
#include "Services.h"
#include "pic16/CPIC16Chip.h"
#include "pic16/CPIC16Prog.h"
#include "pic16/LumtrakTexts.h"

#include <wx/gauge.h>
#include <wx/msgdlg.h>

namespace {

// Active low: set means that memory is not code-protected.
constexpr std::uint16_t kCodeProtectOff = 0x2000;  // CP, program memory
constexpr std::uint16_t kDataProtectOff = 0x100;   // CPD, data EEPROM

constexpr int kEraseGaugeRange = 2;
constexpr unsigned long kEraseSettleMs = 500;

}  // namespace

bool ProgressDlg::EraseFlashPhase()
{
    SetTaskLabel(lumtraktexts::kLabelBusy);
    std::uint16_t word = 0;
    if (!TestSecurity(&word))
        return false;
    const bool flashOpen = (word & kCodeProtectOff) != 0;
    const bool dataOpen = (word & kDataProtectOff) != 0;
    const bool withEeprom = (m_task & TASK_ERASE_EEPROM) != 0;

    if (flashOpen) {
        Message(lumtraktexts::kFlashNotProtected);
    } else if (!m_chip->m_chipErase) {
        Warning(lumtraktexts::kFlashProtected);
    } else if (!withEeprom) {
        Warning(lumtraktexts::kFlashProtectedAlone);
        Warning(lumtraktexts::kEepromGoesWithFlash);
        if (!UserAgrees(lumtraktexts::kEepromGoesWithFlashQuestion))
            return false;
    }
    if (dataOpen) {
        Message(lumtraktexts::kDataNotProtected);
    } else if (!withEeprom) {
        Warning(lumtraktexts::kDataProtectedGoesWithFlash);
        if (!UserAgrees(lumtraktexts::kDataProtectedQuestion))
            return false;
    }

    if (!BeginErase(lumtraktexts::kErasingFlash, m_chip->m_flashEraseMode))
        return false;
    const std::uint32_t erased = flashOpen || !m_chip->m_chipErase
                                     ? m_prog->EraseFlash(m_chip->m_eraseExtra, m_chip->m_flashEraseMode)
                                     : m_prog->ChipErase(m_chip->m_chipEraseMode);
    if (!EraseWentThrough(erased))
        return false;
    if (!flashOpen && !ProtectionLifted(Protection::Flash))
        return false;
    EndErase(lumtraktexts::kFlashErased);
    return true;
}

bool ProgressDlg::EraseEepromPhase()
{
    std::uint16_t word = 0;
    if (!TestSecurity(&word))
        return false;
    const bool dataOpen = (word & kDataProtectOff) != 0;

    if (dataOpen) {
        Message(lumtraktexts::kEepromNotProtected);
    } else if (!(m_task & TASK_ERASE_FLASH)) {
        Warning(lumtraktexts::kEepromProtectedAlone);
        Warning(lumtraktexts::kFlashGoesWithEeprom);
        if (!UserAgrees(lumtraktexts::kFlashGoesWithEepromQuestion))
            return false;
    }

    if (!BeginErase(lumtraktexts::kErasingEeprom, m_chip->m_eepromEraseMode))
        return false;
    std::uint32_t erased = 0;
    if (dataOpen)
        erased = m_prog->EraseEEPROM(m_chip->m_eraseExtra, m_chip->m_eepromEraseMode);
    else if (m_chip->m_chipErase)
        erased = m_prog->ChipErase(m_chip->m_chipEraseMode);
    else
        erased = m_prog->EraseFlash(m_chip->m_eraseExtra, m_chip->m_flashEraseMode);
    if (!EraseWentThrough(erased))
        return false;
    // A chip without EEPROM has no CPD bit: what stands there means something else.
    if (!dataOpen && HasEeprom(*m_chip) && !ProtectionLifted(Protection::Eeprom))
        return false;
    EndErase(lumtraktexts::kEepromErased);
    return true;
}

// Nothing is read before the forced erase, so afterwards the word is read to
// see that the erase took.
bool ProgressDlg::ForcedErasePhase()
{
    if (AbortPolled())
        return false;
    SetTaskLabel(lumtraktexts::kLabelBusy);
    Message(lumtraktexts::kErasingChipForced);
    SetTaskLabel(lumtraktexts::kErasingChipForcedLabel);
    SetGauge(kEraseGaugeRange, 0);
    if (!ReEnterForErase())
        return false;

    if (m_chip->m_chipErase && !EraseWentThrough(m_prog->ChipErase(m_chip->m_chipEraseMode)))
        return false;
    if (!EraseWentThrough(m_prog->EraseFlash(m_chip->m_eraseExtra, m_chip->m_flashEraseMode)) ||
        !EraseWentThrough(m_prog->EraseEEPROM(m_chip->m_eraseExtra, m_chip->m_eepromEraseMode)))
        return false;
    if (!ProtectionLifted(HasEeprom(*m_chip) ? Protection::Both : Protection::Flash))
        return false;
    EndErase(lumtraktexts::kChipErased);
    return true;
}

// --- Erase helpers ---

bool ProgressDlg::TestSecurity(std::uint16_t* word)
{
    if (AbortPolled())
        return false;
    Message(lumtraktexts::kTestingSecurity);
    // The re-entry serves the event loop: an Abort confirmed during it is
    // taken before the word is read.
    const bool entered = m_prog->ReEnterProgramming() != 0;
    if (AbortPolled())
        return false;
    // A word that could not be read is 0: fully protected, so whatever would
    // also be wiped is asked about.
    if (!entered || !m_prog->ReadConfigAtEntry(word))
        *word = 0;
    return true;
}

bool ProgressDlg::UserAgrees(const char* question)
{
    if (services::ShowMessage(question, lumtraktexts::kEraseQuestionCaption,
                              wxYES_NO | wxICON_QUESTION, this) == wxYES)
        return true;
    Warning(lumtraktexts::kAbortedByUser);
    return false;
}

bool ProgressDlg::BeginErase(const char* label, unsigned eraseMode)
{
    Message(label);
    SetTaskLabel(label);
    Message(wxString::Format(lumtraktexts::kEraseModeFormat, static_cast<int>(eraseMode)));
    SetGauge(kEraseGaugeRange, 0);
    return ReEnterForErase();
}

// The erase sequences send no address: they start from a fresh entry into
// programming mode, with the chip settled on either side of it.
bool ProgressDlg::ReEnterForErase()
{
    YieldToEventLoop();
    return WaitAndGoOn(kEraseSettleMs) && ReEnter() && WaitAndGoOn(kEraseSettleMs);
}

bool ProgressDlg::EraseWentThrough(std::uint32_t eraseResult)
{
    // A sequence stopped in its waits for an Abort, or one at whose end the
    // user has confirmed Abort: the task ends there, before the next erase.
    if (AbortPolled())
        return false;
    if (eraseResult != CPIC16Prog::kEraseFailed)
        return true;
    LogNotResponding();
    return false;
}

bool ProgressDlg::ProtectionLifted(Protection memories)
{
    std::uint16_t word = 0;
    if (!ReadConfigWord(&word))
        return false;
    bool lifted = true;
    if (memories != Protection::Eeprom && !(word & kCodeProtectOff)) {
        Error(lumtraktexts::kFlashStillProtected);
        lifted = false;
    }
    if (memories != Protection::Flash && !(word & kDataProtectOff)) {
        Error(lumtraktexts::kEepromStillProtected);
        lifted = false;
    }
    return lifted;
}

void ProgressDlg::EndErase(const char* successRow)
{
    Success(successRow);
    SetTaskLabel(commontexts::kLabelIdle);
    WxGauge1->SetValue(kEraseGaugeRange);
    YieldToEventLoop();
}
