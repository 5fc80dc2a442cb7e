// The PIC18F task engine: one device task, run from start to end inside the
// work timer's first tick. The steps read top to bottom in the order they
// run. Before the target is powered a failure goes straight to the end;
// once it is powered every failure goes through power-off.
#include "pic18/ProgressDlg.h"

#include "pic18/Lumtrak.h"
#include "pic18/Pic18Memory.h"
#include "Services.h"
#include "pic18/Texts.h"
#include "TolvanUsb.h"
#include "pic18/cpic18fchip.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/log.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned kReadBlock = tolvan::kBufferBytes;
constexpr unsigned kEepromWriteBlock = 16;

constexpr int kEraseRange = 100;
constexpr int kConfigReadRange = 14;
constexpr int kConfigWriteRange = 56;
constexpr int kConfigErasedValue = 14;
constexpr int kConfigWrittenValue = 42;

constexpr unsigned kMaxVppSelect = 2;
constexpr int kIcspVppSelect = 2;
constexpr std::int32_t kModeZif = 1;
constexpr unsigned long kSettleMs = 500;
constexpr std::chrono::milliseconds kBlockYieldInterval(100);

bool IsValidWriteBlock(unsigned size)
{
    return size == 8 || size == 16 || size == 32 || size == 64;
}

// Sizes the engine can move in whole 64-byte blocks without passing the ends
// of the main window's images.
bool FitsImage(unsigned size, unsigned imageSize)
{
    return size <= imageSize && size % kReadBlock == 0;
}

bool IsBlank(const std::uint8_t* data, unsigned count)
{
    return std::all_of(data, data + count, [](std::uint8_t b) { return b == kBlankByte; });
}

}  // namespace

void ProgressDlg::WxTimer1Timer(wxTimerEvent&)
{
    // The work timer is periodic: stop it before the first yield so that the
    // task never starts again inside itself.
    WxTimer1->Stop();
    if (m_taskStarted)
        return;
    m_taskStarted = true;

    if (IdentifyProgrammer() && CheckChipRecord() && PowerOn()) {
        RunPoweredPhases();
        PowerOff();
    }
    EndTask();
}

bool ProgressDlg::IdentifyProgrammer()
{
    Message(texts::kDetectingProgrammer);
    if (m_prog == nullptr || !m_prog->TestConnection()) {
        Error(texts::kNoProgrammer);
        Message(texts::kConnectProgrammer);
        return false;
    }
    Success(texts::kProgrammerFoundRow);
    return true;
}

bool ProgressDlg::CheckChipRecord()
{
    Message(texts::kPoweringOn);
    if (m_chip != nullptr && m_chip->GetVpp() > kMaxVppSelect) {
        wxLogError(texts::kInvalidVpp);
        return false;
    }
    // Refused before the target is powered, so nothing is read or written
    // past the ends of the images.
    if (m_chip == nullptr || !FitsImage(m_chip->GetFlashSize(), kFlashImageBytes) ||
        !FitsImage(m_chip->GetEEPROMSize(), kEepromImageBytes)) {
        Error(texts::kInvalidMemorySize);
        return false;
    }
    return true;
}

bool ProgressDlg::PowerOn()
{
    int select = kIcspVppSelect;
    if (m_mode == kModeZif) {
        select = static_cast<int>(m_chip->GetVpp());
        Message(texts::kZifMode);
    } else {
        Message(texts::kIcspMode);
    }
    Message(wxString::Format(texts::kVppSelectFormat, select));

    if (!m_prog->Start(select)) {
        WxStaticTask->SetLabel(texts::kLabelError);
        LogNotResponding();
        return false;
    }
    Success(texts::kDevicePoweredOn);
    YieldToEventLoop();
    services::SleepMilliseconds(kSettleMs);
    return true;
}

bool ProgressDlg::RunPoweredPhases()
{
    if (!DetectChip())
        return false;
    if ((m_task & TASK_ERASE) && !EraseChip())
        return false;
    if (!CheckWriteBlockSize())
        return false;
    if ((m_task & TASK_WRITE_FLASH) && !(WriteFlashPhase() && VerifyFlashPhase()))
        return false;
    if ((m_task & TASK_READ_FLASH) && !ReadFlashPhase())
        return false;
    if ((m_task & TASK_WRITE_EEPROM) && !(WriteEepromPhase() && VerifyEepromPhase()))
        return false;
    if ((m_task & TASK_READ_EEPROM) && !ReadEepromPhase())
        return false;
    if ((m_task & TASK_READ_CONFIG) && !ReadConfigPhase())
        return false;
    if ((m_task & TASK_WRITE_CONFIG) && !WriteConfigPhase())
        return false;
    return true;
}

