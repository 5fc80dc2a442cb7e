/*
 * Test helpers that stand in for the user, the clock, the browser and the log, and read back what
 * GTK really put on screen. MessageBoxScript, VirtualClock and BrowserCapture install handlers in
 * services while they live and clear them in their destructors; ModalLoopsTaken hooks every modal
 * dialog through wxModalDialogHook, and MessageBoxScript::AnswerOnScreen builds on it. The screen
 * readers look up GTK, GDK and GObject functions by name at run time and read pixels or grabs from
 * the X server. The event-serving helpers must run on the GUI thread with wxTheApp set up, as the
 * test entry point arranges.
 */
#include "TestSupport.h"

#include "Services.h"

#include <wx/app.h>
#include <wx/colour.h>
#include <wx/dialog.h>
#include <wx/menuitem.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/time.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <set>

namespace {

// How often WaitUntil looks again: short, and without spinning the processor.
constexpr unsigned long kWaitPollMs = 2;

}  // namespace

// A registered hook sees every dialog whose modal loop starts or ends while it lives; several can
// be registered at once, one per ModalLoopsTaken.
class ModalLoopsTaken::Hook : public wxModalDialogHook
{
public:
    Hook(Take take, Ended ended) : m_take(std::move(take)), m_ended(std::move(ended)) { Register(); }
    ~Hook() override
    {
        // A loop still running when its taker goes is no longer on screen for it.
        for (const wxDialog* dialog : m_taken)
            OnScreen().erase(dialog);
        Unregister();
    }

    // Shared by all hooks, so ModalLoopsTaken::OnScreen can answer for a dialog taken by any live
    // instance.
    static std::set<const wxDialog*>& OnScreen()
    {
        static std::set<const wxDialog*> dialogs;
        return dialogs;
    }

protected:
    int Enter(wxDialog* dialog) override
    {
        // Queued to the dialog: it runs once the dialog's loop serves events.
        if (std::function<void()> inLoop = m_take(*dialog)) {
            m_taken.insert(dialog);
            OnScreen().insert(dialog);
            // CallAfter defers inLoop until the dialog's own modal loop serves events, so it runs
            // with the dialog shown and its loop running.
            dialog->CallAfter(std::move(inLoop));
        }
        return wxID_NONE;  // the dialog is shown as the program asked
    }
    void Exit(wxDialog* dialog) override
    {
        // Dialogs this hook did not take end silently, without calling ended.
        if (m_taken.erase(dialog) == 0)
            return;
        OnScreen().erase(dialog);
        if (m_ended)
            m_ended(*dialog);
    }

private:
    Take m_take;
    Ended m_ended;
    std::set<const wxDialog*> m_taken;
};

ModalLoopsTaken::ModalLoopsTaken(Take take, Ended ended) : m_hook(new Hook(std::move(take), std::move(ended))) {}

bool ModalLoopsTaken::OnScreen(const wxDialog& dialog) { return Hook::OnScreen().count(&dialog) != 0; }

ModalLoopsTaken::~ModalLoopsTaken() { delete m_hook; }

MessageBoxScript::MessageBoxScript()
{
    // The handler records the box first, so Shown() lists every box, scripted or not, in the order
    // it came.
    services::SetMessageHandler([this](const wxString& text, const wxString& caption, long style,
                                       wxWindow* parent) {
        m_shown.push_back({text, caption, style, parent});
        if (m_whileOpen)
            m_whileOpen();
        if (!m_answers.empty()) {
            // The answer is moved out and popped before it runs, so a box shown while it is
            // running takes the next scripted answer rather than this one.
            const Answerer answer = std::move(m_answers.front());
            m_answers.pop_front();
            return answer(m_shown.back());
        }
        return (style & wxYES_NO) ? wxYES : wxOK;
    });
}

void MessageBoxScript::Answer(int button)
{
    m_answers.push_back([button](const ShownMessage&) { return button; });
}

