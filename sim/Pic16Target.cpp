// Model of a mid-range PIC16 chip in programming mode, after the published
// serial programming method: a 14-bit address counter that Load
// Configuration moves to 0x2000 and Increment Address moves on, a data
// latch loaded by the Load Data commands and programmed by Begin
// Programming, bulk erases, chip erase and the code-protect disable sequence.
#include "Pic16Target.h"

#include "TolvanUsb.h"

#include <algorithm>

namespace tolvansim {
namespace {

// The address counter is 14 bits wide, so incrementing it past 0x3FFF wraps it to 0.
constexpr std::uint32_t kAddressMask = 0x3FFF;
constexpr std::uint8_t kByteMask = 0xFF;
// The command record keeps the latest commands only, so that a long
// interactive run does not grow without end.
constexpr std::size_t kCommandsKept = 1u << 20;

}  // namespace

// Flash is zero-filled only to size it; every word is then set blank to 0x3FFF, stored as FF 3F.
// EEPROM starts all 0xFF.
Pic16Target::Pic16Target(const ChipSpec& spec)
    : m_spec(spec), m_flash(spec.flashBytes, 0), m_eeprom(spec.eepromBytes, kBlankByte)
{
    for (std::uint32_t address = 0; address < FlashWords(); ++address)
        SetWord(address, kBlankWord);
    m_id.fill(kBlankWord);
}

// --- memory ---

std::uint16_t Pic16Target::Word(std::uint32_t address) const
{
    // Words past the flash read as 0 and writes there are dropped. ID, device id and configuration
    // words are held in separate fields, not in m_flash.
    if (address >= FlashWords())
        return 0;
    return static_cast<std::uint16_t>(m_flash[2 * address] | (m_flash[2 * address + 1] << 8));
}

void Pic16Target::SetWord(std::uint32_t address, std::uint16_t word)
{
    if (address >= FlashWords())
        return;
    m_flash[2 * address] = static_cast<std::uint8_t>(word & kByteMask);
    m_flash[2 * address + 1] = static_cast<std::uint8_t>(word >> 8);
}

void Pic16Target::Protect(bool programMemory, bool dataMemory)
{
    // The bits are active low, so protecting clears them: config 0x3FFF with Protect(true, false)
    // becomes 0x1FFF, with CPD left at 1.
    m_config = static_cast<std::uint16_t>(programMemory ? m_config & ~kCodeProtectBit : m_config | kCodeProtectBit);
    m_config = static_cast<std::uint16_t>(dataMemory ? m_config & ~kDataProtectBit : m_config | kDataProtectBit);
}

void Pic16Target::StickWord(std::uint32_t address, std::uint16_t word)
{
    // The stuck value is written at once and written again after every later write or erase.
    m_stuckWords[address] = word;
    ApplyStuckCells();
}

void Pic16Target::StickEepromByte(std::uint32_t address, std::uint8_t value)
{
    m_stuckEeprom[address] = value;
    ApplyStuckCells();
}

// This must run after every change to flash or EEPROM. Stuck words outside the flash are dropped
// by SetWord and stuck bytes past the EEPROM by the bounds check. ID and configuration words are
// never stuck.
void Pic16Target::ApplyStuckCells()
{
    for (const auto& [address, word] : m_stuckWords)
        SetWord(address, word);
    for (const auto& [address, value] : m_stuckEeprom)
        if (address < m_eeprom.size())
            m_eeprom[address] = value;
}

// The four regions always come in the same order (FLASH, EEPROM, CONFIG, ID), with words stored
// low byte first; Restore reads them back by position, not by name.
std::vector<MemoryRegion> Pic16Target::Regions() const
{
    std::vector<std::uint8_t> config = {static_cast<std::uint8_t>(m_config & kByteMask),
                                        static_cast<std::uint8_t>(m_config >> 8)};
    std::vector<std::uint8_t> id;
    for (std::uint16_t word : m_id) {
        id.push_back(static_cast<std::uint8_t>(word & kByteMask));
        id.push_back(static_cast<std::uint8_t>(word >> 8));
    }
    return {{"FLASH", m_flash}, {"EEPROM", m_eeprom}, {"CONFIG", config}, {"ID", id}};
}

void Pic16Target::Restore(const std::vector<MemoryRegion>& regions)
{
    // at() throws std::out_of_range when there are fewer than four regions or the CONFIG or ID
    // bytes are too short. The FLASH size taken here becomes the new FlashWords.
    m_flash = regions.at(0).bytes;
    m_eeprom = regions.at(1).bytes;
    const auto& config = regions.at(2).bytes;
    m_config = static_cast<std::uint16_t>(config.at(0) | (config.at(1) << 8));
    const auto& id = regions.at(3).bytes;
    for (std::size_t i = 0; i < m_id.size(); ++i)
        m_id[i] = static_cast<std::uint16_t>(id.at(2 * i) | (id.at(2 * i + 1) << 8));
}

void Pic16Target::Record(std::uint8_t command)
{
    // At 2^20 entries the oldest 2^19 are dropped in one step, so the record then holds between
    // 2^19 and 2^20 commands.
    if (m_commands.size() >= kCommandsKept)
        m_commands.erase(m_commands.begin(), m_commands.begin() + kCommandsKept / 2);
    m_commands.push_back(command);
}

// --- power ---

bool Pic16Target::Listening() const
{
    // A chip whose record asks for Vpp first listens only if Vpp rose while Vdd was still down.
    // Other chips accept the supplies in either order.
    return m_vpp && m_vdd && (!m_spec.vppFirst || m_vppRoseFirst);
}

void Pic16Target::EnterProgramming()
{
    // The data latch, its kind and the Vpp select are kept; only the pins, the counter, the erase
    // setup step and any pending erase are reset.
    m_vpp = m_vdd = m_vppRoseFirst = false;
    m_address = 0;
    m_setupStep = 0;
    m_pendingErase = Pending::None;
}

void Pic16Target::RaiseVpp(int vppSelect)
{
    m_vppSelect = vppSelect;
    // This flag is cleared only by EnterProgramming, so Vdd followed by Vpp leaves it false until
    // the next power-down.
    if (!m_vdd)
        m_vppRoseFirst = true;
    m_vpp = true;
}

void Pic16Target::RaiseVdd()
{
    m_vdd = true;
}

void Pic16Target::PowerOff()
{
    EnterProgramming();
}

// --- serial commands ---

void Pic16Target::Command(std::uint8_t command, std::uint16_t field)
{
    // Commands sent while the chip is not listening are dropped and not recorded.
    if (!Listening())
        return;
    Record(command);
    // The data sits one bit up in the field; it is shifted down and masked to a program word.
    const std::uint16_t word = static_cast<std::uint16_t>((field >> 1) & tolvan::kPic16WordMask);
    // The setup step and pending erase are read and then cleared, so they last only until the very
    // next command: any other command in between cancels the code-protect disable sequence or a
    // pending bulk erase.
    const int setupStep = m_setupStep;
    const Pending pending = m_pendingErase;
    m_setupStep = 0;
    m_pendingErase = Pending::None;

    switch (command) {
    case tolvan::CMD_LOAD_CONFIG:
        // Load Configuration jumps to 0x2000 from any address; the counter only gets back below
        // that by wrapping past 0x3FFF or by leaving programming mode.
        m_address = kIdAddress;
        m_latch = word;
        m_latched = Latched::Program;
        break;
    case tolvan::CMD_LOAD_DATA_PM:
        m_latch = word;
        m_latched = Latched::Program;
        break;
    case tolvan::CMD_LOAD_DATA_DM:
        // Data memory keeps only the low eight bits of the word.
        m_latch = static_cast<std::uint16_t>(word & kByteMask);
        m_latched = Latched::Data;
        break;
    case tolvan::CMD_INC_ADDRESS:
        m_address = (m_address + 1) & kAddressMask;
        break;
    case tolvan::CMD_ERASE_SETUP1:
        m_setupStep = 1;
        break;
    case tolvan::CMD_ERASE_SETUP2:
        // Setup2 counts only directly after Setup1: Setup1, Setup2, Begin disables protection, but
        // Setup1, Increment, Setup2, Begin programs the latch instead.
        m_setupStep = setupStep == 1 ? 2 : 0;
        break;
    case tolvan::CMD_BEGIN_PROG:
        // Begin Programming picks, in this order: the disable sequence, a pending bulk erase, then
        // erase-and-program of the latched word.
        if (setupStep == 2)
            CodeProtectDisable();
        else if (pending == Pending::ProgramMemory)
            EraseProgramMemory();
        else if (pending == Pending::DataMemory)
            EraseDataMemory();
        else
            BeginProgramming(true);
        break;
    case kBeginProgramOnly:
        // Program-only never finishes a pending erase or the disable sequence, and for a program
        // word it ANDs the latch into the old value.
        BeginProgramming(false);
        break;
    case tolvan::CMD_BULK_ERASE_PM:
        // A protected memory ignores its bulk erase entirely and nothing becomes pending.
        if (ProgramProtected())
            break;  // refused: only the code-protect disable sequence erases it
        if (m_spec.eraseNeedsBegin)
            m_pendingErase = Pending::ProgramMemory;
        else
            EraseProgramMemory();
        break;
    case tolvan::CMD_BULK_ERASE_DM:
        if (DataProtected())
            break;
        if (m_spec.eraseNeedsBegin)
            m_pendingErase = Pending::DataMemory;
        else
            EraseDataMemory();
        break;
    case tolvan::CMD_CHIP_ERASE:
        // Chip Erase is ignored unless the record has CHIPERASE. When it runs it also blanks the
        // configuration word, which lifts both protections.
        if (m_spec.hasChipErase)
            EraseEverything();
        break;
    default:
        break;  // the end-programming commands and unknown codes change nothing here
    }
}

std::uint16_t Pic16Target::Read(std::uint8_t command)
{
    // Reads are dropped unrecorded while not listening, and they also cancel any erase setup or
    // pending erase.
    if (!Listening())
        return 0;
    Record(command);
    m_setupStep = 0;
    m_pendingErase = Pending::None;
    std::uint16_t word = 0;
    if (command == tolvan::CMD_READ_DATA_PM) {
        // The counter selects the source: flash words below FlashWords, ID words at 0x2000 to
        // 0x2003, the device id at 0x2006 and the configuration word at 0x2007. Every other
        // address reads 0.
        if (m_address < FlashWords())
            word = ProgramProtected() ? 0 : Word(m_address);
        else if (m_address >= kIdAddress && m_address < kIdAddress + kIdWords)
            word = m_id[m_address - kIdAddress];
        else if (m_address == kDeviceIdAddress)
            word = m_spec.deviceId;
        else if (m_address == kConfigAddress)
            word = m_config;
    } else if (command == tolvan::CMD_READ_DATA_DM && !m_eeprom.empty()) {
        // The EEPROM index wraps: with 128 bytes, address 130 reads byte 2. ReadEepromByte also
        // gives 0 when CPD is active.
        word = ReadEepromByte(m_address % m_eeprom.size());
    }
    return tolvan::Pic16Field(word & tolvan::kPic16WordMask);
}

void Pic16Target::BeginProgramming(bool eraseFirst)
{
    // A data latch is written to the EEPROM at the counter modulo its size, whatever eraseFirst
    // says.
    if (m_latched == Latched::Data) {
        if (!m_eeprom.empty())
            m_eeprom[m_address % m_eeprom.size()] = static_cast<std::uint8_t>(m_latch);
        ApplyStuckCells();
        return;
    }
    ProgramWordAt(m_address, m_latch, eraseFirst);
}

// Without erase the new value is old AND word, so bits only go from 1 to 0: old 0x3F0F and word
// 0x00FF give 0x000F. Writes at 0x2004 to 0x2006 and at any other address outside these ranges are
// dropped.
void Pic16Target::ProgramWordAt(std::uint32_t address, std::uint16_t word, bool eraseFirst)
{
    auto program = [&](std::uint16_t old) {
        return static_cast<std::uint16_t>(eraseFirst ? word : (old & word));
    };
    if (address < FlashWords())
        SetWord(address, program(Word(address)));
    else if (address >= kIdAddress && address < kIdAddress + kIdWords)
        m_id[address - kIdAddress] = program(m_id[address - kIdAddress]);
    else if (address == kConfigAddress)
        m_config = program(m_config);
    ApplyStuckCells();
}

void Pic16Target::EraseProgramMemory()
{
    for (std::uint32_t address = 0; address < FlashWords(); ++address)
        SetWord(address, kBlankWord);
    // After Load Configuration the ID words go as well.
    if (m_address >= kIdAddress)
        m_id.fill(kBlankWord);
    ApplyStuckCells();
}

void Pic16Target::EraseDataMemory()
{
    std::fill(m_eeprom.begin(), m_eeprom.end(), kBlankByte);
    ApplyStuckCells();
}

void Pic16Target::EraseEverything()
{
    for (std::uint32_t address = 0; address < FlashWords(); ++address)
        SetWord(address, kBlankWord);
    std::fill(m_eeprom.begin(), m_eeprom.end(), kBlankByte);
    m_id.fill(kBlankWord);
    m_config = kBlankWord;
    ApplyStuckCells();
}

// At the configuration word it clears the whole chip; elsewhere it clears
// the memory last loaded and lifts that memory's protection.
void Pic16Target::CodeProtectDisable()
{
    // The program-memory branch sets only CP and leaves the ID words, EEPROM and CPD as they are.
    if (m_address == kConfigAddress) {
        EraseEverything();
    } else if (m_latched == Latched::Program) {
        for (std::uint32_t address = 0; address < FlashWords(); ++address)
            SetWord(address, kBlankWord);
        m_config |= kCodeProtectBit;
        ApplyStuckCells();
    } else {
        EraseDataMemory();
        m_config |= kDataProtectBit;
    }
}

// --- block transfers ---

bool Pic16Target::CycleCompletes(const ProgrammingCycle& cycle) const
{
    // A cycle takes effect only with one of the two known begin commands. If the chip's record
    // names an end command, the cycle must also send exactly that command; a chip whose endCommand
    // is 0 accepts a cycle with or without an end.
    if (cycle.beginCommand != kBeginEraseProgram && cycle.beginCommand != kBeginProgramOnly)
        return false;
    if (m_spec.endCommand != 0 && !(cycle.sendEnd && cycle.endCommand == m_spec.endCommand))
        return false;  // the cycle never ends
    return true;
}

// Bytes are taken in pairs, low byte first, and a trailing odd byte is ignored. Each pair is
// recorded as load, begin, optional end and increment even when the cycle does not complete, so
// memory stays unchanged but the commands are still visible. The address counter never moves:
// byteOffset 4 with 4 bytes writes words 2 and 3.
void Pic16Target::ProgramBlock(std::uint32_t byteOffset, const std::uint8_t* bytes, std::size_t count,
                               const ProgrammingCycle& cycle)
{
    if (!Listening())
        return;
    const bool completes = CycleCompletes(cycle);
    const bool eraseFirst = cycle.beginCommand == kBeginEraseProgram;
    for (std::size_t i = 0; i + 1 < count; i += 2) {
        Record(tolvan::CMD_LOAD_DATA_PM);
        Record(cycle.beginCommand);
        if (cycle.sendEnd)
            Record(cycle.endCommand);
        Record(tolvan::CMD_INC_ADDRESS);
        if (!completes)
            continue;
        const auto word = static_cast<std::uint16_t>((bytes[i] | (bytes[i + 1] << 8)) & tolvan::kPic16WordMask);
        const std::uint32_t address = static_cast<std::uint32_t>((byteOffset + i) / 2);
        if (address < FlashWords())
            ProgramWordAt(address, word, eraseFirst);
    }
}

// Same pattern per byte: writes past the EEPROM end are dropped, and stuck bytes are restored once
// after the whole block.
void Pic16Target::ProgramEepromBlock(std::uint32_t address, const std::uint8_t* bytes, std::size_t count,
                                     const ProgrammingCycle& cycle)
{
    if (!Listening())
        return;
    const bool completes = CycleCompletes(cycle);
    for (std::size_t i = 0; i < count; ++i) {
        Record(tolvan::CMD_LOAD_DATA_DM);
        Record(cycle.beginCommand);
        if (cycle.sendEnd)
            Record(cycle.endCommand);
        Record(tolvan::CMD_INC_ADDRESS);
        if (completes && address + i < m_eeprom.size())
            m_eeprom[address + i] = bytes[i];  // data memory is erased byte by byte as it is written
    }
    ApplyStuckCells();
}

std::uint8_t Pic16Target::ReadFlashByte(std::uint32_t byteOffset) const
{
    // Unlike Read, these take byte positions directly and leave the counter, the command record
    // and any pending erase untouched.
    if (!Listening() || byteOffset >= m_flash.size() || ProgramProtected())
        return 0;
    return m_flash[byteOffset];
}

std::uint8_t Pic16Target::ReadEepromByte(std::uint32_t address) const
{
    if (!Listening() || address >= m_eeprom.size() || DataProtected())
        return 0;
    return m_eeprom[address];
}

}  // namespace tolvansim
