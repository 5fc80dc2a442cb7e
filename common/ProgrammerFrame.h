// ProgrammerFrame: the main window both programs build on. It owns what the
// two windows have alike: the memory images, the selected chip and the
// programming mode, the controls of the common form, the programmer poll,
// the registry state, the memory views and their edits, the mode and help
// commands, and closing. Each program's LumtrakFrm derives from it, keeps
// its own chip list and link, builds its form from the builders below with
// its own tables, and routes its own ids to these handlers.
#pragma once

#include "HexFileReader.h"
#include "HexImages.h"
#include "InstalledFileCheck.h"
#include "MemoryImages.h"
#include "ProgrammingMode.h"

#include <wx/frame.h>
#include <wx/timer.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

class ProgrammerLink;
class wxMenu;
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
class wxDialog;

// What the shared window needs of a chip record.
struct ChipFacts
{
    wxString name;
    unsigned flashBytes = 0;
    unsigned eepromBytes = 0;
    unsigned deviceId = 0;
    wxString placement;  // placement picture, relative to the working directory
};

// The facts of either program's chip record.
template <class Chip>
ChipFacts FactsOf(const Chip& chip)
{
    ChipFacts facts;
    chip.GetName(facts.name);
    facts.flashBytes = chip.GetFlashSize();
    facts.eepromBytes = chip.GetEEPROMSize();
    facts.deviceId = chip.GetDevID();
    facts.placement = chip.m_placement;
    return facts;
}

// Where the two windows differ in what the shared code does.
struct MainWindowProfile
{
    const char* registryApplication;  // the per-user key's application name
    unsigned blankFlashWord;          // what an erased program word reads
    int placementPageIndex;           // the notebook page of the placement picture
};

// One installed file the window checks at start-up, and its expected digest.
struct InstalledFile
{
    const char* path;
    const char* digest;
};

// One tool of the toolbar.
struct ToolEntry
{
    int id;
    const char* label;
    const char* shortHelp;
    const char* longHelp;
    const char* picture;  // compiled-in picture name
    int pictureWidth;
    int pictureHeight;
};

// One item of a menu; wxID_SEPARATOR for a separator.
struct MenuEntry
{
    int id;
    wxString label;
    const char* help;
    const char* picture;  // null for an item without a picture
    int pictureWidth;
    int pictureHeight;
    int ctrlShortcut = 0;  // a Ctrl+key shortcut its label text cannot give
};

extern const MenuEntry kMenuSeparator;

class ProgrammerFrame : public wxFrame
{
public:
    ProgrammerFrame(const MainWindowProfile& profile, wxWindow* parent, wxWindowID id, const wxString& title,
                    const wxPoint& position, const wxSize& size, long style);
    ~ProgrammerFrame() override;

    // Registry state and buffers
    void LoadAppState();
    void SaveAppState();
    void InitData();

    // Installed-file check
    void CheckFile(const wxString& path, const wxString& expected);

    // Memory views
    void InitFlashGrid(unsigned words);
    void InitEEPROMGrid(unsigned bytes);
    void InitConfigTable();
    void RefreshFlashGrid();
    void RefreshEEPROMGrid();
    void RefreshConfigList(bool showEveryValue);

    // State (owned by the window for its whole life)
    std::int32_t m_selectedChip;
    std::int32_t m_mode;
    std::uint8_t m_flash[kFlashImageBytes];
    std::uint8_t m_eeprom[kEepromImageBytes];
    std::uint8_t m_config[kConfigBytes];
    std::uint8_t m_configWrite[kConfigBytes];

    // Controls of the common form, in the reverse order of their creation
    wxTimer* WxTimer1 = nullptr;
    wxMenuBar* WxMenuBar1 = nullptr;
    wxFileDialog* WxOpenFileDialog = nullptr;
    wxFileDialog* WxSaveFileDialog = nullptr;
    wxStatusBar* WxStatusBar1 = nullptr;
    wxStaticText* WxStaticProg = nullptr;
    wxStaticText* WxStaticText1 = nullptr;
    wxBoxSizer* WxProgrammerSizer = nullptr;
    wxCheckBox* WxConfirmPlacement = nullptr;
    wxStaticText* WxStaticText3 = nullptr;
    wxStaticText* WxStaticText2 = nullptr;
    wxBoxSizer* WxZifPageSizer = nullptr;
    wxPanel* WxZifPage = nullptr;
    wxPanel* WxIDPage = nullptr;
    wxCheckBox* WxCheck1 = nullptr;
    wxStaticText* WxStaticConf = nullptr;
    wxTextCtrl* WxEditConf = nullptr;
    wxButton* WxBtnConfChange = nullptr;
    wxStaticBox* WxEditConfigBox = nullptr;
    wxListBox* WxLBConf = nullptr;
    wxStaticBox* WxConfigBytesBox = nullptr;
    wxPanel* WxConfigPage = nullptr;
    wxGrid* WxEEPROMGrid = nullptr;
    wxBoxSizer* WxEEPROMPageSizer = nullptr;
    wxPanel* WxEEPROMPage = nullptr;
    wxGrid* WxFlashGrid = nullptr;
    wxBoxSizer* WxFlashPageSizer = nullptr;
    wxPanel* WxFlashPage = nullptr;
    wxNotebook* WxNotebook1 = nullptr;
    wxBoxSizer* WxMainSizer = nullptr;
    wxToolBar* WxToolBar1 = nullptr;
    wxImageCtrl* WxZifImage = nullptr;
    wxImageCtrl* WxBannerImage = nullptr;

