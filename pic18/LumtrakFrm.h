// LumtrakFrm: the PIC18F program's main window. The shared window
// (ProgrammerFrame) holds the images, the selected chip, the mode and the
// common form; this class adds the PIC18F chip list, the PIC18F link, the
// PIC18F form's tables, its device commands and its HEX files.
#pragma once

#include "pic18/Lumtrak.h"
#include "pic18/Pic18Memory.h"
#include "ProgrammerFrame.h"
#include "pic18/cpic18fchip.h"

class LumtrakFrm : public ProgrammerFrame
{
public:
    LumtrakFrm(wxWindow* parent, wxWindowID id = 1, const wxString& title = wxT("PIC Programmer"),
               const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = wxDEFAULT_FRAME_STYLE);

    // Chip list
    bool ReadChips();

    // HEX save helper: 1 when the 16 bytes at block are all blank.
    int AllBlank(const std::uint8_t* block);

    // The selected chip, or null when the chip list is empty.
    CPIC18FChip* SelectedChip();

    CPIC18FArray m_chips;
    CLumtrak m_prog;

    // The PIC18F window's own ids; the others are the shared window's.
    enum
    {
        ID_HELP_INDEX = 1083,
        ID_HELP_INSTALLATION = 1084,
        ID_HELP_ABOUT = 1086,
        ID_HELP_WEB = 1087,
    };

    static constexpr int kPlacementPageIndex = 4;

protected:
    std::size_t ChipCount() const override;
    ChipFacts ChipAt(std::size_t index) const override;
    ProgrammerLink& Link() override;

private:
    void CreateGUIControls();
    void RunDeviceCommand(int task, bool needsPlacement);

    // Event handlers of the PIC18F window's own
    void OnFileOpen(wxCommandEvent& event);
    void FilesaveClick(wxCommandEvent& event);
    void ReadflashClick(wxCommandEvent& event);
    void ReadeepromClick(wxCommandEvent& event);
    void ReadconfigClick(wxCommandEvent& event);
    void ReadallClick(wxCommandEvent& event);
    void WriteflashClick(wxCommandEvent& event);
    void WriteeepromClick(wxCommandEvent& event);
    void WriteconfigClick(wxCommandEvent& event);
    void WriteallClick(wxCommandEvent& event);
    void ErasechiperaseClick(wxCommandEvent& event);
    void WxToolButtonChipInfoClick(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};
