// Builders of the form both main windows share: toolbar, notebook pages,
// grids, configuration-byte editor, placement page, programmer row, status
// bar, file dialogs, menus and banner. Each program calls them from its own
// CreateGUIControls with its own tables. The compiled-in pictures are
// listed, with their sizes, in resources/Resources.h.
#include "ProgrammerFrame.h"

#include "CommonTexts.h"
#include "ControlSizing.h"
#include "DialogFont.h"
#include "Resources.h"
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

#include <algorithm>

const MenuEntry kMenuSeparator = {wxID_SEPARATOR, "", "", nullptr, 0, 0, 0};

namespace {

constexpr int kToolBitmapSide = 48;
constexpr int kGridRows = 5;
constexpr int kGridColumns = ProgrammerFrame::kGridColumns;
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

void SetUpGrid(wxGrid* grid, const wxFont& font)
{
    // The grid draws its cells and labels in fonts of its own.
    grid->SetFont(font);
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
void FitToSizer(wxFrame* frame)
{
    frame->Layout();
    frame->GetSizer()->Fit(frame);
    frame->GetSizer()->SetSizeHints(frame);
}

wxBoxSizer* GiveSizer(wxPanel* page, wxBoxSizer* sizer)
{
    page->SetSizer(sizer);
    page->SetAutoLayout(true);
    return sizer;
}

}  // namespace

wxFont ProgrammerFrame::StandardFont() const
{
    return DialogFont(kStandardFontPoints);
}

void ProgrammerFrame::BuildToolBar(std::initializer_list<ToolEntry> tools)
{
    WxToolBar1 = new wxToolBar(this, ID_WXTOOLBAR1, wxPoint(0, 0), wxSize(632, 68), wxTB_TEXT);
    WxToolBar1->SetFont(StandardFont());
    for (const ToolEntry& tool : tools)
        WxToolBar1->AddTool(tool.id, tool.label, Picture(tool.picture, tool.pictureWidth, tool.pictureHeight),
                            wxNullBitmap, wxITEM_NORMAL, tool.shortHelp, tool.longHelp);

    WxMainSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(WxMainSizer);
    SetAutoLayout(true);
}

void ProgrammerFrame::BuildNotebook()
{
    // wxWidgets 3 rejects alignment flags that a sizer ignores (alignment
    // beside wxEXPAND, vertical alignment in a vertical sizer); they are left
    // out here and below, which lays out the same.
    WxNotebook1 = new wxNotebook(this, ID_WXNOTEBOOK1, wxPoint(1, 1), wxSize(632, 344), wxNB_NOPAGETHEME);
    WxNotebook1->SetFont(StandardFont());
    WxMainSizer->Add(WxNotebook1, 1, wxEXPAND | wxALL, 1);
}

wxPanel* ProgrammerFrame::AddPage(wxWindowID id, const char* title)
{
    wxPanel* page =
        new wxPanel(WxNotebook1, id, wxPoint(4, 24), wxSize(624, 316), wxNO_BORDER | wxTAB_TRAVERSAL);
    page->SetFont(StandardFont());
    WxNotebook1->AddPage(page, title, false);
    return page;
}

void ProgrammerFrame::BuildFlashPage()
{
    WxFlashPage = AddPage(ID_WXFLASHPAGE, commontexts::kPageFlash);
    WxFlashPageSizer = GiveSizer(WxFlashPage, new wxBoxSizer(wxVERTICAL));
    WxFlashGrid = new wxGrid(WxFlashPage, ID_WXFLASHGRID, wxPoint(2, 2), wxSize(612, 291), wxWANTS_CHARS);
    SetUpGrid(WxFlashGrid, StandardFont());
    WxFlashPageSizer->Add(WxFlashGrid, 1, wxEXPAND | wxALL, 2);
}

void ProgrammerFrame::BuildEEPROMPage()
{
    WxEEPROMPage = AddPage(ID_WXEEPROMPAGE, commontexts::kPageEeprom);
    WxEEPROMPageSizer = GiveSizer(WxEEPROMPage, new wxBoxSizer(wxHORIZONTAL));
    WxEEPROMGrid = new wxGrid(WxEEPROMPage, ID_WXEEPROMGRID, wxPoint(5, 5), wxSize(616, 120), wxWANTS_CHARS);
    WxEEPROMGrid->SetToolTip(commontexts::kEepromGridTip);
    SetUpGrid(WxEEPROMGrid, StandardFont());
    WxEEPROMPageSizer->Add(WxEEPROMGrid, 1, wxEXPAND | wxALL, 5);
}

void ProgrammerFrame::BuildConfigBytePage()
{
    // Fixed positions, no sizer.
    const wxFont font = StandardFont();
    WxConfigPage = AddPage(ID_WXCONFIGPAGE, commontexts::kPageConfig);
    WxConfigBytesBox = new wxStaticBox(WxConfigPage, ID_WXCONFIGBYTESBOX, commontexts::kConfigBytesBox,
                                       wxPoint(10, 8), wxSize(577, 283));
    WxConfigBytesBox->SetFont(font);
    WxLBConf = new wxListBox(WxConfigPage, ID_WXLBCONF, wxPoint(21, kConfigListTop), wxSize(191, 241), 0, nullptr,
                             wxLB_SINGLE);
    WxLBConf->SetFont(font);
    const int configListHeight =
        static_cast<int>(kConfigBytes) * (WxLBConf->GetCharHeight() + kListRowPadding) + kListFrame;
    WxLBConf->SetSize(wxSize(WxLBConf->GetSize().GetWidth(), configListHeight));
    WxConfigBytesBox->SetSize(wxSize(WxConfigBytesBox->GetSize().GetWidth(),
                                     kConfigListTop + configListHeight + kConfigBoxBottomMargin -
                                         WxConfigBytesBox->GetPosition().y));
    WxLBConf->SetToolTip(commontexts::kConfigListTip);
    WxEditConfigBox = new wxStaticBox(WxConfigPage, ID_WXEDITCONFIGBOX, commontexts::kEditConfigBox,
                                      wxPoint(227, 27), wxSize(185, 249));
    WxEditConfigBox->SetFont(font);
    WxBtnConfChange = new wxButton(WxConfigPage, ID_WXBTNCONFCHANGE, commontexts::kConfigChange,
                                   wxPoint(272, 239), wxSize(130, 25), 0, wxDefaultValidator,
                                   wxT("WxBtnConfChange"));
    WxBtnConfChange->SetFont(font);
    WxBtnConfChange->SetToolTip(commontexts::kConfigChangeTip);
    WxEditConf = new wxTextCtrl(WxConfigPage, ID_WXEDITCONF, wxEmptyString, wxPoint(305, 56), wxSize(96, 27), 0,
                                wxDefaultValidator, wxT("WxEditConf"));
    WxEditConf->SetFont(font);
    WxStaticConf = new wxStaticText(WxConfigPage, ID_WXSTATICCONF, commontexts::kConfigFirstByte,
                                    wxPoint(240, 64), wxDefaultSize, 0, wxT("WxStaticConf"));
    WxStaticConf->SetFont(font);
    WxCheck1 = new wxCheckBox(WxConfigPage, ID_WXCHECK1, commontexts::kConfigWriteToChip, wxPoint(307, 91),
                              wxSize(97, 25), 0, wxDefaultValidator, wxT("WxCheck1"));
    WxCheck1->SetFont(font);
    GrowToBestSize(WxCheck1);
}

void ProgrammerFrame::BuildIdPage()
{
    // Empty, since ID locations are neither read nor written.
    WxIDPage = AddPage(ID_WXIDPAGE, commontexts::kPageId);
}

void ProgrammerFrame::BuildPlacementPage()
{
    WxZifPage = AddPage(ID_WXZIFPAGE, commontexts::kPagePlacement);
    WxZifPageSizer = GiveSizer(WxZifPage, new wxBoxSizer(wxVERTICAL));
    WxStaticText2 = new wxStaticText(WxZifPage, ID_WXSTATICTEXT2, commontexts::kPlacementHeading, wxPoint(58, 5),
                                     wxDefaultSize, 0, wxT("WxStaticText2"));
    WxStaticText2->SetForegroundColour(kPlacementHeadingColour);
    WxStaticText2->SetFont(wxFont(kPlacementHeadingPoints, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL,
                                  wxFONTWEIGHT_BOLD, false, kPlacementFontFace));
    FitLabelToItsFont(WxStaticText2);
    WxZifPageSizer->Add(WxStaticText2, 0, wxALIGN_CENTER | wxALL, 5);
    WxStaticText3 = new wxStaticText(WxZifPage, ID_WXSTATICTEXT3, commontexts::kPlacementWarning, wxPoint(5, 38),
                                     wxDefaultSize, 0, wxT("WxStaticText3"));
    WxStaticText3->SetFont(wxFont(kPlacementWarningPoints, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL,
                                  wxFONTWEIGHT_NORMAL, false, kPlacementFontFace));
    FitLabelToItsFont(WxStaticText3);
    WxZifPageSizer->Add(WxStaticText3, 0, wxALIGN_CENTER | wxALL, 5);
    WxConfirmPlacement = new wxCheckBox(WxZifPage, ID_WXCONFIRMPLACEMENT, commontexts::kPlacementConfirm,
                                        wxPoint(175, 69), wxSize(209, 17), 0, wxDefaultValidator,
                                        wxT("WxConfirmPlacement"));
    WxConfirmPlacement->SetFont(StandardFont());
    GrowToBestSize(WxConfirmPlacement);
    WxZifPageSizer->Add(WxConfirmPlacement, 0, wxALIGN_CENTER | wxALL, 5);
}

void ProgrammerFrame::BuildProgrammerRow()
{
    WxProgrammerSizer = new wxBoxSizer(wxHORIZONTAL);
    WxMainSizer->Add(WxProgrammerSizer, 0, wxALL, 5);
    WxStaticText1 = new wxStaticText(this, ID_WXSTATICTEXT1, commontexts::kProgrammerLabel, wxPoint(5, 5),
                                     wxDefaultSize, 0, wxT("WxStaticText1"));
    WxStaticText1->SetFont(StandardFont());
    WxProgrammerSizer->Add(WxStaticText1, 0, wxALIGN_CENTER | wxALL, 5);
    WxStaticProg = new wxStaticText(this, ID_WXSTATICPROG, commontexts::kProgrammerNotConnected, wxPoint(81, 5),
                                    wxDefaultSize, 0, wxT("WxStaticProg"));
    WxStaticProg->SetFont(StandardFont());
    WxProgrammerSizer->Add(WxStaticProg, 0, wxALIGN_CENTER | wxALL, 5);
}

void ProgrammerFrame::BuildStatusBar()
{
    // The help field is the framework's, for menu and tool help.
    WxStatusBar1 = new wxStatusBar(this, ID_WXSTATUSBAR1, wxST_SIZEGRIP);
    const int statusWidths[kStatusFieldCount] = {-2, 150, -1};
    WxStatusBar1->SetFieldsCount(kStatusFieldCount);
    WxStatusBar1->SetStatusText(wxEmptyString, kStatusHelpField);
    WxStatusBar1->SetStatusText(commontexts::kStatusChipEmpty, kStatusChipField);
    WxStatusBar1->SetStatusText(commontexts::kStatusModeEmpty, kStatusModeField);
    WxStatusBar1->SetStatusWidths(kStatusFieldCount, statusWidths);
}

void ProgrammerFrame::BuildFileDialogs()
{
    // The two file dialogs live as long as the window.
    WxSaveFileDialog = new wxFileDialog(this, commontexts::kSaveDialogMessage, wxEmptyString,
                                        commontexts::kSaveDialogFile, commontexts::kSaveDialogWildcard,
                                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    WxOpenFileDialog = new wxFileDialog(this, commontexts::kOpenDialogMessage, wxEmptyString, wxEmptyString,
                                        commontexts::kOpenDialogWildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
}

void ProgrammerFrame::AppendMenu(const char* title, std::initializer_list<MenuEntry> entries)
{
    if (!WxMenuBar1)
        WxMenuBar1 = new wxMenuBar();
    // Pictures must be set before an item is appended, or GTK does not show them.
    wxMenu* menu = new wxMenu;
    for (const MenuEntry& entry : entries) {
        if (entry.id == wxID_SEPARATOR) {
            menu->AppendSeparator();
            continue;
        }
        wxMenuItem* item = entry.ctrlShortcut
                               ? new CtrlShortcutMenuItem(menu, entry)
                               : new wxMenuItem(menu, entry.id, entry.label, entry.help, wxITEM_NORMAL);
        if (entry.picture)
            item->SetBitmap(Picture(entry.picture, entry.pictureWidth, entry.pictureHeight));
        menu->Append(item);
    }
    WxMenuBar1->Append(menu, title);
}

void ProgrammerFrame::AppendChipAndSettingsMenus()
{
    WxMenuBar1->Append(new wxMenu, commontexts::kMenuChip);  // filled from the chip list

    wxMenu* modeMenu = new wxMenu;
    modeMenu->AppendRadioItem(ID_MODE_ICSP, commontexts::kMenuModeIcsp, commontexts::kMenuModeIcspHelp);
    modeMenu->AppendRadioItem(ID_MODE_ZIFSOCKET, commontexts::kMenuModeZif, commontexts::kMenuModeZifHelp);
    wxMenu* settingsMenu = new wxMenu;
    settingsMenu->Append(ID_PROGRAMMINGMODE, commontexts::kMenuProgrammingMode, modeMenu, wxEmptyString);
    WxMenuBar1->Append(settingsMenu, commontexts::kMenuSettings);
}

void ProgrammerFrame::StartPollTimer()
{
    // The window owns the timer.
    WxTimer1 = new wxTimer();
    WxTimer1->SetOwner(this, ID_WXTIMER1);
    WxTimer1->Start(kPollIntervalMs, wxTIMER_CONTINUOUS);
}

void ProgrammerFrame::FinishForm()
{
    SetStatusBar(WxStatusBar1);
    WxToolBar1->SetToolBitmapSize(wxSize(kToolBitmapSide, kToolBitmapSide));
    WxToolBar1->Realize();
    SetToolBar(WxToolBar1);

    SetTitle(commontexts::kMainTitle);
    SetIcons(wxIconBundle());  // the constructor sets the program's icon
    FitToSizer(this);
    Centre(wxBOTH);
}

void ProgrammerFrame::AddPlacementAndBanner(Recentre recentre)
{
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

    // The window grows to fit the pictures.
    FitToSizer(this);
    if (recentre == Recentre::Yes)
        Centre(wxBOTH);
}
