// The PIC18F task engine: one device task, run from start to end inside the
// work timer's first tick. The steps read top to bottom in the order they
// run. Before the target is powered a failure goes straight to the end;
// once it is powered every failure goes through power-off. The steps both
// programs share and the dialog itself are the ProgressShell's.
#include "pic18/ProgressDlg.h"

#include "CommonTexts.h"
#include "pic18/Lumtrak.h"
#include "pic18/Pic18Memory.h"
#include "pic18/OstrelTexts.h"
#include "pic18/cpic18fchip.h"

#include <wx/gauge.h>
#include <wx/log.h>

#include <algorithm>

namespace {

// EEPROM is written in fixed 16-byte blocks whatever the chip's write buffer is. Example: 256
// bytes of EEPROM take 16 blocks.
constexpr unsigned kEepromWriteBlock = 16;

// Gauge ranges for the phases without byte progress. The erase jumps from 0 to the full 100 at
// once.
constexpr int kEraseRange = 100;
constexpr int kConfigReadRange = 14;
// Configuration write covers 56 gauge units, four steps of fourteen bytes: the erase sets 14, the
// write sets 42, and the read-back and verify loops start from those values.
constexpr int kConfigWriteRange = 56;
constexpr int kConfigErasedValue = 14;
constexpr int kConfigWrittenValue = 42;

// This wait is used after power-on and again just before the chip erase.
constexpr unsigned long kSettleMs = 500;

bool IsValidWriteBlock(unsigned size)
{
    // Only these four write-block sizes pass. A chip record giving 0 or 48 stops every task at
    // CheckWriteBlockSize, read tasks included.
    return size == 8 || size == 16 || size == 32 || size == 64;
}

bool IsBlank(const std::uint8_t* data, unsigned count)
{
    // A block counts as blank only if every byte equals kBlankByte; the flash write sends no such
    // block.
    return std::all_of(data, data + count, [](std::uint8_t b) { return b == kBlankByte; });
}

}  // namespace

// Only the work timer is routed here; the rest of the dialog's events use ProgressShell's table.
wxBEGIN_EVENT_TABLE(ProgressDlg, ProgressShell)
    EVT_TIMER(ID_WXTIMER1, ProgressDlg::WxTimer1Timer)
wxEND_EVENT_TABLE()

ProgressDlg::ProgressDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& position, const wxSize& size, long style)
    : ProgressShell(parent, id, title, position, size, style), m_prog(nullptr), m_chip(nullptr)
{
}

ProgressDlg::~ProgressDlg() = default;

void ProgressDlg::WxTimer1Timer(wxTimerEvent&)
{
    // StartTaskOnce makes every later tick return at once, so a task runs only once per dialog.
    if (!StartTaskOnce())
        return;

    const auto identify = [this] { return m_prog != nullptr && m_prog->TestConnection(); };
    // An Abort confirmed before the task began ends it here, before anything
    // is identified or powered.
    if (!AbortPolled() && IdentifyProgrammer(identify) && CheckChipRecord(m_chip)) {
        const int select = ChooseVppSelect(m_chip->GetVpp());
        // PowerOff runs whenever PowerOn succeeded, whatever RunPoweredPhases returns, and EndTask
        // runs on every path.
        if (PowerOn([&] { return m_prog->Start(select) != 0; }, kSettleMs)) {
            RunPoweredPhases();
            PowerOff([this] { return m_prog->End() != 0; });
        }
    }
    EndTask();
}

// The phases run in a fixed order, and the first one to fail stops the rest. Example: Write All
// erases, checks the block size, writes and verifies flash, writes and verifies EEPROM when the
// chip has it, then writes configuration.
bool ProgressDlg::RunPoweredPhases()
{
    // The settling wait after power-on serves the event loop: an Abort
    // confirmed there stops the task before the chip is touched.
    if (AbortPolled() || !DetectChip())
        return false;
    if ((m_task & TASK_ERASE) && !EraseChip())
        return false;
    if (!CheckWriteBlockSize())
        return false;
    // The && means a failed flash write skips its verify.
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

    Message(ostreltexts::kAutodetecting);
    const unsigned id = m_prog->ReadSignature();
    // A signature of 0 is taken as no chip answering. Any other mismatch gives a warning plus a
    // prompt naming the selected chip.
    if (id == 0) {
        Error(ostreltexts::kNoChip);
        return false;
    }
    if (id != m_chip->GetDevID()) {
        Warning(ostreltexts::kIncorrectChip);
        Message(wxString::Format(ostreltexts::kInsertChipFormat, name));
        return false;
    }
    Success(wxString::Format(ostreltexts::kFoundChipFormat, name));
    return true;
}

bool ProgressDlg::EraseChip()
{
    // An Abort confirmed up to the erase itself spares the chip.
    if (!BeginPhase(ostreltexts::kErasingChip, ostreltexts::kErasingChip, kEraseRange) ||
        !WaitAndGoOn(kSettleMs))
        return false;

    if (!m_prog->ChipErase()) {
        SetTaskLabel(commontexts::kLabelError);
        LogNotResponding();
        return false;
    }
    Success(ostreltexts::kChipErased);
    // The erase reports no progress, so the gauge goes straight to full once it succeeds.
    WxGauge1->SetValue(kEraseRange);
    SetTaskLabel(commontexts::kLabelIdle);
    YieldToEventLoop();
    return true;
}

