// Helpers shared by all test binaries: scripted message boxes, a virtual
// clock for the programs' sleeps, browser capture, log capture and scratch
// folders. Each is a scope object that installs itself and restores the real
// behaviour (or removes what it made).
#pragma once

#include <wx/log.h>
#include <wx/string.h>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class wxDialog;
class wxWindow;

// How long a test waits for what the toolkit does in its own time (a frame
// drawn, a key delivered, a file chooser's answer) before it calls it a
// failure: far more than a machine many times slower than ours needs, since
// only a test that fails waits it out.
constexpr long kToolkitPatienceMs = 60000;

struct ShownMessage
{
    wxString text;
    wxString caption;
    long style;
    wxWindow* parent;
};

// Answers message boxes without showing them and records each one.
// Unscripted boxes answer wxOK (or wxYES for a Yes/No box).
class MessageBoxScript
{
public:
    MessageBoxScript();
    ~MessageBoxScript();
    void Answer(int button);
    // The next box is shown on the screen, as the program shows it without a
    // script, and once its modal loop runs act does to it what a user does
    // (a key, its close box): the answer is the box's own.
    void AnswerOnScreen(std::function<void(wxDialog& box)> act);
    // What the box's modal loop runs while the box is open, before the
    // answer: whatever comes due meanwhile. Empty: nothing.
    void WhileOpen(std::function<void()> meanwhile) { m_whileOpen = std::move(meanwhile); }
    const std::vector<ShownMessage>& Shown() const { return m_shown; }
    std::vector<wxString> Texts() const;

private:
    using Answerer = std::function<int(const ShownMessage& box)>;
    std::deque<Answerer> m_answers;
    std::vector<ShownMessage> m_shown;
    std::function<void()> m_whileOpen;
};

// Sleeps advance a virtual clock instead of blocking, and the programs'
// monotonic clock reads it: it stands still between sleeps.
class VirtualClock
{
public:
    VirtualClock();
    ~VirtualClock();
    unsigned long ElapsedMs() const { return m_elapsed; }
    const std::vector<unsigned long>& Sleeps() const { return m_sleeps; }
    // Time passing without a sleep of the programs' own, such as a USB
    // transfer's.
    void Advance(unsigned long ms) { m_elapsed += ms; }

private:
    unsigned long m_elapsed = 0;
    std::vector<unsigned long> m_sleeps;
};

class wxIdleEvent;

// The test clock's time at every turn of the event loop while it lives: the
// loop idles the application once a turn, in a yield as in ShowModal.
// onTurn, when given, runs at each turn, as the handler of whatever event
// the loop delivered then.
class EventLoopTurns
{
public:
    explicit EventLoopTurns(const VirtualClock& clock, std::function<void()> onTurn = {});
    ~EventLoopTurns();
    EventLoopTurns(const EventLoopTurns&) = delete;
    EventLoopTurns& operator=(const EventLoopTurns&) = delete;

    const std::vector<unsigned long>& At() const { return m_at; }
    // The longest stretch of clock time from `from` to `to` in which the
    // loop was not served.
    unsigned long LongestGap(unsigned long from, unsigned long to) const;

private:
    void OnIdle(wxIdleEvent& event);

    const VirtualClock& m_clock;
    std::function<void()> m_onTurn;
    std::vector<unsigned long> m_at;
};

// Records the addresses that would have opened in the browser.
class BrowserCapture
{
public:
    BrowserCapture();
    ~BrowserCapture();
    const std::vector<wxString>& Urls() const { return m_urls; }

private:
    std::vector<wxString> m_urls;
};

struct LoggedLine
{
    wxLogLevel level;
    wxString text;
};

// Captures the framework's log (errors, messages, ...) while it lives.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    const std::vector<LoggedLine>& Lines() const;
    std::vector<wxString> Texts(wxLogLevel level) const;
    bool Contains(wxLogLevel level, const wxString& text) const;
    void Clear();

private:
    class Target;
    Target* m_target;
    wxLog* m_previous;
};

