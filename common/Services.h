// The few places where the programs reach the desktop: message boxes,
// millisecond sleeps and the default browser. Each goes through one function
// so that tests can answer boxes, run sleeps on a virtual clock and see which
// pages would have opened.
#pragma once

#include <wx/string.h>
#include <functional>

class wxWindow;

namespace services {

// A modal message box; returns the button pressed (wxOK, wxYES, wxNO, ...).
int ShowMessage(const wxString& text, const wxString& caption, long style,
                wxWindow* parent = nullptr);

// Blocks the GUI thread for the given time.
void SleepMilliseconds(unsigned long ms);

// Opens the address in the default browser; the result is seldom looked at.
bool OpenInBrowser(const wxString& url);

// Test seams. An empty function restores the real behaviour.
using MessageHandler =
    std::function<int(const wxString& text, const wxString& caption, long style, wxWindow* parent)>;
using SleepHandler = std::function<void(unsigned long ms)>;
using BrowserHandler = std::function<bool(const wxString& url)>;

void SetMessageHandler(MessageHandler handler);
void SetSleepHandler(SleepHandler handler);
void SetBrowserHandler(BrowserHandler handler);

}  // namespace services