void MessageBoxScript::AnswerOnScreen(std::function<void(wxDialog& box)> act)
{
    m_answers.push_back([act = std::move(act)](const ShownMessage& box) {
        // Only the first dialog whose modal loop starts during this call gets act; any later
        // dialog gets nothing, because taken is already true.
        bool taken = false;
        const ModalLoopsTaken user([&](wxDialog& shown) -> std::function<void()> {
            if (taken)
                return {};
            taken = true;
            // The references stay valid: act lives in this answerer, which the handler holds in a
            // local while ShowMessageBox runs the dialog's loop.
            return [&act, &shown] { act(shown); };
        });
        return services::ShowMessageBox(box.text, box.caption, box.style, box.parent);
    });
}

MessageBoxScript::~MessageBoxScript() { services::SetMessageHandler(nullptr); }

std::vector<wxString> MessageBoxScript::Texts() const
{
    std::vector<wxString> texts;
    for (const ShownMessage& m : m_shown)
        texts.push_back(m.text);
    return texts;
}

VirtualClock::VirtualClock()
{
    services::SetSleepHandler([this](unsigned long ms) {
        // A sleep returns at once; the time it asked for only moves the clock, so three sleeps of
        // 100 ms leave ElapsedMs at 300 and Sleeps at {100, 100, 100}.
        m_elapsed += ms;
        m_sleeps.push_back(ms);
    });
    services::SetClockHandler(
        [this] { return services::MonotonicTime(std::chrono::milliseconds(m_elapsed)); });
}

VirtualClock::~VirtualClock()
{
    services::SetSleepHandler(nullptr);
    services::SetClockHandler(nullptr);
}

EventLoopTurns::EventLoopTurns(const VirtualClock& clock, std::function<void()> onTurn)
    : m_clock(clock), m_onTurn(std::move(onTurn))
{
    // Bound to the application object, so every idle event the loop sends, in any modal loop too,
    // is recorded.
    wxTheApp->Bind(wxEVT_IDLE, &EventLoopTurns::OnIdle, this);
}

EventLoopTurns::~EventLoopTurns() { wxTheApp->Unbind(wxEVT_IDLE, &EventLoopTurns::OnIdle, this); }

void EventLoopTurns::OnIdle(wxIdleEvent& event)
{
    m_at.push_back(m_clock.ElapsedMs());
    if (m_onTurn)
        m_onTurn();
    // Skip lets the event go on to other idle handlers, such as the framework's own.
    event.Skip();
}

unsigned long EventLoopTurns::LongestGap(unsigned long from, unsigned long to) const
{
    unsigned long longest = 0;
    // Gaps are measured between turns inside [from, to], and from the edges; e.g. from 0, to 100
    // and turns at 10, 40 and 50 give gaps 10, 30, 10 and a last one of 50, so 50. With no turn in
    // range the result is to - from.
    unsigned long last = from;
    for (unsigned long at : m_at) {
        if (at < from || at > to)
            continue;
        longest = std::max(longest, at - last);
        last = at;
    }
    return std::max(longest, to - last);
}

BrowserCapture::BrowserCapture()
{
    services::SetBrowserHandler([this](const wxString& url) {
        m_urls.push_back(url);
        // Returning true reports the browser as opened, so the program goes on as if it had.
        return true;
    });
}

BrowserCapture::~BrowserCapture() { services::SetBrowserHandler(nullptr); }

class LogCapture::Target : public wxLog
{
public:
    std::vector<LoggedLine> lines;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
    {
        lines.push_back({level, msg});
    }
};

LogCapture::LogCapture() : m_target(new Target)
{
    // The previous target is kept, not deleted, so the destructor can put it back.
    m_previous = wxLog::SetActiveTarget(m_target);
}

LogCapture::~LogCapture()
{
    // The previous target is restored before the capture target is deleted, so the log never
    // points at a freed target.
    wxLog::SetActiveTarget(m_previous);
    delete m_target;
}

