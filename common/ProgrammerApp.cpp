/*
 * Start-up helpers: a splash when the picture loads, one yield, then a blocking pause. OnExit
 * returns 0.
 */
#include "ProgrammerApp.h"

#include "Services.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/splash.h>

namespace {
const char kSplashPicture[] = "./Data/emulator.dll";  // a PNG picture despite its name
constexpr int kSplashTimeoutMs = 3000;
constexpr unsigned long kStartupPauseMs = 2999;
}  // namespace

const char ProgrammerAppBase::kMainWindowTitle[] = "PIC Programmer";

void ProgrammerAppBase::ShowSplashAndPause()
{
    wxInitAllImageHandlers();

    wxBitmap splash;
    // When the picture fails to load, no splash is shown but the pause still follows.
    if (splash.LoadFile(kSplashPicture, wxBITMAP_TYPE_PNG)) {
        // The splash closes and destroys itself after its time-out.
        new wxSplashScreen(splash, wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT, kSplashTimeoutMs, nullptr,
                           wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxSIMPLE_BORDER | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP);
    }

    // The yield lets the splash appear before the pause. During the pause no events are handled,
    // so the splash cannot repaint.
    Yield();
    services::SleepMilliseconds(kStartupPauseMs);
}

bool ProgrammerAppBase::ShowMainWindow(wxFrame* frame)
{
    SetTopWindow(frame);
    frame->Show();
    return true;
}

int ProgrammerAppBase::OnExit() { return 0; }
