// LumtrakFrm: the PIC18F program's main window and the owner of its whole
// state: chip list, selected chip, programming mode, memory images and the
// programmer link.
#pragma once

#include <wx/frame.h>
#include <wx/timer.h>
#include <cstdint>

#include "Lumtrak.h"
#include "Pic18Memory.h"
#include "cpic18fchip.h"

class wxMenuBar;
class wxFileDialog;
class wxStatusBar;
class wxStaticText;
class wxBoxSizer;
class wxCheckBox;
class wxPanel;
class wxTextCtrl;
class wxButton;
class wxStaticBox;
class wxListBox;
class wxNotebook;
class wxToolBar;
class wxImageCtrl;
class wxGrid;
class wxGridEvent;
class wxUpdateUIEvent;

enum ProgrammingMode { MODE_ICSP = 0, MODE_ZIF = 1 };

class LumtrakFrm : public wxFrame
{
public:
    LumtrakFrm(wxWindow* parent, wxWindowID id = 1, const wxString& title = wxT("PIC Programmer"),
               const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = wxDEFAULT_FRAME_STYLE);
    virtual ~LumtrakFrm();

    // Registry state and buffers
    void LoadAppState();
    void SaveAppState();
    void InitData();

    // Installed-file check
    void CheckFile(const wxString& path, const wxString& expected);

    // Chip list
    bool ReadChips();

    // Memory views
    void InitFlashGrid(unsigned words);
    void InitEEPROMGrid(unsigned bytes);
    void InitConfigTable();
    void RefreshFlashGrid();
    void RefreshEEPROMGrid();
    void RefreshConfigList(bool showEveryValue);

    // HEX save helper: 1 when the 16 bytes at block are all blank.
    int AllBlank(const std::uint8_t* block);

    // The selected chip, or null when the chip list is empty.
    CPIC18FChip* SelectedChip();

private:
    void CreateGUIControls();
    void CloseLinkAndDestroy();
    void RunDeviceCommand(int task, bool needsPlacement);

    // A close asked for while the constructor still runs (a failed
    // installed-file check) destroys the window only once it is built:
    // a yield inside the check would otherwise delete it half-made.
    bool m_built = false;
    bool m_closeWhenBuilt = false;

    // Event handlers
    void OnClose(wxCloseEvent& event);
    void WxTimer1Timer(wxTimerEvent& event);
    void MenuUpdateUI(wxUpdateUIEvent& event);
    void FileexitClick(wxCommandEvent& event);
    void OnFileOpen(wxCommandEvent& event);
    void FilesaveClick(wxCommandEvent& event);
    void OnSelectChip(wxCommandEvent& event);
    void ReadflashClick(wxCommandEvent& event);
    void ReadeepromClick(wxCommandEvent& event);
    void ReadconfigClick(wxCommandEvent& event);
    void ReadallClick(wxCommandEvent& event);
    void WriteflashClick(wxCommandEvent& event);
    void WriteeepromClick(wxCommandEvent& event);
    void WriteconfigClick(wxCommandEvent& event);
    void WriteallClick(wxCommandEvent& event);
    void ErasechiperaseClick(wxCommandEvent& event);
    void ModeiscpClick(wxCommandEvent& event);
    void ModeiscpUpdateUI(wxUpdateUIEvent& event);
    void ModezifsocketClick(wxCommandEvent& event);
    void ModezifsocketUpdateUI(wxUpdateUIEvent& event);
    void HelpindexClick(wxCommandEvent& event);
    void HelpinstallationClick(wxCommandEvent& event);
    void HelpwebClick(wxCommandEvent& event);
    void HelpaboutClick(wxCommandEvent& event);
    void WxEditConfUpdated(wxCommandEvent& event);
    void WxBtnConfChangeClick(wxCommandEvent& event);
    void WxLBConfSelected(wxCommandEvent& event);
    void WxEEPROMGridCellChange(wxGridEvent& event);
    void WxToolButtonChipInfoClick(wxCommandEvent& event);

public:
    // State (owned by the window for its whole life)
    CPIC18FArray m_chips;
    std::int32_t m_selectedChip;
    std::int32_t m_mode;
    std::uint8_t m_flash[kFlashImageBytes];
    std::uint8_t m_eeprom[kEepromImageBytes];
    std::uint8_t m_config[kConfigBytes];
    std::uint8_t m_configWrite[kConfigBytes];
    CLumtrak m_prog;

