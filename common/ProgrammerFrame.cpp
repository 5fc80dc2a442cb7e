// The shared main window's model and lifecycle: the registry state, the
// buffers, the installed-file checks, the programmer poll, the EEPROM menu
// items and closing.
#include "ProgrammerFrame.h"

#include "AppRegistry.h"
#include "CommonTexts.h"
#include "MenuChoice.h"
#include "ProgrammerLink.h"
#include "Resources.h"
#include "wxImageCtrl.h"

#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include <algorithm>

ProgrammerFrame::ProgrammerFrame(const MainWindowProfile& profile, wxWindow* parent, wxWindowID id,
                                 const wxString& title, const wxPoint& position, const wxSize& size, long style)
    : wxFrame(parent, id, title, position, size, style, wxT("frame")),
      m_selectedChip(static_cast<std::int32_t>(appregistry::kDefaultSelectedChip)),
      m_mode(static_cast<std::int32_t>(appregistry::kDefaultMode)),
      m_profile(profile)
{
}

ProgrammerFrame::~ProgrammerFrame()
{
    SaveAppState();
    if (WxTimer1) {
        WxTimer1->Stop();
        delete WxTimer1;
        WxTimer1 = nullptr;
    }
    // The file dialogs are created while the window is hidden, so GTK gives
    // them no parent; they would outlive the window and keep the program alive.
    delete WxOpenFileDialog;
    WxOpenFileDialog = nullptr;
    delete WxSaveFileDialog;
    WxSaveFileDialog = nullptr;
}

void ProgrammerFrame::CheckInstalledFiles(std::initializer_list<InstalledFile> files)
{
    // A failed check asks the window to close; construction still runs to
    // its end and the window goes when it is built.
    for (const InstalledFile& file : files)
        CheckFile(file.path, file.digest);
}

void ProgrammerFrame::CheckFile(const wxString& path, const wxString& expected)
{
    CheckInstalledFile(this, path, expected);
}

void ProgrammerFrame::LoadAppState()
{
    const appregistry::State state = appregistry::Load(m_profile.registryApplication);
    m_selectedChip = static_cast<std::int32_t>(state.selectedChip);
    m_mode = static_cast<std::int32_t>(state.mode);

    // A stored index from another chip list (or a broken store) must not
    // point past the list: fall back to the first chip.
    if (m_selectedChip < 0 || static_cast<std::size_t>(m_selectedChip) >= ChipCount())
        m_selectedChip = 0;

    if (!WxMenuBar1)
        return;
    const int chipMenu = WxMenuBar1->FindMenu(commontexts::kMenuChip);
    if (chipMenu == wxNOT_FOUND)
        return;
    wxMenuItem* item = WxMenuBar1->GetMenu(chipMenu)->FindItem(ID_CHIP_FIRST + m_selectedChip);
    if (item)
        MarkChosenRadioItem(item);
}

void ProgrammerFrame::SaveAppState()
{
    appregistry::State state;
    state.selectedChip = m_selectedChip;
    state.mode = m_mode;
    appregistry::Save(m_profile.registryApplication, state);
}

void ProgrammerFrame::InitData()
{
    BlankFlashImage(m_flash, kFlashImageBytes, m_profile.blankFlashWord);
    BlankByteImage(m_eeprom, kEepromImageBytes);
    BlankByteImage(m_config, kConfigBytes);
    std::fill(std::begin(m_configWrite), std::end(m_configWrite), 0);
}

bool ProgrammerFrame::SelectedChipFacts(ChipFacts* facts) const
{
    if (m_selectedChip < 0 || static_cast<std::size_t>(m_selectedChip) >= ChipCount())
        return false;
    *facts = ChipAt(static_cast<std::size_t>(m_selectedChip));
    return true;
}

void ProgrammerFrame::InitGridsForSelectedChip()
{
    ChipFacts chip;
    SelectedChipFacts(&chip);
    InitFlashGrid(chip.flashBytes / 2);
    InitEEPROMGrid(chip.eepromBytes);
}

void ProgrammerFrame::ShowSelectedChip()
{
    ChipFacts chip;
    const bool hasChip = SelectedChipFacts(&chip);
    if (hasChip)
        WxStatusBar1->SetStatusText(wxString::Format(commontexts::kStatusChip, chip.name), kStatusChipField);
    WxStatusBar1->SetStatusText(m_mode == MODE_ZIF ? commontexts::kStatusModeZif : commontexts::kStatusModeIcsp,
                                kStatusModeField);
    if (hasChip)
        WxZifImage->SetImage(chip.placement);

    const wxIcon icon = LoadIconResource(wxT("IDI_MAIN"));
    if (icon.IsOk())
        SetIcon(icon);
}

void ProgrammerFrame::FinishConstruction()
{
    m_built = true;
    if (m_closeWhenBuilt)
        CloseLinkAndDestroy();
}

void ProgrammerFrame::OnClose(wxCloseEvent& WXUNUSED(event))
{
    if (!m_built) {
        m_closeWhenBuilt = true;
        return;
    }
    CloseLinkAndDestroy();
}

void ProgrammerFrame::CloseLinkAndDestroy()
{
    if (WxTimer1)
        WxTimer1->Stop();
    Link().Close();
    Destroy();
}

void ProgrammerFrame::WxTimer1Timer(wxTimerEvent& WXUNUSED(event))
{
    // A programmer found on this tick is identified on the next one.
    ProgrammerLink& link = Link();
    if (!link.IsConnected()) {
        link.Open();
        return;
    }
    const wxString label =
        link.TestConnection() ? commontexts::kProgrammerFound : commontexts::kProgrammerNotConnected;
    if (WxStaticProg->GetLabel() != label) {
        WxStaticProg->SetLabel(label);
        Layout();
    }
}

int ProgrammerFrame::PausePoll()
{
    const int pollInterval = WxTimer1->GetInterval() > 0 ? WxTimer1->GetInterval() : kPollIntervalMs;
    WxTimer1->Stop();
    return pollInterval;
}

void ProgrammerFrame::ResumePoll(int pollInterval)
{
    WxTimer1->Start(pollInterval, wxTIMER_CONTINUOUS);
}

int ProgrammerFrame::ShowTaskDialog(wxDialog& dialog)
{
    const int pollInterval = PausePoll();
    const int result = dialog.ShowModal();
    ResumePoll(pollInterval);
    return result;
}

void ProgrammerFrame::MenuUpdateUI(wxUpdateUIEvent& event)
{
    const int id = event.GetId();
    if (id == ID_READ_EEPROM || id == ID_WRITE_EEPROM) {
        ChipFacts chip;
        event.Enable(SelectedChipFacts(&chip) && chip.eepromBytes != 0);
        return;
    }
    event.Enable(true);
}

void ProgrammerFrame::FileexitClick(wxCommandEvent& WXUNUSED(event))
{
    Close(false);
}
