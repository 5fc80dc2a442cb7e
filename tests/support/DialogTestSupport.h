// Answering modal dialogs in tests with wx/testing.h: failed expectations
// become test failures instead of assertion boxes, and a kept file dialog is
// answered with a path as a user choosing that file does.
#pragma once

#include "HexImages.h"
#include "HexReportDlg.h"
#include "SaveOptionDlg.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class GTestModalHook;
#define wxTEST_DIALOG_HOOK_CLASS GTestModalHook
#include <wx/testing.h>

class GTestModalHook : public wxTestingModalHook
{
public:
    using wxTestingModalHook::wxTestingModalHook;

protected:
    void ReportFailure(const wxString& message) override { ADD_FAILURE() << message; }

    // A dialog that the test has taken on screen, to act on it as a user
    // does, is shown as the program asked.
    int Enter(wxDialog* dialog) override
    {
        if (ModalLoopsTaken::OnScreen(*dialog))
            return wxID_NONE;
        return wxTestingModalHook::Enter(dialog);
    }
};

// The GTK file chooser takes a path asynchronously: the answer lets the
// event loop run until the dialog reports the path back.
class FileChosen : public wxExpectModalBase<wxFileDialog, FileChosen>
{
public:
    explicit FileChosen(const wxString& path, int result = wxID_OK) : m_path(path), m_result(result) {}

protected:
    int OnInvoked(wxFileDialog* dialog) const override
    {
        if (m_result != wxID_OK)
            return m_result;
        dialog->SetPath(m_path);
        if (!WaitUntil([&] { return dialog->GetPath() == m_path; }, kToolkitPatienceMs))
            ADD_FAILURE() << "the file chooser never took " << m_path << ": it holds \"" << dialog->GetPath()
                          << "\"";
        return m_result;
    }

private:
    wxString m_path;
    int m_result;
};

// The HEX report, answered with OK; what it reported is kept.
class ReportSeen : public wxExpectModalBase<CHexReportDlg, ReportSeen>
{
public:
    explicit ReportSeen(HexFound* found, bool* shown = nullptr) : m_found(found), m_shown(shown) {}

protected:
    int OnInvoked(CHexReportDlg* dialog) const override
    {
        *m_found = {dialog->m_flashFound, dialog->m_eepromFound, dialog->m_configFound};
        if (m_shown)
            *m_shown = true;
        return wxID_OK;
    }

private:
    HexFound* m_found;
    bool* m_shown;
};

struct SaveChoice
{
    bool flash, eeprom, config, id;
};

// The save options as the user leaves them when pressing OK.
class OptionsChosen : public wxExpectModalBase<CSaveOptionDlg, OptionsChosen>
{
public:
    explicit OptionsChosen(SaveChoice choice, int result = wxID_OK) : m_choice(choice), m_result(result) {}

protected:
    int OnInvoked(CSaveOptionDlg* dialog) const override
    {
        if (m_result == wxID_OK) {
            dialog->m_saveFlash = m_choice.flash;
            dialog->m_saveEEPROM = m_choice.eeprom;
            dialog->m_saveConfig = m_choice.config;
            dialog->m_saveID = m_choice.id;
        }
        return m_result;
    }

private:
    SaveChoice m_choice;
    int m_result;
};

inline std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
