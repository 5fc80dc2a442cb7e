// The PIC16 window's device commands, each running one task of the PIC16
// engine in the modal progress dialog after the placement confirmation, the
// configuration-word buttons, and Chip Info.
#include "pic16/LumtrakFrm.h"

#include "CommonTexts.h"
#include "NumberParse.h"
#include "Services.h"
#include "pic16/LumtrakTexts.h"
#include "pic16/ProgressDlg.h"

#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

namespace {

// The style has a caption and a minimize box but no close box, so the progress dialog offers no
// frame control for closing it while its task runs.
constexpr long kProgressStyle = wxCAPTION | wxMINIMIZE_BOX;

}  // namespace

// Parses the whole box text as hexadecimal, so "3FF4" gives 0x3FF4 (16372). On success it writes
// *word and returns true. On failure it shows invalidText in an exclamation box and leaves *word
// as it was.
bool LumtrakFrm::ConfigWordFromBox(const char* invalidText, std::int32_t* word)
{
    long value = 0;
    if (ParseWholeSigned(WxEditConfig->GetValue(), 16, &value)) {
        *word = static_cast<std::int32_t>(value);
        return true;
    }
    services::ShowMessage(invalidText, lumtraktexts::kInvalidValueCaption, wxOK | wxCENTRE | wxICON_EXCLAMATION);
    return false;
}

// Returns an outcome with ran false, and opens no dialog, when no chip is selected, the placement
// is not confirmed, or the word check fails. The placement is asked about first, so a bad word is
// only reported after the user has confirmed.
LumtrakFrm::TaskOutcome LumtrakFrm::RunDeviceCommand(const DeviceCommand& command)
{
    TaskOutcome outcome;
    CPIC16Chip* chip = SelectedChip();
    if (chip == nullptr || !PlacementConfirmed())
        return outcome;

    // Stays 0 for commands with no wordInvalidText, so the dialog's word is 0 for every command
    // that does not write it.
    std::int32_t word = 0;
    if (command.wordInvalidText != nullptr && !ConfigWordFromBox(command.wordInvalidText, &word))
        return outcome;

    ProgressDlg dialog(this, wxID_ANY, commontexts::kDialogPlaceholderTitle, wxDefaultPosition, wxDefaultSize,
                       kProgressStyle);
    dialog.m_prog = &m_prog;
    dialog.m_chip = chip;
    dialog.m_mode = m_mode;
    dialog.m_task = command.task;
    // Only the images a command lends are handed to the dialog; the others are not assigned.
    if (command.lendsFlash)
        dialog.m_flash = m_flash;
    if (command.lendsEeprom)
        dialog.m_eeprom = m_eeprom;
    dialog.m_configWord = word;
    // The poll is paused here and its interval is kept in the outcome, so the caller can resume
    // the poll after its own refresh. Every other command goes through ShowTaskDialog instead.
    if (command.resumesPollItself) {
        outcome.pausedPollInterval = PausePoll();
        dialog.ShowModal();
    } else {
        ShowTaskDialog(dialog);
    }

    // Read or blanked after a failure, a read's images no longer hold the
    // last file's data.
    ForgetLoadedData(command.task);
    // This is true whenever the dialog ran, even if the task failed; success reports the task's
    // own result.
    outcome.ran = true;
    outcome.success = dialog.m_success;
    outcome.configWord = dialog.m_configWord;
    return outcome;
}

void LumtrakFrm::ShowReadFailure()
{
    services::ShowMessage(lumtraktexts::kNoDataRead, lumtraktexts::kReadErrorCaption, wxOK | wxCENTRE | wxICON_ERROR);
}

void LumtrakFrm::ShowConfigWord(bool read, std::int32_t word)
{
    WxEditConfig->ChangeValue(read ? wxString::Format(lumtraktexts::kConfigWordFormat, word)
                                   : wxString(lumtraktexts::kBlankConfigWordText));
}

void LumtrakFrm::ReadflashClick(wxCommandEvent&)
{
    const TaskOutcome outcome = RunDeviceCommand({TASK_READ_FLASH, true, false, nullptr});
    // Nothing is refreshed when the command did not run, so the grid keeps the last file's data.
    if (!outcome.ran)
        return;
    if (!outcome.success) {
        // Only min(flash size, kFlashImageBytes) bytes are filled with the blank word, so a failed
        // read never shows partial data. The grid is still refreshed and the page still switched.
        BlankFlashImage(m_flash, std::min(SelectedChip()->GetFlashSize(), kFlashImageBytes), kPic16BlankWord);
        ShowReadFailure();
    }
    RefreshFlashGrid();
    WxNotebook1->ChangeSelection(kFlashPageIndex);
}

void LumtrakFrm::ReadeepromClick(wxCommandEvent&)
{
    const TaskOutcome outcome = RunDeviceCommand({TASK_READ_EEPROM, true, true, nullptr});
    if (!outcome.ran)
        return;
    if (!outcome.success) {
        BlankByteImage(m_eeprom, std::min(SelectedChip()->GetEEPROMSize(), kEepromImageBytes));
        ShowReadFailure();
    }
    RefreshEEPROMGrid();
    WxNotebook1->ChangeSelection(kEEPROMPageIndex);
}

