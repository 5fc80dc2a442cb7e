// Ostrel's main window in the shared window fixture, with a chip list of
// three chips (the third without EEPROM) and its registry file at hand.
#pragma once

#include <wx/textfile.h>

#include <string>
#include <vector>

#include "WindowFixture.h"
#include "pic18/LumtrakFrm.h"
#include "pic18/ProgressDlg.h"
#include "pic18/OstrelTexts.h"

namespace mainwindowtest {

inline const std::string kThreeChips =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<CHIPLIST>\n"
    "<CHIP><NAME>PIC18F2455</NAME><FLASH>24576</FLASH><EEPROM>256</EEPROM><DEVID>0x93</DEVID>"
    "<BUFFER>32</BUFFER><VPP>0</VPP><PWORDLEN>16</PWORDLEN>"
    "<PLACEMENT>./Images/Placements/DIP28.bmp</PLACEMENT></CHIP>\n"
    "<CHIP><NAME>PIC18F4550</NAME><FLASH>32768</FLASH><EEPROM>256</EEPROM><DEVID>0x90</DEVID>"
    "<BUFFER>32</BUFFER><VPP>0</VPP><PWORDLEN>16</PWORDLEN>"
    "<PLACEMENT>./Images/Placements/DIP40.bmp</PLACEMENT></CHIP>\n"
    "<CHIP><NAME>PIC18F2410</NAME><FLASH>16384</FLASH><EEPROM>0</EEPROM><DEVID>0x8B</DEVID>"
    "<BUFFER>32</BUFFER><VPP>0</VPP><PWORDLEN>16</PWORDLEN>"
    "<PLACEMENT>./Images/Placements/DIP28.bmp</PLACEMENT></CHIP>\n"
    "</CHIPLIST>\n";

inline wxString RegistryFile() { return windowtest::RegistryFile(ostreltexts::kRegistryApplication); }

inline void WriteRegistry(const std::string& content)
{
    windowtest::WriteFile(std::string(RegistryFile().utf8_str()), content);
}

// The registry file's lines, without blank ones; empty when there is none.
inline std::vector<wxString> RegistryLines()
{
    std::vector<wxString> lines;
    wxTextFile file;
    if (!wxFileExists(RegistryFile()) || !file.Open(RegistryFile()))
        return lines;
    for (wxString line = file.GetFirstLine(); !file.Eof(); line = file.GetNextLine())
        if (!line.IsEmpty())
            lines.push_back(line);
    return lines;
}

class MainWindowFixture : public windowtest::WindowFixture<LumtrakFrm>
{
protected:
    explicit MainWindowFixture(const std::string& chipsXml = kThreeChips) : WindowFixture(chipsXml) {}

    LumtrakFrm* Create() { return CreateWindow(); }
};

}  // namespace mainwindowtest
