// The main-window fixture of both programs' tests, templated over the
// program's window: the window built in a private copy
// of the working tree (with a chips.xml of the test's own), a HOME of its own
// (so the registry starts empty), a reset simulator, scripted message boxes,
// a virtual clock and captured browser calls. The poll timer is stopped, so
// tests drive its ticks; device commands run their progress dialog's task at
// once by firing its work timer rather than waiting for it. No real timer
// of the program's decides when anything happens in these tests.
#pragma once

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CommonTexts.h"
#include "DialogTestSupport.h"
#include "ProgressShell.h"
#include "TaskDialogSupport.h"
#include "TestSupport.h"
#include "TolvanSim.h"

namespace windowtest {

namespace fs = std::filesystem;

inline void WriteFile(const fs::path& path, const std::string& content)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

// Points HOME at a fresh folder for its lifetime.
class ScopedHome
{
public:
    ScopedHome() : m_dir("tolvan-home-")
    {
        m_hadHome = wxGetEnv("HOME", &m_previous);
        wxSetEnv("HOME", m_dir.Path().string());
    }
    ~ScopedHome()
    {
        if (m_hadHome)
            wxSetEnv("HOME", m_previous);
        else
            wxUnsetEnv("HOME");
    }
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;

private:
    ScopedTempDir m_dir;
    wxString m_previous;
    bool m_hadHome = false;
};

// Runs the test inside a copy of the built working tree (the current folder
// when the test starts), its chips.xml replaced when one is given.
class ScopedWorkingTree
{
public:
    explicit ScopedWorkingTree(const std::string* chipsXml = nullptr)
        : m_previous(wxGetCwd()), m_dir("tolvan-tree-")
    {
        // The installed files only: the program binary built into the tree is not needed.
        const fs::path source(m_previous.ToStdString());
        for (const char* entry : {"Data", "Help", "Images", "Hardware", "TolvanPIC.jpg"})
            if (fs::exists(source / entry))
                fs::copy(source / entry, Dir() / entry, fs::copy_options::recursive);
        if (chipsXml)
            WriteFile(Dir() / "Data" / "chips.xml", *chipsXml);
        wxSetWorkingDirectory(Dir().string());
    }
    // The folder is removed after the working directory has left it.
    ~ScopedWorkingTree() { wxSetWorkingDirectory(m_previous); }
    ScopedWorkingTree(const ScopedWorkingTree&) = delete;
    ScopedWorkingTree& operator=(const ScopedWorkingTree&) = delete;

