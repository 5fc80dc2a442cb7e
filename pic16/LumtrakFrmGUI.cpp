// The PIC16 main window's form, built from the shared builders with its own
// tool and menu tables and its configuration-word page, and its static
// event table.
#include "pic16/LumtrakFrm.h"

#include "CommonTexts.h"
#include "Maker.h"
#include "pic16/LumtrakTexts.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Handlers not declared in LumtrakFrm are inherited from ProgrammerFrame. The Read and Write
// buttons on the configuration-word page share the menu handlers ReadconfigClick and
// WriteconfigClick, so a button and its menu item run the same command. The configuration-byte
// page's events stay routed, because its controls remain as hidden children after
// TakeOutUnusedPages.
wxBEGIN_EVENT_TABLE(LumtrakFrm, ProgrammerFrame)
    EVT_MENU_RANGE(LumtrakFrm::ID_CHIP_FIRST, LumtrakFrm::ID_CHIP_LAST, LumtrakFrm::OnSelectChip)
    EVT_UPDATE_UI_RANGE(LumtrakFrm::ID_UPDATE_UI_FIRST, LumtrakFrm::ID_UPDATE_UI_LAST, LumtrakFrm::MenuUpdateUI)
    EVT_CLOSE(LumtrakFrm::OnClose)
    EVT_TIMER(LumtrakFrm::ID_WXTIMER1, LumtrakFrm::WxTimer1Timer)
    EVT_MENU(LumtrakFrm::ID_FILE_OPEN, LumtrakFrm::OnFileOpen)
    EVT_MENU(LumtrakFrm::ID_FILE_SAVE, LumtrakFrm::FilesaveClick)
    EVT_MENU(LumtrakFrm::ID_FILE_RELOAD, LumtrakFrm::FilereloadClick)
    EVT_MENU(LumtrakFrm::ID_FILE_EXIT, LumtrakFrm::FileexitClick)
    EVT_MENU(LumtrakFrm::ID_READ_FLASH, LumtrakFrm::ReadflashClick)
    EVT_MENU(LumtrakFrm::ID_READ_EEPROM, LumtrakFrm::ReadeepromClick)
    EVT_MENU(LumtrakFrm::ID_READ_CONFIG, LumtrakFrm::ReadconfigClick)
    EVT_MENU(LumtrakFrm::ID_READ_ALL, LumtrakFrm::ReadallClick)
    EVT_MENU(LumtrakFrm::ID_WRITE_FLASH, LumtrakFrm::WriteflashClick)
    EVT_MENU(LumtrakFrm::ID_WRITE_EEPROM, LumtrakFrm::WriteeepromClick)
    EVT_MENU(LumtrakFrm::ID_WRITE_CONFIG, LumtrakFrm::WriteconfigClick)
    EVT_MENU(LumtrakFrm::ID_WRITE_ALL, LumtrakFrm::WriteallClick)
    EVT_MENU(LumtrakFrm::ID_ERASE_FLASH, LumtrakFrm::EraseflashClick)
    EVT_MENU(LumtrakFrm::ID_ERASE_EEPROM, LumtrakFrm::EraseeepromClick)
    EVT_MENU(LumtrakFrm::ID_ERASE_CHIPERASE, LumtrakFrm::ErasechiperaseClick)
    EVT_MENU(LumtrakFrm::ID_ERASE_FORCED, LumtrakFrm::ForcedchiperaseClick)
    EVT_MENU(LumtrakFrm::ID_MODE_ICSP, LumtrakFrm::ModeiscpClick)
    EVT_UPDATE_UI(LumtrakFrm::ID_MODE_ICSP, LumtrakFrm::ModeiscpUpdateUI)
    EVT_MENU(LumtrakFrm::ID_MODE_ZIFSOCKET, LumtrakFrm::ModezifsocketClick)
    EVT_UPDATE_UI(LumtrakFrm::ID_MODE_ZIFSOCKET, LumtrakFrm::ModezifsocketUpdateUI)
    EVT_MENU(LumtrakFrm::ID_HELP_INDEX, LumtrakFrm::HelpindexClick)
    EVT_MENU(LumtrakFrm::ID_HELP_INSTALLATION, LumtrakFrm::HelpinstallationClick)
    EVT_MENU(LumtrakFrm::ID_HELP_WEB, LumtrakFrm::HelpwebClick)
    EVT_MENU(LumtrakFrm::ID_HELP_ABOUT, LumtrakFrm::HelpaboutClick)
    EVT_BUTTON(LumtrakFrm::ID_WXBUTTONREADCONFIG, LumtrakFrm::ReadconfigClick)
    EVT_BUTTON(LumtrakFrm::ID_WXBUTTONWRITECONFIG, LumtrakFrm::WriteconfigClick)
    EVT_TEXT(LumtrakFrm::ID_WXEDITCONF, LumtrakFrm::WxEditConfUpdated)
    EVT_BUTTON(LumtrakFrm::ID_WXBTNCONFCHANGE, LumtrakFrm::WxBtnConfChangeClick)
    EVT_LISTBOX(LumtrakFrm::ID_WXLBCONF, LumtrakFrm::WxLBConfSelected)
    EVT_GRID_CELL_CHANGED(LumtrakFrm::WxEEPROMGridCellChange)
    EVT_MENU(LumtrakFrm::ID_TOOL_CHIPINFO, LumtrakFrm::WxToolButtonChipInfoClick)
