#include "Services.h"

#include <wx/msgdlg.h>
#include <wx/utils.h>

namespace services {
namespace {
MessageHandler g_messageHandler;
SleepHandler g_sleepHandler;
BrowserHandler g_browserHandler;
}  // namespace

int ShowMessage(const wxString& text, const wxString& caption, long style, wxWindow* parent)
{
    if (g_messageHandler)
        return g_messageHandler(text, caption, style, parent);
    return wxMessageBox(text, caption, style, parent);
}

void SleepMilliseconds(unsigned long ms)
{
    if (g_sleepHandler) {
        g_sleepHandler(ms);
        return;
    }
    wxMilliSleep(ms);
}

bool OpenInBrowser(const wxString& url)
{
    if (g_browserHandler)
        return g_browserHandler(url);
    return wxLaunchDefaultBrowser(url);
}

void SetMessageHandler(MessageHandler handler) { g_messageHandler = std::move(handler); }
void SetSleepHandler(SleepHandler handler) { g_sleepHandler = std::move(handler); }
void SetBrowserHandler(BrowserHandler handler) { g_browserHandler = std::move(handler); }

}  // namespace services