    // Ids both windows give the same controls and commands.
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
        ID_WXZIFIMAGE = 4000,
        ID_WXBANNERIMAGE = 4001,
        ID_CHIP_FIRST = 500,
        ID_CHIP_LAST = 600,
    };

    static constexpr int kPollIntervalMs = 250;
    static constexpr int kGridColumns = 8;  // both grids: 8 words or 8 bytes a row
    static constexpr int kEEPROMPageIndex = 1;
    // Status bar fields: menu and tool help, the chip, the programming mode.
    static constexpr int kStatusHelpField = 0;
    static constexpr int kStatusChipField = 1;
    static constexpr int kStatusModeField = 2;
    static constexpr int kStatusFieldCount = 3;

protected:
    // The program's chip list and link, which the shared code reaches only
    // through these.
    virtual std::size_t ChipCount() const = 0;
    virtual ChipFacts ChipAt(std::size_t index) const = 0;
    virtual ProgrammerLink& Link() = 0;

    // The selected chip's facts; false when the chip list is empty.
    bool SelectedChipFacts(ChipFacts* facts) const;

    // Construction steps both windows take, in this order around their own.
    void CheckInstalledFiles(std::initializer_list<InstalledFile> files);
    // The grids sized for the selected chip; without a chip they are still
    // set up (read-only flash, labels), empty and with the EEPROM page
    // disabled, as for a chip without memory.
    void InitGridsForSelectedChip();
    void ShowSelectedChip();  // the status texts, the placement picture and the icon
    void FinishConstruction();

    // Builders of the common form, called by each CreateGUIControls in the
    // order of the controls' creation.
    wxFont StandardFont() const;
    void BuildToolBar(std::initializer_list<ToolEntry> tools);
    void BuildNotebook();
    wxPanel* AddPage(wxWindowID id, const char* title);
    void BuildFlashPage();
    void BuildEEPROMPage();
    void BuildConfigBytePage();
    void BuildIdPage();
    void BuildPlacementPage();
    void BuildProgrammerRow();
    void BuildStatusBar();
    void BuildFileDialogs();
    void AppendMenu(const char* title, std::initializer_list<MenuEntry> entries);  // to WxMenuBar1
    void AppendChipAndSettingsMenus();
    void StartPollTimer();
    void FinishForm();  // status bar, toolbar, title and icon in place; laid out and centred
    enum class Recentre { No, Yes };
    void AddPlacementAndBanner(Recentre recentre);

    // Fills the Chip menu from the chip list (ids from ID_CHIP_FIRST).
    void BuildChipMenu();

    // Device commands: in ZIF mode without the tick, shows the reminder,
    // turns to the placement page and answers false.
    bool PlacementConfirmed();
    // Shows a task's modal dialog with the poll stopped, so the task has the
    // link to itself, and restarts the poll with its previous interval.
    int ShowTaskDialog(wxDialog& dialog);
    // The two halves of that, for a command that shows its result first:
    // PausePoll gives the interval that ResumePoll starts again.
    int PausePoll();
    void ResumePoll(int pollInterval);

    // HEX files: the steps around each program's address map.
    // Reads the file with the given load into images of the caller's own;
    // a file that cannot be opened or read to its end is logged in the
    // loader's words and gives false.
    bool ReadHexFile(const wxString& path, const std::function<HexLoadStatus(HexLineReader&)>& load);
    // The report of what a load found.
    void ShowHexReport(const HexFound& found);
    // After a successful load: keeps how far the file's data reach and how
    // much of them the selected chip let the load keep, for every later chip
    // pick, and warns when they pass the selected chip.
    void KeepLoadedExtent(const HexExtent& extent);
    // After a read: the images that the chip's data (or blanks) now fill
    // (task read bits) no longer hold the last file's data, so nothing is
    // said about that file's data in them any more.
    void ForgetLoadedData(int imagesRead);
    // Tells the user once when the last file loaded does not reach the chip
    // whole: it holds data beyond the chip's memory, which will not be
    // written, or data the chip has room for that its load left out for a
    // smaller chip, which only loading it again brings in. Nothing otherwise.
    void WarnAboutLoadedFile(const ChipFacts& chip);
    // The save-options dialog and the file dialog; false when either was
    // cancelled or nothing was chosen (that warned about).
    bool AskWhatToSave(HexSaveChoice* choice, wxString* path);
    // The box after a save: written, or why not.
    void ReportSave(bool written);

    // Event handlers both windows route
    void OnClose(wxCloseEvent& event);
    void WxTimer1Timer(wxTimerEvent& event);
    void MenuUpdateUI(wxUpdateUIEvent& event);
    void FileexitClick(wxCommandEvent& event);
    void OnSelectChip(wxCommandEvent& event);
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

    const MainWindowProfile& m_profile;

private:
    void CloseLinkAndDestroy();

    // A close asked for while the constructor still runs (a failed
    // installed-file check) destroys the window only once it is built:
    // a yield inside the check would otherwise delete it half-made.
    bool m_built = false;
    bool m_closeWhenBuilt = false;

    // Of the last file loaded successfully (none before the first): how far
    // its data reach, and the sizes of the chip it was loaded for, beyond
    // which the load kept nothing.
    HexExtent m_loadedExtent;
    HexExtent m_loadedKept;
};
