// The PIC18F main window's form, built from the shared builders with its
// own tool and menu tables, and its static event table.
#include "pic18/LumtrakFrm.h"
#include "CommonTexts.h"

#include "Maker.h"
#include "pic18/OstrelTexts.h"

#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/button.h>

// Every chip menu item from ID_CHIP_FIRST to ID_CHIP_LAST goes to OnSelectChip, and update-UI
// events in the ID_UPDATE_UI range go to MenuUpdateUI. The ICSP and ZIF items also get their own
// update handlers, which set their check state. EVT_GRID_CELL_CHANGED is given no id, so a cell
// change in any grid of the frame reaches WxEEPROMGridCellChange. EVT_TEXT fires on every change
// to the configuration edit box, including changes the program makes with SetValue.
wxBEGIN_EVENT_TABLE(LumtrakFrm, wxFrame)
    EVT_MENU_RANGE(LumtrakFrm::ID_CHIP_FIRST, LumtrakFrm::ID_CHIP_LAST, LumtrakFrm::OnSelectChip)
    EVT_UPDATE_UI_RANGE(LumtrakFrm::ID_UPDATE_UI_FIRST, LumtrakFrm::ID_UPDATE_UI_LAST, LumtrakFrm::MenuUpdateUI)
    EVT_CLOSE(LumtrakFrm::OnClose)
    EVT_TIMER(LumtrakFrm::ID_WXTIMER1, LumtrakFrm::WxTimer1Timer)
    EVT_MENU(LumtrakFrm::ID_FILE_OPEN, LumtrakFrm::OnFileOpen)
    EVT_MENU(LumtrakFrm::ID_FILE_SAVE, LumtrakFrm::FilesaveClick)
    EVT_MENU(LumtrakFrm::ID_FILE_EXIT, LumtrakFrm::FileexitClick)
    EVT_MENU(LumtrakFrm::ID_READ_FLASH, LumtrakFrm::ReadflashClick)
    EVT_MENU(LumtrakFrm::ID_READ_EEPROM, LumtrakFrm::ReadeepromClick)
    EVT_MENU(LumtrakFrm::ID_READ_CONFIG, LumtrakFrm::ReadconfigClick)
    EVT_MENU(LumtrakFrm::ID_READ_ALL, LumtrakFrm::ReadallClick)
    EVT_MENU(LumtrakFrm::ID_WRITE_FLASH, LumtrakFrm::WriteflashClick)
    EVT_MENU(LumtrakFrm::ID_WRITE_EEPROM, LumtrakFrm::WriteeepromClick)
    EVT_MENU(LumtrakFrm::ID_WRITE_CONFIG, LumtrakFrm::WriteconfigClick)
    EVT_MENU(LumtrakFrm::ID_WRITE_ALL, LumtrakFrm::WriteallClick)
    EVT_MENU(LumtrakFrm::ID_ERASE_CHIPERASE, LumtrakFrm::ErasechiperaseClick)
    EVT_MENU(LumtrakFrm::ID_MODE_ICSP, LumtrakFrm::ModeiscpClick)
    EVT_UPDATE_UI(LumtrakFrm::ID_MODE_ICSP, LumtrakFrm::ModeiscpUpdateUI)
    EVT_MENU(LumtrakFrm::ID_MODE_ZIFSOCKET, LumtrakFrm::ModezifsocketClick)
    EVT_UPDATE_UI(LumtrakFrm::ID_MODE_ZIFSOCKET, LumtrakFrm::ModezifsocketUpdateUI)
    EVT_MENU(LumtrakFrm::ID_HELP_INDEX, LumtrakFrm::HelpindexClick)
    EVT_MENU(LumtrakFrm::ID_HELP_INSTALLATION, LumtrakFrm::HelpinstallationClick)
    EVT_MENU(LumtrakFrm::ID_HELP_WEB, LumtrakFrm::HelpwebClick)
    EVT_MENU(LumtrakFrm::ID_HELP_ABOUT, LumtrakFrm::HelpaboutClick)
    EVT_TEXT(LumtrakFrm::ID_WXEDITCONF, LumtrakFrm::WxEditConfUpdated)
    EVT_BUTTON(LumtrakFrm::ID_WXBTNCONFCHANGE, LumtrakFrm::WxBtnConfChangeClick)
    EVT_LISTBOX(LumtrakFrm::ID_WXLBCONF, LumtrakFrm::WxLBConfSelected)
    EVT_GRID_CELL_CHANGED(LumtrakFrm::WxEEPROMGridCellChange)
    EVT_MENU(LumtrakFrm::ID_TOOL_CHIPINFO, LumtrakFrm::WxToolButtonChipInfoClick)
wxEND_EVENT_TABLE()

