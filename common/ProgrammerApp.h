// The application object both programs start with: the splash, a pause of
// three seconds, then the program's main window, made by the factory each
// program names as the template argument.
#pragma once

#include <wx/app.h>
#include <wx/frame.h>

class ProgrammerAppBase : public wxApp
{
public:
    int OnExit() override;

protected:
    // Shows the splash (it closes itself) and waits out the start-up pause.
    void ShowSplashAndPause();
    // Makes the window the top window and shows it.
    bool ShowMainWindow(wxFrame* frame);

    static constexpr wxWindowID kMainWindowId = 1;
    static constexpr long kMainWindowStyle =
        wxCAPTION | wxSYSTEM_MENU | wxRESIZE_BORDER | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxCLOSE_BOX;
    static const char kMainWindowTitle[];
};

template <class MainWindow>
class ProgrammerApp : public ProgrammerAppBase
{
public:
    bool OnInit() override
    {
        ShowSplashAndPause();
        return ShowMainWindow(new MainWindow(nullptr, kMainWindowId, kMainWindowTitle, wxDefaultPosition,
                                             wxDefaultSize, kMainWindowStyle));
    }
};
