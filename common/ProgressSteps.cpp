// The steps and phase helpers both programs' task engines are made of: the
// programmer's identification, power-on and power-off with their rows, the
// end of the task, and the phases' labels, gauge and block loop.
#include "ProgressShell.h"

#include "CommonTexts.h"
#include "MemoryImages.h"
#include "Services.h"
#include "TaskBits.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/stattext.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

constexpr unsigned kMaxVppSelect = 2;
constexpr int kIcspVppSelect = 2;

// A yield repaints the dialog, which can cost as much as a USB transfer;
// during a block loop it is enough to yield ten times a second for the
// clock, the gauge and Abort to stay live.
constexpr std::chrono::milliseconds kBlockYieldInterval(100);

// A wait serves the event loop at least this often.
constexpr std::chrono::milliseconds kWaitSlice(50);

}  // namespace

// --- Steps every task starts and ends with ---

bool ProgressShell::StartTaskOnce()
{
    // The work timer is periodic: stop it before the first yield so that the
    // task never starts again inside itself.
    WxTimer1->Stop();
    if (m_taskStarted)
        return false;
    m_taskStarted = true;
    return true;
}

bool ProgressShell::IdentifyProgrammer(const std::function<bool()>& identify)
{
    Message(commontexts::kDetectingProgrammer);
    if (!identify()) {
        Error(commontexts::kNoProgrammer);
        Message(commontexts::kConnectProgrammer);
        return false;
    }
    Success(commontexts::kProgrammerFoundRow);
    return true;
}

bool ProgressShell::CheckVppSelect(unsigned chipVppSelect)
{
    Message(commontexts::kPoweringOn);
    if (chipVppSelect > kMaxVppSelect) {
        wxLogError(commontexts::kInvalidVpp);
        return false;
    }
    return true;
}

bool ProgressShell::CheckMemorySizes(unsigned flashSize, unsigned eepromSize)
{
    const auto fits = [](unsigned size, unsigned imageSize) {
        return size <= imageSize && size % kReadBlockBytes == 0;
    };
    if (!fits(flashSize, kFlashImageBytes) || !fits(eepromSize, kEepromImageBytes))
        return RefuseMemorySizes();
    return true;
}

bool ProgressShell::RefuseMemorySizes()
{
    Error(commontexts::kInvalidMemorySize);
    return false;
}

int ProgressShell::ChooseVppSelect(unsigned chipVppSelect)
{
    int select = kIcspVppSelect;
    // ZIF powers the target with the chip's own Vpp select; any other mode is the ICSP header.
    if (m_mode == MODE_ZIF) {
        select = static_cast<int>(chipVppSelect);
        Message(commontexts::kZifMode);
    } else {
        Message(commontexts::kIcspMode);
    }
    Message(wxString::Format(commontexts::kVppSelectFormat, select));
    return select;
}

bool ProgressShell::PowerOn(const std::function<bool()>& powerUp, unsigned long settleMs)
{
    if (!powerUp()) {
        SetTaskLabel(commontexts::kLabelError);
        LogNotResponding();
        return false;
    }
    Success(commontexts::kDevicePoweredOn);
    YieldToEventLoop();
    WaitServingEvents(settleMs);
    return true;
}

void ProgressShell::PowerOff(const std::function<bool()>& powerDown)
{
    Message(commontexts::kShuttingDown);
    if (!powerDown())
        LogNotResponding();
    else
        Message(commontexts::kPoweredOff);
}

void ProgressShell::EndTask()
{
    Message(commontexts::kThankyou);
    WxButtonClose->Enable(true);
    WxButtonAbort->Enable(false);
    // The clock stops on the task's whole duration, not on its last tick,
    // which may have come up to a second before, and the percentage on the
    // gauge as the task leaves it, not on what the last tick or phase said.
    ShowElapsedTime();
    ShowGaugePercent();
    WxTimer2->Stop();
    LayOutNewRows();
    m_taskEnded = true;
}

// --- Phase helpers ---

bool ProgressShell::BeginPhase(const wxString& label, const wxString& row, int gaugeRange)
{
    if (AbortPolled())
        return false;
    SetTaskLabel(label);
    Message(row);
    SetGauge(gaugeRange, 0);
    return YieldAndGoOn();
}

void ProgressShell::EndPhase()
{
    WxGauge1->SetValue(WxGauge1->GetRange());
    SetTaskLabel(commontexts::kLabelIdle);
    SetPercent(commontexts::kPercentFull);
}

bool ProgressShell::SendWriteBlockSize(int size, const std::function<bool(int size)>& setBufferSize)
{
    Message(commontexts::kSettingBufferSize);
    if (!setBufferSize(size)) {
        LogNotResponding();
        return false;
    }
    Message(wxString::Format(commontexts::kBufferSizeSetFormat, size));
    return true;
}

