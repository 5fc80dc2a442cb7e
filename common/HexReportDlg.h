// CHexReportDlg: after a HEX load, tells for flash, EEPROM and configuration
// whether the file held data of that kind. The loader sets the three inputs
// before showing it; the rows are filled when the dialog is initialised.
#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>

class wxButton;
class wxStaticBitmap;
class wxStaticBox;
class wxStaticText;

class CHexReportDlg : public wxDialog
{
public:
    CHexReportDlg(wxWindow* parent, wxWindowID id = 1,
                  const wxString& title = wxT("HEX File Contents"),
                  const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX);
    virtual ~CHexReportDlg();

    bool m_flashFound;
    bool m_eepromFound;
    bool m_configFound;

    wxStaticBitmap* WxStaticBitmapConfig;
    wxStaticBitmap* WxStaticBitmapEEPROM;
    wxStaticBitmap* WxStaticBitmapFlash;
    wxButton* WxButtonOk;
    wxStaticText* WxStaticConfig;
    wxStaticText* WxStaticEEPROM;
    wxStaticText* WxStaticText3;
    wxStaticText* WxStaticText2;
    wxStaticText* WxStaticFlash;
    wxStaticText* WxStaticText1;
    wxStaticBox* WxStaticBox1;

    wxBitmap m_cross;
    wxBitmap m_tick;

    enum
    {
        ID_WXSTATICBOX1 = 1001,
        ID_WXSTATICTEXT1 = 1002,
        ID_WXSTATICFLASH = 1003,
        ID_WXSTATICTEXT2 = 1004,
        ID_WXSTATICTEXT3 = 1005,
        ID_WXSTATICEEPROM = 1006,
        ID_WXSTATICCONFIG = 1007,
        ID_WXBUTTONOK = 1008,
        ID_WXSTATICBITMAPFLASH = 1009,
        ID_WXSTATICBITMAPEEPROM = 1010,
        ID_WXSTATICBITMAPCONFIG = 1011,
    };

    void OnClose(wxCloseEvent& event);
    void CHexReportDlgInitDialog(wxInitDialogEvent& event);
    void WxButtonOkClick(wxCommandEvent& event);

private:
    void CreateGUIControls();
    void ShowRow(bool found, wxStaticText* result, wxStaticBitmap* mark);

    wxDECLARE_EVENT_TABLE();
};