bool ProgressDlg::CheckWriteBlockSize()
{
    if (!IsValidWriteBlock(m_chip->GetBufferSize())) {
        wxLogError(ostreltexts::kInvalidWriteBlock);
        return false;
    }
    return true;
}

bool ProgressDlg::WriteFlashPhase()
{
    const unsigned flashSize = m_chip->GetFlashSize();
    const unsigned block = m_chip->GetBufferSize();

    if (!BeginPhase(ostreltexts::kWritingFlash, ostreltexts::kWritingFlash, flashSize))
        return false;
    const auto setBufferSize = [this](int size) { return m_prog->SetBufferSize(size) != 0; };
    // The programmer is told the block size before the first block is sent, and the task stops if
    // it refuses.
    if (!SendWriteBlockSize(static_cast<int>(block), setBufferSize))
        return false;

    // RunBlocks steps the address from 0 by the chip's block size up to flashSize. Example:
    // 64-byte blocks at 0, 64, 128 and so on.
    const bool written = RunBlocks(flashSize, block, 0, [&](unsigned address) {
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

    Success(ostreltexts::kFlashWritten);
    SetTaskLabel(commontexts::kLabelIdle);
    return true;
}

bool ProgressDlg::VerifyFlashPhase()
{
    if (!BeginPhase(ostreltexts::kVerifyingFlashLabel, commontexts::kVerifyingFlash,
                    m_chip->GetFlashSize()))
        return false;
    if (!VerifyBlocks(m_chip->GetFlashSize(), m_flash, FetchFrom(false), MismatchRows()))
        return false;

    Success(commontexts::kFlashVerified);
    EndPhase();
    return true;
}

bool ProgressDlg::ReadFlashPhase()
{
    if (!BeginPhase(ostreltexts::kReadingFlash, ostreltexts::kReadingFlash, m_chip->GetFlashSize()))
        return false;
    // The whole image is blanked first, so bytes beyond the chip, and any bytes not reached by a
    // failed read, hold the blank value.
    BlankFlashImage(m_flash, kFlashImageBytes, kPic18BlankWord);
    if (!ReadBlocks(m_chip->GetFlashSize(), m_flash, FetchFrom(false)))
        return false;

    Success(commontexts::kFlashRead);
    EndPhase();
    return true;
}

bool ProgressDlg::WriteEepromPhase()
{
    const unsigned eepromSize = m_chip->GetEEPROMSize();

    SetPercent(commontexts::kPercentZero);
    if (!BeginPhase(ostreltexts::kWritingEeprom, ostreltexts::kWritingEeprom, eepromSize))
        return false;

    // Every EEPROM block is written: an erased byte may still need rewriting.
    const bool written = RunBlocks(eepromSize, kEepromWriteBlock, 0, [&](unsigned address) {
        // Each block is first sent into the programmer's buffer, then written at its EEPROM
        // address with its 16-byte count.
        if (!SendBlock(m_eeprom + address, kEepromWriteBlock) ||
            !m_prog->WriteEEPROM(address, kEepromWriteBlock)) {
            LogNotResponding();
            return false;
        }
        return true;
    });
    if (!written)
        return false;

    Success(ostreltexts::kEepromWritten);
    return true;
}

bool ProgressDlg::VerifyEepromPhase()
{
    SetPercent(commontexts::kPercentZero);
    if (!BeginPhase(commontexts::kVerifyingEeprom, commontexts::kVerifyingEeprom,
                    m_chip->GetEEPROMSize()))
        return false;
    if (!VerifyBlocks(m_chip->GetEEPROMSize(), m_eeprom, FetchFrom(true), MismatchRows()))
        return false;

    Success(ostreltexts::kEepromVerified);
    Success(ostreltexts::kEepromWriteSuccess);
    EndPhase();
    return true;
}

bool ProgressDlg::ReadEepromPhase()
{
    if (!BeginPhase(commontexts::kReadingEeprom, commontexts::kReadingEeprom,
                    m_chip->GetEEPROMSize()))
        return false;
    // As with flash, the whole EEPROM image is blanked before the read.
    BlankByteImage(m_eeprom, kEepromImageBytes);
    if (!ReadBlocks(m_chip->GetEEPROMSize(), m_eeprom, FetchFrom(true)))
        return false;

    Success(commontexts::kEepromRead);
    EndPhase();
    return true;
}

bool ProgressDlg::ReadConfigPhase()
{
    // The configuration phases keep the gauge's value until their first
    // byte, so they begin without BeginPhase.
    if (AbortPolled())
        return false;
    SetTaskLabel(commontexts::kReadingConfig);
    Message(commontexts::kReadingConfig);
    // One gauge unit per configuration byte.
    WxGauge1->SetRange(kConfigReadRange);

    BlankByteImage(m_config, kConfigBytes);
    // Every byte is flagged after a read, so a later Write Config writes back every byte that was
    // read.
    std::fill(m_configWrite, m_configWrite + kConfigBytes, 1);

    const bool read = RunBlocks(kConfigBytes, 1, 0, [&](unsigned index) {
        if (!ReadConfigByte(index, &m_config[index])) {
            LogNotResponding();
            return false;
        }
        return true;
    });
    if (!read)
        return false;

    Message(commontexts::kConfigRead);
    EndPhase();
    return true;
}

// Abort is checked before each of its steps: the erase, the read-back, the
// write and the verify.
bool ProgressDlg::WriteConfigPhase()
{
    if (AbortPolled())
        return false;
    SetTaskLabel(ostreltexts::kErasingConfig);
    Message(ostreltexts::kErasingConfig);
    WxGauge1->SetRange(kConfigWriteRange);

    // The configuration memory is erased before anything is read back or written.
    if (!m_prog->EraseConfig()) {
        LogNotResponding();
        return false;
    }
    Success(ostreltexts::kConfigErased);
    WxGauge1->SetValue(kConfigErasedValue);
    if (!YieldAndGoOn())
        return false;

    // Read back what the erase left: bytes without a write flag keep it.
    SetTaskLabel(commontexts::kReadingConfig);
    Message(commontexts::kReadingConfig);
    // This holds the full set of bytes to send: what the erase left, overlaid with the flagged
    // bytes.
    std::uint8_t work[kConfigBytes];
    const bool readBack = RunBlocks(kConfigBytes, 1, kConfigErasedValue, [&](unsigned index) {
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
    Message(commontexts::kConfigRead);

    // Example: with only byte 3 flagged, work keeps the read-back values for the other thirteen
    // bytes and takes m_config[3] for byte 3.
    for (unsigned i = 0; i < kConfigBytes; ++i)
        if (m_configWrite[i])
            work[i] = m_config[i];

    SetTaskLabel(commontexts::kWritingConfig);
    Message(commontexts::kWritingConfig);
    if (!YieldAndGoOn())
        return false;

    // All configuration bytes go to the programmer's buffer in one block, then one WriteConfig
    // command writes them.
    if (!SendBlock(work, kConfigBytes) || !m_prog->WriteConfig()) {
        LogNotResponding();
        return false;
    }
    WxGauge1->SetValue(kConfigWrittenValue);
    Success(ostreltexts::kConfigWritten);
    YieldToEventLoop();

    SetTaskLabel(ostreltexts::kVerifyingConfig);
    Message(ostreltexts::kVerifyingConfig);
    if (!YieldAndGoOn())
        return false;

    const bool verified = RunBlocks(kConfigBytes, 1, kConfigWrittenValue, [&](unsigned index) {
        std::uint8_t byte = 0;
        if (!ReadConfigByte(index, &byte)) {
            LogNotResponding();
            return false;
        }
        // The verify compares against work, not m_config, so unflagged bytes are checked against
        // what the erase left. Example: index 5 reports 0x00300005.
        if (byte != work[index]) {
            Error(wxString::Format(ostreltexts::kConfigVerifyFailedFormat,
                                   static_cast<unsigned>(kConfigAddress + index)));
            return false;
        }
        return true;
    });
    if (!verified)
        return false;

    Success(commontexts::kConfigWriteSuccess);
    EndPhase();
    return true;
}

// --- Engine helpers ---

ProgressShell::BlockFetch ProgressDlg::FetchFrom(bool eeprom)
{
    // Each fetch has the programmer load the block, then reads kReadBlockBytes back; both steps
    // must succeed.
    return [this, eeprom](unsigned address, std::uint8_t* block) {
        return LoadBlock(address, eeprom) && ReceiveBlock(block);
    };
}

ProgressShell::MismatchReport ProgressDlg::MismatchRows()
{
    // The expected and actual bytes are ignored; only the location is logged, as seven hex digits,
    // followed by the failure row.
    return [this](unsigned location, std::uint8_t, std::uint8_t) {
        Error(wxString::Format(ostreltexts::kMismatchFormat, location));
        Error(ostreltexts::kTaskFailed);
    };
}

bool ProgressDlg::LoadBlock(unsigned address, bool eeprom)
{
    // An EEPROM load passes a byte count, while a flash load passes only the address.
    if (eeprom)
        return m_prog->ReadEEPROM(address, kReadBlockBytes) != 0;
    return m_prog->ReadFlash(address) != 0;
}

bool ProgressDlg::SendBlock(const std::uint8_t* data, unsigned count)
{
    // This is true only if the programmer took every byte. Example: 40 of 64 accepted counts as a
    // failure.
    return m_prog->WriteBuffer(data, static_cast<int>(count)) == static_cast<int>(count);
}

bool ProgressDlg::ReceiveBlock(std::uint8_t* data)
{
    // A short read, fewer than kReadBlockBytes bytes, counts as a failure.
    return m_prog->ReadBuffer(data) == static_cast<int>(kReadBlockBytes);
}

bool ProgressDlg::ReadConfigByte(unsigned index, std::uint8_t* byte)
{
    // Configuration byte i sits at 0x300000 + i.
    return m_prog->ReadMemory(kConfigAddress + index, byte);
}
