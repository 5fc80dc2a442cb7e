// The PIC18F program's HEX address map over the main window's memory images:
// flash from 0, EEPROM at 0xF00000, the fourteen configuration bytes at
// 0x300000. Loads HEX lines into the images and writes the images as HEX
// text; the file dialogs and messages are the window's part.
#pragma once

#include "HexFileReader.h"
#include "HexImages.h"
#include "pic18/Pic18Memory.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CHexRecord;
class HexOutput;

// The images a load fills and a save writes, with the selected chip's sizes.
struct Pic18Images
{
    std::uint8_t* flash;        // kFlashImageBytes
    std::uint8_t* eeprom;       // kEepromImageBytes
    std::uint8_t* config;       // kConfigBytes
    std::uint8_t* configWrite;  // kConfigBytes write flags
    unsigned flashSize;         // the chip's sizes in bytes; the images bound them
    unsigned eepromSize;
};

// Images of their own, so that a load touches the window's images only once
// it has succeeded.
struct Pic18ScratchImages
{
    std::vector<std::uint8_t> flash = std::vector<std::uint8_t>(kFlashImageBytes);
    std::vector<std::uint8_t> eeprom = std::vector<std::uint8_t>(kEepromImageBytes);
    std::vector<std::uint8_t> config = std::vector<std::uint8_t>(kConfigBytes);
    std::vector<std::uint8_t> configWrite = std::vector<std::uint8_t>(kConfigBytes);

    Pic18Images View(unsigned flashSize, unsigned eepromSize);
    // Copies all four images whole into the target's.
    void CopyTo(const Pic18Images& target) const;
};

class Pic18HexImage
{
public:
    static constexpr std::uint32_t kEepromBase = 0xF00000;
    static constexpr std::uint32_t kConfigBase = kConfigAddress;

    explicit Pic18HexImage(const Pic18Images& images);

    // Erased flash and EEPROM images, whole, whatever the chip's sizes: a
    // later change to a larger chip finds no data of an earlier file there.
    // Configuration bytes 0xFF with no write flag.
    void Blank();

    // Reads records into the images until the end record. Whatever was read
    // before a failure stays in the images.
    HexLoadStatus Load(HexLineReader& reader);
    const HexFound& Found() const { return m_found; }
    // How far the last load's flash and EEPROM data reach in the images,
    // whatever the chip's sizes; what lies beyond the chip was not stored.
    const HexExtent& Extent() const { return m_extent; }

    // The chosen images as HEX lines in the order flash, EEPROM,
    // configuration, end record. Erased 16-byte blocks are left out, and so
    // are configuration bytes without their write flag.
    void Write(HexOutput& output, const HexSaveChoice& choice) const;
    // The same as text, each line ended with CR LF.
    std::string Save(const HexSaveChoice& choice) const;
    // The same written to a file, created or truncated; false when the file
    // cannot be created or not every line reaches it (a full disk, a folder
    // that has gone).
    bool SaveFile(const wxString& path, const HexSaveChoice& choice) const;

    // The parts of the images the chip uses: never beyond the images.
    std::uint32_t FlashBytes() const;
    std::uint32_t EepromBytes() const;

private:
    void StoreData(std::uint32_t address, const CHexRecord& record);

    Pic18Images m_images;
    HexFound m_found;
    HexExtent m_extent;
};