void LumtrakFrm::ReadconfigClick(wxCommandEvent&)
{
    // The poll starts again only once the word (or the failure) is shown.
    const TaskOutcome outcome = RunDeviceCommand({TASK_READ_CONFIG, false, false, nullptr, true});
    if (!outcome.ran)
        return;
    if (!outcome.success)
        ShowReadFailure();
    // On failure the blank word's text is shown rather than whatever word the dialog left.
    ShowConfigWord(outcome.success, outcome.configWord);
    WxNotebook1->ChangeSelection(kConfigWordPageIndex);
    // This is reached only when the task ran; on the early return PausePoll was never called, so
    // there is nothing to resume.
    ResumePoll(outcome.pausedPollInterval);
}

void LumtrakFrm::ReadallClick(wxCommandEvent&)
{
    const CPIC16Chip* chip = SelectedChip();
    if (chip == nullptr)
        return;
    // Flash and the configuration word are always read; EEPROM only when the chip has it.
    int task = TASK_READ_FLASH | TASK_READ_CONFIG;
    if (HasEeprom(*chip))
        task |= TASK_READ_EEPROM;
    const TaskOutcome outcome = RunDeviceCommand({task, true, true, nullptr});
    if (!outcome.ran)
        return;
    if (!outcome.success) {
        BlankFlashImage(m_flash, std::min(chip->GetFlashSize(), kFlashImageBytes), kPic16BlankWord);
        // Blanks min(GetEEPROMSize(), kEepromImageBytes) bytes, which is none when that size is 0.
        BlankByteImage(m_eeprom, std::min(chip->GetEEPROMSize(), kEepromImageBytes));
        ShowReadFailure();
    }
    ShowConfigWord(outcome.success, outcome.configWord);
    RefreshFlashGrid();
    if (HasEeprom(*chip))
        RefreshEEPROMGrid();
}

void LumtrakFrm::WriteflashClick(wxCommandEvent&)
{
    // Erase and write form one task, so the flash is erased before each write.
    RunDeviceCommand({TASK_ERASE_FLASH | TASK_WRITE_FLASH, true, false, nullptr});
}

void LumtrakFrm::WriteeepromClick(wxCommandEvent&)
{
    RunDeviceCommand({TASK_ERASE_EEPROM | TASK_WRITE_EEPROM, true, true, nullptr});
}

void LumtrakFrm::WriteconfigClick(wxCommandEvent&)
{
    RunDeviceCommand({TASK_WRITE_CONFIG, false, false, lumtraktexts::kEnterValidHex});
}

void LumtrakFrm::WriteallClick(wxCommandEvent&)
{
    const CPIC16Chip* chip = SelectedChip();
    if (chip == nullptr)
        return;
    // A word that does not parse stops the whole Write All before any erase, since the check comes
    // before the dialog.
    int task = TASK_ERASE_FLASH | TASK_WRITE_FLASH | TASK_WRITE_CONFIG;
    if (HasEeprom(*chip))
        task |= TASK_ERASE_EEPROM | TASK_WRITE_EEPROM;
    RunDeviceCommand({task, true, true, lumtraktexts::kEnterValidHexForWord});
}

void LumtrakFrm::EraseflashClick(wxCommandEvent&)
{
    RunDeviceCommand({TASK_ERASE_FLASH, true, true, nullptr});
}

void LumtrakFrm::EraseeepromClick(wxCommandEvent&)
{
    RunDeviceCommand({TASK_ERASE_EEPROM, false, false, nullptr});
}

void LumtrakFrm::ErasechiperaseClick(wxCommandEvent&)
{
    const CPIC16Chip* chip = SelectedChip();
    if (chip == nullptr)
        return;
    // Chip Erase is built from the separate erase bits, adding the EEPROM erase only for a chip
    // that has EEPROM.
    RunDeviceCommand({HasEeprom(*chip) ? TASK_ERASE_FLASH | TASK_ERASE_EEPROM : TASK_ERASE_FLASH, true, false,
                      nullptr});
}

void LumtrakFrm::ForcedchiperaseClick(wxCommandEvent&)
{
    RunDeviceCommand({TASK_FORCED_ERASE, false, false, nullptr});
}

void LumtrakFrm::WxToolButtonChipInfoClick(wxCommandEvent&)
{
    const CPIC16Chip* chip = SelectedChip();
    if (chip == nullptr)
        return;
    wxString name;
    chip->GetName(name);
    // Each argument must match a conversion in kChipInfoFormat by position and type. This is why
    // unsigned fields are cast to int and bools are passed as 1 or 0.
    const wxString text = wxString::Format(
        lumtraktexts::kChipInfoFormat, name, static_cast<int>(chip->GetFlashSize()),
        static_cast<int>(chip->m_flashEraseMode), static_cast<int>(chip->GetEEPROMSize()),
        static_cast<int>(chip->m_eepromEraseMode), chip->GetDevID(), static_cast<int>(chip->GetBufferSize()),
        static_cast<int>(chip->GetVpp()), chip->m_vppFirst ? 1 : 0, chip->m_bpoCmd, static_cast<int>(chip->m_tProg),
        chip->m_endProg ? 1 : 0, static_cast<int>(chip->m_endpCmd), chip->m_chipErase ? 1 : 0,
        static_cast<int>(chip->m_chipEraseMode), chip->m_eraseExtra ? 1 : 0, chip->m_hasOscCal ? 1 : 0,
        chip->m_oscCalAddress);
    services::ShowMessage(text, commontexts::kCaptionMessage, wxOK | wxCENTRE);
}
