// The selected chip and the programming mode, kept between runs in the
// per-user registry (wxConfig: the registry on Windows, a per-user file with
// a machine-wide fallback elsewhere). Both programs' main windows use it
// under their own application names.
#pragma once

#include "ProgrammingMode.h"

#include <wx/string.h>

namespace appregistry {

constexpr char kVendor[] = "Corvane";
constexpr char kSelectedChipKey[] = "/State/SelectedChip";
constexpr char kModeKey[] = "/State/Mode";
constexpr long kDefaultSelectedChip = 0;
constexpr long kDefaultMode = MODE_ZIF;

struct State
{
    long selectedChip = kDefaultSelectedChip;
    long mode = kDefaultMode;
};

// Values missing from both the per-user and the machine-wide store give the defaults.
State Load(const wxString& application);

// Writes both values to the per-user store.
void Save(const wxString& application, const State& state);

}  // namespace appregistry
