#include "LumtrakFrm.h"

LumtrakFrm::LumtrakFrm(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                       const wxSize& size, long style)
    : wxFrame(parent, id, title, position, size, style, wxT("frame")),
      m_selectedChip(0), m_mode(MODE_ZIF), WxTimer1(nullptr)
{
}

LumtrakFrm::~LumtrakFrm() {}
void LumtrakFrm::LoadAppState() {}
void LumtrakFrm::SaveAppState() {}
void LumtrakFrm::InitData() {}
void LumtrakFrm::CheckFile(const wxString&, const wxString&) {}
CPIC18FChip* LumtrakFrm::SelectedChip() { return nullptr; }
void LumtrakFrm::OnClose(wxCloseEvent&) { Destroy(); }
void LumtrakFrm::WxTimer1Timer(wxTimerEvent&) {}
void LumtrakFrm::MenuUpdateUI(wxUpdateUIEvent&) {}
void LumtrakFrm::FileexitClick(wxCommandEvent&) { Close(false); }
