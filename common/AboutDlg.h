// CAboutDlg: the modal About box of both programs: product line, credits, a
// link to the maker's web site, the version line and the logo on top.
#pragma once

#include <wx/dialog.h>

class wxButton;
class wxStaticText;
class wxStaticLine;
class wxHyperlinkCtrl;
class wxHyperlinkEvent;
class wxBoxSizer;
class wxImageCtrl;

class CAboutDlg : public wxDialog
{
public:
    // The default title is always replaced by CreateGUIControls; the default style has no resize
    // border and keeps the box above other windows.
    CAboutDlg(wxWindow* parent, wxWindowID id = 1, const wxString& title = wxT("Title"),
              const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = wxCAPTION | wxSTAY_ON_TOP | wxCLOSE_BOX | wxSYSTEM_MENU |
                           wxMINIMIZE_BOX);
    virtual ~CAboutDlg();

    // What OK ends the modal loop with.
    static constexpr int kOkReturnCode = 4;

    // Pointers to the child windows, set by CreateGUIControls during construction; the dialog
    // window owns and deletes them.
    wxButton* WxButton1;
    wxStaticText* WxStaticText13;
    wxStaticText* WxStaticText12;
    wxStaticLine* WxStaticLine1;
    wxStaticText* WxStaticText11;
    wxStaticText* WxStaticText10;
    wxHyperlinkCtrl* WxHyperLinkCtrl1;
    wxStaticText* WxStaticText7;
    wxStaticText* WxStaticText6;
    wxStaticText* WxStaticText5;
    wxStaticText* WxStaticText4;
    wxStaticText* WxStaticText3;
    wxStaticText* WxStaticText2;
    wxStaticText* WxStaticText1;
    wxBoxSizer* WxAboutSizer;
    wxImageCtrl* WxAboutImage;

    // Window ids of the controls; only ID_WXBUTTON1 is routed through the event table, and it is
    // also the affirmative and escape id.
    enum
    {
        ID_WXSTATICTEXT1 = 1028,
        ID_WXSTATICTEXT2 = 1029,
        ID_WXSTATICTEXT3 = 1030,
        ID_WXSTATICTEXT4 = 1031,
        ID_WXSTATICTEXT5 = 1032,
        ID_WXSTATICTEXT6 = 1033,
        ID_WXSTATICTEXT7 = 1034,
        ID_WXHYPERLINKCTRL1 = 1035,
        ID_WXSTATICTEXT10 = 1039,
        ID_WXSTATICTEXT11 = 1040,
        ID_WXSTATICLINE1 = 1043,
        ID_WXSTATICTEXT12 = 1044,
        ID_WXSTATICTEXT13 = 1045,
        ID_WXBUTTON1 = 1046,
        ID_WXABOUTIMAGE = 4003,
    };

    // Run once by the constructor; each run creates and adds a full set of controls.
    void CreateGUIControls();
    void WxButton1Click(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

private:
    void OnHyperlink(wxHyperlinkEvent& event);

    // Connects EVT_CLOSE to OnClose and the OK button to WxButton1Click; OnHyperlink is bound at
    // run time instead.
    wxDECLARE_EVENT_TABLE();
};
