// The PIC18F window's device commands (each runs one task in the modal
// progress dialog) and Chip Info.
#include "pic18/LumtrakFrm.h"
#include "CommonTexts.h"

#include "pic18/ProgressDlg.h"
#include "Services.h"
#include "pic18/OstrelTexts.h"

namespace {

// Task-bit groups. RunDeviceCommand uses them to decide which of the window's buffers the dialog
// gets. Example: Write Config alone gets only the configuration bytes and their write flags, while
// Erase alone (TASK_ERASE, 0x0400) lies outside kConfigTasks and so still gets the flash image.
constexpr int kEepromTasks = TASK_READ_EEPROM | TASK_WRITE_EEPROM;
constexpr int kConfigTasks = TASK_READ_CONFIG | TASK_WRITE_CONFIG;
constexpr long kProgressStyle = wxCAPTION | wxMINIMIZE_BOX;

// A chip record with EEPROM size 0 has no EEPROM, so Read All and Write All leave their EEPROM
// bits out for it.
bool HasEeprom(const CPIC18FChip& chip) { return chip.GetEEPROMSize() != 0; }

}  // namespace

// Runs one task word in the modal progress dialog and then refreshes the views of whatever was
// read. It returns with no effect when no chip is selected, or when the task needs placement and
// the user does not confirm it.
void LumtrakFrm::RunDeviceCommand(int task, bool needsPlacement)
{
    CPIC18FChip* chip = SelectedChip();
    if (chip == nullptr)
        return;

    if (needsPlacement && !PlacementConfirmed())
        return;

    ProgressDlg dialog(this, wxID_ANY, commontexts::kDialogPlaceholderTitle, wxDefaultPosition,
                       wxDefaultSize, kProgressStyle);
    dialog.m_prog = &m_prog;
    dialog.m_chip = chip;
    dialog.m_mode = m_mode;
    dialog.m_task = task;
    // Each task gets the buffers it works on; only configuration tasks do
    // without the flash image.
    if (task & ~kConfigTasks)
        dialog.m_flash = m_flash;
    if (task & kEepromTasks)
        dialog.m_eeprom = m_eeprom;
    // The write flags go with the configuration bytes: the engine writes only flagged bytes, and a
    // configuration read sets every flag.
    if (task & kConfigTasks) {
        dialog.m_config = m_config;
        dialog.m_configWrite = m_configWrite;
    }

    ShowTaskDialog(dialog);
    // ImagesRead is asked only after ShowTaskDialog returns, so it reflects the finished task.
    ForgetLoadedData(dialog.ImagesRead());

    // A read shows what the buffers now hold, however the task ended.
    if (task & TASK_READ_FLASH)
        RefreshFlashGrid();
    if (task & TASK_READ_EEPROM)
        RefreshEEPROMGrid();
    if (task & TASK_READ_CONFIG)
        RefreshConfigList(true);
}

// Read commands skip the placement question. Of all the commands here, only Write Flash passes
// true.
void LumtrakFrm::ReadflashClick(wxCommandEvent&) { RunDeviceCommand(TASK_READ_FLASH, false); }

void LumtrakFrm::ReadeepromClick(wxCommandEvent&) { RunDeviceCommand(TASK_READ_EEPROM, false); }

void LumtrakFrm::ReadconfigClick(wxCommandEvent&) { RunDeviceCommand(TASK_READ_CONFIG, false); }

void LumtrakFrm::ReadallClick(wxCommandEvent&)
{
    const CPIC18FChip* chip = SelectedChip();
    if (chip == nullptr)
        return;
    // Example: a chip with EEPROM gets READ_FLASH | READ_CONFIG | READ_EEPROM; a chip with size 0
    // gets only the first two.
    int task = TASK_READ_FLASH | TASK_READ_CONFIG;
    if (HasEeprom(*chip))
        task |= TASK_READ_EEPROM;
    RunDeviceCommand(task, false);
}

void LumtrakFrm::WriteflashClick(wxCommandEvent&)
{
    // Write Flash always erases first, because the engine skips flash blocks that are already
    // blank and relies on the erase for them.
    RunDeviceCommand(TASK_ERASE | TASK_WRITE_FLASH, true);
}

void LumtrakFrm::WriteeepromClick(wxCommandEvent&) { RunDeviceCommand(TASK_WRITE_EEPROM, false); }

void LumtrakFrm::WriteconfigClick(wxCommandEvent&) { RunDeviceCommand(TASK_WRITE_CONFIG, false); }

void LumtrakFrm::WriteallClick(wxCommandEvent&)
{
    const CPIC18FChip* chip = SelectedChip();
    if (chip == nullptr)
        return;
    // TASK_ERASE makes the engine erase the whole chip before any write phase runs.
    int task = TASK_ERASE | TASK_WRITE_FLASH | TASK_WRITE_CONFIG;
    if (HasEeprom(*chip))
        task |= TASK_WRITE_EEPROM;
    RunDeviceCommand(task, false);
}

void LumtrakFrm::ErasechiperaseClick(wxCommandEvent&) { RunDeviceCommand(TASK_ERASE, false); }

void LumtrakFrm::WxToolButtonChipInfoClick(wxCommandEvent&)
{
    const CPIC18FChip* chip = SelectedChip();
    if (chip == nullptr)
        return;
    wxString name;
    chip->GetName(name);
    // The sizes are cast to int because the format reads them with %d; the device ID is printed
    // with 0x%02X.
    const wxString text = wxString::Format(
        ostreltexts::kChipInfoFormat, name, static_cast<int>(chip->GetFlashSize()),
        static_cast<int>(chip->GetEEPROMSize()), chip->GetDevID(),
        static_cast<int>(chip->GetBufferSize()), static_cast<int>(chip->GetVpp()));
    services::ShowMessage(text, commontexts::kCaptionMessage, wxOK | wxCENTRE);
}