const std::vector<LoggedLine>& LogCapture::Lines() const { return m_target->lines; }

std::vector<wxString> LogCapture::Texts(wxLogLevel level) const
{
    std::vector<wxString> texts;
    for (const LoggedLine& line : m_target->lines)
        if (line.level == level)
            texts.push_back(line.text);
    return texts;
}

bool LogCapture::Contains(wxLogLevel level, const wxString& text) const
{
    for (const LoggedLine& line : m_target->lines)
        if (line.level == level && line.text == text)
            return true;
    return false;
}

void LogCapture::Clear() { m_target->lines.clear(); }

ScopedTempDir::ScopedTempDir(const std::string& prefix)
{
    static std::atomic<unsigned> counter{0};
    // E.g. prefix "tolvan-home-" in process 1234 on its first use gives "tolvan-home-1234-0"; the
    // atomic counter keeps names apart within one process.
    m_path = std::filesystem::temp_directory_path() /
             (prefix + std::to_string(wxGetProcessId()) + "-" + std::to_string(counter++));
    // A folder of the same name left from an earlier process with the same id is cleared, so the
    // folder always starts empty.
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

ScopedTempDir::~ScopedTempDir()
{
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::filesystem::remove_all(m_path, ignored);
}

void ProcessPendingEvents()
{
    // A handler run in one round may queue further events; three rounds serve up to that many such
    // chains.
    for (int i = 0; i < 3; ++i) {
        if (wxTheApp)
            wxTheApp->ProcessPendingEvents();
        wxYield();
    }
}

bool WaitUntil(const std::function<bool()>& condition, long timeoutMs)
{
    // Unlike VirtualClock, the deadline uses wall time, since it bounds how long the toolkit is
    // waited for.
    const wxLongLong deadline = wxGetLocalTimeMillis() + timeoutMs;
    while (!condition()) {
        if (wxGetLocalTimeMillis() >= deadline)
            return false;
        // Yield(true) only yields when no yield is already running, so WaitUntil can be called
        // from inside an event handler.
        wxTheApp->Yield(true);
        wxMilliSleep(kWaitPollMs);
    }
    return true;
}

// GTK draws on its frame clock, so some frames pass first.
void LetDraw(wxWindow* window)
{
    window->Raise();
    window->Update();
    // About 300 ms of wall time in all, with pending events served after each 10 ms sleep so GTK's
    // frame clock can draw.
    for (int i = 0; i < 30; ++i) {
        wxMilliSleep(10);
        ProcessPendingEvents();
    }
}

void TakeKeyboardFocus(wxWindow& window)
{
    window.Raise();
    ProcessPendingEvents();
}

void PressKeyAt(wxDialog& dialog, int keyCode)
{
    // The event goes straight to the dialog's event handler rather than through the X server, so
    // no keyboard focus is needed.
    wxKeyEvent press(wxEVT_CHAR_HOOK);
    press.m_keyCode = keyCode;
    press.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(press);
}

bool SaveScreenshot(wxWindow* window, const wxString& fileName)
{
    LetDraw(window);
    return SaveScreenAsShown(window, fileName);
}

// The picture is taken from the X server with ImageMagick's import, because
// a second grab through the toolkit's screen context returns the first one's
// content.
bool SaveScreenAsShown(wxWindow* window, const wxString& fileName)
{
    const wxRect rect = window->GetScreenRect();
    const wxString target = wxString(TOLVAN_SCREENSHOT_DIR) + "/" + fileName;
    // import's geometry is WxH+X+Y: a 400x300 window at (10, 20) gives "-crop 400x300+10+20".
    const wxString command = wxString::Format("import -window root -crop %dx%d+%d+%d png:%s", rect.width,
                                              rect.height, rect.x, rect.y, target);
    // Nothing is drawn meanwhile: the picture is of this moment.
    return wxExecute(command, wxEXEC_SYNC | wxEXEC_NOEVENTS) == 0;
}

// The GTK functions are looked up at run time: the framework has loaded GTK,
// and the build has no GTK headers of its own.
namespace {
template <typename Function>
Function GtkFunction(const char* name)
{
    // RTLD_DEFAULT searches the libraries already loaded into the process; a name that is not
    // found gives a null pointer.
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}
}  // namespace

wxString TitleOfShownBox(const std::function<void()>& show)
{
    using GrabCurrent = void* (*)();
    using GetTitle = const char* (*)(void*);
    using Respond = void (*)(void*, int);
    static const GrabCurrent grabCurrent = GtkFunction<GrabCurrent>("gtk_grab_get_current");
    static const GetTitle getTitle = GtkFunction<GetTitle>("gtk_window_get_title");
    static const Respond respond = GtkFunction<Respond>("gtk_dialog_response");
    // The value of GTK's GTK_RESPONSE_OK.
    constexpr int kGtkResponseOk = -5;
    constexpr int kPollMs = 20;

    wxString title;
    const wxLongLong start = wxGetLocalTimeMillis();
    wxTimer poll;
    // The timer fires from inside the modal loop that show() starts, so the check happens while
    // the box is up; every 20 ms until a grab appears or patience runs out.
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        // A modal window holds GTK's grab while it is shown.
        void* box = grabCurrent ? grabCurrent() : nullptr;
        if (box == nullptr) {
            if (wxGetLocalTimeMillis() - start > kToolkitPatienceMs)
                poll.Stop();
            return;
        }
        // Stopped before the box is ended, so a box that show() might put up after this one is not
        // answered by this call.
        poll.Stop();
        const char* shown = getTitle(box);
        title = shown ? wxString::FromUTF8(shown) : wxString();
        // A box that belongs to a framework dialog is ended through EndModal, so the framework
        // sees the return code it expects; only a box without one gets a raw GTK response.
        for (wxWindow* window : wxTopLevelWindows) {
            if (window->GetHandle() == box) {
                if (wxDialog* dialog = dynamic_cast<wxDialog*>(window)) {
                    dialog->EndModal(wxID_OK);
                    return;
                }
            }
        }
        respond(box, kGtkResponseOk);  // a native GTK message box
    });
    poll.Start(kPollMs);
    show();
    poll.Stop();
    return title;
}

