#include "AppRegistry.h"

#include <wx/config.h>

namespace appregistry {

namespace {
// Local and global together: reads fall back to the machine-wide store and
// writes reach the user's own. With the global store alone, a file-based
// wxConfig would never keep the user's choice.
constexpr long kStoreStyle = wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE;
}  // namespace

State Load(const wxString& application)
{
    wxConfig config(application, kVendor, wxEmptyString, wxEmptyString, kStoreStyle);
    State state;
    config.Read(kSelectedChipKey, &state.selectedChip, kDefaultSelectedChip);
    config.Read(kModeKey, &state.mode, kDefaultMode);
    return state;
}

void Save(const wxString& application, const State& state)
{
    wxConfig config(application, kVendor, wxEmptyString, wxEmptyString, kStoreStyle);
    config.Write(kSelectedChipKey, state.selectedChip);
    config.Write(kModeKey, state.mode);
}

}  // namespace appregistry