bool ProgressDlg::DetectChip()
{
    wxString name;
    m_chip->GetName(name);

    Message(texts::kAutodetecting);
    const unsigned id = m_prog->ReadSignature();
    if (id == 0) {
        Error(texts::kNoChip);
        return false;
    }
    if (id != m_chip->GetDevID()) {
        Warning(texts::kIncorrectChip);
        Message(wxString::Format(texts::kInsertChipFormat, name));
        return false;
    }
    Success(wxString::Format(texts::kFoundChipFormat, name));
    return true;
}

bool ProgressDlg::EraseChip()
{
    SetGauge(kEraseRange, 0);
    WxStaticTask->SetLabel(texts::kErasingChip);
    Message(texts::kErasingChip);
    YieldToEventLoop();
    services::SleepMilliseconds(kSettleMs);

    if (!m_prog->ChipErase()) {
        WxStaticTask->SetLabel(texts::kLabelError);
        LogNotResponding();
        return false;
    }
    Success(texts::kChipErased);
    WxGauge1->SetValue(kEraseRange);
    WxStaticTask->SetLabel(texts::kLabelIdle);
    YieldToEventLoop();
    return true;
}

bool ProgressDlg::CheckWriteBlockSize()
{
    if (!IsValidWriteBlock(m_chip->GetBufferSize())) {
        wxLogError(texts::kInvalidWriteBlock);
        return false;
    }
    return true;
}

bool ProgressDlg::WriteFlashPhase()
{
    const unsigned flashSize = m_chip->GetFlashSize();
    const unsigned block = m_chip->GetBufferSize();

    SetGauge(flashSize, 0);
    Message(texts::kWritingFlash);
    WxStaticTask->SetLabel(texts::kWritingFlash);
    YieldToEventLoop();

    Message(texts::kSettingBufferSize);
    if (!m_prog->SetBufferSize(static_cast<int>(block))) {
        LogNotResponding();
        return false;
    }
    Message(wxString::Format(texts::kBufferSizeSetFormat, static_cast<int>(block)));

    const bool written = ForEachBlock(flashSize, block, 0, [&](unsigned address) {
        const std::uint8_t* data = m_flash + address;
        if (IsBlank(data, block))
            return true;  // an erased chip already holds it
        if (!SendBlock(data, block) || !m_prog->WriteFlash(static_cast<int>(address))) {
            LogNotResponding();
            return false;
        }
        return true;
    });
    if (!written)
        return false;

    Success(texts::kFlashWritten);
    WxStaticTask->SetLabel(texts::kLabelIdle);
    return true;
}

bool ProgressDlg::VerifyFlashPhase()
{
    SetGauge(m_chip->GetFlashSize(), 0);
    YieldToEventLoop();
    WxStaticTask->SetLabel(texts::kVerifyingFlashLabel);
    Message(texts::kVerifyingFlash);

    if (!VerifyBlocks(m_chip->GetFlashSize(), m_flash, false))
        return false;

    Success(texts::kFlashVerified);
    WxStaticTask->SetLabel(texts::kLabelIdle);
    WxStaticPercent->SetLabel(texts::kPercentFull);
    return true;
}

bool ProgressDlg::ReadFlashPhase()
{
    WxStaticTask->SetLabel(texts::kReadingFlash);
    Message(texts::kReadingFlash);
    SetGauge(m_chip->GetFlashSize(), 0);
    YieldToEventLoop();

    std::fill(m_flash, m_flash + kFlashImageBytes, kBlankByte);
    if (!ReadBlocks(m_chip->GetFlashSize(), m_flash, false))
        return false;

    Success(texts::kFlashRead);
    WxStaticTask->SetLabel(texts::kLabelIdle);
    WxStaticPercent->SetLabel(texts::kPercentFull);
    return true;
}

bool ProgressDlg::WriteEepromPhase()
{
    const unsigned eepromSize = m_chip->GetEEPROMSize();

    WxStaticTask->SetLabel(texts::kWritingEeprom);
    WxStaticPercent->SetLabel(texts::kPercentZero);
    Message(texts::kWritingEeprom);
    SetGauge(eepromSize, 0);
    YieldToEventLoop();

    // Every EEPROM block is written: an erased byte may still need rewriting.
    const bool written = ForEachBlock(eepromSize, kEepromWriteBlock, 0, [&](unsigned address) {
        if (!SendBlock(m_eeprom + address, kEepromWriteBlock) ||
            !m_prog->WriteEEPROM(address, kEepromWriteBlock)) {
            LogNotResponding();
            return false;
        }
        return true;
    });
    if (!written)
        return false;

    Success(texts::kEepromWritten);
    return true;
}

