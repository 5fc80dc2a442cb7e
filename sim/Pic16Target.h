// A mid-range PIC16 chip as seen through its ICSP port: program words,
// ID words, the device id and the configuration word behind the chip's
// address counter, data EEPROM, the serial command set and its power pins.
#pragma once

#include "Target.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace tolvansim {

// How the programmer finishes each word of a block write: the chip record's
// begin-programming command and, when asked for, its end-programming command.
struct ProgrammingCycle
{
    std::uint8_t beginCommand = 0;
    bool sendEnd = false;
    std::uint8_t endCommand = 0;
};

// The configuration word's CP (0x2000) and CPD (0x100) bits are active low:
// a protected program memory reads 0 and refuses a bulk erase, and so does a
// protected data EEPROM; the configuration word itself stays readable.
class Pic16Target : public Target
{
public:
    explicit Pic16Target(const ChipSpec& spec);

    static constexpr std::uint16_t kBlankWord = 0x3FFF;
    static constexpr std::uint8_t kBlankByte = 0xFF;
    static constexpr std::uint32_t kIdAddress = 0x2000;
    static constexpr std::uint32_t kDeviceIdAddress = 0x2006;
    static constexpr std::uint32_t kConfigAddress = 0x2007;
    static constexpr std::size_t kIdWords = 4;
    static constexpr std::uint16_t kCodeProtectBit = 0x2000;  // CP, active low
    static constexpr std::uint16_t kDataProtectBit = 0x100;   // CPD, active low
    // Begin-programming commands: erase then program the word, or only
    // program it (which can only clear bits).
    static constexpr std::uint8_t kBeginEraseProgram = 0x08;
    static constexpr std::uint8_t kBeginProgramOnly = 0x18;

    const ChipSpec& Spec() const override { return m_spec; }

    // Memory as the chip holds it; tests may preset and inspect it freely.
    // Program words take two bytes each, low byte first, as in the programs'
    // flash image.
    std::vector<std::uint8_t>& Flash() { return m_flash; }
    std::vector<std::uint8_t>& Eeprom() { return m_eeprom; }
    std::uint16_t& ConfigWord() { return m_config; }
    std::array<std::uint16_t, kIdWords>& IdWords() { return m_id; }
    std::uint16_t Word(std::uint32_t address) const;
    void SetWord(std::uint32_t address, std::uint16_t word);
    // Clears (true) or sets (false) the CP and CPD bits.
    void Protect(bool programMemory, bool dataMemory);
    bool ProgramProtected() const { return (m_config & kCodeProtectBit) == 0; }
    bool DataProtected() const { return (m_config & kDataProtectBit) == 0; }

    // A stuck cell keeps its value whatever is written or erased.
    void StickWord(std::uint32_t address, std::uint16_t word);
    void StickEepromByte(std::uint32_t address, std::uint8_t value);

    // Pins and programming mode.
    bool Powered() const override { return m_vdd || m_vpp; }
    // Both supplies up, in the order the chip needs: only then it answers.
    bool Listening() const;
    int VppSelect() const { return m_vppSelect; }
    std::uint32_t Address() const { return m_address; }
    // ICSP commands the chip received while listening, in order (block
    // writes included: load, begin, end, increment for each word); the
    // latest million or so.
    const std::vector<std::uint8_t>& Commands() const { return m_commands; }
    void ClearCommands() { m_commands.clear(); }

    std::vector<MemoryRegion> Regions() const override;
    void Restore(const std::vector<MemoryRegion>& regions) override;

    // Firmware side (called by the programmer model).
    void EnterProgramming();  // supplies low, address counter back to 0
    void RaiseVpp(int vppSelect);
    void RaiseVdd();
    void PowerOff();
    // An ICSP command, with its 16-bit data field where it takes one.
    void Command(std::uint8_t command, std::uint16_t field = 0);
    // A read command: the 16-bit field it shifts out (0 while not listening).
    std::uint16_t Read(std::uint8_t command);
    // Block transfers at an explicit position (the programmer's own).
    void ProgramBlock(std::uint32_t byteOffset, const std::uint8_t* bytes, std::size_t count,
                      const ProgrammingCycle& cycle);
    void ProgramEepromBlock(std::uint32_t address, const std::uint8_t* bytes, std::size_t count,
                            const ProgrammingCycle& cycle);
    std::uint8_t ReadFlashByte(std::uint32_t byteOffset) const;
    std::uint8_t ReadEepromByte(std::uint32_t address) const;

private:
    enum class Latched { Program, Data };
    enum class Pending { None, ProgramMemory, DataMemory };

    std::uint32_t FlashWords() const { return static_cast<std::uint32_t>(m_flash.size() / 2); }
    // Whether a cycle begun with `begin` (and ended as the cycle says) takes
    // effect, and whether it erases the word first.
    bool CycleCompletes(const ProgrammingCycle& cycle) const;
    void ProgramWordAt(std::uint32_t address, std::uint16_t word, bool eraseFirst);
    void BeginProgramming(bool eraseFirst);
    void EraseProgramMemory();
    void EraseDataMemory();
    void EraseEverything();
    void CodeProtectDisable();
    void ApplyStuckCells();
    void Record(std::uint8_t command);

    ChipSpec m_spec;
    std::vector<std::uint8_t> m_flash;
    std::vector<std::uint8_t> m_eeprom;
    std::uint16_t m_config = kBlankWord;
    std::array<std::uint16_t, kIdWords> m_id{};
    std::map<std::uint32_t, std::uint16_t> m_stuckWords;
    std::map<std::uint32_t, std::uint8_t> m_stuckEeprom;

    bool m_vpp = false;
    bool m_vdd = false;
    bool m_vppRoseFirst = false;
    int m_vppSelect = -1;
    std::uint32_t m_address = 0;
    std::uint16_t m_latch = kBlankWord;
    Latched m_latched = Latched::Program;
    int m_setupStep = 0;  // 1 after Setup1, 2 after Setup1 then Setup2
    Pending m_pendingErase = Pending::None;
    std::vector<std::uint8_t> m_commands;
};

}  // namespace tolvansim
