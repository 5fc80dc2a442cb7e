// What a HEX load found and what a save is asked to write, in the terms of
// the report and save-options dialogs both programs show.
#pragma once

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
