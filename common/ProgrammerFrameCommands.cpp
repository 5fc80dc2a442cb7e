// The commands both main windows share: the placement reminder before a
// device command, the programming-mode items, the Help menu's pages, web
// site and About box, and the Chip menu built from the chip list.
#include "ProgrammerFrame.h"

#include "AboutDlg.h"
#include "CommonTexts.h"
#include "Maker.h"
#include "Services.h"

#include <wx/checkbox.h>
#include <wx/filefn.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/statusbr.h>

namespace {

constexpr long kAboutStyle = wxCAPTION | wxSTAY_ON_TOP | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX;
const wxColour kAboutBackground(255, 255, 255);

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

bool ProgrammerFrame::PlacementConfirmed()
{
    if (m_mode != MODE_ZIF || WxConfirmPlacement->IsChecked())
        return true;
    services::ShowMessage(commontexts::kConfirmPlacementMessage, commontexts::kCaptionMessage, wxOK | wxCENTRE);
    WxNotebook1->ChangeSelection(m_profile.placementPageIndex);
    return false;
}

void ProgrammerFrame::BuildChipMenu()
{
    wxMenuBar* menuBar = GetMenuBar();
    const int chipMenuIndex = menuBar ? menuBar->FindMenu(commontexts::kMenuChip) : wxNOT_FOUND;
    if (chipMenuIndex == wxNOT_FOUND)
        return;
    wxMenu* chipMenu = menuBar->GetMenu(chipMenuIndex);

    // Only ids 500 to 600 reach the chip handler; ids above them belong to
    // other commands, so chips past the last routed id get no item.
    const std::size_t routedChips = ID_CHIP_LAST - ID_CHIP_FIRST + 1;
    for (std::size_t i = 0; i < ChipCount() && i < routedChips; ++i) {
        const ChipFacts chip = ChipAt(i);
        const wxString help = wxString::Format(commontexts::kChipItemHelpFormat, chip.name, chip.flashBytes,
                                               chip.eepromBytes, chip.deviceId);
        // The toolkit refuses a non-stock item without a label: a nameless chip shows a blank.
        const wxString label = chip.name.empty() ? wxString(" ") : chip.name;
        chipMenu->AppendRadioItem(ID_CHIP_FIRST + static_cast<int>(i), label, help);
    }
}

void ProgrammerFrame::ModeiscpClick(wxCommandEvent&)
{
    m_mode = MODE_ICSP;
    WxStatusBar1->SetStatusText(commontexts::kStatusModeIcsp, kStatusModeField);
}

// Any mode but ZIF counts as ICSP, so exactly one of the two items is checked.
void ProgrammerFrame::ModeiscpUpdateUI(wxUpdateUIEvent& event) { event.Check(m_mode != MODE_ZIF); }

void ProgrammerFrame::ModezifsocketClick(wxCommandEvent&)
{
    m_mode = MODE_ZIF;
    WxStatusBar1->SetStatusText(commontexts::kStatusModeZif, kStatusModeField);
}

void ProgrammerFrame::ModezifsocketUpdateUI(wxUpdateUIEvent& event) { event.Check(m_mode == MODE_ZIF); }

void ProgrammerFrame::HelpindexClick(wxCommandEvent&)
{
    services::OpenInBrowser(HelpPageUrl(commontexts::kHelpIndexPage));
}

void ProgrammerFrame::HelpinstallationClick(wxCommandEvent&)
{
    services::OpenInBrowser(HelpPageUrl(commontexts::kHelpInstallationPage));
}

void ProgrammerFrame::HelpwebClick(wxCommandEvent&) { services::OpenInBrowser(maker::kWebSite); }

void ProgrammerFrame::HelpaboutClick(wxCommandEvent&)
{
    CAboutDlg about(this, wxID_ANY, commontexts::kDialogPlaceholderTitle, wxDefaultPosition, wxDefaultSize,
                    kAboutStyle);
    about.SetBackgroundColour(kAboutBackground);
    about.ShowModal();
}
