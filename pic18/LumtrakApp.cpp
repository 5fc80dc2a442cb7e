/*
 * Starts the PIC18F program. If the splash picture loads, it is shown; then the program pauses and
 * makes and shows the main window as the top window. OnExit does nothing and returns 0.
 */
#include "LumtrakApp.h"

#include "LumtrakFrm.h"
#include "Services.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/splash.h>

namespace {
const char kSplashPicture[] = "./Data/emulator.dll";  // a PNG picture despite its name
constexpr int kSplashTimeoutMs = 3000;
// One millisecond short of the splash time-out, so the main window appears just as the splash is
// due to close.
constexpr unsigned long kStartupPauseMs = 2999;
constexpr wxWindowID kMainWindowId = 1;
}  // namespace

bool LumtrakFrmApp::OnInit()
{
    wxInitAllImageHandlers();

    wxBitmap splash;
    // When the picture cannot be loaded, no splash is shown, but the pause below still happens.
    if (splash.LoadFile(kSplashPicture, wxBITMAP_TYPE_PNG)) {
        // The splash closes and destroys itself after its time-out.
        new wxSplashScreen(splash, wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT, kSplashTimeoutMs,
                           nullptr, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxSIMPLE_BORDER | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP);
    }

    // Lets the splash paint before the blocking sleep holds the event loop.
    Yield();
    services::SleepMilliseconds(kStartupPauseMs);

    LumtrakFrm* frame = new LumtrakFrm(nullptr, kMainWindowId, wxT("PIC Programmer"), wxDefaultPosition,
                                       wxDefaultSize,
                                       wxCAPTION | wxSYSTEM_MENU | wxRESIZE_BORDER | wxMINIMIZE_BOX |
                                           wxMAXIMIZE_BOX | wxCLOSE_BOX);
    SetTopWindow(frame);
    frame->Show();
    return true;
}

int LumtrakFrmApp::OnExit() { return 0; }
