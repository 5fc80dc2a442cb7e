#include "LumtrakFrm.h"

#include <wx/event.h>

void LumtrakFrm::OnFileOpen(wxCommandEvent&) {}
void LumtrakFrm::FilesaveClick(wxCommandEvent&) {}
int LumtrakFrm::AllBlank(const std::uint8_t*) { return 0; }
