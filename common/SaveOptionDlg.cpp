/*
 * Shows a modal choice of which memory images to save. Flash, EEPROM and configuration start
 * checked, and the ID box starts unchecked and disabled. OK copies the four check boxes into the
 * result flags and ends the dialog with wxID_OK. Cancel, Escape and the close box all end it with
 * wxID_CANCEL and leave the flags as the constructor set them, all false.
 */
#include "SaveOptionDlg.h"

#include "CommonTexts.h"
#include "ControlSizing.h"
#include "DialogFont.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/statbox.h>

namespace {
constexpr int kFontPoints = 8;
const wxPoint kDialogPosition(8, 8);
// Applied in CreateGUIControls after the controls exist; the position is then replaced by Center.
const wxSize kDialogSize(341, 242);
}  // namespace

wxBEGIN_EVENT_TABLE(CSaveOptionDlg, wxDialog)
    EVT_CLOSE(CSaveOptionDlg::OnClose)
    EVT_BUTTON(ID_WXBUTTONCANCEL, CSaveOptionDlg::WxButton1Click)
    EVT_BUTTON(ID_WXBUTTONOK, CSaveOptionDlg::WxButtonOkClick)
wxEND_EVENT_TABLE()

CSaveOptionDlg::CSaveOptionDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                               const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style),
      m_saveFlash(false),
      m_saveEEPROM(false),
      m_saveConfig(false),
      m_saveID(false)
{
    // The size passed to the constructor is overridden here by kDialogSize.
    CreateGUIControls();
}

CSaveOptionDlg::~CSaveOptionDlg() {}

void CSaveOptionDlg::CreateGUIControls()
{
    const wxFont font = DialogFont(kFontPoints);

    WxButtonCancel = new wxButton(this, ID_WXBUTTONCANCEL, commontexts::kSaveCancel,
                                  wxPoint(224, 176), wxSize(97, 25));
    WxButtonOk = new wxButton(this, ID_WXBUTTONOK, commontexts::kSaveOk, wxPoint(120, 176),
                              wxSize(97, 25));
    WxCheckID = new wxCheckBox(this, ID_WXCHECKID, commontexts::kSaveID, wxPoint(24, 120),
                               wxSize(289, 25));
    // Since it is disabled and never set, the user cannot ask for the ID to be saved, and OK reads
    // it as unchecked.
    WxCheckID->Enable(false);
    WxCheckConfig = new wxCheckBox(this, ID_WXCHECKCONFIG, commontexts::kSaveConfig,
                                   wxPoint(24, 88), wxSize(281, 25));
    WxCheckConfig->SetValue(true);
    WxCheckEEPROM = new wxCheckBox(this, ID_WXCHECKEEPROM, commontexts::kSaveEEPROM,
                                   wxPoint(24, 56), wxSize(281, 25));
    WxCheckEEPROM->SetValue(true);
    WxCheckFlash = new wxCheckBox(this, ID_WXCHECKFLASH, commontexts::kSaveFlash,
                                  wxPoint(24, 32), wxSize(281, 17));
    WxCheckFlash->SetValue(true);
    WxStaticBox1 = new wxStaticBox(this, ID_WXSTATICBOX1, commontexts::kSaveWhatTitle,
                                   wxPoint(8, 8), wxSize(313, 153));

    // Every control gets the same dialog font before any sizing, so the best sizes below are
    // measured in that font.
    for (wxWindow* control : {static_cast<wxWindow*>(WxButtonCancel),
                              static_cast<wxWindow*>(WxButtonOk), static_cast<wxWindow*>(WxCheckID),
                              static_cast<wxWindow*>(WxCheckConfig),
                              static_cast<wxWindow*>(WxCheckEEPROM),
                              static_cast<wxWindow*>(WxCheckFlash),
                              static_cast<wxWindow*>(WxStaticBox1)})
        control->SetFont(font);
    // Only the check boxes are grown; the buttons and the static box keep their fixed sizes.
    for (wxWindow* box : {static_cast<wxWindow*>(WxCheckID), static_cast<wxWindow*>(WxCheckConfig),
                          static_cast<wxWindow*>(WxCheckEEPROM), static_cast<wxWindow*>(WxCheckFlash)})
        GrowToBestSize(box);
    // Enter confirms the choice, wherever the focus is; Escape cancels it.
    WxButtonOk->SetDefault();
    // Escape sends ID_WXBUTTONCANCEL, which the event table routes to WxButton1Click, so it ends
    // the dialog exactly as the Cancel button does.
    SetEscapeId(ID_WXBUTTONCANCEL);

    SetTitle(commontexts::kSaveWhatTitle);
    SetIcon(wxNullIcon);
    // Under GTK the size is set after creation, never in the constructor.
    SetSize(kDialogPosition.x, kDialogPosition.y, kDialogSize.GetWidth(), kDialogSize.GetHeight());
    // Centering after SetSize makes the (8, 8) position only a starting point.
    Center();
}

void CSaveOptionDlg::OnClose(wxCloseEvent&)
{
    // Its creator keeps the dialog on the stack and destroys it: closing only
    // ends the modal loop (or hides a dialog shown without one), never
    // destroys the object.
    EndDialog(wxID_CANCEL);
}

// The flags are left untouched, so a cancelled dialog reports whatever they held before.
void CSaveOptionDlg::WxButton1Click(wxCommandEvent&) { EndModal(wxID_CANCEL); }

void CSaveOptionDlg::WxButtonOkClick(wxCommandEvent&)
{
    m_saveFlash = WxCheckFlash->GetValue();
    m_saveEEPROM = WxCheckEEPROM->GetValue();
    m_saveConfig = WxCheckConfig->GetValue();
    m_saveID = WxCheckID->GetValue();
    // All four boxes are copied before the modal loop ends, so ShowModal's wxID_OK always comes
    // with current flags.
    EndModal(wxID_OK);
}