void LumtrakFrm::CreateGUIControls()
{
    // Each toolbar entry gives the id, label, short and long help, bitmap resource name and bitmap
    // size. The tools reuse the menu ids, so one EVT_MENU entry serves both the tool and its menu
    // item. Read All's bitmap is 47 by 46 and Write All's is 48 by 48; the rest are 32 by 32.
    BuildToolBar({
        {ID_FILE_OPEN, commontexts::kToolOpen, commontexts::kToolOpenShort, commontexts::kToolOpenLong, "TOOL_OPEN", 32, 32},
        {ID_FILE_SAVE, commontexts::kToolSave, commontexts::kToolSaveShort, commontexts::kToolSaveLong, "TOOL_SAVE", 32, 32},
        {ID_READ_ALL, commontexts::kToolReadAll, commontexts::kToolReadAllShort, commontexts::kToolReadAllLong, "TOOL_READ_ALL", 47,
         46},
        {ID_WRITE_ALL, commontexts::kToolWriteAll, commontexts::kToolWriteAllShort, commontexts::kToolWriteAllLong, "TOOL_WRITE_ALL",
         48, 48},
        {ID_ERASE_CHIPERASE, commontexts::kToolErase, commontexts::kToolEraseShort, commontexts::kToolEraseLong, "TOOL_CHIP_ERASE",
         32, 32},
        {ID_TOOL_CHIPINFO, commontexts::kToolChipInfo, commontexts::kToolChipInfoShort, commontexts::kToolChipInfoLong,
         "TOOL_CHIP_INFO", 32, 32},
        {ID_TOOL_HELP, commontexts::kToolHelp, commontexts::kToolHelpShort, commontexts::kToolHelpLong, "TOOL_HELP", 32, 32},
    });

    BuildNotebook();
    BuildFlashPage();
    BuildEEPROMPage();
    BuildConfigBytePage();
    BuildIdPage();
    BuildPlacementPage();
    BuildProgrammerRow();
    BuildStatusBar();
    // The file dialogs must exist before any File > Open or Save, because OnFileOpen calls
    // WxOpenFileDialog->ShowModal with no null check.
    BuildFileDialogs();

    // kMenuSeparator puts a divider line between Save and Exit. The same value splits the
    // single-memory items from the "all" items in the Read and Write menus.
    AppendMenu(commontexts::kMenuFile, {
                                     {ID_FILE_OPEN, commontexts::kMenuFileOpen, commontexts::kMenuFileOpenHelp, "MENU_FILE_OPEN", 16, 16},
                                     {ID_FILE_SAVE, commontexts::kMenuFileSave, commontexts::kMenuFileSaveHelp, "MENU_FILE_SAVE", 16, 16},
                                     kMenuSeparator,
                                     {ID_FILE_EXIT, commontexts::kMenuFileExit, commontexts::kMenuFileExitHelp, "MENU_FILE_EXIT", 16, 16},
                                 });
    // The Read menu icons are 16 by 14, while the other menus use 16 by 16. Read All also carries
    // the extra 'R' field.
    AppendMenu(commontexts::kMenuRead,
               {
                   {ID_READ_FLASH, commontexts::kMenuReadFlash, commontexts::kMenuReadFlashHelp, "MENU_READ_FLASH", 16, 14},
                   {ID_READ_EEPROM, commontexts::kMenuReadEeprom, commontexts::kMenuReadEepromHelp, "MENU_READ_EEPROM", 16, 14},
                   {ID_READ_CONFIG, commontexts::kMenuReadConfig, commontexts::kMenuReadConfigHelp, "MENU_READ_CONFIG", 16, 14},
                   {ID_READ_ID, commontexts::kMenuReadId, commontexts::kMenuReadIdHelp, "MENU_READ_ID", 16, 14},
                   kMenuSeparator,
                   {ID_READ_ALL, commontexts::kMenuReadAll, commontexts::kMenuReadAllHelp, "MENU_READ_ALL", 16, 16, 'R'},
               });
    AppendMenu(commontexts::kMenuWrite,
               {
                   {ID_WRITE_FLASH, commontexts::kMenuWriteFlash, commontexts::kMenuWriteFlashHelp, "MENU_WRITE_FLASH", 16, 16},
                   {ID_WRITE_EEPROM, commontexts::kMenuWriteEeprom, commontexts::kMenuWriteEepromHelp, "MENU_WRITE_EEPROM", 16,
                    16},
                   {ID_WRITE_CONFIG, commontexts::kMenuWriteConfig, commontexts::kMenuWriteConfigHelp, "MENU_WRITE_CONFIG", 16,
                    16},
                   {ID_WRITE_ID, commontexts::kMenuWriteId, commontexts::kMenuWriteIdHelp, "MENU_WRITE_ID", 16, 16},
                   kMenuSeparator,
                   {ID_WRITE_ALL, commontexts::kMenuWriteAll, commontexts::kMenuWriteAllHelp, "MENU_WRITE_ALL", 16, 16},
               });
    AppendMenu(commontexts::kMenuErase, {
                                      {ID_ERASE_CHIPERASE, commontexts::kMenuEraseChip, commontexts::kMenuEraseChipHelp,
                                       "MENU_ERASE_CHIP", 16, 16},
                                  });
    // The Chip and Settings menus are appended here, so the bar reads File, Read, Write, Erase,
    // then those two, then Help.
    AppendChipAndSettingsMenus();
    // The web item's label is built at run time from the "Visit " prefix and the maker's host, so
    // it is a wxString rather than a text constant.
    const wxString webLabel = wxString(ostreltexts::kMenuHelpWebPrefix) + maker::kWebHost;
    AppendMenu(commontexts::kMenuHelp,
               {
                   {ID_HELP_INDEX, ostreltexts::kMenuHelpIndex, ostreltexts::kMenuHelpIndexHelp, "MENU_HELP_INDEX", 16, 16},
                   {ID_HELP_INSTALLATION, ostreltexts::kMenuHelpInstall, ostreltexts::kMenuHelpInstallHelp,
                    "MENU_HELP_INSTALLATION", 16, 16},
                   kMenuSeparator,
                   {ID_HELP_WEB, webLabel, ostreltexts::kMenuHelpWebHelp, "MENU_HELP_WEB", 16, 16},
                   {ID_HELP_ABOUT, ostreltexts::kMenuHelpAbout, "", "MENU_HELP_ABOUT", 16, 16},
               });
    // The bar is attached only after every menu has been appended to it.
    SetMenuBar(WxMenuBar1);

    StartPollTimer();
    FinishForm();
    // Placement and banner are added after FinishForm, and Recentre::Yes asks for the window to be
    // centred again.
    AddPlacementAndBanner(Recentre::Yes);
}
