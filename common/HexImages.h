// What a HEX load found and what a save is asked to write, in the terms of
// the report and save-options dialogs both programs show, and how far a
// loaded file's data reach.
#pragma once

#include <cstdint>

struct HexFound
{
    bool flash = false;
    bool eeprom = false;
    bool config = false;
};

struct HexSaveChoice
{
    bool flash = false;
    bool eeprom = false;
    bool config = false;
};

// How far a HEX file's data reach into the flash and EEPROM images: the end
// of the last byte the address map places in each, counted in bytes from the
// image's start, whatever the chip the file was loaded for.
struct HexExtent
{
    std::uint32_t flashEnd = 0;
    std::uint32_t eepromEnd = 0;

    // True when some of the data lie beyond a chip of these sizes.
    bool PassesChip(std::uint32_t flashBytes, std::uint32_t eepromBytes) const
    {
        return flashEnd > flashBytes || eepromEnd > eepromBytes;
    }
};
