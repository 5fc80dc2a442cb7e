// LumtrakFrm: the PIC16 program's main window. The shared window
// (ProgrammerFrame) holds the images, the selected chip, the mode and the
// common form; this class adds the PIC16 chip list and link, the Reload
// command, the separate erase commands, the configuration-word page, its
// device commands and its HEX files.
#pragma once

#include "ProgrammerFrame.h"
#include "pic16/CPIC16Chip.h"
#include "pic16/CPIC16Prog.h"

class LumtrakFrm : public ProgrammerFrame
{
public:
    LumtrakFrm(wxWindow* parent, wxWindowID id = 1, const wxString& title = wxT("PIC Programmer"),
               const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = wxDEFAULT_FRAME_STYLE);

    // Chip list
    bool ReadChips();

    // HEX files
    bool LoadHexFile(const wxString& path);
    // 1 when the 8 EEPROM bytes at block are all 0xFF.
    int AllBlank(const std::uint8_t* block);
    // 1 when the 8 program words at block are all 0x3FFF.
    int AllBlankFlash(const std::uint8_t* block);

    // The selected chip, or null when the chip list is empty.
    CPIC16Chip* SelectedChip();

    CPIC16ChipArray m_chips;
    CPIC16Prog m_prog;
    wxString m_hexPath;  // the last HEX file loaded successfully

    // Controls of the configuration-word page
    wxPanel* WxConfigWordPage = nullptr;
    wxStaticBox* WxConfigWordBox = nullptr;
    wxStaticText* WxStaticText4 = nullptr;
    wxTextCtrl* WxEditConfig = nullptr;
    wxButton* WxButtonWriteConfig = nullptr;
    wxButton* WxButtonReadConfig = nullptr;

    // The PIC16 window's own ids; the others are the shared window's.
    enum
    {
        ID_ERASE_FLASH = 1082,
        ID_WXCONFIGWORDPAGE = 1083,
        ID_WXCONFIGWORDBOX = 1085,
        ID_WXSTATICTEXT4 = 1086,
        ID_WXEDITCONFIG = 1087,
        ID_WXBUTTONWRITECONFIG = 1089,
        ID_WXBUTTONREADCONFIG = 1090,
        ID_ERASE_EEPROM = 1091,
        ID_ERASE_FORCED = 1094,
        ID_HELP_INDEX = 1096,
        ID_HELP_INSTALLATION = 1097,
        ID_HELP_WEB = 1098,
        ID_HELP_ABOUT = 1100,
        ID_FILE_RELOAD = 1101,
    };

    // The notebook after the configuration-byte and ID pages are taken out.
    static constexpr int kFlashPageIndex = 0;
    static constexpr int kConfigWordPageIndex = 2;
    static constexpr int kPlacementPageIndex = 3;

protected:
    std::size_t ChipCount() const override;
    ChipFacts ChipAt(std::size_t index) const override;
    ProgrammerLink& Link() override;

private:
    void CreateGUIControls();
    void BuildConfigWordPage();
    void TakeOutUnusedPages();

    // One device command: its task word, the images it lends the task, and
    // for the commands that write the configuration word the box's text
    // when the word in WxEditConfig is not a number.
    struct DeviceCommand
    {
        int task;
        bool lendsFlash;
        bool lendsEeprom;
        const char* wordInvalidText;
        bool resumesPollItself = false;  // the command starts the poll again after its refresh
    };
    struct TaskOutcome
    {
        bool ran = false;      // the placement and the word were fine: the task ran
        bool success = false;  // the whole task succeeded
        std::int32_t configWord = 0;
        int pausedPollInterval = 0;  // for a command that resumes the poll itself
    };
    // After the placement confirmation and the word check, runs the task in
    // the progress dialog with the poll paused.
    TaskOutcome RunDeviceCommand(const DeviceCommand& command);
    bool ConfigWordFromBox(const char* invalidText, std::int32_t* word);
    void ShowReadFailure();
    // The word read, or the blank word's text after a failed read.
    void ShowConfigWord(bool read, std::int32_t word);

    // Event handlers of the PIC16 window's own
    void OnFileOpen(wxCommandEvent& event);
    void FilesaveClick(wxCommandEvent& event);
    void FilereloadClick(wxCommandEvent& event);
    void ReadflashClick(wxCommandEvent& event);
    void ReadeepromClick(wxCommandEvent& event);
    void ReadconfigClick(wxCommandEvent& event);
    void ReadallClick(wxCommandEvent& event);
    void WriteflashClick(wxCommandEvent& event);
    void WriteeepromClick(wxCommandEvent& event);
    void WriteconfigClick(wxCommandEvent& event);
    void WriteallClick(wxCommandEvent& event);
    void EraseflashClick(wxCommandEvent& event);
    void EraseeepromClick(wxCommandEvent& event);
    void ErasechiperaseClick(wxCommandEvent& event);
    void ForcedchiperaseClick(wxCommandEvent& event);
    void WxToolButtonChipInfoClick(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};
