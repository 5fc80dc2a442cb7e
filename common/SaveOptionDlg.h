// CSaveOptionDlg: asks which memory images File > Save writes. The four
// results are set only by OK; read them only after ShowModal gave wxID_OK.
#pragma once

#include <wx/dialog.h>

class wxButton;
class wxCheckBox;
class wxStaticBox;

class CSaveOptionDlg : public wxDialog
{
public:
    // The default style has no resize border, so the fixed control layout is never stretched.
    CSaveOptionDlg(wxWindow* parent, wxWindowID id = 1, const wxString& title = wxT("Save What ?"),
                   const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX);
    virtual ~CSaveOptionDlg();

    // These stay false from the constructor unless OK is pressed.
    bool m_saveFlash;
    bool m_saveEEPROM;
    bool m_saveConfig;
    bool m_saveID;

    wxButton* WxButtonCancel;
    wxButton* WxButtonOk;
    wxCheckBox* WxCheckID;
    wxCheckBox* WxCheckConfig;
    wxCheckBox* WxCheckEEPROM;
    wxCheckBox* WxCheckFlash;
    wxStaticBox* WxStaticBox1;

    // The event table routes the button events by these IDs; ID_WXBUTTONCANCEL is also the escape
    // ID.
    enum
    {
        ID_WXSTATICBOX1 = 1001,
        ID_WXCHECKFLASH = 1002,
        ID_WXCHECKEEPROM = 1003,
        ID_WXCHECKCONFIG = 1004,
        ID_WXCHECKID = 1005,
        ID_WXBUTTONOK = 1006,
        ID_WXBUTTONCANCEL = 1007,
    };

    void OnClose(wxCloseEvent& event);
    // Handles the Cancel button and Escape, both ending the dialog with wxID_CANCEL.
    void WxButton1Click(wxCommandEvent& event);
    void WxButtonOkClick(wxCommandEvent& event);

private:
    void CreateGUIControls();

    wxDECLARE_EVENT_TABLE();
};
