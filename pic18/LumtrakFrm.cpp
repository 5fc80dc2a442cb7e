// The PIC18F main window's model and lifecycle: construction in order, the
// registry state, the buffers, the programmer poll, the EEPROM menu items
// and closing.
#include "LumtrakFrm.h"

#include "AppRegistry.h"
#include "InstalledDigests.h"
#include "InstalledFileCheck.h"
#include "MenuChoice.h"
#include "Resources.h"
#include "Texts.h"
#include "wxImageCtrl.h"

#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include <algorithm>

namespace {
constexpr int kChipMenuFirstId = LumtrakFrm::ID_CHIP_FIRST;
}  // namespace

LumtrakFrm::LumtrakFrm(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                       const wxSize& size, long style)
    : wxFrame(parent, id, title, position, size, style, wxT("frame")),
      m_selectedChip(static_cast<std::int32_t>(appregistry::kDefaultSelectedChip)),
      m_mode(static_cast<std::int32_t>(appregistry::kDefaultMode)),
      WxTimer1(nullptr), WxMenuBar1(nullptr), WxOpenFileDialog(nullptr), WxSaveFileDialog(nullptr),
      WxStatusBar1(nullptr), WxStaticProg(nullptr), WxStaticText1(nullptr), WxProgrammerSizer(nullptr),
      WxConfirmPlacement(nullptr), WxStaticText3(nullptr), WxStaticText2(nullptr), WxZifPageSizer(nullptr),
      WxZifPage(nullptr), WxIDPage(nullptr), WxCheck1(nullptr), WxStaticConf(nullptr), WxEditConf(nullptr),
      WxBtnConfChange(nullptr), WxEditConfigBox(nullptr), WxLBConf(nullptr), WxConfigBytesBox(nullptr),
      WxConfigPage(nullptr), WxEEPROMGrid(nullptr), WxEEPROMPageSizer(nullptr), WxEEPROMPage(nullptr),
      WxFlashGrid(nullptr), WxFlashPageSizer(nullptr), WxFlashPage(nullptr), WxNotebook1(nullptr),
      WxMainSizer(nullptr), WxToolBar1(nullptr), WxZifImage(nullptr), WxBannerImage(nullptr)
{
    // A failed check asks the window to close; construction still runs to
    // its end and the window goes when the event loop first idles.
    CheckFile(wxT("./Data/emulator.dll"), installed::kSplashDigest);
    CheckFile(wxT("./Data/commctrl.dll"), installed::kLogoDigest);
    CheckFile(wxT("./Data/usbiocustom.dll"), installed::kBannerDigest);
    CheckFile(wxT("./TolvanPIC.jpg"), installed::kHardwareDigest);
    CheckFile(wxT("./Hardware/TolvanPIC.jpg"), installed::kHardwareCopyDigest);
    CheckFile(wxT("./Help/Help.htm"), installed::kHelpDigest);
    CheckFile(wxT("./Help/Installing.htm"), installed::kInstallingDigest);

    CreateGUIControls();
    ReadChips();
    LoadAppState();
    InitData();

    // Without a chip the grids are still set up (read-only flash, labels),
    // empty and with the EEPROM page disabled, as for a chip without memory.
    CPIC18FChip* chip = SelectedChip();
    InitFlashGrid(chip ? chip->GetFlashSize() / 2 : 0);
    InitEEPROMGrid(chip ? chip->GetEEPROMSize() : 0);
    InitConfigTable();

    if (chip) {
        wxString name;
        chip->GetName(name);
        WxStatusBar1->SetStatusText(wxString::Format(texts::kStatusChip, name), kStatusChipField);
    }
    WxStatusBar1->SetStatusText(m_mode == MODE_ZIF ? texts::kStatusModeZif : texts::kStatusModeIcsp,
                                kStatusModeField);
    if (chip)
        WxZifImage->SetImage(chip->m_placement);

    const wxIcon icon = LoadIconResource(wxT("IDI_MAIN"));
    if (icon.IsOk())
        SetIcon(icon);

    m_built = true;
    if (m_closeWhenBuilt)
        CloseLinkAndDestroy();
}

LumtrakFrm::~LumtrakFrm()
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
    // m_prog (closing a handle it still holds) and then m_chips go with the members.
}

void LumtrakFrm::LoadAppState()
{
    const appregistry::State state = appregistry::Load(texts::kRegistryApplication);
    m_selectedChip = static_cast<std::int32_t>(state.selectedChip);
    m_mode = static_cast<std::int32_t>(state.mode);

    // A stored index from another chip list (or a broken store) must not
    // point past the list: fall back to the first chip.
    if (m_selectedChip < 0 || static_cast<size_t>(m_selectedChip) >= m_chips.GetCount())
        m_selectedChip = 0;

    if (!WxMenuBar1)
        return;
    const int chipMenu = WxMenuBar1->FindMenu(texts::kMenuChip);
    if (chipMenu == wxNOT_FOUND)
        return;
    wxMenuItem* item = WxMenuBar1->GetMenu(chipMenu)->FindItem(kChipMenuFirstId + m_selectedChip);
    if (item)
        MarkChosenRadioItem(item);
}

void LumtrakFrm::SaveAppState()
{
    appregistry::State state;
    state.selectedChip = m_selectedChip;
    state.mode = m_mode;
    appregistry::Save(texts::kRegistryApplication, state);
}

void LumtrakFrm::InitData()
{
    std::fill(std::begin(m_flash), std::end(m_flash), kBlankByte);
    std::fill(std::begin(m_eeprom), std::end(m_eeprom), kBlankByte);
    std::fill(std::begin(m_config), std::end(m_config), kBlankByte);
    std::fill(std::begin(m_configWrite), std::end(m_configWrite), 0);
}

void LumtrakFrm::CheckFile(const wxString& path, const wxString& expected)
{
    CheckInstalledFile(this, path, expected);
}

CPIC18FChip* LumtrakFrm::SelectedChip()
{
    if (m_selectedChip < 0 || static_cast<size_t>(m_selectedChip) >= m_chips.GetCount())
        return nullptr;
    return &m_chips[m_selectedChip];
}

void LumtrakFrm::OnClose(wxCloseEvent& WXUNUSED(event))
{
    if (!m_built) {
        m_closeWhenBuilt = true;
        return;
    }
    CloseLinkAndDestroy();
}

void LumtrakFrm::CloseLinkAndDestroy()
{
    if (WxTimer1)
        WxTimer1->Stop();
    m_prog.Close();
    Destroy();
}

void LumtrakFrm::WxTimer1Timer(wxTimerEvent& WXUNUSED(event))
{
    // A programmer found on this tick is identified on the next one.
    if (!m_prog.IsConnected()) {
        m_prog.Open();
        return;
    }
    const wxString label = m_prog.TestConnection() ? texts::kProgrammerFound : texts::kProgrammerNotConnected;
    if (WxStaticProg->GetLabel() != label) {
        WxStaticProg->SetLabel(label);
        Layout();
    }
}

void LumtrakFrm::MenuUpdateUI(wxUpdateUIEvent& event)
{
    const int id = event.GetId();
    if (id == ID_READ_EEPROM || id == ID_WRITE_EEPROM) {
        const CPIC18FChip* chip = SelectedChip();
        event.Enable(chip != nullptr && chip->GetEEPROMSize() != 0);
        return;
    }
    event.Enable(true);
}

void LumtrakFrm::FileexitClick(wxCommandEvent& WXUNUSED(event))
{
    Close(false);
}
