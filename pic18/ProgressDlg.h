// ProgressDlg: the modal dialog in which every device command runs. Its work
// timer fires once, half a second after construction, and runs the whole task
// (the task engine, WxTimer1Timer) inside that one event.
#pragma once

#include <wx/dialog.h>
#include <wx/imaglist.h>
#include <wx/timer.h>
#include <chrono>
#include <cstdint>
#include <functional>

class CLumtrak;
class CPIC18FChip;
class wxHyperlinkCtrl;
class wxButton;
class wxStaticText;
class wxGauge;
class wxListCtrl;

// Task word bits handed in by the commands.
enum TaskBits
{
    TASK_READ_FLASH = 0x001,
    TASK_READ_EEPROM = 0x002,
    TASK_READ_CONFIG = 0x004,
    TASK_WRITE_FLASH = 0x020,
    TASK_WRITE_EEPROM = 0x040,
    TASK_WRITE_CONFIG = 0x080,
    TASK_ERASE = 0x400,
};

class ProgressDlg : public wxDialog
{
public:
    ProgressDlg(wxWindow* parent, wxWindowID id = -1, const wxString& title = wxT("Title"),
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxMINIMIZE_BOX);
    virtual ~ProgressDlg();

    void Message(wxString text);
    void Error(wxString text);
    void Success(wxString text);
    void Warning(wxString text);

    // Inputs lent by the creator for the time of the modal loop.
    CLumtrak* m_prog;
    CPIC18FChip* m_chip;
    std::uint8_t* m_flash;
    std::uint8_t* m_eeprom;
    std::uint8_t* m_config;
    std::uint8_t* m_configWrite;
    std::int32_t m_mode;
    std::int32_t m_task;
    std::int32_t m_abort;
    std::int32_t m_minutes;
    std::int32_t m_seconds;
    wxImageList m_imageList;

    wxTimer* WxTimer2;
    wxTimer* WxTimer1;
    wxHyperlinkCtrl* WxHyperLinkCtrl1;
    wxButton* WxButtonClose;
    wxButton* WxButtonAbort;
    wxStaticText* WxStaticPercent;
    wxGauge* WxGauge1;
    wxStaticText* WxStaticText1;
    wxStaticText* WxStaticTime;
    wxStaticText* WxStaticTask;
    wxListCtrl* WxListCtrl1;

    // True once the task engine has run its last step.
    bool TaskEnded() const { return m_taskEnded; }

    enum
    {
        ID_WXLISTCTRL1 = 1001,
        ID_WXSTATICTASK = 1002,
        ID_WXSTATICTIME = 1003,
        ID_WXSTATICTEXT1 = 1004,
        ID_WXGAUGE1 = 1005,
        ID_WXSTATICPERCENT = 1006,
        ID_WXBUTTONABORT = 1007,
        ID_WXBUTTONCLOSE = 1008,
        ID_WXHYPERLINKCTRL1 = 1009,
        ID_WXTIMER1 = 1010,
        ID_WXTIMER2 = 1011,
    };

    // Event handlers (public so tests can drive the timers directly).
    void OnClose(wxCloseEvent& event);
    void ProgressDlgInitDialog(wxInitDialogEvent& event);
    void WxTimer2Timer(wxTimerEvent& event);
    void WxTimer1Timer(wxTimerEvent& event);
    void WxButtonCloseClick(wxCommandEvent& event);
    void WxButtonAbortClick(wxCommandEvent& event);

    // Row icons, in image-list order.
    enum RowIcon
    {
        ICON_ERROR = 0,
        ICON_SUCCESS = 1,
        ICON_WARNING = 2,
        ICON_MESSAGE = 3,
    };

private:
    void CreateGUIControls();
    void AddRow(int icon, const wxString& text);
    void KeepTimeLabelInside();

    // Task engine steps (ProgressTask.cpp). The bool steps return false when
    // the task must stop there.
    bool IdentifyProgrammer();
    bool CheckChipRecord();
    bool PowerOn();
    bool RunPoweredPhases();
    bool DetectChip();
    bool EraseChip();
    bool CheckWriteBlockSize();
    bool WriteFlashPhase();
    bool VerifyFlashPhase();
    bool ReadFlashPhase();
    bool WriteEepromPhase();
    bool VerifyEepromPhase();
    bool ReadEepromPhase();
    bool ReadConfigPhase();
    bool WriteConfigPhase();
    void PowerOff();
    void EndTask();

    // Engine helpers.
    // Runs block(address) for address = 0, step, ... below size; after each
    // block polls Abort, then (at most ten times a second, and
    // after the last block) moves the gauge to gaugeBase + address + step and
    // yields. block logs its own rows when it fails.
    bool ForEachBlock(unsigned size, unsigned step, int gaugeBase,
                      const std::function<bool(unsigned address)>& block);
    bool ReadBlocks(unsigned size, std::uint8_t* image, bool eeprom);
    bool VerifyBlocks(unsigned size, const std::uint8_t* image, bool eeprom);
    bool LoadBlock(unsigned address, bool eeprom);
    bool SendBlock(const std::uint8_t* data, unsigned count);
    bool ReceiveBlock(std::uint8_t* data);
    bool ReadConfigByte(unsigned index, std::uint8_t* byte);
    bool AbortPolled(int phaseRange);
    void LogNotResponding();
    void SetGauge(int range, int value);
    void YieldToEventLoop();
    bool YieldDue() const;

    bool m_taskStarted;
    bool m_taskEnded;
    std::chrono::steady_clock::time_point m_lastYield;

    wxDECLARE_EVENT_TABLE();
};
