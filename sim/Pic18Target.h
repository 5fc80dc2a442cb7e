// A PIC18F chip as seen through its ICSP port.
#pragma once

#include "Target.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace tolvansim {

// A PIC18F target in the programmer's socket.
//
// Code protection (CONFIG5L/CONFIG5H, configuration bytes 8 and 9), a cleared
// bit protecting: CPB (CONFIG5H bit 6) the boot block 0 to 0x7FF; CPn
// (CONFIG5L bit n, n = 0..3) the nth quarter of flash, the boot block left
// out of the first; CPD (CONFIG5H bit 7) the EEPROM. Protected memory reads
// back as zeros from outside (table reads and block reads).
class Pic18Target : public Target
{
public:
    explicit Pic18Target(const ChipSpec& spec);

    const ChipSpec& Spec() const override { return m_spec; }

    static constexpr std::uint32_t kConfigAddress = 0x300000;
    static constexpr std::uint32_t kIdAddress = 0x200000;
    static constexpr std::uint32_t kDevId1Address = 0x3FFFFE;
    static constexpr std::uint32_t kDevId2Address = 0x3FFFFF;
    static constexpr std::uint32_t kBootBlockBytes = 0x800;
    static constexpr std::uint8_t kErased = 0xFF;
    static constexpr std::size_t kConfigBytes = 14;
    static constexpr std::size_t kIdBytes = 8;

    // Memory as the chip holds it; tests may preset and inspect it freely.
    std::vector<std::uint8_t>& Flash() { return m_flash; }
    std::vector<std::uint8_t>& Eeprom() { return m_eeprom; }
    std::array<std::uint8_t, kConfigBytes>& Config() { return m_config; }
    std::array<std::uint8_t, kIdBytes>& IdLocations() { return m_id; }

    // A stuck cell keeps its value whatever is written or erased.
    void StickFlashByte(std::uint32_t address, std::uint8_t value);
    void StickEepromByte(std::uint32_t address, std::uint8_t value);
    void StickConfigByte(unsigned index, std::uint8_t value);

    bool Powered() const override { return m_powered; }
    std::vector<MemoryRegion> Regions() const override;
    void Restore(const std::vector<MemoryRegion>& regions) override;
    int VppSelect() const { return m_vppSelect; }

    // Firmware side (called by the programmer model). While the target is not
    // powered, reads give 0 and writes change nothing.
    void PowerOn(int vppSelect);
    void PowerOff();
    void BulkErase();
    void EraseConfig();
    void ProgramFlash(std::uint32_t address, const std::uint8_t* data, std::size_t count);
    void WriteEepromBytes(std::uint32_t address, const std::uint8_t* data, std::size_t count);
    void ProgramConfig(const std::uint8_t* data, std::size_t count);
    std::uint8_t ReadFlashByte(std::uint32_t address) const;
    std::uint8_t ReadEepromByte(std::uint32_t address) const;
    // Table read of program space: flash, ID, configuration, device id.
    std::uint8_t ReadProgramSpace(std::uint32_t address) const;
    // ICSP core-instruction interface: MOVLW / MOVWF TBLPTRx, TBLRD*+.
    void CoreInstruction(std::uint16_t instruction);
    std::uint8_t TableReadPostIncrement();
    std::uint32_t TablePointer() const { return m_tablePointer; }

    // Protection as the configuration bytes set it now.
    bool FlashProtected(std::uint32_t address) const;
    bool EepromProtected() const;

private:
    void ApplyStuckCells();

    ChipSpec m_spec;
    std::vector<std::uint8_t> m_flash;
    std::vector<std::uint8_t> m_eeprom;
    std::array<std::uint8_t, kConfigBytes> m_config{};
    std::array<std::uint8_t, kIdBytes> m_id{};
    std::map<std::uint32_t, std::uint8_t> m_stuckFlash;
    std::map<std::uint32_t, std::uint8_t> m_stuckEeprom;
    std::map<unsigned, std::uint8_t> m_stuckConfig;
    bool m_powered = false;
    int m_vppSelect = -1;
    std::uint8_t m_w = 0;
    std::uint32_t m_tablePointer = 0;
};

}  // namespace tolvansim