    // Controls, in the reverse order of their creation
    wxTimer* WxTimer1;
    wxMenuBar* WxMenuBar1;
    wxFileDialog* WxOpenFileDialog;
    wxFileDialog* WxSaveFileDialog;
    wxStatusBar* WxStatusBar1;
    wxStaticText* WxStaticProg;
    wxStaticText* WxStaticText1;
    wxBoxSizer* WxProgrammerSizer;
    wxCheckBox* WxConfirmPlacement;
    wxStaticText* WxStaticText3;
    wxStaticText* WxStaticText2;
    wxBoxSizer* WxZifPageSizer;
    wxPanel* WxZifPage;
    wxPanel* WxIDPage;
    wxCheckBox* WxCheck1;
    wxStaticText* WxStaticConf;
    wxTextCtrl* WxEditConf;
    wxButton* WxBtnConfChange;
    wxStaticBox* WxEditConfigBox;
    wxListBox* WxLBConf;
    wxStaticBox* WxConfigBytesBox;
    wxPanel* WxConfigPage;
    wxGrid* WxEEPROMGrid;
    wxBoxSizer* WxEEPROMPageSizer;
    wxPanel* WxEEPROMPage;
    wxGrid* WxFlashGrid;
    wxBoxSizer* WxFlashPageSizer;
    wxPanel* WxFlashPage;
    wxNotebook* WxNotebook1;
    wxBoxSizer* WxMainSizer;
    wxToolBar* WxToolBar1;
    wxImageCtrl* WxZifImage;
    wxImageCtrl* WxBannerImage;

    enum
    {
        ID_WXTOOLBAR1 = 1002,
        ID_WXNOTEBOOK1 = 1004,
        ID_WXFLASHPAGE = 1005,
        ID_WXEEPROMPAGE = 1006,
        ID_WXCONFIGPAGE = 1007,
        ID_WXIDPAGE = 1008,
        ID_WXSTATUSBAR1 = 1009,
        ID_FILE_OPEN = 1011,
        ID_FILE_SAVE = 1012,
        ID_WXFLASHGRID = 1017,
        ID_WXCONFIGBYTESBOX = 1030,
        ID_WXLBCONF = 1031,
        ID_WXBTNCONFCHANGE = 1032,
        ID_WXEDITCONF = 1033,
        ID_WXSTATICCONF = 1035,
        ID_UPDATE_UI_FIRST = 1036,
        ID_READ_FLASH = 1037,
        ID_READ_EEPROM = 1038,
        ID_READ_CONFIG = 1039,
        ID_READ_ID = 1040,
        ID_WRITE_FLASH = 1042,
        ID_WRITE_EEPROM = 1043,
        ID_WRITE_CONFIG = 1044,
        ID_WRITE_ID = 1045,
        ID_WRITE_ALL = 1047,
        ID_READ_ALL = 1049,
        ID_UPDATE_UI_LAST = 1049,
        ID_WXTIMER1 = 1050,
        ID_WXEEPROMGRID = 1054,
        ID_ERASE_CHIPERASE = 1056,
        ID_WXCHECK1 = 1057,
        ID_WXEDITCONFIGBOX = 1058,
        ID_FILE_EXIT = 1061,
        ID_PROGRAMMINGMODE = 1063,
        ID_MODE_ICSP = 1064,
        ID_MODE_ZIFSOCKET = 1065,
        ID_TOOL_CHIPINFO = 1071,
        ID_TOOL_HELP = 1072,
        ID_WXSTATICTEXT1 = 1074,
        ID_WXSTATICPROG = 1075,
        ID_WXZIFPAGE = 1076,
        ID_WXSTATICTEXT2 = 1078,
        ID_WXSTATICTEXT3 = 1080,
        ID_WXCONFIRMPLACEMENT = 1081,
        ID_HELP_INDEX = 1083,
        ID_HELP_INSTALLATION = 1084,
        ID_HELP_ABOUT = 1086,
        ID_HELP_WEB = 1087,
        ID_WXZIFIMAGE = 4000,
        ID_WXBANNERIMAGE = 4001,
        ID_CHIP_FIRST = 500,
        ID_CHIP_LAST = 600,
    };

    static constexpr int kPollIntervalMs = 250;
    static constexpr int kEEPROMPageIndex = 1;
    static constexpr int kPlacementPageIndex = 4;
    // Status bar fields: menu and tool help, the chip, the programming mode.
    static constexpr int kStatusHelpField = 0;
    static constexpr int kStatusChipField = 1;
    static constexpr int kStatusModeField = 2;
    static constexpr int kStatusFieldCount = 3;

    wxDECLARE_EVENT_TABLE();
};
