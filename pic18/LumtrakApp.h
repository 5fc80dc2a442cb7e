// The application object: splash, a three-second pause, then the main window.
#pragma once

#include <wx/app.h>

class LumtrakFrmApp : public wxApp
{
public:
    bool OnInit() override;
    int OnExit() override;
};
