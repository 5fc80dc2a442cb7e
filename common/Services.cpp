#include "Services.h"

#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/utils.h>

namespace services {
namespace {
MessageHandler g_messageHandler;
SleepHandler g_sleepHandler;
ClockHandler g_clockHandler;
BrowserHandler g_browserHandler;

// The button's answer as wxMessageBox gives it.
int AnswerOf(int id)
{
    switch (id) {
    case wxID_YES:
        return wxYES;
    case wxID_NO:
        return wxNO;
    case wxID_CANCEL:
        return wxCANCEL;
    case wxID_HELP:
        return wxHELP;
    default:
        return wxOK;
    }
}
}  // namespace

int ShowMessage(const wxString& text, const wxString& caption, long style, wxWindow* parent)
{
    if (g_messageHandler)
        return g_messageHandler(text, caption, style, parent);
    return ShowMessageBox(text, caption, style, parent);
}

int ShowMessageBox(const wxString& text, const wxString& caption, long style, wxWindow* parent)
{
    // The native GTK box leaves the default caption "Message" off its title
    // bar; the framework's own box shows every caption, and all boxes look
    // alike. A box that names no icon gets one as wxMessageBox gives it.
    if ((style & wxICON_MASK) == 0)
        style |= (style & wxYES) ? wxICON_QUESTION : wxICON_INFORMATION;
    wxGenericMessageDialog box(parent, text, caption, style);
    // A question without Cancel would take Escape and its close box for its
    // affirmative Yes; they mean cancel, which is No here.
    if ((style & wxYES_NO) == wxYES_NO && (style & wxCANCEL) == 0)
        box.SetEscapeId(wxID_NO);
    return AnswerOf(box.ShowModal());
}

void SleepMilliseconds(unsigned long ms)
{
    if (g_sleepHandler) {
        g_sleepHandler(ms);
        return;
    }
    wxMilliSleep(ms);
}

MonotonicTime MonotonicNow()
{
    if (g_clockHandler)
        return g_clockHandler();
    return std::chrono::steady_clock::now();
}

bool OpenInBrowser(const wxString& url)
{
    if (g_browserHandler)
        return g_browserHandler(url);
    return wxLaunchDefaultBrowser(url);
}

void SetMessageHandler(MessageHandler handler) { g_messageHandler = std::move(handler); }
void SetSleepHandler(SleepHandler handler) { g_sleepHandler = std::move(handler); }
void SetClockHandler(ClockHandler handler) { g_clockHandler = std::move(handler); }
void SetBrowserHandler(BrowserHandler handler) { g_browserHandler = std::move(handler); }

}  // namespace services
