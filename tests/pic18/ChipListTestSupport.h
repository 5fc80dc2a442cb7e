// Scopes for the chip list and memory view tests: a private copy of the
// program's working tree (optionally with a chips.xml of the test's own) and
// a HOME of its own, so the registry starts empty and nothing leaks between
// tests.
#pragma once

#include <wx/filefn.h>
#include <wx/menu.h>
#include <wx/string.h>
#include <wx/utils.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "pic18/LumtrakFrm.h"
#include "TestSupport.h"
#include "pic18/Texts.h"

namespace chiplisttest {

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
    ScopedHome() : m_dir("ostrel-home-")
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
        : m_previous(wxGetCwd()), m_dir("ostrel-tree-")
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

// Sends a menu or tool command to the window, as choosing it does.
inline void SendCommand(LumtrakFrm* frame, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
}

inline wxMenu* ChipMenu(LumtrakFrm* frame)
{
    wxMenuBar* bar = frame->GetMenuBar();
    return bar->GetMenu(bar->FindMenu(texts::kMenuChip));
}

// Destroys a main window as closing it would, and lets the framework delete it.
inline void DestroyFrame(LumtrakFrm* frame)
{
    frame->Destroy();
    ProcessPendingEvents();
}

}  // namespace chiplisttest
