// One PIC16 chip type as Data/chips.xml describes it, and the chip list.
// Besides the facts every chip record has, a PIC16 record says how the chip
// is powered up, which ICSP commands and programming time its block writes
// use, how each memory is erased, and whether it keeps an OSCCAL word.
#pragma once

#include <wx/dynarray.h>
#include <wx/string.h>

class CPIC16Chip
{
public:
    CPIC16Chip();

    void GetName(wxString& name) const { name = m_name; }
    void SetName(const wxString& name) { m_name = name; }
    unsigned GetFlashSize() const { return m_flashSize; }
    void SetFlashSize(unsigned size) { m_flashSize = size; }
    unsigned GetEEPROMSize() const { return m_eepromSize; }
    void SetEEPROMSize(unsigned size) { m_eepromSize = size; }
    unsigned GetDevID() const { return m_devId; }
    void SetDevID(unsigned id) { m_devId = id; }
    unsigned GetBufferSize() const { return m_bufferSize; }
    void SetBufferSize(unsigned size) { m_bufferSize = size; }
    unsigned GetVpp() const { return m_vpp; }
    void SetVpp(unsigned vpp) { m_vpp = vpp; }
    unsigned GetPWordLen() const { return m_pWordLen; }
    void SetPWordLen(unsigned len) { m_pWordLen = len; }

    // Read and written directly.
    bool m_vppFirst;     // Vpp before Vdd when entering programming mode
    unsigned m_bpoCmd;   // ICSP command that begins a programming cycle
    unsigned m_endpCmd;  // ICSP command that ends one
    unsigned m_tProg;    // programming time handed over with each block write
    bool m_endProg;      // the programmer sends the end command after each cycle
    bool m_chipErase;    // the chip has a chip-erase command
    bool m_eraseExtra;   // the erase sequences send one more begin-programming command
    bool m_hasOscCal;    // the chip keeps an OSCCAL word
    unsigned m_flashEraseMode;
    unsigned m_eepromEraseMode;
    unsigned m_chipEraseMode;
    unsigned m_oscCalAddress;
    wxString m_placement;  // placement picture, relative to the working directory

private:
    wxString m_name;
    unsigned m_flashSize;
    unsigned m_eepromSize;
    unsigned m_devId;
    unsigned m_bufferSize;
    unsigned m_vpp;
    unsigned m_pWordLen;
};

WX_DECLARE_OBJARRAY(CPIC16Chip, CPIC16ChipArray);

// A chip without data EEPROM lists an EEPROM size of 0.
inline bool HasEeprom(const CPIC16Chip& chip) { return chip.GetEEPROMSize() != 0; }
