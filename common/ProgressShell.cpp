// The progress dialog's shell: controls, log rows, clock, Abort and Close.
// The task steps are in ProgressSteps.cpp, each program's engine in its own
// ProgressDlg.
#include "ProgressShell.h"

#include "CommonTexts.h"
#include "DialogFont.h"
#include "Maker.h"
#include "Resources.h"
#include "Services.h"

#include <wx/button.h>
#include <wx/datetime.h>
#include <wx/gauge.h>
#include <wx/hyperlink.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

constexpr int kClockIntervalMs = 1000;
constexpr long kSecondsPerMinute = 60;
constexpr int kWorkTimerIntervalMs = 500;
// An Abort question answered before the task began lets it begin at once.
constexpr int kStartAfterAnswerMs = 1;
constexpr int kGaugeStartRange = 100;
constexpr int kIconSize = 16;
constexpr int kFontPoints = 8;

// The time label is right-aligned to the list's right edge, so a font wider
// than the one the layout was drawn for grows it to the left, not off the
// dialog.
constexpr int kTimeLabelX = 320;
constexpr int kTimeLabelY = 240;
constexpr int kContentRightEdge = 8 + 457;

constexpr int kTimeColumn = 1;
constexpr int kTaskColumn = 2;
constexpr int kIconColumnWidth = 20;
constexpr int kTimeColumnWidth = 75;
constexpr int kTaskColumnWidth = 480;
constexpr int kColumnPadding = 12;
constexpr char kTimeSample[] = "00:00:00 PM";

const wxColour kMagentaMask(255, 0, 255);
const wxColour kBlackMask(0, 0, 0);

struct RowIconResource
{
    const char* name;
    const wxColour& mask;
};

// Index order is the RowIcon order.
const RowIconResource kRowIcons[] = {
    {"IDB_ERROR", kMagentaMask},
    {"IDB_SUCCESS", kMagentaMask},
    {"IDB_WARNING", kBlackMask},
    {"IDB_MESSAGE", kMagentaMask},
};

}  // namespace

wxBEGIN_EVENT_TABLE(ProgressShell, wxDialog)
    EVT_CLOSE(ProgressShell::OnClose)
    EVT_INIT_DIALOG(ProgressShell::ProgressDlgInitDialog)
    EVT_TIMER(ID_WXTIMER2, ProgressShell::WxTimer2Timer)
    EVT_BUTTON(ID_WXBUTTONCLOSE, ProgressShell::WxButtonCloseClick)
    EVT_BUTTON(ID_WXBUTTONABORT, ProgressShell::WxButtonAbortClick)
wxEND_EVENT_TABLE()

ProgressShell::ProgressShell(wxWindow* parent, wxWindowID id, const wxString& title,
                             const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style, wxT("dialog")),
      m_flash(nullptr), m_eeprom(nullptr), m_config(nullptr), m_configWrite(nullptr), m_mode(0),
      m_task(0), m_abort(0), m_minutes(0), m_seconds(0),
      WxTimer2(nullptr), WxTimer1(nullptr), WxHyperLinkCtrl1(nullptr), WxButtonClose(nullptr),
      WxButtonAbort(nullptr), WxStaticPercent(nullptr), WxGauge1(nullptr), WxStaticText1(nullptr),
      WxStaticTime(nullptr), WxStaticTask(nullptr), WxListCtrl1(nullptr), m_taskStarted(false),
      m_taskEnded(false), m_imagesRead(0), m_rowsToLayOut(false), m_madeAt(services::MonotonicNow()),
      m_lastYield(m_madeAt)
{
    CreateGUIControls();
}

ProgressShell::~ProgressShell()
{
    if (WxTimer1) {
        WxTimer1->Stop();
        delete WxTimer1;
    }
    if (WxTimer2) {
        WxTimer2->Stop();
        delete WxTimer2;
    }
}