bool ProgressDlg::VerifyEepromPhase()
{
    Message(texts::kVerifyingEeprom);
    WxStaticTask->SetLabel(texts::kVerifyingEeprom);
    WxStaticPercent->SetLabel(texts::kPercentZero);
    SetGauge(m_chip->GetEEPROMSize(), 0);
    YieldToEventLoop();

    if (!VerifyBlocks(m_chip->GetEEPROMSize(), m_eeprom, true))
        return false;

    Success(texts::kEepromVerified);
    Success(texts::kEepromWriteSuccess);
    WxStaticTask->SetLabel(texts::kLabelIdle);
    WxStaticPercent->SetLabel(texts::kPercentFull);
    return true;
}

bool ProgressDlg::ReadEepromPhase()
{
    WxStaticTask->SetLabel(texts::kReadingEeprom);
    Message(texts::kReadingEeprom);
    SetGauge(m_chip->GetEEPROMSize(), 0);
    YieldToEventLoop();

    std::fill(m_eeprom, m_eeprom + kEepromImageBytes, kBlankByte);
    if (!ReadBlocks(m_chip->GetEEPROMSize(), m_eeprom, true))
        return false;

    Success(texts::kEepromRead);
    WxStaticTask->SetLabel(texts::kLabelIdle);
    WxStaticPercent->SetLabel(texts::kPercentFull);
    return true;
}

bool ProgressDlg::ReadConfigPhase()
{
    WxStaticTask->SetLabel(texts::kReadingConfig);
    Message(texts::kReadingConfig);
    WxGauge1->SetRange(kConfigReadRange);

    std::fill(m_config, m_config + kConfigBytes, kBlankByte);
    std::fill(m_configWrite, m_configWrite + kConfigBytes, 1);

    const bool read = ForEachBlock(kConfigBytes, 1, 0, [&](unsigned index) {
        if (!ReadConfigByte(index, &m_config[index])) {
            LogNotResponding();
            return false;
        }
        return true;
    });
    if (!read)
        return false;

    Message(texts::kConfigRead);
    WxStaticTask->SetLabel(texts::kLabelIdle);
    WxStaticPercent->SetLabel(texts::kPercentFull);
    return true;
}

bool ProgressDlg::WriteConfigPhase()
{
    WxStaticTask->SetLabel(texts::kErasingConfig);
    Message(texts::kErasingConfig);
    WxGauge1->SetRange(kConfigWriteRange);

    if (!m_prog->EraseConfig()) {
        LogNotResponding();
        return false;
    }
    Success(texts::kConfigErased);
    WxGauge1->SetValue(kConfigErasedValue);
    YieldToEventLoop();

    // Read back what the erase left: bytes without a write flag keep it.
    WxStaticTask->SetLabel(texts::kReadingConfig);
    Message(texts::kReadingConfig);
    std::uint8_t work[kConfigBytes];
    const bool readBack = ForEachBlock(kConfigBytes, 1, kConfigErasedValue, [&](unsigned index) {
        // Bytes that did not arrive are never written: a zero there can
        // code-protect the chip.
        if (!ReadConfigByte(index, &work[index])) {
            LogNotResponding();
            return false;
        }
        return true;
    });
    if (!readBack)
        return false;
    Message(texts::kConfigRead);

    for (unsigned i = 0; i < kConfigBytes; ++i)
        if (m_configWrite[i])
            work[i] = m_config[i];

    WxStaticTask->SetLabel(texts::kWritingConfig);
    Message(texts::kWritingConfig);
    YieldToEventLoop();

    if (!SendBlock(work, kConfigBytes) || !m_prog->WriteConfig()) {
        LogNotResponding();
        return false;
    }
    WxGauge1->SetValue(kConfigWrittenValue);
    Success(texts::kConfigWritten);
    YieldToEventLoop();

    WxStaticTask->SetLabel(texts::kVerifyingConfig);
    Message(texts::kVerifyingConfig);
    YieldToEventLoop();

    const bool verified = ForEachBlock(kConfigBytes, 1, kConfigWrittenValue, [&](unsigned index) {
        std::uint8_t byte = 0;
        if (!ReadConfigByte(index, &byte)) {
            LogNotResponding();
            return false;
        }
        if (byte != work[index]) {
            Error(wxString::Format(texts::kConfigVerifyFailedFormat,
                                   static_cast<unsigned>(kConfigAddress + index)));
            return false;
        }
        return true;
    });
    if (!verified)
        return false;

    Success(texts::kConfigWriteSuccess);
    WxStaticTask->SetLabel(texts::kLabelIdle);
    WxStaticPercent->SetLabel(texts::kPercentFull);
    return true;
}

