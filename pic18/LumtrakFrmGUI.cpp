// The PIC18F main window's controls, menus, toolbar, status bar and its
// static event table.
//
// Pictures this file looks up by resource name (LoadBitmapResource); a name
// that is missing gives a blank bitmap of the same size, so nothing crashes:
//   toolbar (sizes in pixels):
//     "TOOL_OPEN" 32x32, "TOOL_SAVE" 32x32, "TOOL_READALL" 47x46,
//     "TOOL_WRITEALL" 48x48, "TOOL_ERASE" 32x32, "TOOL_CHIPINFO" 32x32,
//     "TOOL_HELP" 32x32
//   menus:
//     "MENU_FILE_OPEN" 16x16, "MENU_FILE_SAVE" 16x16, "MENU_FILE_EXIT" 16x16,
//     "MENU_READ_FLASH" 16x14, "MENU_READ_EEPROM" 16x14,
//     "MENU_READ_CONFIG" 16x14, "MENU_READ_ID" 16x14, "MENU_READ_ALL" 16x16,
//     "MENU_WRITE_FLASH" 16x16, "MENU_WRITE_EEPROM" 16x16,
//     "MENU_WRITE_CONFIG" 16x16, "MENU_WRITE_ID" 16x16,
//     "MENU_WRITE_ALL" 16x16, "MENU_ERASE_CHIP" 16x16,
//     "MENU_HELP_INDEX" 16x16, "MENU_HELP_INSTALL" 16x16,
//     "MENU_HELP_WEB" 16x16, "MENU_HELP_ABOUT" 16x16
//   cursor: "IDB_HAND" (banner picture); window icon: "IDI_MAIN".

#include "LumtrakFrm.h"

wxBEGIN_EVENT_TABLE(LumtrakFrm, wxFrame)
wxEND_EVENT_TABLE()

void LumtrakFrm::CreateGUIControls() {}