void ProgressShell::CreateGUIControls()
{
    SetTitle(wxString(commontexts::kProgressTitle) + maker::kWebHost);
    SetIcon(wxNullIcon);
    // The size is set here rather than in the constructor: under GTK a fixed
    // dialog given the same size twice can stay 1 x 1 pixels.
    SetSize(8, 8, 480, 388);
    Center();

    WxTimer2 = new wxTimer(this, ID_WXTIMER2);
    WxTimer2->Start(kClockIntervalMs, wxTIMER_CONTINUOUS);

    WxTimer1 = new wxTimer(this, ID_WXTIMER1);
    WxTimer1->Start(kWorkTimerIntervalMs, wxTIMER_CONTINUOUS);

    const wxFont font = DialogFont(kFontPoints);

    WxHyperLinkCtrl1 = new wxHyperlinkCtrl(this, ID_WXHYPERLINKCTRL1, maker::kWebHost,
                                           maker::kWebSite, wxPoint(8, 320), wxSize(217, 17),
                                           wxHL_CONTEXTMENU | wxNO_BORDER | wxHL_ALIGN_LEFT,
                                           wxT("WxHyperLinkCtrl1"));
    WxHyperLinkCtrl1->SetFont(wxFont(kFontPoints, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL,
                                     wxFONTWEIGHT_NORMAL, true));
    WxHyperLinkCtrl1->SetNormalColour(*wxBLUE);

    WxButtonClose = new wxButton(this, ID_WXBUTTONCLOSE, commontexts::kProgressClose,
                                 wxPoint(352, 312), wxSize(113, 25), 0,
                                 wxDefaultValidator, wxT("WxButtonClose"));
    WxButtonClose->SetFont(font);
    WxButtonClose->Enable(false);

    WxButtonAbort = new wxButton(this, ID_WXBUTTONABORT, commontexts::kProgressAbort,
                                 wxPoint(232, 312), wxSize(113, 25), 0,
                                 wxDefaultValidator, wxT("WxButtonAbort"));
    WxButtonAbort->SetFont(font);

    WxStaticPercent = new wxStaticText(this, ID_WXSTATICPERCENT,
                                       commontexts::kProgressPercentInitial, wxPoint(432, 264),
                                       wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL,
                                       wxT("WxStaticPercent"));
    WxStaticPercent->SetFont(font);

    WxGauge1 = new wxGauge(this, ID_WXGAUGE1, kGaugeStartRange, wxPoint(8, 264), wxSize(409, 25),
                           wxGA_HORIZONTAL, wxDefaultValidator, wxT("WxGauge1"));
    WxGauge1->SetFont(font);
    WxGauge1->SetRange(kGaugeStartRange);
    WxGauge1->SetValue(0);

    WxStaticText1 = new wxStaticText(this, ID_WXSTATICTEXT1, commontexts::kProgressCaption,
                                     wxPoint(8, 240), wxDefaultSize, wxALIGN_LEFT,
                                     wxT("WxStaticText1"));
    WxStaticText1->SetFont(font);

    WxStaticTime = new wxStaticText(this, ID_WXSTATICTIME, commontexts::kProgressTimeInitial,
                                    wxPoint(kTimeLabelX, kTimeLabelY), wxDefaultSize,
                                    wxALIGN_RIGHT, wxT("WxStaticTime"));
    WxStaticTime->SetFont(font);
    KeepTimeLabelInside();

    WxStaticTask = new wxStaticText(this, ID_WXSTATICTASK, commontexts::kProgressTaskInitial,
                                    wxPoint(8, 216), wxDefaultSize, wxALIGN_LEFT,
                                    wxT("WxStaticTask"));
    WxStaticTask->SetFont(font);

    WxListCtrl1 = new wxListCtrl(this, ID_WXLISTCTRL1, wxPoint(8, 8), wxSize(457, 193),
                                 wxLC_REPORT | wxLC_NO_SORT_HEADER | wxLC_SINGLE_SEL,
                                 wxDefaultValidator, wxT("listCtrl"));
    WxListCtrl1->SetFont(font);
    WxListCtrl1->SetToolTip(commontexts::kProgressListTip);
    WxListCtrl1->InsertColumn(0, commontexts::kProgressColumnTask, wxLIST_FORMAT_LEFT,
                              kTaskColumnWidth);
    // Wide enough for the whole time stamp in the font this system draws with.
    const int timeWidth = std::max(
        kTimeColumnWidth, WxListCtrl1->GetTextExtent(kTimeSample).x + kColumnPadding);
    WxListCtrl1->InsertColumn(0, commontexts::kProgressColumnTime, wxLIST_FORMAT_LEFT, timeWidth);
    WxListCtrl1->InsertColumn(0, wxEmptyString, wxLIST_FORMAT_LEFT, kIconColumnWidth);
}

void ProgressShell::ProgressDlgInitDialog(wxInitDialogEvent&)
{
    m_imageList.Create(kIconSize, kIconSize, true, 1);
    for (const RowIconResource& icon : kRowIcons) {
        wxBitmap bitmap = LoadBitmapResource(icon.name);
        if (!bitmap.IsOk()) {
            wxLogError(commontexts::kCantLoadBitmap);
            // A blank picture keeps the indices of the other icons in place.
            bitmap = wxBitmap(kIconSize, kIconSize);
        }
        m_imageList.Add(bitmap, icon.mask);
    }
    WxListCtrl1->SetImageList(&m_imageList, wxIMAGE_LIST_SMALL);
    WxHyperLinkCtrl1->SetURL(maker::kWebSite);
}

