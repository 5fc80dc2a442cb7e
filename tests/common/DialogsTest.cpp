/*
 * Drives the save-options dialog, the HEX report dialog, the About box and message boxes as a user
 * would, each test on top of a shown main frame that TearDown destroys and flushes. RunModal
 * queues the user's actions with CallAfter before ShowModal, so they run inside the dialog's own
 * modal loop. There they inspect labels, positions and bitmaps, save screenshots, and end the loop
 * by a button event, Close or a simulated key. Where a key might not end a dialog, a one-shot
 * timer ends it with wxID_CANCEL, so the test fails instead of hanging.
 */
#include <gtest/gtest.h>

#include "AboutDlg.h"
#include "CommonTexts.h"
#include "HexReportDlg.h"
#include "Maker.h"
#include "SaveOptionDlg.h"
#include "Services.h"
#include "TestSupport.h"
#include "wxImageCtrl.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

// Sends the button's wxEVT_BUTTON through its own event handler, as a mouse click would raise it,
// without moving the pointer.
void Click(wxButton* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    // The event object is set so that handlers which look at the sender see this button.
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// Runs the dialog's modal loop; while it runs, the user does what act says.
int RunModal(wxDialog& dialog, std::function<void()> act)
{
    // CallAfter only queues act, so it runs once ShowModal has started its loop with the dialog on
    // screen; calling act directly here would run it before there is any modal loop for it to end.
    wxTheApp->CallAfter([act] { act(); });
    return dialog.ShowModal();
}

bool SamePixels(const wxBitmap& a, const wxBitmap& b)
{
    // Bitmaps that did not load or differ in size never match, so a missing tick or cross fails
    // the comparison instead of passing.
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return false;
    const wxImage ia = a.ConvertToImage();
    const wxImage ib = b.ConvertToImage();
    // Compares the RGB bytes only, three per pixel, so a 16 x 16 mark is 768 bytes; wxImage keeps
    // alpha and mask apart from this buffer, so they are not compared.
    return std::memcmp(ia.GetData(), ib.GetData(), 3 * ia.GetWidth() * ia.GetHeight()) == 0;
}

// Fixture that gives every test a shown top-level frame to parent its dialogs.
class MainWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_main = new wxFrame(nullptr, wxID_ANY, "main", wxPoint(0, 0), wxSize(640, 480));
        m_main->Show();
    }
    void TearDown() override
    {
        // Destroy on a frame only schedules its deletion; the pending events are processed so it
        // takes effect before the next test builds its own frame.
        m_main->Destroy();
        ProcessPendingEvents();
    }
    wxFrame* m_main = nullptr;
};

// Includes the close box, so the close-box cases have one to act on.
constexpr long kDialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX;

}  // namespace

// --- Save-options dialog ---

