/*
 * Builds the About box as one vertical column: centred labels, the web-site link, a separator,
 * right-aligned version lines and the OK button, with the logo inserted on top last. The
 * constructor calls CreateGUIControls once; each control is created as a child of the dialog and
 * appended to WxAboutSizer in display order, so the order of the calls is the order on screen. The
 * dialog is fitted twice, first to the text rows and again after the logo goes in at index 0. OK
 * and Escape end the modal loop with kOkReturnCode, closing the window ends it with wxID_CANCEL,
 * and link clicks go to services::OpenInBrowser.
 */
#include "AboutDlg.h"

#include "CommonTexts.h"
#include "DialogFont.h"
#include "Maker.h"
#include "Resources.h"
#include "Services.h"
#include "wxImageCtrl.h"

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {
constexpr int kHeadingPoints = 10;
constexpr int kTextPoints = 8;
constexpr int kLinkPoints = 8;
// Pixels of border on every side (wxALL) of each row the sizer holds.
constexpr int kRowBorder = 5;
// Starting size of the link; it only grows from here if its font needs more room.
const wxSize kLinkSize(155, 17);
const wxSize kLineSize(390, -1);
const wxSize kButtonSize(75, 25);
const wxPoint kLogoPosition(0, 0);
// Width asked for the logo; wxEXPAND later stretches it to the sizer's width anyway.
const wxSize kLogoSize(400, 64);
}  // namespace

// Only closing and the OK button go through the table; the link's event is bound in
// CreateGUIControls.
wxBEGIN_EVENT_TABLE(CAboutDlg, wxDialog)
    EVT_CLOSE(CAboutDlg::OnClose)
    EVT_BUTTON(ID_WXBUTTON1, CAboutDlg::WxButton1Click)
wxEND_EVENT_TABLE()

CAboutDlg::CAboutDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                     const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style, wxT("dialog"))
{
    CreateGUIControls();
}

CAboutDlg::~CAboutDlg() {}

