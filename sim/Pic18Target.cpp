// Model of a PIC18F chip as seen through its ICSP port: flash that
// programming can only clear, byte-writable data EEPROM, 14 configuration
// bytes, ID locations, the device id and the table pointer.
#include "Pic18Target.h"

#include <algorithm>

namespace tolvansim {
namespace {

// Table reads and the table pointer are both cut to these bits, so an address past the top wraps:
// 0x400000 reads as address 0.
constexpr std::uint32_t kAddressMask = 0x3FFFFF;  // program space is 22 bits wide
// These index the 14-byte configuration array, not program space; a table read finds CONFIG5L at
// kConfigAddress + 8.
constexpr unsigned kConfig5L = 8;
constexpr unsigned kConfig5H = 9;
constexpr std::uint8_t kBootProtectBit = 0x40;    // CPB
constexpr std::uint8_t kEepromProtectBit = 0x80;  // CPD
// Flash splits into this many equal blocks for CPn, and addresses past the last full block count
// as the last one.
constexpr unsigned kProtectedBlocks = 4;          // CP0..CP3

// Core instructions the table-read sequence uses.
constexpr std::uint16_t kMovlwMask = 0xFF00;
// MOVLW is recognised by its top byte alone, the low byte being the literal; the three MOVWF forms
// must match exactly.
constexpr std::uint16_t kMovlw = 0x0E00;
constexpr std::uint16_t kMovwfTblptrU = 0x6EF8;
constexpr std::uint16_t kMovwfTblptrH = 0x6EF7;
constexpr std::uint16_t kMovwfTblptrL = 0x6EF6;

}  // namespace

Pic18Target::Pic18Target(const ChipSpec& spec)
    : m_spec(spec), m_flash(spec.flashBytes, kErased), m_eeprom(spec.eepromBytes, kErased)
{
    m_config.fill(kErased);
    m_id.fill(kErased);
}

// The value takes effect at once and again after every later write or erase; an address outside
// flash is kept but never applied.
void Pic18Target::StickFlashByte(std::uint32_t address, std::uint8_t value)
{
    m_stuckFlash[address] = value;
    ApplyStuckCells();
}

void Pic18Target::StickEepromByte(std::uint32_t address, std::uint8_t value)
{
    m_stuckEeprom[address] = value;
    ApplyStuckCells();
}

void Pic18Target::StickConfigByte(unsigned index, std::uint8_t value)
{
    m_stuckConfig[index] = value;
    ApplyStuckCells();
}

// This runs last in every write and erase, so stuck values win over what was just written; Restore
// and edits through Flash() and the like do not call it.
void Pic18Target::ApplyStuckCells()
{
    for (const auto& [address, value] : m_stuckFlash)
        if (address < m_flash.size())
            m_flash[address] = value;
    for (const auto& [address, value] : m_stuckEeprom)
        if (address < m_eeprom.size())
            m_eeprom[address] = value;
    for (const auto& [index, value] : m_stuckConfig)
        if (index < m_config.size())
            m_config[index] = value;
}

void Pic18Target::PowerOn(int vppSelect)
{
    m_powered = true;
    m_vppSelect = vppSelect;
    // Power-on clears W and the table pointer but keeps all memory; vppSelect is only stored for
    // VppSelect().
    m_w = 0;
    m_tablePointer = 0;
}

void Pic18Target::PowerOff()
{
    m_powered = false;
}

void Pic18Target::BulkErase()
{
    if (!m_powered)
        return;
    std::fill(m_flash.begin(), m_flash.end(), kErased);
    std::fill(m_eeprom.begin(), m_eeprom.end(), kErased);
    m_config.fill(kErased);
    // ID locations go too; an erased configuration leaves every protection bit set, so nothing
    // reads as protected afterwards.
    m_id.fill(kErased);
    ApplyStuckCells();
}

void Pic18Target::EraseConfig()
{
    if (!m_powered)
        return;
    m_config.fill(kErased);
    ApplyStuckCells();
}

void Pic18Target::ProgramFlash(std::uint32_t address, const std::uint8_t* data, std::size_t count)
{
    if (!m_powered)
        return;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t cell = address + i;
        if (cell < m_flash.size())
            m_flash[cell] &= data[i];
    }
    ApplyStuckCells();
}

void Pic18Target::WriteEepromBytes(std::uint32_t address, const std::uint8_t* data, std::size_t count)
{
    if (!m_powered)
        return;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t cell = address + i;
        if (cell < m_eeprom.size())
            m_eeprom[cell] = data[i];
    }
    ApplyStuckCells();
}

void Pic18Target::ProgramConfig(const std::uint8_t* data, std::size_t count)
{
    if (!m_powered)
        return;
    // The same AND rule as flash; bytes past the 14th are ignored.
    for (std::size_t i = 0; i < count && i < m_config.size(); ++i)
        m_config[i] &= data[i];
    ApplyStuckCells();
}

