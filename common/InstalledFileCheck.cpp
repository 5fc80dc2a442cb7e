#include "InstalledFileCheck.h"

void CheckInstalledFile(wxWindow*, const wxString&, const wxString&) {}
