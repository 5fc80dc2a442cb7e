// The PIC18F main window's form, built from the shared builders with its
// own tool and menu tables, and its static event table.
#include "pic18/LumtrakFrm.h"

#include "Maker.h"
#include "pic18/Texts.h"

#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/button.h>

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
    BuildToolBar({
        {ID_FILE_OPEN, texts::kToolOpen, texts::kToolOpenShort, texts::kToolOpenLong, "TOOL_OPEN", 32, 32},
        {ID_FILE_SAVE, texts::kToolSave, texts::kToolSaveShort, texts::kToolSaveLong, "TOOL_SAVE", 32, 32},
        {ID_READ_ALL, texts::kToolReadAll, texts::kToolReadAllShort, texts::kToolReadAllLong, "TOOL_READ_ALL", 47,
         46},
        {ID_WRITE_ALL, texts::kToolWriteAll, texts::kToolWriteAllShort, texts::kToolWriteAllLong, "TOOL_WRITE_ALL",
         48, 48},
        {ID_ERASE_CHIPERASE, texts::kToolErase, texts::kToolEraseShort, texts::kToolEraseLong, "TOOL_CHIP_ERASE",
         32, 32},
        {ID_TOOL_CHIPINFO, texts::kToolChipInfo, texts::kToolChipInfoShort, texts::kToolChipInfoLong,
         "TOOL_CHIP_INFO", 32, 32},
        {ID_TOOL_HELP, texts::kToolHelp, texts::kToolHelpShort, texts::kToolHelpLong, "TOOL_HELP", 32, 32},
    });

    BuildNotebook();
    BuildFlashPage();
    BuildEEPROMPage();
    BuildConfigBytePage();
    BuildIdPage();
    BuildPlacementPage();
    BuildProgrammerRow();
    BuildStatusBar();
    BuildFileDialogs();

    AppendMenu(texts::kMenuFile, {
                                     {ID_FILE_OPEN, texts::kMenuFileOpen, texts::kMenuFileOpenHelp, "MENU_FILE_OPEN", 16, 16},
                                     {ID_FILE_SAVE, texts::kMenuFileSave, texts::kMenuFileSaveHelp, "MENU_FILE_SAVE", 16, 16},
                                     kMenuSeparator,
                                     {ID_FILE_EXIT, texts::kMenuFileExit, texts::kMenuFileExitHelp, "MENU_FILE_EXIT", 16, 16},
                                 });
    AppendMenu(texts::kMenuRead,
               {
                   {ID_READ_FLASH, texts::kMenuReadFlash, texts::kMenuReadFlashHelp, "MENU_READ_FLASH", 16, 14},
                   {ID_READ_EEPROM, texts::kMenuReadEeprom, texts::kMenuReadEepromHelp, "MENU_READ_EEPROM", 16, 14},
                   {ID_READ_CONFIG, texts::kMenuReadConfig, texts::kMenuReadConfigHelp, "MENU_READ_CONFIG", 16, 14},
                   {ID_READ_ID, texts::kMenuReadId, texts::kMenuReadIdHelp, "MENU_READ_ID", 16, 14},
                   kMenuSeparator,
                   {ID_READ_ALL, texts::kMenuReadAll, texts::kMenuReadAllHelp, "MENU_READ_ALL", 16, 16, 'R'},
               });
    AppendMenu(texts::kMenuWrite,
               {
                   {ID_WRITE_FLASH, texts::kMenuWriteFlash, texts::kMenuWriteFlashHelp, "MENU_WRITE_FLASH", 16, 16},
                   {ID_WRITE_EEPROM, texts::kMenuWriteEeprom, texts::kMenuWriteEepromHelp, "MENU_WRITE_EEPROM", 16,
                    16},
                   {ID_WRITE_CONFIG, texts::kMenuWriteConfig, texts::kMenuWriteConfigHelp, "MENU_WRITE_CONFIG", 16,
                    16},
                   {ID_WRITE_ID, texts::kMenuWriteId, texts::kMenuWriteIdHelp, "MENU_WRITE_ID", 16, 16},
                   kMenuSeparator,
                   {ID_WRITE_ALL, texts::kMenuWriteAll, texts::kMenuWriteAllHelp, "MENU_WRITE_ALL", 16, 16},
               });
    AppendMenu(texts::kMenuErase, {
                                      {ID_ERASE_CHIPERASE, texts::kMenuEraseChip, texts::kMenuEraseChipHelp,
                                       "MENU_ERASE_CHIP", 16, 16},
                                  });
    AppendChipAndSettingsMenus();
    const wxString webLabel = wxString(texts::kMenuHelpWebPrefix) + maker::kWebHost;
    AppendMenu(texts::kMenuHelp,
               {
                   {ID_HELP_INDEX, texts::kMenuHelpIndex, texts::kMenuHelpIndexHelp, "MENU_HELP_INDEX", 16, 16},
                   {ID_HELP_INSTALLATION, texts::kMenuHelpInstall, texts::kMenuHelpInstallHelp,
                    "MENU_HELP_INSTALLATION", 16, 16},
                   kMenuSeparator,
                   {ID_HELP_WEB, webLabel, texts::kMenuHelpWebHelp, "MENU_HELP_WEB", 16, 16},
                   {ID_HELP_ABOUT, texts::kMenuHelpAbout, "", "MENU_HELP_ABOUT", 16, 16},
               });
    SetMenuBar(WxMenuBar1);

    StartPollTimer();
    FinishForm();
    AddPlacementAndBanner(Recentre::Yes);
}
