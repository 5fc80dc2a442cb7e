#include "LumtrakFrm.h"

#include <wx/event.h>

void LumtrakFrm::RunDeviceCommand(int, bool) {}
void LumtrakFrm::ReadflashClick(wxCommandEvent&) {}
void LumtrakFrm::ReadeepromClick(wxCommandEvent&) {}
void LumtrakFrm::ReadconfigClick(wxCommandEvent&) {}
void LumtrakFrm::ReadallClick(wxCommandEvent&) {}
void LumtrakFrm::WriteflashClick(wxCommandEvent&) {}
void LumtrakFrm::WriteeepromClick(wxCommandEvent&) {}
void LumtrakFrm::WriteconfigClick(wxCommandEvent&) {}
void LumtrakFrm::WriteallClick(wxCommandEvent&) {}
void LumtrakFrm::ErasechiperaseClick(wxCommandEvent&) {}
void LumtrakFrm::WxToolButtonChipInfoClick(wxCommandEvent&) {}
void LumtrakFrm::ModeiscpClick(wxCommandEvent&) {}
void LumtrakFrm::ModeiscpUpdateUI(wxUpdateUIEvent&) {}
void LumtrakFrm::ModezifsocketClick(wxCommandEvent&) {}
void LumtrakFrm::ModezifsocketUpdateUI(wxUpdateUIEvent&) {}
void LumtrakFrm::HelpindexClick(wxCommandEvent&) {}
void LumtrakFrm::HelpinstallationClick(wxCommandEvent&) {}
void LumtrakFrm::HelpwebClick(wxCommandEvent&) {}
void LumtrakFrm::HelpaboutClick(wxCommandEvent&) {}
