// The PIC16 engine's erase phases. A code-protected memory can only be erased
// together with the rest of the chip, so before anything is wiped the engine
// reads the configuration word and asks when more would go than the task
// names. The forced erase asks nothing and runs every erase the chip knows.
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
// Taken for a word that could not be read: both memories protected.
constexpr std::uint16_t kFullyProtectedWord = 0;

constexpr int kEraseGaugeRange = 2;
constexpr unsigned long kEraseSettleMs = 500;

}  // namespace

bool ProgressDlg::EraseFlashPhase()
{
    SetTaskLabel(lumtraktexts::kLabelBusy);
    Message(lumtraktexts::kTestingSecurity);
    const std::uint16_t word = ReadProtectionWord();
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

    BeginErase(lumtraktexts::kErasingFlash, m_chip->m_flashEraseMode);
    if (flashOpen || !m_chip->m_chipErase)
        m_prog->EraseFlash(m_chip->m_eraseExtra, m_chip->m_flashEraseMode);
    else
        m_prog->ChipErase(m_chip->m_chipEraseMode);
    EndErase(lumtraktexts::kFlashErased);
    return true;
}

bool ProgressDlg::EraseEepromPhase()
{
    Message(lumtraktexts::kTestingSecurity);
    const bool dataOpen = (ReadProtectionWord() & kDataProtectOff) != 0;

    if (dataOpen) {
        Message(lumtraktexts::kEepromNotProtected);
    } else if (!(m_task & TASK_ERASE_FLASH)) {
        Warning(lumtraktexts::kEepromProtectedAlone);
        Warning(lumtraktexts::kFlashGoesWithEeprom);
        if (!UserAgrees(lumtraktexts::kFlashGoesWithEepromQuestion))
            return false;
    }

    BeginErase(lumtraktexts::kErasingEeprom, m_chip->m_eepromEraseMode);
    if (dataOpen)
        m_prog->EraseEEPROM(m_chip->m_eraseExtra, m_chip->m_eepromEraseMode);
    else if (m_chip->m_chipErase)
        m_prog->ChipErase(m_chip->m_chipEraseMode);
    else
        m_prog->EraseFlash(m_chip->m_eraseExtra, m_chip->m_flashEraseMode);
    EndErase(lumtraktexts::kEepromErased);
    return true;
}

void ProgressDlg::ForcedErasePhase()
{
    SetTaskLabel(lumtraktexts::kLabelBusy);
    Message(lumtraktexts::kErasingChipForced);
    SetTaskLabel(lumtraktexts::kErasingChipForcedLabel);
    SetGauge(kEraseGaugeRange, 0);
    ReEnterForErase();

    if (m_chip->m_chipErase)
        m_prog->ChipErase(m_chip->m_chipEraseMode);
    m_prog->EraseFlash(m_chip->m_eraseExtra, m_chip->m_flashEraseMode);
    m_prog->EraseEEPROM(m_chip->m_eraseExtra, m_chip->m_eepromEraseMode);
    EndErase(lumtraktexts::kChipErased);
}

// --- Erase helpers ---

std::uint16_t ProgressDlg::ReadProtectionWord()
{
    std::uint16_t word = 0;
    if (!m_prog->ReadConfig(&word))
        return kFullyProtectedWord;
    return word;
}

bool ProgressDlg::UserAgrees(const char* question)
{
    if (services::ShowMessage(question, lumtraktexts::kEraseQuestionCaption,
                              wxYES_NO | wxICON_QUESTION, this) == wxYES)
        return true;
    Warning(lumtraktexts::kAbortedByUser);
    return false;
}

void ProgressDlg::BeginErase(const char* label, unsigned eraseMode)
{
    Message(label);
    SetTaskLabel(label);
    Message(wxString::Format(lumtraktexts::kEraseModeFormat, static_cast<int>(eraseMode)));
    SetGauge(kEraseGaugeRange, 0);
    ReEnterForErase();
}

// The erase sequences send no address: they start from a fresh entry into
// programming mode, with the chip settled on either side of it. Their single
// requests report nothing, so neither does the re-entry here.
void ProgressDlg::ReEnterForErase()
{
    YieldToEventLoop();
    services::SleepMilliseconds(kEraseSettleMs);
    m_prog->ReEnterProgramming();
    services::SleepMilliseconds(kEraseSettleMs);
}

void ProgressDlg::EndErase(const char* successRow)
{
    Success(successRow);
    SetTaskLabel(commontexts::kLabelIdle);
    WxGauge1->SetValue(kEraseGaugeRange);
    YieldToEventLoop();
}
