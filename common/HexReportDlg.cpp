/*
 * Builds the report dialog with its controls at fixed positions and fills its three rows when the
 * dialog is initialised. The constructor loads the tick and cross marks and creates the controls
 * with empty results. The caller sets m_flashFound, m_eepromFound and m_configFound before showing
 * the dialog. The init-dialog event then gives each row its text, colour and mark. OK or Escape
 * ends the modal loop with wxID_OK, and the close box ends it with wxID_CANCEL.
 */
#include "HexReportDlg.h"

#include "CommonTexts.h"
#include "DialogFont.h"
#include "Resources.h"

#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {
// One font size is shared by every control that CreateGUIControls lists.
constexpr int kFontPoints = 8;
const wxPoint kDialogPosition(8, 8);
const wxSize kDialogSize(320, 211);
const wxSize kMarkSize(17, 17);
const wxColour kFoundColour(0, 255, 0);
const wxColour kNotFoundColour(255, 0, 0);
// White pixels of each mark bitmap become transparent through its mask.
const wxColour kMarkTransparent(255, 255, 255);

// Loads a named bitmap resource and masks it. A bitmap that fails to load is returned as it is,
// not OK and without a mask, so SetMask is never called on it.
wxBitmap LoadMark(const char* name)
{
    wxBitmap mark = LoadBitmapResource(name);
    if (mark.IsOk())
        mark.SetMask(new wxMask(mark, kMarkTransparent));
    return mark;
}
}  // namespace

wxBEGIN_EVENT_TABLE(CHexReportDlg, wxDialog)
    EVT_CLOSE(CHexReportDlg::OnClose)
    EVT_INIT_DIALOG(CHexReportDlg::CHexReportDlgInitDialog)
    EVT_BUTTON(ID_WXBUTTONOK, CHexReportDlg::WxButtonOkClick)
wxEND_EVENT_TABLE()

CHexReportDlg::CHexReportDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                             const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style),
      m_flashFound(false),
      m_eepromFound(false),
      m_configFound(false),
      m_cross(LoadMark("IDB_CROSS")),
      m_tick(LoadMark("IDB_TICK"))
{
    // The marks are already loaded by this point, but CreateGUIControls leaves every mark control
    // empty; only ShowRow puts a bitmap into them.
    CreateGUIControls();
}

CHexReportDlg::~CHexReportDlg() {}

void CHexReportDlg::CreateGUIControls()
{
    const wxFont font = DialogFont(kFontPoints);

    // The rows sit at y 32, 56 and 80 for flash, EEPROM and configuration. Their fixed labels are
    // at x 16, their results at x 120 and their marks at x 224.
    WxStaticBitmapConfig = new wxStaticBitmap(this, ID_WXSTATICBITMAPCONFIG, wxNullBitmap,
                                              wxPoint(224, 80), kMarkSize);
    WxStaticBitmapEEPROM = new wxStaticBitmap(this, ID_WXSTATICBITMAPEEPROM, wxNullBitmap,
                                              wxPoint(224, 56), kMarkSize);
    WxStaticBitmapFlash = new wxStaticBitmap(this, ID_WXSTATICBITMAPFLASH, wxNullBitmap,
                                             wxPoint(224, 32), kMarkSize);
    WxButtonOk = new wxButton(this, ID_WXBUTTONOK, commontexts::kReportOk, wxPoint(208, 144),
                              wxSize(97, 25));
    // Result labels start empty and get their text only from ShowRow.
    WxStaticConfig = new wxStaticText(this, ID_WXSTATICCONFIG, wxEmptyString, wxPoint(120, 80));
    WxStaticEEPROM = new wxStaticText(this, ID_WXSTATICEEPROM, wxEmptyString, wxPoint(120, 56));
    WxStaticText3 = new wxStaticText(this, ID_WXSTATICTEXT3, commontexts::kReportConfig,
                                     wxPoint(16, 80));
    WxStaticText2 = new wxStaticText(this, ID_WXSTATICTEXT2, commontexts::kReportEEPROM,
                                     wxPoint(16, 56));
    WxStaticFlash = new wxStaticText(this, ID_WXSTATICFLASH, wxEmptyString, wxPoint(120, 32));
    WxStaticText1 = new wxStaticText(this, ID_WXSTATICTEXT1, commontexts::kReportFlash,
                                     wxPoint(16, 32));
    WxStaticBox1 = new wxStaticBox(this, ID_WXSTATICBOX1, commontexts::kReportBox, wxPoint(8, 8),
                                   wxSize(297, 129));

    // The marks only show a result, so they are disabled.
    for (wxStaticBitmap* mark : {WxStaticBitmapConfig, WxStaticBitmapEEPROM, WxStaticBitmapFlash})
        mark->Enable(false);
    // Every control created above gets the same font, and the list must grow with any new control.
    for (wxWindow* control :
         {static_cast<wxWindow*>(WxStaticBitmapConfig), static_cast<wxWindow*>(WxStaticBitmapEEPROM),
          static_cast<wxWindow*>(WxStaticBitmapFlash), static_cast<wxWindow*>(WxButtonOk),
          static_cast<wxWindow*>(WxStaticConfig), static_cast<wxWindow*>(WxStaticEEPROM),
          static_cast<wxWindow*>(WxStaticText3), static_cast<wxWindow*>(WxStaticText2),
          static_cast<wxWindow*>(WxStaticFlash), static_cast<wxWindow*>(WxStaticText1),
          static_cast<wxWindow*>(WxStaticBox1)})
        control->SetFont(font);

    // OK is the report's only answer: Escape presses it too.
    SetEscapeId(ID_WXBUTTONOK);

    // The title from the shared texts replaces whatever title the constructor was given.
    SetTitle(commontexts::kReportTitle);
    SetIcon(wxNullIcon);
    // Under GTK the size is set after creation, never in the constructor.
    SetSize(kDialogPosition.x, kDialogPosition.y, kDialogSize.GetWidth(), kDialogSize.GetHeight());
    // Centring after SetSize moves the dialog away from the 8,8 position passed to SetSize, so
    // only the size from that call remains.
    Center();
}

// Found rows read kFound in green with the tick, and the others read kNotFound in red with the
// cross. For example, m_eepromFound false gives the EEPROM row the not-found text in red beside
// the cross.
void CHexReportDlg::ShowRow(bool found, wxStaticText* result, wxStaticBitmap* mark)
{
    result->SetLabel(found ? commontexts::kFound : commontexts::kNotFound);
    result->SetForegroundColour(found ? kFoundColour : kNotFoundColour);
    mark->SetBitmap(found ? m_tick : m_cross);
}

// This runs when the dialog is initialised, before it is shown. Flags changed after that reach the
// rows only at the next initialisation.
void CHexReportDlg::CHexReportDlgInitDialog(wxInitDialogEvent&)
{
    ShowRow(m_flashFound, WxStaticFlash, WxStaticBitmapFlash);
    ShowRow(m_eepromFound, WxStaticEEPROM, WxStaticBitmapEEPROM);
    ShowRow(m_configFound, WxStaticConfig, WxStaticBitmapConfig);
}

void CHexReportDlg::OnClose(wxCloseEvent&)
{
    // Its creator keeps the dialog on the stack and destroys it: closing only
    // ends the modal loop (or hides a dialog shown without one), never
    // destroys the object.
    EndDialog(wxID_CANCEL);
}

// ShowModal returns wxID_OK when OK is clicked or Escape is pressed.
void CHexReportDlg::WxButtonOkClick(wxCommandEvent&) { EndModal(wxID_OK); }