void ProgressDlg::PowerOff()
{
    Message(texts::kShuttingDown);
    if (!m_prog->End())
        LogNotResponding();
    else
        Message(texts::kPoweredOff);
}

void ProgressDlg::EndTask()
{
    Message(texts::kThankyou);
    WxButtonClose->Enable(true);
    WxButtonAbort->Enable(false);
    WxTimer2->Stop();
    m_taskEnded = true;
}

// --- Engine helpers ---

bool ProgressDlg::ForEachBlock(unsigned size, unsigned step, int gaugeBase,
                               const std::function<bool(unsigned address)>& block)
{
    const int phaseRange = WxGauge1->GetRange();
    for (unsigned address = 0; address < size; address += step) {
        if (!block(address))
            return false;
        if (AbortPolled(phaseRange))
            return false;
        // Moving the gauge costs about as much as a yield, and it is only
        // drawn in one: move it when yielding, and after the last block.
        const int done = gaugeBase + static_cast<int>(address + step);
        if (YieldDue() || address + step >= size) {
            WxGauge1->SetValue(done);
            YieldToEventLoop();
        }
    }
    return true;
}

bool ProgressDlg::ReadBlocks(unsigned size, std::uint8_t* image, bool eeprom)
{
    return ForEachBlock(size, kReadBlock, 0, [&](unsigned address) {
        std::uint8_t received[kReadBlock];
        if (!LoadBlock(address, eeprom) || !ReceiveBlock(received)) {
            LogNotResponding();
            return false;
        }
        std::memcpy(image + address, received, kReadBlock);
        return true;
    });
}

bool ProgressDlg::VerifyBlocks(unsigned size, const std::uint8_t* image, bool eeprom)
{
    return ForEachBlock(size, kReadBlock, 0, [&](unsigned address) {
        std::uint8_t received[kReadBlock] = {};
        if (!LoadBlock(address, eeprom) || !ReceiveBlock(received)) {
            LogNotResponding();
            return false;
        }
        const std::uint8_t* expected = image + address;
        const auto difference = std::mismatch(received, received + kReadBlock, expected);
        if (difference.first != received + kReadBlock) {
            const unsigned location = address + static_cast<unsigned>(difference.first - received);
            Error(wxString::Format(texts::kMismatchFormat, location));
            Error(texts::kTaskFailed);
            return false;
        }
        return true;
    });
}

bool ProgressDlg::LoadBlock(unsigned address, bool eeprom)
{
    if (eeprom)
        return m_prog->ReadEEPROM(address, kReadBlock) != 0;
    return m_prog->ReadFlash(address) != 0;
}

bool ProgressDlg::SendBlock(const std::uint8_t* data, unsigned count)
{
    return m_prog->WriteBuffer(data, static_cast<int>(count)) == static_cast<int>(count);
}

bool ProgressDlg::ReceiveBlock(std::uint8_t* data)
{
    return m_prog->ReadBuffer(data) == static_cast<int>(kReadBlock);
}

bool ProgressDlg::ReadConfigByte(unsigned index, std::uint8_t* byte)
{
    return m_prog->ReadMemory(kConfigAddress + index, byte);
}

bool ProgressDlg::AbortPolled(int phaseRange)
{
    if (!m_abort)
        return false;
    WxGauge1->SetValue(phaseRange);
    Warning(texts::kAborted);
    WxStaticTask->SetLabel(texts::kLabelIdle);
    return true;
}

void ProgressDlg::LogNotResponding()
{
    Error(texts::kNotResponding);
    Message(texts::kReconnect);
}

void ProgressDlg::SetGauge(int range, int value)
{
    // Lower the value first: a value above the new range is refused.
    WxGauge1->SetValue(0);
    WxGauge1->SetRange(range);
    WxGauge1->SetValue(value);
}

void ProgressDlg::YieldToEventLoop()
{
    m_lastYield = std::chrono::steady_clock::now();
    if (wxTheApp)
        wxTheApp->Yield(true);
}

bool ProgressDlg::YieldDue() const
{
    // A yield repaints the dialog, which can cost as much as a USB transfer;
    // during a block loop it is enough to yield ten times a second
    // for the clock, the gauge and Abort to stay live.
    return std::chrono::steady_clock::now() - m_lastYield >= kBlockYieldInterval;
}