bool ProgressShell::RunBlocks(unsigned size, unsigned step, int gaugeBase,
                              const std::function<bool(unsigned address)>& block)
{
    for (unsigned address = 0; address < size; address += step) {
        if (!block(address))
            return false;
        if (AbortPolled())
            return false;
        // Moving the gauge costs about as much as a yield, and it is only
        // drawn in one: move it when yielding, and after the last block.
        if (YieldDue() || address + step >= size) {
            WxGauge1->SetValue(gaugeBase + static_cast<int>(address + step));
            if (!YieldAndGoOn())
                return false;
        }
    }
    return true;
}

bool ProgressShell::ReadBlocks(unsigned size, std::uint8_t* image, const BlockFetch& fetch)
{
    if (image == m_flash)
        m_imagesRead |= TASK_READ_FLASH;
    else if (image == m_eeprom)
        m_imagesRead |= TASK_READ_EEPROM;
    return RunBlocks(size, kReadBlockBytes, 0, [&](unsigned address) {
        std::uint8_t received[kReadBlockBytes] = {};
        if (!fetch(address, received)) {
            LogNotResponding();
            return false;
        }
        std::memcpy(image + address, received, kReadBlockBytes);
        return true;
    });
}

bool ProgressShell::VerifyBlocks(unsigned size, const std::uint8_t* image, const BlockFetch& fetch,
                                 const MismatchReport& mismatch)
{
    return RunBlocks(size, kReadBlockBytes, 0, [&](unsigned address) {
        std::uint8_t received[kReadBlockBytes] = {};
        if (!fetch(address, received)) {
            LogNotResponding();
            return false;
        }
        const std::uint8_t* expected = image + address;
        const auto difference = std::mismatch(received, received + kReadBlockBytes, expected);
        if (difference.first == received + kReadBlockBytes)
            return true;
        mismatch(address + static_cast<unsigned>(difference.first - received), *difference.first,
                 *difference.second);
        return false;
    });
}

bool ProgressShell::AbortPolled()
{
    if (!m_abort)
        return false;
    WxGauge1->SetValue(WxGauge1->GetRange());
    Warning(commontexts::kAborted);
    SetTaskLabel(commontexts::kLabelIdle);
    return true;
}

void ProgressShell::LogNotResponding()
{
    Error(commontexts::kNotResponding);
    Message(commontexts::kReconnect);
}

void ProgressShell::SetTaskLabel(const wxString& label) { WxStaticTask->SetLabel(label); }

void ProgressShell::SetPercent(const wxString& percent) { WxStaticPercent->SetLabel(percent); }

void ProgressShell::SetGauge(int range, int value)
{
    // Lower the value first: a value above the new range is refused.
    WxGauge1->SetValue(0);
    WxGauge1->SetRange(range);
    WxGauge1->SetValue(value);
}

void ProgressShell::YieldToEventLoop()
{
    m_lastYield = services::MonotonicNow();
    LayOutNewRows();
    if (wxTheApp)
        wxTheApp->Yield(true);
}

void ProgressShell::LayOutNewRows()
{
    // A new row leaves the generic list control marked for layout, which only
    // its idle processing (or a paint) clears, and a paint that finds the mark
    // draws nothing. A yield paints before it idles, so a list that gains
    // rows between every two yields would show none of them: the list's idle
    // processing lays it out and marks it for drawing here. It is not drawn
    // here: a paint forced ahead of the toolkit's own layout draws the other
    // controls as they were laid out last (a gauge that has just filled as
    // the empty bar it was) and nothing draws them again.
    if (!m_rowsToLayOut)
        return;
    WxListCtrl1->OnInternalIdle();
    m_rowsToLayOut = false;
}

void ProgressShell::WaitServingEvents(unsigned long ms)
{
    // Measured against the clock rather than summed from the slices, so the
    // time spent serving events counts toward the wait, and the wait is never
    // shorter than asked.
    const services::MonotonicTime end = services::MonotonicNow() + std::chrono::milliseconds(ms);
    for (services::MonotonicTime now = services::MonotonicNow(); now < end; now = services::MonotonicNow()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - now);
        services::SleepMilliseconds(static_cast<unsigned long>(std::min(left, kWaitSlice).count()));
        YieldToEventLoop();
    }
}

bool ProgressShell::YieldAndGoOn()
{
    YieldToEventLoop();
    return !AbortPolled();
}

bool ProgressShell::WaitAndGoOn(unsigned long ms)
{
    WaitServingEvents(ms);
    return !AbortPolled();
}

bool ProgressShell::YieldDue() const
{
    return services::MonotonicNow() - m_lastYield >= kBlockYieldInterval;
}