wxEND_EVENT_TABLE()

namespace {

// The configuration word is four hexadecimal digits at most.
constexpr unsigned long kConfigWordDigits = 4;

}  // namespace

void LumtrakFrm::CreateGUIControls()
{
    using namespace lumtraktexts;
    using namespace commontexts;

    // Entries appear in toolbar order. ID_ERASE_CHIPERASE and ID_TOOL_CHIPINFO reach
    // ErasechiperaseClick and WxToolButtonChipInfoClick through the event table above.
    BuildToolBar({
        {ID_FILE_OPEN, kToolOpen, kToolOpenShort, kToolOpenLong, "TOOL_OPEN", 32, 32},
        {ID_FILE_SAVE, kToolSave, kToolSaveShort, kToolSaveLong, "TOOL_SAVE", 32, 32},
        {ID_FILE_RELOAD, kToolReload, kToolReloadShort, kToolReloadLong, "TOOL_RELOAD", 32, 32},
        {ID_READ_ALL, kToolReadAll, kToolReadAllShort, kToolReadAllLong, "TOOL_READ_ALL", 47, 46},
        {ID_WRITE_ALL, kToolWriteAll, kToolWriteAllShort, kToolWriteAllLong, "TOOL_WRITE_ALL", 48, 48},
        {ID_ERASE_CHIPERASE, kToolErase, kToolEraseShort, kToolEraseLong, "TOOL_CHIP_ERASE", 32, 32},
        {ID_TOOL_CHIPINFO, kToolChipInfo, kToolChipInfoShort, kToolChipInfoLong, "TOOL_CHIP_INFO", 32, 32},
        {ID_TOOL_HELP, kToolHelp, kToolHelpShort, kToolHelpLong, "TOOL_HELP", 32, 32},
    });

    // The notebook pages are built in index order: flash 0, EEPROM 1, configuration bytes 2, ID 3,
    // configuration word 4, placement 5.
    BuildNotebook();
    BuildFlashPage();
    BuildEEPROMPage();
    // These two pages are built only to be taken out later. After TakeOutUnusedPages removes index
    // 2 twice, the configuration word moves to 2 and the placement to 3, matching
    // kConfigWordPageIndex and kPlacementPageIndex.
    BuildConfigBytePage();
    BuildIdPage();
    BuildConfigWordPage();
    BuildPlacementPage();
    BuildProgrammerRow();
    BuildStatusBar();
    BuildFileDialogs();

    // Reload sits between two separators, apart from Open and Save and from Exit.
    AppendMenu(kMenuFile, {
                              {ID_FILE_OPEN, kMenuFileOpen, kMenuFileOpenHelp, "MENU_FILE_OPEN", 16, 16},
                              {ID_FILE_SAVE, kMenuFileSave, kMenuFileSaveHelp, "MENU_FILE_SAVE", 16, 16},
                              kMenuSeparator,
                              {ID_FILE_RELOAD, kMenuFileReload, kMenuFileReloadHelp, "MENU_FILE_RELOAD", 16, 16},
                              kMenuSeparator,
                              {ID_FILE_EXIT, kMenuFileExit, kMenuFileExitHelp, "MENU_FILE_EXIT", 16, 16},
                          });
    AppendMenu(kMenuRead, {
                              {ID_READ_FLASH, kMenuReadFlash, kMenuReadFlashHelp, "MENU_READ_FLASH", 16, 14},
                              {ID_READ_EEPROM, kMenuReadEeprom, kMenuReadEepromHelp, "MENU_READ_EEPROM", 16, 14},
                              {ID_READ_CONFIG, kMenuReadConfig, kMenuReadConfigHelp, "MENU_READ_CONFIG", 16, 14},
                              {ID_READ_ID, kMenuReadId, kMenuReadIdHelp, "MENU_READ_ID", 16, 14},
                              kMenuSeparator,
                              {ID_READ_ALL, kMenuReadAll, kMenuReadAllHelp, "MENU_READ_ALL", 16, 16, 'R'},
                          });
    AppendMenu(kMenuWrite,
               {
                   {ID_WRITE_FLASH, kMenuWriteFlash, kMenuWriteFlashHelp, "MENU_WRITE_FLASH", 16, 16},
                   {ID_WRITE_EEPROM, kMenuWriteEeprom, kMenuWriteEepromHelp, "MENU_WRITE_EEPROM", 16, 16},
                   {ID_WRITE_CONFIG, kMenuWriteConfig, kMenuWriteConfigHelp, "MENU_WRITE_CONFIG", 16, 16},
                   {ID_WRITE_ID, kMenuWriteId, kMenuWriteIdHelp, "MENU_WRITE_ID", 16, 16},
                   kMenuSeparator,
                   {ID_WRITE_ALL, kMenuWriteAll, kMenuWriteAllHelp, "MENU_WRITE_ALL", 16, 16},
               });
    // Disabled here, yet the update handler enables them whenever the menu opens.
    WxMenuBar1->Enable(ID_READ_ID, false);
    WxMenuBar1->Enable(ID_WRITE_CONFIG, false);
    // The flash, EEPROM and forced erase items are given no bitmap (null name, zero sizes); only
    // Chip Erase carries one.
    AppendMenu(kMenuErase, {
                               {ID_ERASE_FLASH, kMenuEraseFlash, kMenuEraseFlashHelp, nullptr, 0, 0},
                               {ID_ERASE_EEPROM, kMenuEraseEeprom, kMenuEraseEepromHelp, nullptr, 0, 0},
                               {ID_ERASE_CHIPERASE, kMenuEraseChip, kMenuEraseChipHelp, "MENU_ERASE_CHIP", 16, 16},
                               kMenuSeparator,
                               {ID_ERASE_FORCED, kMenuForcedErase, kMenuForcedEraseHelp, nullptr, 0, 0},
                           });
    // The Chip menu's items are not known yet; the constructor's ReadChips calls BuildChipMenu
    // after this function returns.
    AppendChipAndSettingsMenus();
    // The Web item's label is the prefix text followed by maker::kWebHost.
    const wxString webLabel = wxString(lumtraktexts::kMenuHelpWebPrefix) + maker::kWebHost;
    AppendMenu(kMenuHelp, {
                              {ID_HELP_INDEX, lumtraktexts::kMenuHelpIndex, lumtraktexts::kMenuHelpIndexHelp,
                               "MENU_HELP_INDEX", 16, 16},
                              {ID_HELP_INSTALLATION, lumtraktexts::kMenuHelpInstall,
                               lumtraktexts::kMenuHelpInstallHelp, "MENU_HELP_INSTALLATION", 16, 16},
                              {ID_HELP_WEB, webLabel, lumtraktexts::kMenuHelpWebHelp, "MENU_HELP_WEB", 16, 16},
                              kMenuSeparator,
                              {ID_HELP_ABOUT, lumtraktexts::kMenuHelpAbout, lumtraktexts::kMenuHelpAboutHelp,
                               "MENU_HELP_ABOUT", 16, 16},
                          });
    // The bar is installed only after every menu has been appended to it.
    SetMenuBar(WxMenuBar1);

    StartPollTimer();
    FinishForm();
    // Called with Recentre::No, so the window is not recentred here.
    AddPlacementAndBanner(Recentre::No);
}

