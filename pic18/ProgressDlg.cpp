/*
 * Constructs the progress dialog with every pointer null, mode, task, abort and time counters zero
 * and no task ended; its other members have empty bodies, so calling them changes nothing.
 */
#include "ProgressDlg.h"

// This table has no entries, so no event reaches a handler through it.
wxBEGIN_EVENT_TABLE(ProgressDlg, wxDialog)
wxEND_EVENT_TABLE()

ProgressDlg::ProgressDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style, wxT("dialog")),
      m_prog(nullptr), m_chip(nullptr), m_flash(nullptr), m_eeprom(nullptr), m_config(nullptr),
      m_configWrite(nullptr), m_mode(0), m_task(0), m_abort(0), m_minutes(0), m_seconds(0),
      WxTimer2(nullptr), WxTimer1(nullptr), WxHyperLinkCtrl1(nullptr), WxButtonClose(nullptr),
      WxButtonAbort(nullptr), WxStaticPercent(nullptr), WxGauge1(nullptr), WxStaticText1(nullptr),
      WxStaticTime(nullptr), WxStaticTask(nullptr), WxListCtrl1(nullptr), m_taskEnded(false)
{
}

ProgressDlg::~ProgressDlg() {}
void ProgressDlg::Message(wxString) {}
void ProgressDlg::Error(wxString) {}
void ProgressDlg::Success(wxString) {}
void ProgressDlg::Warning(wxString) {}
void ProgressDlg::OnClose(wxCloseEvent&) {}
void ProgressDlg::ProgressDlgInitDialog(wxInitDialogEvent&) {}
void ProgressDlg::WxTimer2Timer(wxTimerEvent&) {}
void ProgressDlg::WxButtonCloseClick(wxCommandEvent&) {}
void ProgressDlg::WxButtonAbortClick(wxCommandEvent&) {}
void ProgressDlg::CreateGUIControls() {}
void ProgressDlg::AddRow(int, const wxString&) {}