TEST_F(MainWindow, SaveOptionsStartWithEverythingButIDChecked)
{
    // The title passed in is not the one shown: the dialog sets its own title and a fixed size, as
    // the next two checks expect.
    CSaveOptionDlg dialog(m_main, wxID_ANY, "placeholder", wxDefaultPosition, wxDefaultSize,
                          kDialogStyle);
    EXPECT_EQ(dialog.GetTitle(), commontexts::kSaveWhatTitle);
    EXPECT_EQ(dialog.GetSize(), wxSize(341, 242));

    // One row per check box: ID data starts unchecked and disabled, the other three checked and
    // enabled, stacked at x 24.
    const struct { wxCheckBox* box; const char* label; bool checked; bool enabled; wxPoint at; } rows[] = {
        {dialog.WxCheckFlash, "Flash Data", true, true, {24, 32}},
        {dialog.WxCheckEEPROM, "EEPROM Data", true, true, {24, 56}},
        {dialog.WxCheckConfig, "Configuration Data", true, true, {24, 88}},
        {dialog.WxCheckID, "ID Data", false, false, {24, 120}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.box->GetLabel(), row.label);
        EXPECT_EQ(row.box->GetValue(), row.checked) << row.label;
        EXPECT_EQ(row.box->IsEnabled(), row.enabled) << row.label;
        EXPECT_EQ(row.box->GetPosition(), row.at) << row.label;
    }
    EXPECT_EQ(dialog.WxButtonOk->GetLabel(), "OK");
    EXPECT_EQ(dialog.WxButtonCancel->GetLabel(), "Cancel");

    // OK with nothing changed hands back the defaults: the three enabled boxes true, ID false.
    const int result = RunModal(dialog, [&] {
        EXPECT_TRUE(SaveScreenshot(&dialog, "save-options.png"));
        Click(dialog.WxButtonOk);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_TRUE(dialog.m_saveFlash);
    EXPECT_TRUE(dialog.m_saveEEPROM);
    EXPECT_TRUE(dialog.m_saveConfig);
    EXPECT_FALSE(dialog.m_saveID);
}

// Each case builds a fresh dialog. The results start false and are written only when OK ends the
// dialog, so after Cancel or the close box they stay false although Flash, EEPROM and Config were
// checked.
TEST_F(MainWindow, SaveOptionsHandBackWhatWasChosenOnlyOnOK)
{
    enum Action { kUncheckAllThenOk, kUncheckEepromThenOk, kCancel, kCloseBox };
    const struct { Action action; int result; bool flash, eeprom, config; } cases[] = {
        {kUncheckAllThenOk, wxID_OK, false, false, false},
        {kUncheckEepromThenOk, wxID_OK, true, false, true},
        {kCancel, wxID_CANCEL, false, false, false},  // results untouched
        {kCloseBox, wxID_CANCEL, false, false, false},
    };
    for (const auto& c : cases) {
        CSaveOptionDlg dialog(m_main, wxID_ANY, "placeholder", wxDefaultPosition, wxDefaultSize,
                              kDialogStyle);
        const int result = RunModal(dialog, [&] {
            switch (c.action) {
            // Clears Flash and Config, then falls through to clear EEPROM and press OK as the next
            // case does, so both cases share one OK path.
            case kUncheckAllThenOk:
                dialog.WxCheckFlash->SetValue(false);
                dialog.WxCheckConfig->SetValue(false);
                [[fallthrough]];
            case kUncheckEepromThenOk:
                dialog.WxCheckEEPROM->SetValue(false);
                Click(dialog.WxButtonOk);
                break;
            case kCancel:
                dialog.WxCheckFlash->SetValue(false);
                Click(dialog.WxButtonCancel);
                break;
            case kCloseBox:
                // Close stands for the window's close box.
                dialog.Close();
                break;
            }
        });
        // Streaming the enum prints its number, 0 to 3, which names the failing case.
        EXPECT_EQ(result, c.result) << c.action;
        EXPECT_EQ(dialog.m_saveFlash, c.flash) << c.action;
        EXPECT_EQ(dialog.m_saveEEPROM, c.eeprom) << c.action;
        EXPECT_EQ(dialog.m_saveConfig, c.config) << c.action;
        EXPECT_FALSE(dialog.m_saveID) << c.action;
    }
}

// Enter confirms the choice, as OK does, also while a check box has the
// focus: a first save made with Enter must not lose its flash data.
TEST_F(MainWindow, SaveOptionsEnterConfirms)
{
    CSaveOptionDlg dialog(m_main, wxID_ANY, "placeholder", wxDefaultPosition, wxDefaultSize,
                          kDialogStyle);
    wxTimer giveUp;  // Enter that did not end the dialog
    // If Enter does not end the dialog, the timer ends it with wxID_CANCEL after
    // kToolkitPatienceMs, so the test fails on the result instead of waiting forever.
    giveUp.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { dialog.EndModal(wxID_CANCEL); });
    const int result = RunModal(dialog, [&] {
        // The simulated key goes to whichever window has the system's keyboard focus, so the
        // dialog is raised, the Flash box focused and pending events run before the key is sent.
        dialog.Raise();
        dialog.WxCheckFlash->SetFocus();
        ProcessPendingEvents();
        wxUIActionSimulator keyboard;
        keyboard.Char(WXK_RETURN);
        // Started only after the key is sent, so the toolkit gets the whole patience period to
        // deliver it.
        giveUp.StartOnce(kToolkitPatienceMs);
    });
    // Stopped at once so it cannot fire after the dialog has already returned.
    giveUp.Stop();
    EXPECT_EQ(result, wxID_OK);
    // Enter must not toggle the focused box: Flash stays checked and is handed back.
    EXPECT_TRUE(dialog.WxCheckFlash->GetValue());
    EXPECT_TRUE(dialog.m_saveFlash);
}

// A check box smaller than GTK needs for its text makes GTK warn whenever
// the dialog is laid out.
TEST_F(MainWindow, SaveOptionsCheckBoxesGetTheSizeTheyNeed)
{
    CSaveOptionDlg dialog(m_main, wxID_ANY, "placeholder", wxDefaultPosition, wxDefaultSize,
                          kDialogStyle);
    for (wxCheckBox* box : {dialog.WxCheckFlash, dialog.WxCheckEEPROM, dialog.WxCheckConfig, dialog.WxCheckID}) {
        // Each box must be at least as large as its best size in both directions.
        EXPECT_GE(box->GetSize().GetHeight(), box->GetBestSize().GetHeight()) << box->GetLabel();
        EXPECT_GE(box->GetSize().GetWidth(), box->GetBestSize().GetWidth()) << box->GetLabel();
    }
}

// --- HEX report dialog ---

TEST_F(MainWindow, ReportShowsFoundAndNotFoundRows)
{
    // Two cases: a mixed report whose screenshot is kept, and one where nothing was found.
    const struct { bool flash, eeprom, config; const char* screenshot; } cases[] = {
        {true, false, true, "hex-report.png"},
        {false, false, false, nullptr},
    };
    for (const auto& c : cases) {
        CHexReportDlg dialog(m_main, wxID_ANY, "placeholder", wxDefaultPosition, wxDefaultSize,
                             kDialogStyle);
        EXPECT_EQ(dialog.GetTitle(), commontexts::kReportTitle);
        EXPECT_EQ(dialog.GetSize(), wxSize(320, 211));
        // Both marks must have loaded; otherwise SamePixels would be false for every row and hide
        // which row is wrong.
        ASSERT_TRUE(dialog.m_tick.IsOk());
        ASSERT_TRUE(dialog.m_cross.IsOk());
        // The found flags are set before ShowModal; the rows are checked only once the dialog is
        // shown.
        dialog.m_flashFound = c.flash;
        dialog.m_eepromFound = c.eeprom;
        dialog.m_configFound = c.config;

        const int result = RunModal(dialog, [&] {
            // Each row pairs a found flag with its caption, result text and mark, all on one line
            // at y, at x 16, 120 and 224.
            const struct { bool found; wxStaticText* result; wxStaticBitmap* mark; wxStaticText* caption; const char* captionText; int y; } rows[] = {
                {c.flash, dialog.WxStaticFlash, dialog.WxStaticBitmapFlash, dialog.WxStaticText1, "Flash Data :", 32},
                {c.eeprom, dialog.WxStaticEEPROM, dialog.WxStaticBitmapEEPROM, dialog.WxStaticText2, "EEPROM Data:", 56},
                {c.config, dialog.WxStaticConfig, dialog.WxStaticBitmapConfig, dialog.WxStaticText3, "Configuration Data:", 80},
            };
            for (const auto& row : rows) {
                EXPECT_EQ(row.caption->GetLabel(), row.captionText);
                EXPECT_EQ(row.caption->GetPosition(), wxPoint(16, row.y));
                EXPECT_EQ(row.result->GetPosition(), wxPoint(120, row.y));
                EXPECT_EQ(row.mark->GetPosition(), wxPoint(224, row.y));
                EXPECT_EQ(row.result->GetLabel(), row.found ? "Found" : "Not Found") << row.captionText;
                // Found is shown in pure green, Not Found in pure red.
                EXPECT_EQ(row.result->GetForegroundColour(),
                          row.found ? wxColour(0, 255, 0) : wxColour(255, 0, 0)) << row.captionText;
                // The shown mark must equal the dialog's own tick or cross pixel for pixel, not
                // merely be some loaded bitmap.
                EXPECT_TRUE(SamePixels(row.mark->GetBitmap(), row.found ? dialog.m_tick : dialog.m_cross))
                    << row.captionText;
            }
            if (c.screenshot) {
                EXPECT_TRUE(SaveScreenshot(&dialog, c.screenshot));
            }
            Click(dialog.WxButtonOk);
        });
        EXPECT_EQ(result, wxID_OK);
    }
}

// The 16 x 16 tick and cross carry a mask: every pure white pixel must be masked out, and each
// mark keeps at least one masked and one drawn pixel, so neither an empty nor a full mask passes.
TEST_F(MainWindow, ReportMarksAreTransparentWhereWhite)
{
    CHexReportDlg dialog(m_main, wxID_ANY, "placeholder");
    for (const wxBitmap* mark : {&dialog.m_tick, &dialog.m_cross}) {
        ASSERT_NE(mark->GetMask(), nullptr);
        const wxImage image = mark->ConvertToImage();
        ASSERT_EQ(image.GetSize(), wxSize(16, 16));
        int clear = 0, drawn = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool white = image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 &&
                                   image.GetBlue(x, y) == 255;
                if (image.IsTransparent(x, y))
                    ++clear;
                else
                    ++drawn;
                EXPECT_TRUE(!white || image.IsTransparent(x, y)) << x << "," << y;
            }
        EXPECT_GT(clear, 0);
        EXPECT_GT(drawn, 0);
    }
}

