// The PIC18F main window's controls, menus, toolbar, status bar and its
// static event table. The compiled-in pictures it uses are listed, with
// their sizes, in resources/Resources.h.

#include "LumtrakFrm.h"

#include "CommonTexts.h"
#include "ControlSizing.h"
#include "Maker.h"
#include "Resources.h"
#include "Texts.h"
#include "wxImageCtrl.h"

#include <wx/button.h>
#include <wx/accel.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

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

namespace {

constexpr int kToolBitmapSide = 48;
constexpr int kGridRows = 5;
constexpr int kGridColumns = 8;
constexpr int kGridCellWidth = 50;
constexpr int kGridCellHeight = 25;
constexpr int kGridRowLabelWidth = 50;
constexpr int kGridColumnLabelHeight = 25;
// A GTK list row is taller than its text by its padding; the list's frame
// adds a little more. The configuration list shows all its lines at once.
constexpr int kListRowPadding = 6;
constexpr int kListFrame = 6;
constexpr int kConfigListTop = 24;
constexpr int kConfigBoxBottomMargin = 4;
const wxColour kPlacementHeadingColour(128, 0, 0);
const wxColour kBannerBackground(255, 255, 255);

const char kStandardFontFace[] = "Tahoma";
const char kPlacementFontFace[] = "Century Gothic";
constexpr int kStandardFontPoints = 8;
constexpr int kPlacementHeadingPoints = 12;
constexpr int kPlacementWarningPoints = 10;

const char kBlankPlacementPicture[] = "./Images/Placements/ZIF_BLANK.bmp";
const char kBannerPicture[] = "./Data/usbiocustom.dll";  // a BMP picture despite its name

// A compiled-in picture, or a transparent one of the same size when the
// name is unknown, so that a missing picture leaves a gap instead of a crash.
wxBitmap Picture(const char* name, int width, int height)
{
    const wxBitmap bitmap = LoadBitmapResource(name);
    if (bitmap.IsOk())
        return bitmap;
    wxImage blank(width, height);
    blank.InitAlpha();
    std::fill(blank.GetAlpha(), blank.GetAlpha() + width * height, wxIMAGE_ALPHA_TRANSPARENT);
    return wxBitmap(blank);
}

struct MenuEntry
{
    int id;  // wxID_SEPARATOR for a separator
    wxString label;
    const char* help;
    const char* picture;
    int pictureWidth;
    int pictureHeight;
    int ctrlShortcut = 0;  // a Ctrl+key shortcut its label text cannot give
};

// Read > All's label reads "Crtl+R", which the toolkit parses as the plain
// key R: typing r anywhere in the window would start a read over the
// buffers. This item keeps its label and gives the Ctrl+R it announces.
class CtrlShortcutMenuItem : public wxMenuItem
{
public:
    CtrlShortcutMenuItem(wxMenu* menu, const MenuEntry& entry)
        : wxMenuItem(menu, entry.id, entry.label, entry.help, wxITEM_NORMAL), m_key(entry.ctrlShortcut)
    {
    }
    wxAcceleratorEntry* GetAccel() const override { return new wxAcceleratorEntry(wxACCEL_CTRL, m_key, GetId()); }

private:
    int m_key;
};

// Pictures must be set before an item is appended, or GTK does not show them.
wxMenu* BuildMenu(std::initializer_list<MenuEntry> entries)
{
    wxMenu* menu = new wxMenu;
    for (const MenuEntry& entry : entries) {
        if (entry.id == wxID_SEPARATOR) {
            menu->AppendSeparator();
            continue;
        }
        wxMenuItem* item = entry.ctrlShortcut
                               ? new CtrlShortcutMenuItem(menu, entry)
                               : new wxMenuItem(menu, entry.id, entry.label, entry.help, wxITEM_NORMAL);
        item->SetBitmap(Picture(entry.picture, entry.pictureWidth, entry.pictureHeight));
        menu->Append(item);
    }
    return menu;
}

const MenuEntry kSeparator = {wxID_SEPARATOR, "", "", "", 0, 0, 0};

void SetUpGrid(wxGrid* grid, const wxFont& font)
{
    // The grid draws its cells and labels in fonts of its own.
    grid->SetDefaultCellFont(font);
    grid->SetLabelFont(font.Bold());
    grid->SetDefaultColSize(kGridCellWidth);
    grid->SetDefaultRowSize(kGridCellHeight);
    grid->SetRowLabelSize(kGridRowLabelWidth);
    grid->SetColLabelSize(kGridColumnLabelHeight);
    grid->CreateGrid(kGridRows, kGridColumns, wxGrid::wxGridSelectCells);
}

// GTK measures a label in the font it had before SetFont until the label is
// first shown, and wraps a label laid out narrower than its text: a label in
// a larger font than the default would lose its end. Size it for its own font.
void FitLabelToItsFont(wxStaticText* label)
{
    wxSize size = label->GetBestSize();
    size.IncTo(label->GetTextExtent(label->GetLabel()));
    label->SetMinSize(size);
}

// The window starts at its smallest size and cannot be made smaller.
void FitAndCentre(wxFrame* frame)
{
    frame->Layout();
    frame->GetSizer()->Fit(frame);
    frame->GetSizer()->SetSizeHints(frame);
    frame->Centre(wxBOTH);
}

}  // namespace

