/*
 * Starts every numeric chip fact at zero and defines CPIC18FArray's element code.
 */
#include "pic18/cpic18fchip.h"

#include <wx/arrimpl.cpp>

CPIC18FChip::CPIC18FChip()
    : m_flashSize(0), m_eepromSize(0), m_devId(0), m_bufferSize(0), m_vpp(0), m_pWordLen(0)
{
}

WX_DEFINE_OBJARRAY(CPIC18FArray);
