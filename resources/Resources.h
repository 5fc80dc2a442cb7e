// Pictures compiled into the programs, looked up by their resource names
// ("IDI_MAIN", "IDB_ERROR", "IDB_TICK", "IDB_HAND", ...). An unknown name
// gives an invalid object, so callers take their own failure path.
#pragma once

#include <wx/bitmap.h>
#include <wx/cursor.h>
#include <wx/icon.h>
#include <wx/string.h>

wxBitmap LoadBitmapResource(const wxString& name);
wxIcon LoadIconResource(const wxString& name);
wxCursor LoadCursorResource(const wxString& name, int hotSpotX = 0, int hotSpotY = 0);
