// The start-up check that an installed data file is present and unchanged.
// Both programs' main windows call it once per installed file.
#pragma once

#include <wx/string.h>

class wxWindow;

// Compares the SHA-256 digest of the file at path with the expected digest
// (64 lowercase hexadecimal digits; the comparison is exact). A missing or
// unreadable file shows "Fetal Error !" and yields once, a changed one
// "Security Error !"; either way the window is asked to close without
// forcing. Nothing happens when the digests match. A path written with
// backslashes is opened and shown with forward slashes.
void CheckInstalledFile(wxWindow* mainWindow, const wxString& path, const wxString& expected);