// A fresh, empty folder in the system's temporary folder, named after the
// prefix, the process and a running number; removed with everything in it
// when the scope ends.
class ScopedTempDir
{
public:
    explicit ScopedTempDir(const std::string& prefix);
    ~ScopedTempDir();
    ScopedTempDir(const ScopedTempDir&) = delete;
    ScopedTempDir& operator=(const ScopedTempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// Processes pending events, as the event loop would between user actions.
void ProcessPendingEvents();

// Lets the event loop run until condition() holds, for what the toolkit does
// in its own time; gives up after timeoutMs. Returns whether it held.
bool WaitUntil(const std::function<bool()>& condition, long timeoutMs);

// Raises a shown window and lets the toolkit draw it, which it does in its
// own time: what the window shows a moment after it appeared.
void LetDraw(wxWindow* window);

// While it lives, takes each dialog whose modal loop is about to begin:
// take(dialog) may act on it at once, and returns what to run inside the
// running loop (or nothing). The loop then runs as the program started it,
// and ended(dialog), when given, sees a dialog it ran something in as that
// loop ends, with the dialog's return code set.
class ModalLoopsTaken
{
public:
    using Take = std::function<std::function<void()>(wxDialog& dialog)>;
    using Ended = std::function<void(wxDialog& dialog)>;
    explicit ModalLoopsTaken(Take take, Ended ended = {});
    ~ModalLoopsTaken();
    // Whether some ModalLoopsTaken runs something in the dialog's loop: the
    // dialog is on screen for the test to act on, as a user does, and no
    // scripted answer (wxTEST_DIALOG) is meant for it.
    static bool OnScreen(const wxDialog& dialog);
    ModalLoopsTaken(const ModalLoopsTaken&) = delete;
    ModalLoopsTaken& operator=(const ModalLoopsTaken&) = delete;

private:
    class Hook;
    Hook* m_hook;
};

// Raises a shown top-level window and serves the events that follow, so that
// it has the keyboard focus: without a window manager a new window does not
// take it by itself.
void TakeKeyboardFocus(wxWindow& window);

// What a user's key does at a shown dialog: the key event the toolkit sends
// to the dialog first (Escape, say, which the dialog takes as its cancel).
void PressKeyAt(wxDialog& dialog, int keyCode);

// Counts the frames the toolkit draws of a window's top-level window while
// it lives: a frame lays out and draws whatever changed since the last one.
class FramesDrawn
{
public:
    explicit FramesDrawn(wxWindow* window);
    ~FramesDrawn();
    FramesDrawn(const FramesDrawn&) = delete;
    FramesDrawn& operator=(const FramesDrawn&) = delete;

    int Count() const { return m_count; }

private:
    static void OnAfterPaint(void* clock, void* self);
    void* m_clock = nullptr;
    unsigned long m_handler = 0;
    int m_count = 0;
};

// Saves a screenshot of a shown top-level window as PNG into the build
// folder, once it is drawn.
bool SaveScreenshot(wxWindow* window, const wxString& fileName);
// The same with the screen as it is at this moment, nothing drawn first: in
// the middle of a task, what the user sees then.
bool SaveScreenAsShown(wxWindow* window, const wxString& fileName);

class wxMenuItem;

// Runs show, which puts up one modal box (a native GTK one or a dialog of
// the framework), answers the box with OK once it is on screen and returns
// the title GTK showed for it. The title is read from GTK itself: the
// framework's record of a native box's caption is not what the user sees.
wxString TitleOfShownBox(const std::function<void()>& show);

// Activates a menu item in the toolkit, as a click on it does: the framework
// decides itself whether that sends a menu event.
void ActivateMenuItem(wxMenuItem* item);

class wxRect;

// How many pixels of a rectangle of the window (in its client coordinates)
// the screen shows darker than mid-grey now: text or lines drawn on a light
// background. Read from the X server, so only what was really drawn counts.
int DarkPixelsOnScreen(wxWindow* window, const wxRect& rect);

class wxColour;

// The most pixels of one row of the rectangle that the screen shows in the
// colour now (give or take a shade, for the edges): how long a bar of that
// colour is drawn. Read from the X server too.
int LongestRowOnScreenIn(wxWindow* window, const wxRect& rect, const wxColour& colour);
