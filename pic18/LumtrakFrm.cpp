// The PIC18F main window's construction and its chip list and link as the
// shared window sees them.
#include "pic18/LumtrakFrm.h"

#include "InstalledDigests.h"
#include "pic18/OstrelTexts.h"

namespace {

// Gives the shared window the registry name, the PIC18F blank word and the placement page index.
const MainWindowProfile kProfile = {
    ostreltexts::kRegistryApplication,
    kPic18BlankWord,
    LumtrakFrm::kPlacementPageIndex,
};

}  // namespace

LumtrakFrm::LumtrakFrm(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                       const wxSize& size, long style)
    : ProgrammerFrame(kProfile, parent, id, title, position, size, style)
{
    // Each installed file is paired with the digest it is checked against.
    CheckInstalledFiles({
        {"./Data/emulator.dll", installed::kSplashDigest},
        {"./Data/commctrl.dll", installed::kLogoDigest},
        {"./Data/usbiocustom.dll", installed::kBannerDigest},
        {"./TolvanPIC.jpg", installed::kHardwareDigest},
        {"./Hardware/TolvanPIC.jpg", installed::kHardwareDigest},  // both copies, one digest
        {"./Help/Help.htm", installed::kHelpDigest},
        {"./Help/Installing.htm", installed::kInstallingDigest},
    });

    // The grids and config table are set up after the chip list is read and the saved state
    // loaded, as they are built for whichever chip is selected then.
    CreateGUIControls();
    ReadChips();
    LoadAppState();
    InitData();

    InitGridsForSelectedChip();
    InitConfigTable();

    ShowSelectedChip();
    FinishConstruction();
}

CPIC18FChip* LumtrakFrm::SelectedChip()
{
    // A negative index or one past the end, such as any index into an empty list, gives null.
    if (m_selectedChip < 0 || static_cast<size_t>(m_selectedChip) >= m_chips.GetCount())
        return nullptr;
    return &m_chips[m_selectedChip];
}

std::size_t LumtrakFrm::ChipCount() const { return m_chips.GetCount(); }

// No bounds check here: the index must be below ChipCount().
ChipFacts LumtrakFrm::ChipAt(std::size_t index) const { return FactsOf(m_chips[index]); }

// The shared window works on this same CLumtrak member that the PIC18F code uses.
ProgrammerLink& LumtrakFrm::Link() { return m_prog; }