void ProgressShell::Message(wxString text) { AddRow(ICON_MESSAGE, text); }
void ProgressShell::Error(wxString text) { AddRow(ICON_ERROR, text); }
void ProgressShell::Success(wxString text) { AddRow(ICON_SUCCESS, text); }
void ProgressShell::Warning(wxString text) { AddRow(ICON_WARNING, text); }

void ProgressShell::AddRow(int icon, const wxString& text)
{
    const wxDateTime now = wxDateTime::Now();
    const long row = WxListCtrl1->InsertItem(WxListCtrl1->GetItemCount(), wxEmptyString, icon);
    if (row < 0)
        return;
    WxListCtrl1->SetItem(row, kTimeColumn, now.Format(commontexts::kProgressRowTimeFormat));
    WxListCtrl1->SetItem(row, kTaskColumn, text);
    KeepRowInsideTaskColumn(text);
    WxListCtrl1->EnsureVisible(row);
    m_rowsToLayOut = true;
}

void ProgressShell::KeepRowInsideTaskColumn(const wxString& text)
{
    // The column was laid out for a narrower font than some systems draw
    // with: widen it for a row that would be cut off, so the list scrolls
    // sideways to the row's end instead. A row of several lines is drawn on
    // one, its line breaks shown as blanks: that line is what must fit.
    wxString drawn = text;
    drawn.Replace("\n", " ");
    const int needed = WxListCtrl1->GetTextExtent(drawn).x + kColumnPadding;
    if (needed > WxListCtrl1->GetColumnWidth(kTaskColumn))
        WxListCtrl1->SetColumnWidth(kTaskColumn, needed);
}

void ProgressShell::WxTimer2Timer(wxTimerEvent&)
{
    ShowElapsedTime();
    ShowGaugePercent();
}

void ProgressShell::ShowGaugePercent()
{
    // A zero range (a chip without EEPROM given an EEPROM task) reads as 0 %.
    // Multiplied before dividing: 29 / 100 * 100 truncates to 28 in doubles.
    const int range = WxGauge1->GetRange();
    const int percent =
        range > 0 ? static_cast<int>(WxGauge1->GetValue() * 100.0 / range) : 0;
    WxStaticPercent->SetLabel(wxString::Format(commontexts::kProgressPercentFormat, percent));
}

void ProgressShell::ShowElapsedTime()
{
    using std::chrono::duration_cast;
    const long elapsed =
        static_cast<long>(duration_cast<std::chrono::seconds>(services::MonotonicNow() - m_madeAt).count());
    m_minutes = static_cast<std::int32_t>(elapsed / kSecondsPerMinute);
    m_seconds = static_cast<std::int32_t>(elapsed % kSecondsPerMinute);
    // As text: the ampersand in it is shown, not taken for a mnemonic.
    WxStaticTime->SetLabelText(
        wxString::Format(commontexts::kProgressTimeFormat, m_minutes, m_seconds));
    KeepTimeLabelInside();
}

void ProgressShell::KeepTimeLabelInside()
{
    const int width = WxStaticTime->GetBestSize().x;
    const int x = std::min(kTimeLabelX, kContentRightEdge - width);
    WxStaticTime->SetSize(x, kTimeLabelY, width, wxDefaultCoord);
}

void ProgressShell::WxButtonAbortClick(wxCommandEvent&)
{
    // Until the task has begun, its start waits for the answer: a work timer
    // coming due under the open question would run the whole task inside the
    // question's modal loop, and a Yes would come when nothing is left to
    // stop. Once answered, the task begins at once; after a Yes its first
    // abort check ends it there.
    const bool holdStart = !m_taskStarted;
    if (holdStart)
        WxTimer1->Stop();
    if (services::ShowMessage(commontexts::kAbortQuestion, commontexts::kAbortCaption, wxYES_NO,
                              nullptr) == wxYES)
        m_abort = 1;
    if (holdStart)
        WxTimer1->StartOnce(kStartAfterAnswerMs);
}

void ProgressShell::WxButtonCloseClick(wxCommandEvent&)
{
    if (IsModal()) {
        EndModal(wxID_OK);
    } else {
        // Shown without a modal loop (a screenshot, a test): just put it away.
        SetReturnCode(wxID_OK);
        Hide();
    }
}

void ProgressShell::OnClose(wxCloseEvent& event)
{
    // The dialog lives on its creator's stack and the task runs inside one of
    // its events: it must never be destroyed from here. While the task runs a
    // close request is refused; one that cannot be refused asks the task to
    // stop at its next poll. Afterwards it acts like Close.
    if (!m_taskEnded) {
        if (event.CanVeto()) {
            event.Veto();
            return;
        }
        m_abort = 1;
        return;
    }
    wxCommandEvent click(wxEVT_BUTTON, ID_WXBUTTONCLOSE);
    WxButtonCloseClick(click);
}
