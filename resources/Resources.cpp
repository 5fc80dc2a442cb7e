#include "Resources.h"

// Filled in as the pictures are drawn.
wxBitmap LoadBitmapResource(const wxString&) { return wxBitmap(); }
wxIcon LoadIconResource(const wxString&) { return wxIcon(); }
wxCursor LoadCursorResource(const wxString&, int, int) { return wxCursor(); }