    const fs::path& Dir() const { return m_dir.Path(); }

private:
    wxString m_previous;
    ScopedTempDir m_dir;
};

// The chip list installed in the working tree the test starts in.
inline std::string InstalledChipList()
{
    std::ifstream in("./Data/chips.xml", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The per-user registry file that wxFileConfig keeps in HOME for a program.
inline wxString RegistryFile(const wxString& application)
{
    wxString home;
    wxGetEnv("HOME", &home);
    return home + "/." + application;
}

// Sends a menu or tool command to the window, as choosing it does.
inline void SendCommand(wxWindow* frame, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
}

inline wxMenu* ChipMenu(wxFrame* frame)
{
    wxMenuBar* bar = frame->GetMenuBar();
    return bar->GetMenu(bar->FindMenu(commontexts::kMenuChip));
}

// Destroys a main window as closing it would, and lets the framework delete it.
inline void DestroyFrame(wxWindow* frame)
{
    frame->Destroy();
    ProcessPendingEvents();
}

// What one device command showed of its progress dialog.
struct DialogRun
{
    bool shown = false;
    bool ended = false;
    bool pollRunningDuring = true;
    // The window's poll as the command left it.
    bool pollRunningAfter = false;
    int pollIntervalAfter = 0;
    std::vector<std::string> rows;  // log texts
};

template <class Frame>
class WindowFixture : public ::testing::Test
{
protected:
    explicit WindowFixture(const std::string& chipsXml) : m_tree(&chipsXml) { Sim().Reset(); }

    ~WindowFixture() override
    {
        if (m_frame)
            DestroyNow();
        Sim().Reset();
    }

    static tolvansim::Simulator& Sim() { return tolvansim::Simulator::Instance(); }

    // The window as the program builds it, its poll timer stopped.
    Frame* CreateWindow()
    {
        m_frame = new Frame(nullptr);
        m_frame->WxTimer1->Stop();
        return m_frame;
    }

    // Closes the window as its close box does and lets the framework delete it.
    void CloseNow()
    {
        m_frame->Close(false);
        FinishDestruction();
    }

    void DestroyNow()
    {
        m_frame->Destroy();
        FinishDestruction();
    }

    void FinishDestruction()
    {
        ASSERT_TRUE(wxTheApp->IsScheduledForDestruction(m_frame));
        wxTheApp->ProcessIdle();
        ASSERT_FALSE(wxTheApp->IsScheduledForDestruction(m_frame));
        m_frame = nullptr;
    }

    // One tick of the poll timer.
    void Tick()
    {
        wxTimerEvent tick(*m_frame->WxTimer1);
        m_frame->ProcessWindowEvent(tick);
    }

    wxString StatusField(int field) const { return m_frame->WxStatusBar1->GetStatusText(field); }

    // A file of the test's own, in a folder of its own: the GTK file chooser
    // does not see a file created in a folder it has already listed.
    fs::path WriteTestFile(const std::string& name, const std::string& content)
    {
        const fs::path path = NewFolder() / name;
        WriteFile(path, content);
        return path;
    }

    // Loads a file through File > Open; the report must be shown.
    HexFound Open(const fs::path& path)
    {
        HexFound found;
        wxTEST_DIALOG(Command(Frame::ID_FILE_OPEN), FileChosen(path.string()), ReportSeen(&found));
        return found;
    }

    fs::path NewFolder()
    {
        const fs::path folder = m_tree.Dir() / ("f" + std::to_string(m_folders++));
        fs::create_directories(folder);
        return folder;
    }

    void Command(int id) { SendCommand(m_frame, id); }

    // The texts of the message boxes that act showed, in order.
    std::vector<std::string> BoxesDuring(const std::function<void()>& act)
    {
        const std::size_t before = m_boxes.Shown().size();
        act();
        std::vector<std::string> texts;
        for (std::size_t i = before; i < m_boxes.Shown().size(); ++i)
            texts.push_back(m_boxes.Shown()[i].text.ToStdString());
        return texts;
    }

    // Sends a command that may open the progress dialog; runs its task at once
    // (the work timer's tick fired directly), lets inspect look at the dialog
    // when it first shows and inspectEnded once the task has ended, and then
    // presses Close.
    DialogRun RunCommand(int id, const std::function<void(ProgressShell&)>& inspect = {},
                         const std::function<void(ProgressShell&)>& inspectEnded = {})
    {
        return RunAction([this, id] { Command(id); }, inspect, inspectEnded);
    }

    // The same for any action of the user's that may open the dialog, such
    // as a button's click. The dialog is taken as its modal loop begins, its
    // work timer held; from inside the loop its tick is fired, the task runs
    // to its end in it, and Close is pressed.
    DialogRun RunAction(const std::function<void()>& act, const std::function<void(ProgressShell&)>& inspect = {},
                        const std::function<void(ProgressShell&)>& inspectEnded = {})
    {
        DialogRun run;
        const auto runTask = [&](ProgressShell& dialog) {
            run.shown = true;
            run.pollRunningDuring = m_frame->WxTimer1->IsRunning();
            if (inspect)
                inspect(dialog);
            wxTimerEvent tick(*dialog.WxTimer1);
            dialog.GetEventHandler()->ProcessEvent(tick);
            run.ended = dialog.TaskEnded() && dialog.WxButtonClose->IsEnabled();
            for (long i = 0; i < dialog.WxListCtrl1->GetItemCount(); ++i)
                run.rows.push_back(dialog.WxListCtrl1->GetItemText(i, 2).ToStdString());
            if (!run.ended) {
                dialog.EndModal(wxID_CANCEL);
                return;
            }
            if (inspectEnded)
                inspectEnded(dialog);
            ClickClose(dialog);
        };
        const ModalLoopsTaken taken([&](wxDialog& shown) -> std::function<void()> {
            ProgressShell* dialog = dynamic_cast<ProgressShell*>(&shown);
            if (dialog == nullptr)
                return {};
            HoldWorkTimer(*dialog);
            return [&runTask, dialog] { runTask(*dialog); };
        });
        act();
        EXPECT_TRUE(!run.shown || run.ended) << "the task did not end in the work timer's tick";
        // A command restarts the poll once its dialog has closed; the poll is
        // the tests' to drive, so it is noted and stopped again.
        run.pollRunningAfter = m_frame->WxTimer1->IsRunning();
        run.pollIntervalAfter = m_frame->WxTimer1->GetInterval();
        m_frame->WxTimer1->Stop();
        return run;
    }

    // What a dialog's modal loop ended with when the key pressed at it did
    // not end it, and when the dialog was never shown.
    static constexpr int kKeyIgnored = -100;
    static constexpr int kNeverShown = -101;

    // Runs command; the dialog titled title, once its modal loop runs, gets
    // the key from the keyboard, as a user presses it. Returns what the
    // dialog's modal loop ended with.
    int PressKeyAtDialog(const wxString& title, int key, const std::function<void()>& command)
    {
        int endedWith = kNeverShown;
        wxTimer giveUp;
        const ModalLoopsTaken user(
            [&](wxDialog& dialog) -> std::function<void()> {
                if (dialog.GetTitle() != title)
                    return {};
                return [&, key] {
                    TakeKeyboardFocus(dialog);
                    wxWindow* focus = wxWindow::FindFocus();
                    EXPECT_TRUE(focus != nullptr && wxGetTopLevelParent(focus) == &dialog);
                    giveUp.Bind(wxEVT_TIMER, [&dialog](wxTimerEvent&) { dialog.EndModal(kKeyIgnored); });
                    giveUp.StartOnce(kToolkitPatienceMs);
                    wxUIActionSimulator keyboard;
                    keyboard.Char(key);
                };
            },
            [&](wxDialog& dialog) { endedWith = dialog.GetReturnCode(); });
        command();
        giveUp.Stop();
        return endedWith;
    }

    // Escape at the File commands' own dialogs: it closes the HEX report
    // after File > Open as OK does, and the file is loaded; it cancels "Save
    // What ?" as Cancel does, and nothing is saved.
    void ExpectEscapeEndsTheHexDialogs()
    {
        const fs::path file = WriteTestFile("escape.hex", ":0400000001020304F2\n:00000001FF\n");
        const fs::path out = NewFolder() / "never.hex";
        int endedWith = kNeverShown;
        const struct
        {
            const char* title;
            std::function<void()> command;  // with the other dialogs answered
            int endedWith;
            std::function<void()> expectAfter;
        } cases[] = {
            {commontexts::kReportTitle,
             [&] {
                 wxTEST_DIALOG(endedWith = PressKeyAtDialog(commontexts::kReportTitle, WXK_ESCAPE,
                                                            [&] { Command(Frame::ID_FILE_OPEN); }),
                               FileChosen(file.string()));
             },
             wxID_OK,
             [&] {
                 EXPECT_TRUE(m_frame->GetTitle().Contains(file.string())) << m_frame->GetTitle();
                 EXPECT_EQ(m_frame->m_flash[0], 0x01);
             }},
            {commontexts::kSaveWhatTitle,
             [&] {
                 // Taken for OK, the save would go on to this file.
                 wxTEST_DIALOG(endedWith = PressKeyAtDialog(commontexts::kSaveWhatTitle, WXK_ESCAPE,
                                                            [&] { Command(Frame::ID_FILE_SAVE); }),
                               FileChosen(out.string()).Optional());
             },
             wxID_CANCEL,
             [&] {
                 EXPECT_FALSE(fs::exists(out));
                 EXPECT_TRUE(m_boxes.Shown().empty());
             }},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.title);
            endedWith = kNeverShown;
            c.command();
            EXPECT_EQ(endedWith, c.endedWith);
            c.expectAfter();
        }
    }

    ScopedHome m_home;
    ScopedWorkingTree m_tree;
    MessageBoxScript m_boxes;
    VirtualClock m_clock;
    BrowserCapture m_browser;
    Frame* m_frame = nullptr;
    int m_folders = 0;
};

}  // namespace windowtest
