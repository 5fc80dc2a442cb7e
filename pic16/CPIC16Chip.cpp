/*
 * Starts every numeric and flag member of a chip at zero or false, and provides the code for the
 * object array declared in the header.
 */
#include "pic16/CPIC16Chip.h"

#include <wx/arrimpl.cpp>

CPIC16Chip::CPIC16Chip()
    : m_vppFirst(false), m_bpoCmd(0), m_endpCmd(0), m_tProg(0), m_endProg(false), m_chipErase(false),
      m_eraseExtra(false), m_hasOscCal(false), m_flashEraseMode(0), m_eepromEraseMode(0), m_chipEraseMode(0),
      m_oscCalAddress(0), m_flashSize(0), m_eepromSize(0), m_devId(0), m_bufferSize(0), m_vpp(0), m_pWordLen(0)
{
}

WX_DEFINE_OBJARRAY(CPIC16ChipArray);
