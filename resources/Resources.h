// Pictures compiled into the programs, looked up by their resource names.
// An unknown name gives an invalid object, so callers take their own failure
// path. The pictures are drawn by tools/make_pictures.py into xpm/.
//
// Window icon:   "IDI_MAIN" (32x32)
// Log icons:     "IDB_ERROR", "IDB_SUCCESS", "IDB_MESSAGE" (16x16 on magenta),
//                "IDB_WARNING" (16x16 on black); their owners set the mask.
// Report marks:  "IDB_TICK", "IDB_CROSS" (16x16 on white).
// Cursor:        "IDB_HAND" (32x32, the finger tip at 0,0).
// Tools:         "TOOL_OPEN", "TOOL_SAVE", "TOOL_CHIP_ERASE", "TOOL_CHIP_INFO",
//                "TOOL_HELP", "TOOL_RELOAD" (32x32), "TOOL_READ_ALL" (47x46),
//                "TOOL_WRITE_ALL" (48x48).
// Menu items:    "MENU_FILE_OPEN", "MENU_FILE_SAVE", "MENU_FILE_EXIT",
//                "MENU_FILE_RELOAD", "MENU_READ_ALL", "MENU_WRITE_FLASH",
//                "MENU_WRITE_EEPROM", "MENU_WRITE_CONFIG", "MENU_WRITE_ID",
//                "MENU_WRITE_ALL", "MENU_ERASE_CHIP", "MENU_HELP_INDEX",
//                "MENU_HELP_INSTALLATION", "MENU_HELP_WEB", "MENU_HELP_ABOUT"
//                (16x16); "MENU_READ_FLASH", "MENU_READ_EEPROM",
//                "MENU_READ_CONFIG", "MENU_READ_ID" (16x14).
// Tools and menu pictures are transparent around their drawing.
#pragma once

#include <wx/bitmap.h>
#include <wx/cursor.h>
#include <wx/icon.h>
#include <wx/string.h>

wxBitmap LoadBitmapResource(const wxString& name);
wxIcon LoadIconResource(const wxString& name);
// The cursor's hot spot is given by the caller (the programs use 0,0).
wxCursor LoadCursorResource(const wxString& name, int hotSpotX = 0, int hotSpotY = 0);
