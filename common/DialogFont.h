// The font every control of the shared dialogs uses: Tahoma, swiss family.
// Where Tahoma is missing the toolkit falls back to its swiss face.
#pragma once

#include <wx/font.h>

inline wxFont TahomaFont(int points, wxFontWeight weight = wxFONTWEIGHT_NORMAL)
{
    return wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, weight, false, wxT("Tahoma"));
}
