// A main window built in a private copy of the working tree, with a chip
// list of three chips (the third without EEPROM), a HOME of its own (so the
// registry starts empty), a reset simulator and scripted message boxes.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dir.h>
#include <wx/textfile.h>

#include <string>

#include "ChipListTestSupport.h"
#include "pic18/LumtrakFrm.h"
#include "TestSupport.h"
#include "TolvanSim.h"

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

// The per-user registry file that wxFileConfig keeps in HOME.
inline wxString RegistryFile()
{
    wxString home;
    wxGetEnv("HOME", &home);
    return home + "/.Corvane Tolvan PIC18";
}

inline void WriteRegistry(const std::string& content)
{
    chiplisttest::WriteFile(std::string(RegistryFile().utf8_str()), content);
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

class MainWindowFixture : public ::testing::Test
{
protected:
    explicit MainWindowFixture(const std::string& chipsXml = kThreeChips) : m_tree(&chipsXml)
    {
        tolvansim::Simulator::Instance().Reset();
    }
    ~MainWindowFixture() override
    {
        if (m_frame)
            DestroyNow();
    }

    // The window as the program builds it; its poll timer is stopped so that
    // each test drives the ticks itself.
    LumtrakFrm* Create()
    {
        m_frame = new LumtrakFrm(nullptr);
        m_frame->WxTimer1->Stop();
        return m_frame;
    }

    // Closes the window as its close box does and lets the framework delete it.
    void CloseNow()
    {
        m_frame->Close(false);
        FinishDestruction();
    }

    void DestroyNow()
    {
        m_frame->Destroy();
        FinishDestruction();
    }

    void FinishDestruction()
    {
        ASSERT_TRUE(wxTheApp->IsScheduledForDestruction(m_frame));
        wxTheApp->ProcessIdle();
        ASSERT_FALSE(wxTheApp->IsScheduledForDestruction(m_frame));
        m_frame = nullptr;
    }

    void Tick()
    {
        wxTimerEvent tick(*m_frame->WxTimer1);
        m_frame->ProcessWindowEvent(tick);
    }

    wxString StatusField(int field) const { return m_frame->WxStatusBar1->GetStatusText(field); }

    chiplisttest::ScopedHome m_home;
    chiplisttest::ScopedWorkingTree m_tree;
    MessageBoxScript m_boxes;
    LumtrakFrm* m_frame = nullptr;
};

}  // namespace mainwindowtest
