// The font every control of the shared dialogs uses.
#pragma once

#include <wx/font.h>
#include <wx/string.h>

// Tahoma where it is installed; elsewhere a swiss face of similar width, so
// that labels placed at fixed positions do not run into each other.
wxString DialogFaceName();

inline wxFont DialogFont(int points, wxFontWeight weight = wxFONTWEIGHT_NORMAL)
{
    return wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, weight, false, DialogFaceName());
}
