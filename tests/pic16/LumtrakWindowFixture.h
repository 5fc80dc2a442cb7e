// Lumtrak's main window in the shared window fixture, with a chip list of
// three PIC16 chips (the third without EEPROM).
#pragma once

#include <wx/menu.h>

#include <string>

#include "WindowFixture.h"
#include "pic16/LumtrakFrm.h"
#include "pic16/LumtrakTexts.h"

namespace lumtrakwindowtest {

inline const std::string kThreeChips =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CHIPLIST>\n"
    "<CHIP><NAME>PIC16F877A</NAME><FLASH erasemode=\"0\">16384</FLASH><EEPROM erasemode=\"0\">256</EEPROM>"
    "<DEVID>0x071</DEVID><PWORDLEN>14</PWORDLEN><BUFFER>16</BUFFER><VPP>2</VPP><VPPFIRST>NO</VPPFIRST>"
    "<BPOCMD>001000</BPOCMD><ENDPCMD>010111</ENDPCMD><TPROG>4</TPROG><ENDPROG>NO</ENDPROG>"
    "<CHIPERASE erasemode=\"0\">YES</CHIPERASE><ERASEEXTRA>NO</ERASEEXTRA>"
    "<PLACEMENT>./Images/Placements/DIP40.bmp</PLACEMENT></CHIP>\n"
    "<CHIP><NAME>PIC16F628A</NAME><FLASH>4096</FLASH><EEPROM>128</EEPROM><DEVID>0x083</DEVID>"
    "<PLACEMENT>./Images/Placements/DIP18.bmp</PLACEMENT></CHIP>\n"
    "<CHIP><NAME>PIC16F716</NAME><FLASH>4096</FLASH><EEPROM>0</EEPROM><DEVID>0x0A4</DEVID>"
    "<PLACEMENT>./Images/Placements/DIP18.bmp</PLACEMENT></CHIP>\n"
    "</CHIPLIST>\n";

enum ChipIndex { k877A, k628A, k716 };

class LumtrakWindowFixture : public windowtest::WindowFixture<LumtrakFrm>
{
protected:
    explicit LumtrakWindowFixture(const std::string& chipsXml = kThreeChips) : WindowFixture(chipsXml) {}

    LumtrakFrm* Create() { return CreateWindow(); }

    // Whether the item shows enabled when its menu opens: as the update
    // handler says, or as the item is where no handler speaks for it.
    bool Enabled(int id)
    {
        wxUpdateUIEvent update(id);
        m_frame->ProcessWindowEvent(update);
        return update.GetSetEnabled() ? update.GetEnabled() : m_frame->GetMenuBar()->IsEnabled(id);
    }
};

}  // namespace lumtrakwindowtest