void ActivateMenuItem(wxMenuItem* item)
{
    using Activate = void (*)(void*);
    static const Activate activate = GtkFunction<Activate>("gtk_menu_item_activate");
    // On GTK, GetMenuItem gives the native widget; the call is skipped when it or the looked-up
    // function is missing.
    if (activate != nullptr && item != nullptr && item->GetMenuItem() != nullptr)
        activate(item->GetMenuItem());
}

namespace {

// Calls visit(row, rgb) for every pixel the screen shows now of a rectangle
// of the window (in its client coordinates), row by row; false when the
// screen could not be read.
bool VisitPixelsOnScreen(wxWindow* window, const wxRect& rect,
                         const std::function<void(int row, const unsigned char* rgb)>& visit)
{
    using RootWindow = void* (*)();
    using PixbufFromWindow = void* (*)(void*, int, int, int, int);
    using Pixels = const unsigned char* (*)(void*);
    using PixbufInt = int (*)(void*);
    using Unref = void (*)(void*);
    static const RootWindow root = GtkFunction<RootWindow>("gdk_get_default_root_window");
    static const PixbufFromWindow fromWindow = GtkFunction<PixbufFromWindow>("gdk_pixbuf_get_from_window");
    static const Pixels pixels = GtkFunction<Pixels>("gdk_pixbuf_get_pixels");
    static const PixbufInt rowStride = GtkFunction<PixbufInt>("gdk_pixbuf_get_rowstride");
    static const PixbufInt channels = GtkFunction<PixbufInt>("gdk_pixbuf_get_n_channels");
    static const Unref unref = GtkFunction<Unref>("g_object_unref");

    const wxPoint onScreen = window->ClientToScreen(rect.GetTopLeft());
    // The grab is of the root window at the rectangle's screen position, so whatever covers the
    // window there is what gets read.
    void* picture = fromWindow(root(), onScreen.x, onScreen.y, rect.width, rect.height);
    if (picture == nullptr)
        return false;
    const unsigned char* data = pixels(picture);
    const int stride = rowStride(picture);
    const int step = channels(picture);
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x)
            visit(y, data + y * stride + x * step);
    // The pixbuf returned by GDK is the caller's to release.
    unref(picture);
    return true;
}

}  // namespace

