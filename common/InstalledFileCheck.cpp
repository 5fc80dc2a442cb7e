/*
 * Hashes the installed file with SHA-256 and compares the digest text with the expected one. On a
 * failed hash or a mismatch it shows an error and asks the main window to close without forcing,
 * which the window may refuse.
 */
#include "InstalledFileCheck.h"

#include "CommonTexts.h"
#include "Services.h"
#include "file_sha.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/window.h>

void CheckInstalledFile(wxWindow* mainWindow, const wxString& path, const wxString& expected)
{
    // Paths are written with backslashes; the file system here wants slashes.
    wxString openPath = path;
    openPath.Replace("\\", "/");

    char digest[kSHA256TextSize];
    if (!FileSHA(openPath, digest)) {
        services::ShowMessage(wxString::Format(commontexts::kFileNotFound, openPath),
                              commontexts::kFileNotFoundCaption, wxOK | wxICON_ERROR);
        mainWindow->Close(false);
        // Pending events are processed once. Yield(true) does nothing if a yield is already
        // running.
        if (wxTheApp)
            wxTheApp->Yield(true);
        return;
    }
    // The comparison is exact, so upper-case expected digits never match.
    if (wxString::FromAscii(digest) != expected) {
        services::ShowMessage(wxString::Format(commontexts::kFileTampered, openPath),
                              commontexts::kFileTamperedCaption, wxOK | wxICON_ERROR);
        mainWindow->Close(false);
    }
}