TEST_F(MainWindow, ReportClosedWithItsCloseBoxEndsWithoutOK)
{
    CHexReportDlg dialog(m_main, wxID_ANY, "placeholder");
    // Any code but wxID_OK passes, since the close box is no confirmation.
    EXPECT_NE(RunModal(dialog, [&] { dialog.Close(); }), wxID_OK);
}

// --- About box ---

namespace {

// The About box reads its logo relative to the working directory.
class InDataTree
{
public:
    // Remembers the working directory and moves to data/shared under the source tree; the
    // destructor moves back, so later tests without an InDataTree, such as the one where the logo
    // must fail to load, start from the runner's directory.
    InDataTree() : m_previous(wxGetCwd())
    {
        wxSetWorkingDirectory(wxString(TOLVAN_SOURCE_DIR) + "/data/shared");
    }
    ~InDataTree() { wxSetWorkingDirectory(m_previous); }

private:
    wxString m_previous;
};

// kDialogStyle's flags plus wxSTAY_ON_TOP.
constexpr long kAboutStyle =
    wxCAPTION | wxSTAY_ON_TOP | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX;

}  // namespace

TEST_F(MainWindow, AboutBoxLayout)
{
    InDataTree tree;
    // Collects the log, so a failed logo load would show up as an error text.
    LogCapture log;
    CAboutDlg about(m_main, wxID_ANY, "Title", wxDefaultPosition, wxDefaultSize, kAboutStyle);
    about.SetBackgroundColour(wxColour(255, 255, 255));

    EXPECT_EQ(about.GetTitle(), commontexts::kAboutTitle);
    EXPECT_EQ(about.GetName(), "dialog");
    EXPECT_TRUE(about.WxAboutImage->HasImage());
    EXPECT_TRUE(log.Texts(wxLOG_Error).empty());
    EXPECT_EQ(about.WxStaticText12->GetLabel(), "Corvane Tolvan - PIC v2.0");
    EXPECT_EQ(about.WxStaticText12->GetName(), "WxStaticText12");
    EXPECT_EQ(about.WxHyperLinkCtrl1->GetURL(), maker::kWebSite);

    // Row order: the logo first, then the fourteen rows.
    const std::vector<wxWindow*> order = {
        about.WxAboutImage, about.WxStaticText1, about.WxStaticText2, about.WxStaticText3,
        about.WxStaticText4, about.WxStaticText5, about.WxStaticText6, about.WxStaticText7,
        about.WxHyperLinkCtrl1, about.WxStaticText10, about.WxStaticText11, about.WxStaticLine1,
        about.WxStaticText12, about.WxStaticText13, about.WxButton1};
    // Checked first so GetItem(i) below stays inside the sizer; the logo is item 0, the OK button
    // item 14.
    ASSERT_EQ(about.WxAboutSizer->GetItemCount(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(about.WxAboutSizer->GetItem(i)->GetWindow(), order[i]) << "row " << i;

    const int result = RunModal(about, [&] {
        const int width = about.GetClientSize().GetWidth();
        const wxRect logo = about.WxAboutImage->GetRect();
        // The logo spans the whole client width at the top, 64 pixels high.
        EXPECT_EQ(logo.GetPosition(), wxPoint(0, 0));
        EXPECT_EQ(logo.GetWidth(), width);
        EXPECT_EQ(logo.GetHeight(), 64);
        for (std::size_t i = 1; i < order.size(); ++i) {
            const wxRect row = order[i]->GetRect();
            // Every other row lies wholly below the logo.
            EXPECT_GT(row.GetTop(), logo.GetBottom()) << "row " << i;
            // Right-aligned rows end 5 pixels short of the edge: with a client width of 300 the
            // last pixel is at x 294.
            if (i >= 12)  // version, notice and OK sit at the right edge
                EXPECT_EQ(row.GetRight(), width - 1 - 5) << "row " << i;
            else
                EXPECT_LE(std::abs((row.GetLeft() + row.GetRight() + 1) - width), 1) << "row " << i;
        }
        EXPECT_TRUE(SaveScreenshot(&about, "about.png"));
        Click(about.WxButton1);
    });
    // Clicking OK ends the box with 4, not wxID_OK.
    EXPECT_EQ(result, 4);
}

// Both the hyperlink and a left click on the logo must hand the website to the browser, one URL
// each, and Close must end the box without the OK code.
TEST_F(MainWindow, AboutBoxLinksGoToTheBrowserAndTheCloseBoxEndsIt)
{
    InDataTree tree;
    BrowserCapture browser;
    CAboutDlg about(m_main, wxID_ANY, "Title", wxDefaultPosition, wxDefaultSize, kAboutStyle);
    const int result = RunModal(about, [&] {
        // The hyperlink event is sent directly, as the control raises it on a click, carrying the
        // link's own URL.
        wxHyperlinkEvent link(about.WxHyperLinkCtrl1, about.WxHyperLinkCtrl1->GetId(),
                              about.WxHyperLinkCtrl1->GetURL());
        about.WxHyperLinkCtrl1->GetEventHandler()->ProcessEvent(link);
        wxMouseEvent click(wxEVT_LEFT_DOWN);
        click.SetEventObject(about.WxAboutImage);
        about.WxAboutImage->GetEventHandler()->ProcessEvent(click);
        about.Close();
    });
    EXPECT_NE(result, 4);
    EXPECT_EQ(browser.Urls(), (std::vector<wxString>{maker::kWebSite, maker::kWebSite}));
}

// OK is what the keyboard reaches once the box has the focus: Enter and
// Space press it, and so does Escape. None of them opens the link.
TEST_F(MainWindow, AboutBoxClosesFromTheKeyboard)
{
    InDataTree tree;
    BrowserCapture browser;
    // Each key gets its own About box and timer, so a key that failed to close one box cannot
    // affect the next.
    for (const int key : {WXK_RETURN, WXK_SPACE, WXK_ESCAPE}) {
        SCOPED_TRACE(key);
        CAboutDlg about(m_main, wxID_ANY, "Title", wxDefaultPosition, wxDefaultSize, kAboutStyle);
        wxTimer giveUp;  // a key that did not end the box
        giveUp.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { about.EndModal(wxID_CANCEL); });
        const int result = RunModal(about, [&] {
            TakeKeyboardFocus(about);
            // OK must hold the focus before the key is sent, since the key goes to the focused
            // window.
            EXPECT_EQ(wxWindow::FindFocus(), about.WxButton1);
            wxUIActionSimulator keyboard;
            keyboard.Char(key);
            giveUp.StartOnce(kToolkitPatienceMs);
        });
        giveUp.Stop();
        EXPECT_EQ(result, CAboutDlg::kOkReturnCode);
    }
    // Checked once after all three keys: none of them may have reached the link.
    EXPECT_TRUE(browser.Urls().empty());
}

TEST_F(MainWindow, AboutBoxWithoutItsLogoStillOpens)
{
    LogCapture log;  // working directory without Data/: the logo cannot load
    CAboutDlg about(m_main, wxID_ANY, "Title", wxDefaultPosition, wxDefaultSize, kAboutStyle);
    EXPECT_FALSE(about.WxAboutImage->HasImage());
    // The two error texts come in this order, the failure message then the logo's path, and the
    // box is still built.
    EXPECT_EQ(log.Texts(wxLOG_Error),
              (std::vector<wxString>{commontexts::kPictureLoadFailed, commontexts::kAboutLogoPath}));
    // OK still ends the box with 4.
    EXPECT_EQ(RunModal(about, [&] { Click(about.WxButton1); }), 4);
}

// The commands keep these dialogs on their stacks: a close outside a modal
// loop must only hide the dialog, never schedule the object for deletion.
TEST_F(MainWindow, ClosingADialogWithoutAModalLoopOnlyHidesIt)
{
    // The About box needs the data tree so its logo loads.
    InDataTree tree;
    CSaveOptionDlg options(m_main, wxID_ANY, "placeholder");
    CHexReportDlg report(m_main, wxID_ANY, "placeholder");
    CAboutDlg about(m_main, wxID_ANY, "Title");
    for (wxDialog* dialog : {static_cast<wxDialog*>(&options), static_cast<wxDialog*>(&report),
                             static_cast<wxDialog*>(&about)}) {
        dialog->Show();
        dialog->Close();
        EXPECT_FALSE(dialog->IsShown()) << dialog->GetTitle();
        // ASSERT stops the loop: a stack object scheduled for deletion would be deleted by the
        // toolkit as well as when the test's scope ends.
        ASSERT_FALSE(wxTheApp->IsScheduledForDestruction(dialog)) << dialog->GetTitle();
    }
    // Pending events are run first, then the About box is used again, showing the object is still
    // alive.
    ProcessPendingEvents();
    EXPECT_EQ(about.GetTitle(), commontexts::kAboutTitle);
}

// --- Message boxes ---

// A question answered from the keyboard of the box itself, as a user does:
// Return takes the default, Yes; Escape and the window's close box cancel,
// which on a question without Cancel is No. A box with OK alone still
// closes with Escape.
TEST_F(MainWindow, AQuestionTakesEscapeAndItsCloseBoxForNo)
{
    struct Case
    {
        const char* what;
        long style;
        int key;  // or 0: the close box
        int answer;
    };
    const Case cases[] = {
        {"Return on a question", wxYES_NO, WXK_RETURN, wxYES},
        {"Escape on a question", wxYES_NO, WXK_ESCAPE, wxNO},
        {"the close box of a question", wxYES_NO | wxICON_QUESTION, 0, wxNO},
        {"Escape on a box with OK alone", wxOK, WXK_ESCAPE, wxOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own script and timer, so nothing bound in one case carries into the
        // next.
        MessageBoxScript boxes;
        wxTimer giveUp;  // a key that did not end the box
        boxes.AnswerOnScreen([&](wxDialog& box) {
            // Bound inside the callback, because only now is there a box for the timer to end.
            giveUp.Bind(wxEVT_TIMER, [&box](wxTimerEvent&) { box.EndModal(wxID_CANCEL); });
            giveUp.StartOnce(kToolkitPatienceMs);
            // A key of 0 means the close box: Close alone, no focus or key needed.
            if (c.key == 0) {
                box.Close();
                return;
            }
            TakeKeyboardFocus(box);
            wxUIActionSimulator keyboard;
            keyboard.Char(c.key);
        });
        const int answer = services::ShowMessage("Continue ?", "Confirm", c.style, m_main);
        // Stopped so it cannot fire after the box has gone.
        giveUp.Stop();
        EXPECT_EQ(answer, c.answer);
    }
}