int DarkPixelsOnScreen(wxWindow* window, const wxRect& rect)
{
    constexpr int kDarkerThanMidGrey = 3 * 100;
    int dark = 0;
    VisitPixelsOnScreen(window, rect, [&](int, const unsigned char* rgb) {
        // The channel sum is compared against three times 100: (90, 100, 100) sums to 290 and
        // counts, while (100, 100, 100) sums to exactly 300 and does not.
        if (rgb[0] + rgb[1] + rgb[2] < kDarkerThanMidGrey)
            ++dark;
    });
    return dark;
}

int LongestRowOnScreenIn(wxWindow* window, const wxRect& rect, const wxColour& colour)
{
    constexpr int kShade = 24;
    // Each channel may differ by up to 24: for the colour (0, 120, 215) the pixel (10, 130, 200)
    // matches, but (30, 120, 215) does not.
    const auto near = [](int a, int b) { return std::abs(a - b) <= kShade; };
    std::vector<int> perRow(rect.height, 0);
    VisitPixelsOnScreen(window, rect, [&](int row, const unsigned char* rgb) {
        if (near(rgb[0], colour.Red()) && near(rgb[1], colour.Green()) && near(rgb[2], colour.Blue()))
            ++perRow[row];
    });
    // An empty rectangle has no rows, so it gives 0 instead of dereferencing an empty range.
    return perRow.empty() ? 0 : *std::max_element(perRow.begin(), perRow.end());
}

FramesDrawn::FramesDrawn(wxWindow* window)
{
    using FrameClockOf = void* (*)(void*);
    using Connect = unsigned long (*)(void*, const char*, void (*)(void*, void*), void*, void*, int);
    using Ref = void* (*)(void*);
    static const FrameClockOf clockOf = GtkFunction<FrameClockOf>("gtk_widget_get_frame_clock");
    static const Connect connect = GtkFunction<Connect>("g_signal_connect_data");
    static const Ref ref = GtkFunction<Ref>("g_object_ref");
    wxWindow* top = wxGetTopLevelParent(window);
    // The frame clock belongs to the top-level window; a window that is not yet realised has none,
    // and then nothing is counted.
    m_clock = top != nullptr && top->GetHandle() != nullptr ? clockOf(top->GetHandle()) : nullptr;
    if (m_clock == nullptr)
        return;  // not shown: nothing is drawn
    // The reference keeps the clock alive until the destructor disconnects and releases it.
    ref(m_clock);
    // GObject calls the handler with the clock and the user data, this, as its two arguments,
    // after each frame is painted; the id kept in m_handler disconnects it later.
    m_handler = connect(m_clock, "after-paint", &FramesDrawn::OnAfterPaint, this, nullptr, 0);
}

FramesDrawn::~FramesDrawn()
{
    using Disconnect = void (*)(void*, unsigned long);
    using Unref = void (*)(void*);
    static const Disconnect disconnect = GtkFunction<Disconnect>("g_signal_handler_disconnect");
    static const Unref unref = GtkFunction<Unref>("g_object_unref");
    // Nothing was connected or referenced when the constructor found no clock.
    if (m_clock == nullptr)
        return;
    disconnect(m_clock, m_handler);
    unref(m_clock);
}

void FramesDrawn::OnAfterPaint(void*, void* self)
{
    ++static_cast<FramesDrawn*>(self)->m_count;
}