std::vector<MemoryRegion> Pic18Target::Regions() const
{
    // Restore reads these back by position, so the order FLASH, EEPROM, CONFIG, ID must hold.
    return {
        {"FLASH", m_flash},
        {"EEPROM", m_eeprom},
        {"CONFIG", {m_config.begin(), m_config.end()}},
        {"ID", {m_id.begin(), m_id.end()}},
    };
}

void Pic18Target::Restore(const std::vector<MemoryRegion>& regions)
{
    // at() throws out_of_range when fewer than four regions come in; the last two need at least 14
    // and 8 bytes, while flash and EEPROM take whatever size is given.
    m_flash = regions.at(0).bytes;
    m_eeprom = regions.at(1).bytes;
    std::copy_n(regions.at(2).bytes.begin(), m_config.size(), m_config.begin());
    std::copy_n(regions.at(3).bytes.begin(), m_id.size(), m_id.begin());
}

bool Pic18Target::FlashProtected(std::uint32_t address) const
{
    if (address < kBootBlockBytes)
        return (m_config[kConfig5H] & kBootProtectBit) == 0;
    // With 32768 flash bytes each block is 8192: address 0x3000 (12288) is block 1 and needs bit
    // 0x02 of CONFIG5L; the max keeps tiny flash from dividing by zero.
    const std::uint32_t blockBytes = std::max<std::uint32_t>(m_spec.flashBytes / kProtectedBlocks, 1);
    const unsigned block = std::min<std::uint32_t>(address / blockBytes, kProtectedBlocks - 1);
    return (m_config[kConfig5L] & (1u << block)) == 0;
}

bool Pic18Target::EepromProtected() const
{
    return (m_config[kConfig5H] & kEepromProtectBit) == 0;
}

std::uint8_t Pic18Target::ReadFlashByte(std::uint32_t address) const
{
    // Protected and out-of-range addresses read 0, just as an unpowered chip does, so a caller
    // cannot tell these cases apart.
    if (!m_powered || address >= m_flash.size() || FlashProtected(address))
        return 0;
    return m_flash[address];
}

std::uint8_t Pic18Target::ReadEepromByte(std::uint32_t address) const
{
    if (!m_powered || address >= m_eeprom.size() || EepromProtected())
        return 0;
    return m_eeprom[address];
}

std::uint8_t Pic18Target::ReadProgramSpace(std::uint32_t address) const
{
    if (!m_powered)
        return 0;
    address &= kAddressMask;
    // Protection filters only flash; ID, configuration and device id read as stored. A device id
    // of 0x1234 gives 0x34 at kDevId1Address and 0x12 at kDevId2Address.
    if (address < m_flash.size())
        return ReadFlashByte(address);
    if (address >= kIdAddress && address < kIdAddress + m_id.size())
        return m_id[address - kIdAddress];
    if (address >= kConfigAddress && address < kConfigAddress + m_config.size())
        return m_config[address - kConfigAddress];
    if (address == kDevId1Address)
        return static_cast<std::uint8_t>(m_spec.deviceId & 0xFF);
    if (address == kDevId2Address)
        return static_cast<std::uint8_t>(m_spec.deviceId >> 8);
    return 0;  // unimplemented program space reads as zero
}

void Pic18Target::CoreInstruction(std::uint16_t instruction)
{
    if (!m_powered)
        return;
    const std::uint8_t literal = static_cast<std::uint8_t>(instruction & 0xFF);
    // MOVLW 0x30, MOVWF TBLPTRU, MOVLW 0, MOVWF TBLPTRH, MOVWF TBLPTRL leaves the pointer at
    // 0x300000; TBLPTRU keeps only six bits of W, so W = 0xFF gives 0x3F.
    if ((instruction & kMovlwMask) == kMovlw)
        m_w = literal;
    else if (instruction == kMovwfTblptrU)
        m_tablePointer = (m_tablePointer & 0x00FFFF) | (static_cast<std::uint32_t>(m_w & 0x3F) << 16);
    else if (instruction == kMovwfTblptrH)
        m_tablePointer = (m_tablePointer & 0x3F00FF) | (static_cast<std::uint32_t>(m_w) << 8);
    else if (instruction == kMovwfTblptrL)
        m_tablePointer = (m_tablePointer & 0x3FFF00) | m_w;
    // Other instructions do not touch what the programs can observe.
}

std::uint8_t Pic18Target::TableReadPostIncrement()
{
    if (!m_powered)
        return 0;
    // The byte is read before the pointer advances, and 0x3FFFFF wraps to 0.
    const std::uint8_t byte = ReadProgramSpace(m_tablePointer);
    m_tablePointer = (m_tablePointer + 1) & kAddressMask;
    return byte;
}

}  // namespace tolvansim
