// The PIC16 program's HEX address map over the main window's images: each
// 14-bit program word takes two byte addresses from 0 (low byte first), the
// EEPROM's bytes sit in the low bytes of the words from 0x4200, and the
// configuration word is the record at exactly 0x400E. Loads HEX lines into
// the images and writes the images as HEX text; the file dialogs, the
// configuration-word box and the messages are the window's part.
#pragma once

#include "HexFileReader.h"
#include "HexImages.h"
#include "MemoryImages.h"

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <vector>

class CHexRecord;
class HexOutput;

// The images a load fills and a save writes, with the selected chip's sizes.
struct Pic16Images
{
    std::uint8_t* flash;   // kFlashImageBytes
    std::uint8_t* eeprom;  // kEepromImageBytes
    unsigned flashSize;    // the chip's sizes in bytes; the map bounds them
    unsigned eepromSize;
};

// Images of their own, so that a load touches the window's images only once
// it has succeeded.
struct Pic16ScratchImages
{
    std::vector<std::uint8_t> flash = std::vector<std::uint8_t>(kFlashImageBytes);
    std::vector<std::uint8_t> eeprom = std::vector<std::uint8_t>(kEepromImageBytes);

    Pic16Images View(unsigned flashSize, unsigned eepromSize)
    {
        return {flash.data(), eeprom.data(), flashSize, eepromSize};
    }
    // Copies both images whole into the target's.
    void CopyTo(const Pic16Images& target) const;
};

class Pic16HexImage
{
public:
    static constexpr std::uint32_t kEepromBase = 0x4200;
    static constexpr std::uint32_t kConfigWordAddress = 0x400E;
    // Flash stays below the ID, configuration and EEPROM words.
    static constexpr std::uint32_t kFlashLimit = 0x4000;
    static constexpr std::uint32_t kEepromBytesPerWord = 2;

    explicit Pic16HexImage(const Pic16Images& images);

    // Erased program words (0x3FFF) and EEPROM bytes, the whole images
    // whatever the chip's sizes: a later change to a larger chip finds no
    // data of an earlier file there.
    void Blank();

    // Reads records into the images until the end record; program words keep
    // their low 14 bits, all the chip holds. Whatever was read before a
    // failure stays in the images.
    HexLoadStatus Load(HexLineReader& reader);
    const HexFound& Found() const { return m_found; }
    // The configuration word of the file; meaningful when Found().config.
    std::uint16_t ConfigWord() const { return m_configWord; }
    // How far the last load's flash and EEPROM data reach in the map's part
    // of the images, whatever the chip's sizes; what lies beyond the chip
    // was not stored.
    const HexExtent& Extent() const { return m_extent; }

    // The chosen images as HEX lines: flash, EEPROM, the configuration word
    // (when chosen and given), end record. Erased blocks are left out.
    void Write(HexOutput& output, const HexSaveChoice& choice, const std::uint16_t* configWord) const;
    std::string Save(const HexSaveChoice& choice, const std::uint16_t* configWord) const;
    // False when the file cannot be created or not every line reaches it.
    bool SaveFile(const wxString& path, const HexSaveChoice& choice, const std::uint16_t* configWord) const;

    // The parts of the images the chip uses, within the map and the images.
    std::uint32_t FlashBytes() const;
    std::uint32_t EepromBytes() const;

private:
    void StoreData(std::uint32_t address, const CHexRecord& record);
    void StoreFlash(std::uint32_t address, const CHexRecord& record);
    // offset: from the map's first EEPROM address, two for each EEPROM byte.
    void StoreEeprom(std::uint32_t offset, const CHexRecord& record);

    Pic16Images m_images;
    HexFound m_found;
    std::uint16_t m_configWord = 0;
    HexExtent m_extent;
};