void LumtrakFrm::CreateGUIControls()
{
    const wxFont standardFont(kStandardFontPoints, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL,
                              wxFONTWEIGHT_NORMAL, false, kStandardFontFace);

    // Toolbar.
    WxToolBar1 = new wxToolBar(this, ID_WXTOOLBAR1, wxPoint(0, 0), wxSize(632, 68), wxTB_TEXT);
    WxToolBar1->SetFont(standardFont);
    WxToolBar1->AddTool(ID_FILE_OPEN, texts::kToolOpen, Picture("TOOL_OPEN", 32, 32), wxNullBitmap,
                        wxITEM_NORMAL, texts::kToolOpenShort, texts::kToolOpenLong);
    WxToolBar1->AddTool(ID_FILE_SAVE, texts::kToolSave, Picture("TOOL_SAVE", 32, 32), wxNullBitmap,
                        wxITEM_NORMAL, texts::kToolSaveShort, texts::kToolSaveLong);
    WxToolBar1->AddTool(ID_READ_ALL, texts::kToolReadAll, Picture("TOOL_READ_ALL", 47, 46), wxNullBitmap,
                        wxITEM_NORMAL, texts::kToolReadAllShort, texts::kToolReadAllLong);
    WxToolBar1->AddTool(ID_WRITE_ALL, texts::kToolWriteAll, Picture("TOOL_WRITE_ALL", 48, 48), wxNullBitmap,
                        wxITEM_NORMAL, texts::kToolWriteAllShort, texts::kToolWriteAllLong);
    WxToolBar1->AddTool(ID_ERASE_CHIPERASE, texts::kToolErase, Picture("TOOL_CHIP_ERASE", 32, 32), wxNullBitmap,
                        wxITEM_NORMAL, texts::kToolEraseShort, texts::kToolEraseLong);
    WxToolBar1->AddTool(ID_TOOL_CHIPINFO, texts::kToolChipInfo, Picture("TOOL_CHIP_INFO", 32, 32),
                        wxNullBitmap, wxITEM_NORMAL, texts::kToolChipInfoShort, texts::kToolChipInfoLong);
    WxToolBar1->AddTool(ID_TOOL_HELP, texts::kToolHelp, Picture("TOOL_HELP", 32, 32), wxNullBitmap,
                        wxITEM_NORMAL, texts::kToolHelpShort, texts::kToolHelpLong);

    WxMainSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(WxMainSizer);
    SetAutoLayout(true);

    // Notebook. wxWidgets 3 rejects alignment flags that a sizer ignores
    // (alignment beside wxEXPAND, vertical alignment in a vertical sizer);
    // they are left out here and below, which lays out the same.
    WxNotebook1 = new wxNotebook(this, ID_WXNOTEBOOK1, wxPoint(1, 1), wxSize(632, 344), wxNB_NOPAGETHEME);
    WxNotebook1->SetFont(standardFont);
    WxMainSizer->Add(WxNotebook1, 1, wxEXPAND | wxALL, 1);

    auto addPage = [&](wxWindowID id, const char* tabText) {
        wxPanel* page = new wxPanel(WxNotebook1, id, wxPoint(4, 24), wxSize(624, 316),
                                    wxNO_BORDER | wxTAB_TRAVERSAL);
        page->SetFont(standardFont);
        WxNotebook1->AddPage(page, tabText, false);
        return page;
    };
    auto giveSizer = [](wxPanel* page, wxBoxSizer* sizer) {
        page->SetSizer(sizer);
        page->SetAutoLayout(true);
        return sizer;
    };

    // Flash page.
    WxFlashPage = addPage(ID_WXFLASHPAGE, texts::kPageFlash);
    WxFlashPageSizer = giveSizer(WxFlashPage, new wxBoxSizer(wxVERTICAL));
    WxFlashGrid = new wxGrid(WxFlashPage, ID_WXFLASHGRID, wxPoint(2, 2), wxSize(612, 291), wxWANTS_CHARS);
    WxFlashGrid->SetFont(standardFont);
    SetUpGrid(WxFlashGrid, standardFont);
    WxFlashPageSizer->Add(WxFlashGrid, 1, wxEXPAND | wxALL, 2);

    // EEPROM page.
    WxEEPROMPage = addPage(ID_WXEEPROMPAGE, texts::kPageEeprom);
    WxEEPROMPageSizer = giveSizer(WxEEPROMPage, new wxBoxSizer(wxHORIZONTAL));
    WxEEPROMGrid = new wxGrid(WxEEPROMPage, ID_WXEEPROMGRID, wxPoint(5, 5), wxSize(616, 120), wxWANTS_CHARS);
    WxEEPROMGrid->SetFont(standardFont);
    WxEEPROMGrid->SetToolTip(texts::kEepromGridTip);
    SetUpGrid(WxEEPROMGrid, standardFont);
    WxEEPROMPageSizer->Add(WxEEPROMGrid, 1, wxEXPAND | wxALL, 5);

    // Config/Settings page: fixed positions, no sizer.
    WxConfigPage = addPage(ID_WXCONFIGPAGE, texts::kPageConfig);
    WxConfigBytesBox = new wxStaticBox(WxConfigPage, ID_WXCONFIGBYTESBOX, texts::kConfigBytesBox,
                                       wxPoint(10, 8), wxSize(577, 283));
    WxConfigBytesBox->SetFont(standardFont);
    WxLBConf = new wxListBox(WxConfigPage, ID_WXLBCONF, wxPoint(21, kConfigListTop), wxSize(191, 241), 0,
                             nullptr, wxLB_SINGLE);
    WxLBConf->SetFont(standardFont);
    const int configListHeight =
        static_cast<int>(kConfigBytes) * (WxLBConf->GetCharHeight() + kListRowPadding) + kListFrame;
    WxLBConf->SetSize(wxSize(WxLBConf->GetSize().GetWidth(), configListHeight));
    WxConfigBytesBox->SetSize(wxSize(WxConfigBytesBox->GetSize().GetWidth(),
                                     kConfigListTop + configListHeight + kConfigBoxBottomMargin -
                                         WxConfigBytesBox->GetPosition().y));
    WxLBConf->SetToolTip(texts::kConfigListTip);
    WxEditConfigBox = new wxStaticBox(WxConfigPage, ID_WXEDITCONFIGBOX, texts::kEditConfigBox,
                                      wxPoint(227, 27), wxSize(185, 249));
    WxEditConfigBox->SetFont(standardFont);
    WxBtnConfChange = new wxButton(WxConfigPage, ID_WXBTNCONFCHANGE, texts::kConfigChange, wxPoint(272, 239),
                                   wxSize(130, 25), 0, wxDefaultValidator, wxT("WxBtnConfChange"));
    WxBtnConfChange->SetFont(standardFont);
    WxBtnConfChange->SetToolTip(texts::kConfigChangeTip);
    WxEditConf = new wxTextCtrl(WxConfigPage, ID_WXEDITCONF, wxEmptyString, wxPoint(305, 56), wxSize(96, 27), 0,
                                wxDefaultValidator, wxT("WxEditConf"));
    WxEditConf->SetFont(standardFont);
    WxStaticConf = new wxStaticText(WxConfigPage, ID_WXSTATICCONF, texts::kConfigFirstByte, wxPoint(240, 64),
                                    wxDefaultSize, 0, wxT("WxStaticConf"));
    WxStaticConf->SetFont(standardFont);
    WxCheck1 = new wxCheckBox(WxConfigPage, ID_WXCHECK1, texts::kConfigWriteToChip, wxPoint(307, 91),
                              wxSize(97, 25), 0, wxDefaultValidator, wxT("WxCheck1"));
    WxCheck1->SetFont(standardFont);
    GrowToBestSize(WxCheck1);

    // ID Registers page: empty, since ID locations are neither read nor written.
    WxIDPage = addPage(ID_WXIDPAGE, texts::kPageId);

    // Placement page.
    WxZifPage = addPage(ID_WXZIFPAGE, texts::kPagePlacement);
    WxZifPageSizer = giveSizer(WxZifPage, new wxBoxSizer(wxVERTICAL));
    WxStaticText2 = new wxStaticText(WxZifPage, ID_WXSTATICTEXT2, texts::kPlacementHeading, wxPoint(58, 5),
                                     wxDefaultSize, 0, wxT("WxStaticText2"));
    WxStaticText2->SetForegroundColour(kPlacementHeadingColour);
    WxStaticText2->SetFont(wxFont(kPlacementHeadingPoints, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL,
                                  wxFONTWEIGHT_BOLD, false, kPlacementFontFace));
    FitLabelToItsFont(WxStaticText2);
    WxZifPageSizer->Add(WxStaticText2, 0, wxALIGN_CENTER | wxALL, 5);
    WxStaticText3 = new wxStaticText(WxZifPage, ID_WXSTATICTEXT3, texts::kPlacementWarning, wxPoint(5, 38),
                                     wxDefaultSize, 0, wxT("WxStaticText3"));
    WxStaticText3->SetFont(wxFont(kPlacementWarningPoints, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL,
                                  wxFONTWEIGHT_NORMAL, false, kPlacementFontFace));
    FitLabelToItsFont(WxStaticText3);
    WxZifPageSizer->Add(WxStaticText3, 0, wxALIGN_CENTER | wxALL, 5);
    WxConfirmPlacement = new wxCheckBox(WxZifPage, ID_WXCONFIRMPLACEMENT, texts::kPlacementConfirm,
                                        wxPoint(175, 69), wxSize(209, 17), 0, wxDefaultValidator,
                                        wxT("WxConfirmPlacement"));
    WxConfirmPlacement->SetFont(standardFont);
    GrowToBestSize(WxConfirmPlacement);
    WxZifPageSizer->Add(WxConfirmPlacement, 0, wxALIGN_CENTER | wxALL, 5);

    // Programmer row.
    WxProgrammerSizer = new wxBoxSizer(wxHORIZONTAL);
    WxMainSizer->Add(WxProgrammerSizer, 0, wxALL, 5);
    WxStaticText1 = new wxStaticText(this, ID_WXSTATICTEXT1, texts::kProgrammerLabel, wxPoint(5, 5),
                                     wxDefaultSize, 0, wxT("WxStaticText1"));
    WxStaticText1->SetFont(standardFont);
    WxProgrammerSizer->Add(WxStaticText1, 0, wxALIGN_CENTER | wxALL, 5);
    WxStaticProg = new wxStaticText(this, ID_WXSTATICPROG, texts::kProgrammerNotConnected, wxPoint(81, 5),
                                    wxDefaultSize, 0, wxT("WxStaticProg"));
    WxStaticProg->SetFont(standardFont);
    WxProgrammerSizer->Add(WxStaticProg, 0, wxALIGN_CENTER | wxALL, 5);

    // Status bar: the help field is the framework's, for menu and tool help.
    WxStatusBar1 = new wxStatusBar(this, ID_WXSTATUSBAR1, wxST_SIZEGRIP);
    const int statusWidths[kStatusFieldCount] = {-2, 150, -1};
    WxStatusBar1->SetFieldsCount(kStatusFieldCount);
    WxStatusBar1->SetStatusText(wxEmptyString, kStatusHelpField);
    WxStatusBar1->SetStatusText(texts::kStatusChipEmpty, kStatusChipField);
    WxStatusBar1->SetStatusText(texts::kStatusModeEmpty, kStatusModeField);
    WxStatusBar1->SetStatusWidths(kStatusFieldCount, statusWidths);

    // The two file dialogs live as long as the window.
    WxSaveFileDialog = new wxFileDialog(this, texts::kSaveDialogMessage, wxEmptyString, texts::kSaveDialogFile,
                                        texts::kSaveDialogWildcard, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    WxOpenFileDialog = new wxFileDialog(this, texts::kOpenDialogMessage, wxEmptyString, wxEmptyString,
                                        texts::kOpenDialogWildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST);

    // Menus.
    WxMenuBar1 = new wxMenuBar();
    WxMenuBar1->Append(BuildMenu({
                           {ID_FILE_OPEN, texts::kMenuFileOpen, texts::kMenuFileOpenHelp, "MENU_FILE_OPEN", 16, 16},
                           {ID_FILE_SAVE, texts::kMenuFileSave, texts::kMenuFileSaveHelp, "MENU_FILE_SAVE", 16, 16},
                           kSeparator,
                           {ID_FILE_EXIT, texts::kMenuFileExit, texts::kMenuFileExitHelp, "MENU_FILE_EXIT", 16, 16},
                       }),
                       texts::kMenuFile);
    WxMenuBar1->Append(
        BuildMenu({
            {ID_READ_FLASH, texts::kMenuReadFlash, texts::kMenuReadFlashHelp, "MENU_READ_FLASH", 16, 14},
            {ID_READ_EEPROM, texts::kMenuReadEeprom, texts::kMenuReadEepromHelp, "MENU_READ_EEPROM", 16, 14},
            {ID_READ_CONFIG, texts::kMenuReadConfig, texts::kMenuReadConfigHelp, "MENU_READ_CONFIG", 16, 14},
            {ID_READ_ID, texts::kMenuReadId, texts::kMenuReadIdHelp, "MENU_READ_ID", 16, 14},
            kSeparator,
            {ID_READ_ALL, texts::kMenuReadAll, texts::kMenuReadAllHelp, "MENU_READ_ALL", 16, 16, 'R'},
        }),
        texts::kMenuRead);
    WxMenuBar1->Append(
        BuildMenu({
            {ID_WRITE_FLASH, texts::kMenuWriteFlash, texts::kMenuWriteFlashHelp, "MENU_WRITE_FLASH", 16, 16},
            {ID_WRITE_EEPROM, texts::kMenuWriteEeprom, texts::kMenuWriteEepromHelp, "MENU_WRITE_EEPROM", 16, 16},
            {ID_WRITE_CONFIG, texts::kMenuWriteConfig, texts::kMenuWriteConfigHelp, "MENU_WRITE_CONFIG", 16, 16},
            {ID_WRITE_ID, texts::kMenuWriteId, texts::kMenuWriteIdHelp, "MENU_WRITE_ID", 16, 16},
            kSeparator,
            {ID_WRITE_ALL, texts::kMenuWriteAll, texts::kMenuWriteAllHelp, "MENU_WRITE_ALL", 16, 16},
        }),
        texts::kMenuWrite);
    WxMenuBar1->Append(BuildMenu({
                           {ID_ERASE_CHIPERASE, texts::kMenuEraseChip, texts::kMenuEraseChipHelp,
                            "MENU_ERASE_CHIP", 16, 16},
                       }),
                       texts::kMenuErase);
    WxMenuBar1->Append(new wxMenu, texts::kMenuChip);  // filled from the chip list

    wxMenu* modeMenu = new wxMenu;
    modeMenu->AppendRadioItem(ID_MODE_ICSP, texts::kMenuModeIcsp, texts::kMenuModeIcspHelp);
    modeMenu->AppendRadioItem(ID_MODE_ZIFSOCKET, texts::kMenuModeZif, texts::kMenuModeZifHelp);
    wxMenu* settingsMenu = new wxMenu;
    settingsMenu->Append(ID_PROGRAMMINGMODE, texts::kMenuProgrammingMode, modeMenu, wxEmptyString);
    WxMenuBar1->Append(settingsMenu, texts::kMenuSettings);

    const wxString webLabel = wxString(texts::kMenuHelpWebPrefix) + maker::kWebHost;
    WxMenuBar1->Append(
        BuildMenu({
            {ID_HELP_INDEX, texts::kMenuHelpIndex, texts::kMenuHelpIndexHelp, "MENU_HELP_INDEX", 16, 16},
            {ID_HELP_INSTALLATION, texts::kMenuHelpInstall, texts::kMenuHelpInstallHelp, "MENU_HELP_INSTALLATION", 16,
             16},
            kSeparator,
            {ID_HELP_WEB, webLabel, texts::kMenuHelpWebHelp, "MENU_HELP_WEB", 16, 16},
            {ID_HELP_ABOUT, texts::kMenuHelpAbout, "", "MENU_HELP_ABOUT", 16, 16},
        }),
        texts::kMenuHelp);
    SetMenuBar(WxMenuBar1);

    // The poll timer; the window owns it.
    WxTimer1 = new wxTimer();
    WxTimer1->SetOwner(this, ID_WXTIMER1);
    WxTimer1->Start(kPollIntervalMs, wxTIMER_CONTINUOUS);

    SetStatusBar(WxStatusBar1);
    WxToolBar1->SetToolBitmapSize(wxSize(kToolBitmapSide, kToolBitmapSide));
    WxToolBar1->Realize();
    SetToolBar(WxToolBar1);

    SetTitle(texts::kMainTitle);
    SetIcons(wxIconBundle());  // the constructor sets the program's icon
    FitAndCentre(this);

    WxZifImage = new wxImageCtrl(WxZifPage, ID_WXZIFIMAGE, wxPoint(128, 128), wxSize(410, 120));
    WxZifPageSizer->Add(WxZifImage, 0, wxALIGN_CENTER | wxALL, 0);
    WxZifImage->SetImage(kBlankPlacementPicture);

    WxBannerImage = new wxImageCtrl(this, ID_WXBANNERIMAGE, wxPoint(0, 412), wxSize(620, 48));
    WxMainSizer->Add(WxBannerImage, 0, wxEXPAND | wxALL, 0);
    WxBannerImage->SetImage(kBannerPicture);
    WxBannerImage->SetBackgroundColour(kBannerBackground);
    WxBannerImage->SetToolTip(commontexts::kClickToLogOn);
    const wxCursor hand = LoadCursorResource(wxT("IDB_HAND"), 0, 0);
    if (hand.IsOk())
        WxBannerImage->SetCursor(hand);

    FitAndCentre(this);
}
