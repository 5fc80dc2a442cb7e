// The few places where the programs reach the desktop: message boxes,
// millisecond sleeps, the monotonic clock and the default browser. Each goes
// through one function so that tests can answer boxes, run sleeps and the
// clock on virtual time and see which pages would have opened.
#pragma once

#include <wx/string.h>
#include <chrono>
#include <functional>

class wxWindow;

namespace services {

// A modal message box; returns the button pressed (wxOK, wxYES, wxNO, ...).
int ShowMessage(const wxString& text, const wxString& caption, long style,
                wxWindow* parent = nullptr);
// The framework's own box, which ShowMessage shows unless a test has set a
// handler. Escape and its close box answer No to a question without Cancel.
int ShowMessageBox(const wxString& text, const wxString& caption, long style,
                   wxWindow* parent = nullptr);

// Blocks the GUI thread for the given time.
void SleepMilliseconds(unsigned long ms);

// A clock that only moves forward, whatever is done to the time of day:
// what the progress dialog's clock and waits measure elapsed time with.
using MonotonicTime = std::chrono::steady_clock::time_point;
MonotonicTime MonotonicNow();

// Opens the address in the default browser; the result is seldom looked at.
bool OpenInBrowser(const wxString& url);

// Test seams. An empty function restores the real behaviour.
using MessageHandler =
    std::function<int(const wxString& text, const wxString& caption, long style, wxWindow* parent)>;
using SleepHandler = std::function<void(unsigned long ms)>;
using ClockHandler = std::function<MonotonicTime()>;
using BrowserHandler = std::function<bool(const wxString& url)>;

void SetMessageHandler(MessageHandler handler);
void SetSleepHandler(SleepHandler handler);
void SetClockHandler(ClockHandler handler);
void SetBrowserHandler(BrowserHandler handler);

}  // namespace services
