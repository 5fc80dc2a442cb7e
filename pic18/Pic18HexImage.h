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

class Pic18HexImage
{
public:
    static constexpr std::uint32_t kEepromBase = 0xF00000;
    static constexpr std::uint32_t kConfigBase = kConfigAddress;

    explicit Pic18HexImage(const Pic18Images& images);

    // Erased flash and EEPROM over the chip's sizes, configuration bytes 0xFF
    // with no write flag.
    void Blank();

    // Reads records into the images until the end record. Whatever was read
    // before a failure stays in the images.
    HexLoadStatus Load(HexLineReader& reader);
    const HexFound& Found() const { return m_found; }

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
};
