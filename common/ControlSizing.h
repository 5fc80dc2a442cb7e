// Fixed-position controls under GTK, whose fonts and indicators are larger
// than those the fixed sizes were made for.
#pragma once

class wxWindow;

// Grows the control to at least its best size (and keeps it there): a check
// box smaller than its text and indicator is clipped, and GTK warns each
// time it lays one out.
void GrowToBestSize(wxWindow* control);
