// Answering modal dialogs in tests with wx/testing.h: failed expectations
// become test failures instead of assertion boxes, and a kept file dialog is
// answered with a path as a user choosing that file does.
#pragma once

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

class GTestModalHook;
#define wxTEST_DIALOG_HOOK_CLASS GTestModalHook
#include <wx/testing.h>

class GTestModalHook : public wxTestingModalHook
{
public:
    using wxTestingModalHook::wxTestingModalHook;

protected:
    void ReportFailure(const wxString& message) override { ADD_FAILURE() << message; }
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
        WaitUntil([&] { return dialog->GetPath() == m_path; }, kPatienceMs);
        return m_result;
    }

private:
    static constexpr long kPatienceMs = 5000;
    wxString m_path;
    int m_result;
};
