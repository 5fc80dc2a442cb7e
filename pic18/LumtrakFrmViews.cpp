/*
 * Gives the window's view builders, refreshers and its grid, list, edit-box and chip-menu handlers
 * empty bodies, so each call returns at once without touching images or controls.
 */
#include "LumtrakFrm.h"

#include <wx/grid.h>

void LumtrakFrm::InitFlashGrid(unsigned) {}
void LumtrakFrm::InitEEPROMGrid(unsigned) {}
void LumtrakFrm::InitConfigTable() {}
void LumtrakFrm::RefreshFlashGrid() {}
void LumtrakFrm::RefreshEEPROMGrid() {}
void LumtrakFrm::RefreshConfigList(bool) {}
void LumtrakFrm::OnSelectChip(wxCommandEvent&) {}
void LumtrakFrm::WxEEPROMGridCellChange(wxGridEvent&) {}
void LumtrakFrm::WxLBConfSelected(wxCommandEvent&) {}
void LumtrakFrm::WxEditConfUpdated(wxCommandEvent&) {}
void LumtrakFrm::WxBtnConfChangeClick(wxCommandEvent&) {}