void CAboutDlg::CreateGUIControls()
{
    // After SetSizer the dialog owns the sizer and deletes it with the window.
    WxAboutSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(WxAboutSizer);
    SetAutoLayout(true);

    const wxFont heading = DialogFont(kHeadingPoints, wxFONTWEIGHT_BOLD);
    const wxFont text = DialogFont(kTextPoints);
    const int centred = wxALIGN_CENTER | wxALL;
    const int right = wxALIGN_RIGHT | wxALL;

    // Writes the new label through the reference, so the header's pointer fields point at the live
    // controls; proportion 0 keeps each row at its natural height.
    auto addLabel = [&](wxStaticText*& member, int id, const wxString& label, const wxFont& font,
                        const wxString& name, int flags, long style = 0) {
        member = new wxStaticText(this, id, label, wxDefaultPosition, wxDefaultSize, style, name);
        member->SetFont(font);
        WxAboutSizer->Add(member, 0, flags, kRowBorder);
    };

    addLabel(WxStaticText1, ID_WXSTATICTEXT1, commontexts::kAboutHeading, heading,
             wxT("WxStaticText1"), centred);
    // Three texts joined by line feeds become one multi-line label, centred line by line through
    // wxALIGN_CENTRE_HORIZONTAL.
    const wxString productLines = wxString(commontexts::kAboutProductLine) + "\n" +
                                  commontexts::kAboutStoreLine + "\n" + maker::kStoreAddress;
    addLabel(WxStaticText2, ID_WXSTATICTEXT2, productLines, text, wxT("WxStaticText2"), centred,
             wxALIGN_CENTRE_HORIZONTAL);
    addLabel(WxStaticText3, ID_WXSTATICTEXT3, commontexts::kAboutWrittenBy, heading,
             wxT("WxStaticText3"), centred);
    addLabel(WxStaticText4, ID_WXSTATICTEXT4, maker::kAuthorName, text, wxT("WxStaticText4"),
             centred);
    addLabel(WxStaticText5, ID_WXSTATICTEXT5, maker::kAuthorEmail, text, wxT("WxStaticText5"),
             centred);
    addLabel(WxStaticText6, ID_WXSTATICTEXT6, commontexts::kAboutWeb, heading,
             wxT("WxStaticText6"), centred);
    addLabel(WxStaticText7, ID_WXSTATICTEXT7, commontexts::kAboutVisit, text, wxT("WxStaticText7"),
             centred);

    WxHyperLinkCtrl1 = new wxHyperlinkCtrl(this, ID_WXHYPERLINKCTRL1, maker::kWebSite,
                                           maker::kWebSite, wxDefaultPosition, kLinkSize,
                                           wxHL_CONTEXTMENU | wxNO_BORDER | wxHL_ALIGN_CENTRE,
                                           wxT("WxHyperLinkCtrl1"));
    WxHyperLinkCtrl1->SetFont(wxFont(kLinkPoints, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                                     wxFONTWEIGHT_NORMAL, true));
    // The address must be readable whole: grow the link where the font needs it.
    const wxSize linkBest = WxHyperLinkCtrl1->GetBestSize();
    // Each side takes the larger value: a best size of 170x19 gives 170x19, while 120x15 keeps
    // 155x17.
    WxHyperLinkCtrl1->SetMinSize(
        wxSize(std::max(kLinkSize.x, linkBest.x), std::max(kLinkSize.y, linkBest.y)));
    WxAboutSizer->Add(WxHyperLinkCtrl1, 0, centred, kRowBorder);

    addLabel(WxStaticText10, ID_WXSTATICTEXT10, commontexts::kAboutSupport, heading,
             wxT("WxStaticText10"), centred);
    addLabel(WxStaticText11, ID_WXSTATICTEXT11, maker::kSupportEmail, text, wxT("WxStaticText11"),
             centred);

    WxStaticLine1 = new wxStaticLine(this, ID_WXSTATICLINE1, wxDefaultPosition, kLineSize,
                                     wxLI_HORIZONTAL);
    WxAboutSizer->Add(WxStaticLine1, 0, centred, kRowBorder);

    // These two rows and the button use wxALIGN_RIGHT and sit against the right edge, unlike the
    // centred rows above.
    addLabel(WxStaticText12, ID_WXSTATICTEXT12, commontexts::kAboutVersion, text,
             wxT("WxStaticText12"), right);
    addLabel(WxStaticText13, ID_WXSTATICTEXT13, maker::kNoticeLine, text, wxT("WxStaticText13"),
             right);

    WxButton1 = new wxButton(this, ID_WXBUTTON1, commontexts::kAboutOk, wxDefaultPosition,
                             kButtonSize, 0, wxDefaultValidator, wxT("WxButton1"));
    WxButton1->SetFont(text);
    WxAboutSizer->Add(WxButton1, 0, right, kRowBorder);
    // OK is the box's only answer: Enter and Space press it from the
    // keyboard, and Escape presses it too, as in the other dialogs.
    WxButton1->SetDefault();
    WxButton1->SetFocus();
    // Escape sends a click on this button, so WxButton1Click runs and ShowModal returns
    // kOkReturnCode, not wxID_CANCEL.
    SetAffirmativeId(ID_WXBUTTON1);
    SetEscapeId(ID_WXBUTTON1);

    WxHyperLinkCtrl1->SetToolTip(commontexts::kOpenInBrowser);
    WxHyperLinkCtrl1->SetNormalColour(*wxBLUE);
    // Every page the programs open goes through the one browser function.
    WxHyperLinkCtrl1->Bind(wxEVT_HYPERLINK, &CAboutDlg::OnHyperlink, this);

    // Replaces whatever title the constructor was given.
    SetTitle(commontexts::kAboutTitle);
    SetIcon(wxNullIcon);

    // The first fit sizes the dialog to the text rows alone, and the centring uses that size.
    Layout();
    GetSizer()->Fit(this);
    Center(wxBOTH);

    // The logo goes on top once the text rows have set the width it spans.
    WxAboutImage = new wxImageCtrl(this, ID_WXABOUTIMAGE, kLogoPosition, kLogoSize);
    // Expanding already centres it; the toolkit refuses alignment flags with wxEXPAND.
    WxAboutSizer->Insert(0, WxAboutImage, 0, wxEXPAND, 0);
    // Loads the picture after the control is in the sizer; the tooltip and hand cursor mark it as
    // clickable.
    WxAboutImage->SetImage(commontexts::kAboutLogoPath);
    WxAboutImage->SetToolTip(commontexts::kClickToLogOn);
    WxAboutImage->SetCursor(LoadCursorResource("IDB_HAND", 0, 0));

    // The second fit grows the dialog to take in the logo; Center is not called again, so the
    // position chosen for the smaller size stays.
    Layout();
    GetSizer()->Fit(this);

    WxHyperLinkCtrl1->SetURL(maker::kWebSite);
}

// The handler does not call Skip, so the control's own browser launch does not run as well; GetURL
// returns the URL set just above.
void CAboutDlg::OnHyperlink(wxHyperlinkEvent& event) { services::OpenInBrowser(event.GetURL()); }

// The value ShowModal returns to the caller.
void CAboutDlg::WxButton1Click(wxCommandEvent&) { EndModal(kOkReturnCode); }

void CAboutDlg::OnClose(wxCloseEvent&)
{
    // Its creator keeps the dialog on the stack and destroys it: closing only
    // ends the modal loop (or hides a dialog shown without one), never
    // destroys the object.
    EndDialog(wxID_CANCEL);
}
