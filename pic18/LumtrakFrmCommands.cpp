// The main window's device commands (each runs one task in the modal
// progress dialog), Chip Info, the programming-mode items and the Help menu.
#include "LumtrakFrm.h"

#include "AboutDlg.h"
#include "Maker.h"
#include "ProgressDlg.h"
#include "Services.h"
#include "Texts.h"

#include <wx/filefn.h>
#include <wx/msgdlg.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/statusbr.h>

namespace {

constexpr int kEepromTasks = TASK_READ_EEPROM | TASK_WRITE_EEPROM;
constexpr int kConfigTasks = TASK_READ_CONFIG | TASK_WRITE_CONFIG;
constexpr long kProgressStyle = wxCAPTION | wxMINIMIZE_BOX;
constexpr long kAboutStyle = wxCAPTION | wxSTAY_ON_TOP | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX;

bool HasEeprom(const CPIC18FChip& chip) { return chip.GetEEPROMSize() != 0; }

// A file address of a page beneath the working directory. Where the
// directory already starts with "/", "file://" completes the address;
// elsewhere (a drive letter) it takes "file:///".
wxString HelpPageUrl(const char* page)
{
    const wxString cwd = wxGetCwd();
    const wxString scheme = cwd.StartsWith("/") ? "file://" : "file:///";
    return scheme + cwd + page;
}

}  // namespace

void LumtrakFrm::RunDeviceCommand(int task, bool needsPlacement)
{
    CPIC18FChip* chip = SelectedChip();
    if (chip == nullptr)
        return;

    if (needsPlacement && m_mode == MODE_ZIF && !WxConfirmPlacement->IsChecked()) {
        services::ShowMessage(texts::kConfirmPlacementMessage, texts::kCaptionMessage,
                              wxOK | wxCENTRE);
        WxNotebook1->ChangeSelection(kPlacementPageIndex);
        return;
    }

    ProgressDlg dialog(this, wxID_ANY, texts::kDialogPlaceholderTitle, wxDefaultPosition,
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
    if (task & kConfigTasks) {
        dialog.m_config = m_config;
        dialog.m_configWrite = m_configWrite;
    }

    // The task has the link to itself while the dialog is open.
    const int pollInterval = WxTimer1->GetInterval() > 0 ? WxTimer1->GetInterval() : kPollIntervalMs;
    WxTimer1->Stop();
    dialog.ShowModal();
    WxTimer1->Start(pollInterval, wxTIMER_CONTINUOUS);

    // A read shows what the buffers now hold, however the task ended.
    if (task & TASK_READ_FLASH)
        RefreshFlashGrid();
    if (task & TASK_READ_EEPROM)
        RefreshEEPROMGrid();
    if (task & TASK_READ_CONFIG)
        RefreshConfigList(true);
}

void LumtrakFrm::ReadflashClick(wxCommandEvent&) { RunDeviceCommand(TASK_READ_FLASH, false); }

void LumtrakFrm::ReadeepromClick(wxCommandEvent&) { RunDeviceCommand(TASK_READ_EEPROM, false); }

void LumtrakFrm::ReadconfigClick(wxCommandEvent&) { RunDeviceCommand(TASK_READ_CONFIG, false); }

void LumtrakFrm::ReadallClick(wxCommandEvent&)
{
    const CPIC18FChip* chip = SelectedChip();
    if (chip == nullptr)
        return;
    int task = TASK_READ_FLASH | TASK_READ_CONFIG;
    if (HasEeprom(*chip))
        task |= TASK_READ_EEPROM;
    RunDeviceCommand(task, false);
}

void LumtrakFrm::WriteflashClick(wxCommandEvent&)
{
    RunDeviceCommand(TASK_ERASE | TASK_WRITE_FLASH, true);
}

void LumtrakFrm::WriteeepromClick(wxCommandEvent&) { RunDeviceCommand(TASK_WRITE_EEPROM, false); }

void LumtrakFrm::WriteconfigClick(wxCommandEvent&) { RunDeviceCommand(TASK_WRITE_CONFIG, false); }

void LumtrakFrm::WriteallClick(wxCommandEvent&)
{
    const CPIC18FChip* chip = SelectedChip();
    if (chip == nullptr)
        return;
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
    const wxString text = wxString::Format(
        texts::kChipInfoFormat, name, static_cast<int>(chip->GetFlashSize()),
        static_cast<int>(chip->GetEEPROMSize()), chip->GetDevID(),
        static_cast<int>(chip->GetBufferSize()), static_cast<int>(chip->GetVpp()));
    services::ShowMessage(text, texts::kCaptionMessage, wxOK | wxCENTRE);
}

void LumtrakFrm::ModeiscpClick(wxCommandEvent&)
{
    m_mode = MODE_ICSP;
    WxStatusBar1->SetStatusText(texts::kStatusModeIcsp, kStatusModeField);
}

// Any mode but ZIF counts as ICSP, so exactly one of the two items is checked.
void LumtrakFrm::ModeiscpUpdateUI(wxUpdateUIEvent& event) { event.Check(m_mode != MODE_ZIF); }

void LumtrakFrm::ModezifsocketClick(wxCommandEvent&)
{
    m_mode = MODE_ZIF;
    WxStatusBar1->SetStatusText(texts::kStatusModeZif, kStatusModeField);
}

void LumtrakFrm::ModezifsocketUpdateUI(wxUpdateUIEvent& event) { event.Check(m_mode == MODE_ZIF); }

void LumtrakFrm::HelpindexClick(wxCommandEvent&)
{
    services::OpenInBrowser(HelpPageUrl(texts::kHelpIndexPage));
}

void LumtrakFrm::HelpinstallationClick(wxCommandEvent&)
{
    services::OpenInBrowser(HelpPageUrl(texts::kHelpInstallationPage));
}

void LumtrakFrm::HelpwebClick(wxCommandEvent&) { services::OpenInBrowser(maker::kWebSite); }

void LumtrakFrm::HelpaboutClick(wxCommandEvent&)
{
    CAboutDlg about(this, wxID_ANY, texts::kDialogPlaceholderTitle, wxDefaultPosition,
                    wxDefaultSize, kAboutStyle);
    about.SetBackgroundColour(wxColour(255, 255, 255));
    about.ShowModal();
}
