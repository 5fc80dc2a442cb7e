// The PIC16 main window's construction and its chip list and link as the
// shared window sees them.
#include "pic16/LumtrakFrm.h"

#include "InstalledDigests.h"
#include "pic16/LumtrakTexts.h"

#include <wx/notebook.h>

namespace {

const MainWindowProfile kProfile = {
    lumtraktexts::kRegistryApplication,
    kPic16BlankWord,
    LumtrakFrm::kPlacementPageIndex,
};

// The configuration-byte and ID pages are built as in the PIC18F window and
// taken out again; each removal at this index takes the next one.
constexpr std::size_t kFirstUnusedPage = 2;
constexpr int kUnusedPages = 2;

}  // namespace

LumtrakFrm::LumtrakFrm(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                       const wxSize& size, long style)
    : ProgrammerFrame(kProfile, parent, id, title, position, size, style)
{
    CheckInstalledFiles({
        {"./Data/emulator.dll", installed::kSplashDigest},
        {"./Data/commctrl.dll", installed::kLogoDigest},
        {"./Data/usbiocustom.dll", installed::kBannerDigest},
        {"./TolvanPIC.jpg", installed::kHardwareDigest},
        {"./Hardware/TolvanPIC.jpg", installed::kHardwareDigest},  // both copies, one digest
        {"./Help/ContactUs.htm", installed::kContactUsDigest},
        {"./Help/Help.htm", installed::kHelpDigest},
        {"./Help/Installing.htm", installed::kInstallingDigest},
        {"./Help/Support.htm", installed::kSupportDigest},
        {"./Help/TermsAndConditions.htm", installed::kTermsDigest},
    });

    CreateGUIControls();
    ReadChips();
    LoadAppState();
    InitData();

    InitGridsForSelectedChip();
    TakeOutUnusedPages();
    InitConfigTable();

    ShowSelectedChip();
    FinishConstruction();
}

void LumtrakFrm::TakeOutUnusedPages()
{
    // Taken out, not destroyed: the panels stay hidden children of the notebook.
    for (int i = 0; i < kUnusedPages; ++i) {
        wxWindow* page = WxNotebook1->GetPage(kFirstUnusedPage);
        WxNotebook1->RemovePage(kFirstUnusedPage);
        page->Hide();
    }
}

CPIC16Chip* LumtrakFrm::SelectedChip()
{
    if (m_selectedChip < 0 || static_cast<size_t>(m_selectedChip) >= m_chips.GetCount())
        return nullptr;
    return &m_chips[m_selectedChip];
}

std::size_t LumtrakFrm::ChipCount() const { return m_chips.GetCount(); }

ChipFacts LumtrakFrm::ChipAt(std::size_t index) const { return FactsOf(m_chips[index]); }

ProgrammerLink& LumtrakFrm::Link() { return m_prog; }