void LumtrakFrm::BuildConfigWordPage()
{
    // Fixed positions, no sizer; the creation order is the tab order.
    const wxFont font = StandardFont();
    // AddPage puts this page fifth in the notebook; it ends up at index 2 once the unused pages
    // are taken out.
    WxConfigWordPage = AddPage(ID_WXCONFIGWORDPAGE, commontexts::kPageConfig);
    WxConfigWordBox = new wxStaticBox(WxConfigWordPage, ID_WXCONFIGWORDBOX, lumtraktexts::kConfigWordBox,
                                      wxPoint(12, 1), wxSize(254, 125));
    WxConfigWordBox->SetFont(font);
    WxStaticText4 = new wxStaticText(WxConfigWordPage, ID_WXSTATICTEXT4, lumtraktexts::kConfigWordLabel,
                                     wxPoint(24, 38), wxDefaultSize, 0, wxT("WxStaticText4"));
    WxStaticText4->SetFont(font);
    WxEditConfig = new wxTextCtrl(WxConfigWordPage, ID_WXEDITCONFIG, wxEmptyString, wxPoint(74, 34),
                                  wxSize(183, 23), 0, wxDefaultValidator, wxT("WxEditConfig"));
    WxEditConfig->SetFont(font);
    // This limits what the user types to four hex digits, at most 0xFFFF. Text set through
    // ChangeValue, such as the blank word's text, is not limited by it.
    WxEditConfig->SetMaxLength(kConfigWordDigits);
    // Write is created before Read, so tabbing reaches Write first, even though Read, at x 69,
    // sits to its left.
    WxButtonWriteConfig = new wxButton(WxConfigWordPage, ID_WXBUTTONWRITECONFIG, lumtraktexts::kConfigWordWrite,
                                       wxPoint(165, 90), wxSize(93, 25), 0, wxDefaultValidator,
                                       wxT("WxButtonWriteConfig"));
    WxButtonWriteConfig->SetFont(font);
    WxButtonReadConfig = new wxButton(WxConfigWordPage, ID_WXBUTTONREADCONFIG, lumtraktexts::kConfigWordRead,
                                      wxPoint(69, 90), wxSize(93, 25), 0, wxDefaultValidator,
                                      wxT("WxButtonReadConfig"));
    WxButtonReadConfig->SetFont(font);
}
