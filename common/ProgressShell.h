// ProgressShell: the modal progress dialog both programs run their device
// tasks in, without the task itself. It holds the controls, the log rows, the
// elapsed-time clock, Abort and Close, and the steps and phase helpers every
// task engine is made of. Each program's ProgressDlg derives from it, adds its
// device and chip record, and handles the work timer (ID_WXTIMER1) with its
// engine.
#pragma once

#include "ProgrammingMode.h"
#include "Services.h"

#include <wx/dialog.h>
#include <wx/imaglist.h>
#include <wx/timer.h>
#include <cstdint>
#include <functional>

class wxHyperlinkCtrl;
class wxButton;
class wxStaticText;
class wxGauge;
class wxListCtrl;

class ProgressShell : public wxDialog
{
public:
    ProgressShell(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                  const wxSize& size, long style);
    virtual ~ProgressShell();

    void Message(wxString text);
    void Error(wxString text);
    void Success(wxString text);
    void Warning(wxString text);

    // Inputs lent by the creator for the time of the modal loop.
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
    // The lent images that a read phase has begun to fill (task read bits):
    // they no longer hold what they held before the task.
    int ImagesRead() const { return m_imagesRead; }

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

protected:
    // --- Steps every task starts and ends with (ProgressSteps.cpp) ---

    // Stops the work timer; false when the task has already been started, so
    // that a tick arriving during one of the task's yields starts nothing.
    bool StartTaskOnce();
    // The abort check: when the user has confirmed Abort, fills the gauge,
    // logs "Aborted By User", sets the label "Idle" and returns true. Polled
    // first of all (an Abort confirmed before the task began ends it before
    // it touches the programmer), after every block, and before every step
    // that erases, writes or reads the chip after the event loop was served.
    bool AbortPolled();
    // Whether the user has confirmed Abort, without the abort rows: for a
    // device sequence that stops early and leaves the rows to the engine's
    // next AbortPolled.
    bool AbortConfirmed() const { return m_abort != 0; }
    // Logs the search for the programmer around identify(); false (with the
    // rows saying so) when none answered.
    bool IdentifyProgrammer(const std::function<bool()>& identify);
    // Logs the start of power-on; false, with the framework's error, when the
    // chip record's Vpp select is none the programmer knows.
    bool CheckVppSelect(unsigned chipVppSelect);
    // The chip record's Vpp select and memory sizes, checked before the
    // target is powered; a missing record is refused like one whose sizes
    // do not fit.
    template <class ChipRecord>
    bool CheckChipRecord(const ChipRecord* chip)
    {
        if (!CheckVppSelect(chip != nullptr ? chip->GetVpp() : 0))
            return false;
        if (chip == nullptr)
            return RefuseMemorySizes();
        return CheckMemorySizes(chip->GetFlashSize(), chip->GetEEPROMSize());
    }
    // False, with the error row, when the chip record's memories are larger
    // than the images or not whole 64-byte blocks: the block loops would pass
    // the ends of the images.
    bool CheckMemorySizes(unsigned flashSize, unsigned eepromSize);
    bool RefuseMemorySizes();
    // Logs the mode and returns the Vpp select it powers the target with.
    int ChooseVppSelect(unsigned chipVppSelect);
    // Runs powerUp(); on success lets the target settle for settleMs.
    bool PowerOn(const std::function<bool()>& powerUp, unsigned long settleMs);
    void PowerOff(const std::function<bool()>& powerDown);
    // The last step: Close enabled, Abort disabled, the clock and the
    // percentage shown once more as the task leaves them, the clock stopped.
    void EndTask();

    // --- Phase helpers ---

    // The phase's label and first row, its gauge range from zero, then a
    // yield. False, with the abort rows, when the user has confirmed Abort
    // before the phase began or during that yield: the phase sends nothing.
    bool BeginPhase(const wxString& label, const wxString& row, int gaugeRange);
    // The gauge full, the label "Idle" and the percentage 100.
    void EndPhase();
    // Logs the write-block size sent with setBufferSize(size); false, with
    // the not-responding rows, when the programmer refused it.
    bool SendWriteBlockSize(int size, const std::function<bool(int size)>& setBufferSize);
    // Runs block(address) for address = 0, step, ... below size. After each
    // block Abort is polled; then the gauge moves to gaugeBase + address +
    // step and the dialog yields, at most ten times a second and after the
    // last block, and Abort is polled again, so that one confirmed in the
    // yield is taken before the next block. block logs its own rows when it
    // fails. False when a block failed or the user aborted (the abort rows
    // are logged here).
    bool RunBlocks(unsigned size, unsigned step, int gaugeBase,
                   const std::function<bool(unsigned address)>& block);

    // Reads and verifies go through the programmer's buffer a block at a time.
    static constexpr unsigned kReadBlockBytes = 64;
    // Fetches the block of the chip's memory at address; false (its box
    // shown) when a request failed.
    using BlockFetch = std::function<bool(unsigned address, std::uint8_t* block)>;
    // Logs the first byte that differs: where, what the chip holds, what the
    // image holds.
    using MismatchReport =
        std::function<void(unsigned location, std::uint8_t chipByte, std::uint8_t imageByte)>;
    // Reads size bytes into the image in RunBlocks. A block that did not
    // arrive is never copied: the not-responding rows, and false.
    bool ReadBlocks(unsigned size, std::uint8_t* image, const BlockFetch& fetch);
    // Compares size bytes of the chip with the image in RunBlocks; false at
    // a block that did not arrive (the not-responding rows) or at the first
    // difference (reported by mismatch).
    bool VerifyBlocks(unsigned size, const std::uint8_t* image, const BlockFetch& fetch,
                      const MismatchReport& mismatch);
    void LogNotResponding();
    void SetTaskLabel(const wxString& label);
    void SetPercent(const wxString& percent);
    void SetGauge(int range, int value);
    void YieldToEventLoop();
    // Waits at least ms, in short slices with the event loop served between
    // them, so that the clock ticks, the log paints and Abort can be pressed
    // through the device's long waits. Abort is still acted on at the
    // engine's next poll.
    void WaitServingEvents(unsigned long ms);
    // A yield or a wait followed by the abort check, for the steps that come
    // before a request that erases, writes or reads the chip: false, with
    // the abort rows, when the user has confirmed Abort.
    bool YieldAndGoOn();
    bool WaitAndGoOn(unsigned long ms);

private:
    void CreateGUIControls();
    void AddRow(int icon, const wxString& text);
    // The whole minutes and seconds since the dialog was made.
    void ShowElapsedTime();
    // The gauge's value as a percentage of its range, in the clock's format.
    void ShowGaugePercent();
    // Lays out a log list that gained rows, without drawing it.
    void LayOutNewRows();
    void KeepTimeLabelInside();
    void KeepRowInsideTaskColumn(const wxString& text);
    bool YieldDue() const;

    bool m_taskStarted;
    bool m_taskEnded;
    int m_imagesRead;
    // Rows were added since the log list was last laid out.
    bool m_rowsToLayOut;
    // The clock shows the time since this, not a count of its ticks: a tick
    // that comes late, or not at all, loses no time.
    services::MonotonicTime m_madeAt;
    services::MonotonicTime m_lastYield;

    wxDECLARE_EVENT_TABLE();
};
