// Ostrel's main window with a simulated programmer, driven as the user
// drives it: menu commands sent to the window, message boxes answered by
// script, and the modal progress dialog run to its end with Close pressed
// once the task has ended. What each run saw of the dialog is recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "WindowFixture.h"
#include "pic18/LumtrakFrm.h"
#include "pic18/ProgressDlg.h"

namespace commandstest {

// VPP 1 in ZIF mode, so that ICSP's fixed select 2 shows.
inline const std::string kChips =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CHIPLIST>\n"
    "<CHIP><NAME>PIC18F4550</NAME><FLASH>32768</FLASH><EEPROM>256</EEPROM><DEVID>0x090</DEVID>"
    "<PWORDLEN>16</PWORDLEN><BUFFER>32</BUFFER><VPP>1</VPP>"
    "<PLACEMENT>./Images/Placements/DIP40.bmp</PLACEMENT></CHIP>\n"
    "<CHIP><NAME>PIC18F2410</NAME><FLASH>16384</FLASH><EEPROM>0</EEPROM><DEVID>0x08B</DEVID>"
    "<PWORDLEN>16</PWORDLEN><BUFFER>32</BUFFER><VPP>1</VPP>"
    "<PLACEMENT>./Images/Placements/DIP28.bmp</PLACEMENT></CHIP>\n"
    "<CHIP><NAME>PIC18F8722</NAME><FLASH>131072</FLASH><EEPROM>1024</EEPROM><DEVID>0x0A1</DEVID>"
    "<PWORDLEN>16</PWORDLEN><BUFFER>64</BUFFER><VPP>1</VPP></CHIP>\n"
    "<CHIP><NAME>WIDEID</NAME><FLASH>8192</FLASH><EEPROM>128</EEPROM><DEVID>0x5C0</DEVID>"
    "<PWORDLEN>16</PWORDLEN><BUFFER>16</BUFFER><VPP>2</VPP></CHIP>\n"
    "<CHIP><NAME>SMALLID</NAME><FLASH>4096</FLASH><EEPROM>0</EEPROM><DEVID>0xA</DEVID>"
    "<PWORDLEN>16</PWORDLEN><BUFFER>8</BUFFER><VPP>0</VPP></CHIP>\n"
    "</CHIPLIST>\n";

enum ChipIndex { k4550, k2410, k8722, kWideId, kSmallId };
inline const char* const kSimChips[] = {"PIC18F4550", "PIC18F2410", "PIC18F8722"};

// What one device command showed of its progress dialog.
struct DialogRun : windowtest::DialogRun
{
    int task = 0;
    int mode = -1;
    bool flashLent = false;
    bool eepromLent = false;
    bool configLent = false;
};

class CommandsFixture : public windowtest::WindowFixture<LumtrakFrm>
{
protected:
    explicit CommandsFixture(const std::string& chipsXml = kChips) : WindowFixture(chipsXml) {}

    // The window with the chip of the given index selected and, for the
    // chips the simulator knows, that chip in the socket and the link open.
    LumtrakFrm* Create(int chip = k4550)
    {
        CreateWindow();
        Command(LumtrakFrm::ID_CHIP_FIRST + chip);
        if (chip < static_cast<int>(sizeof kSimChips / sizeof kSimChips[0])) {
            tolvansim::ChipSpec spec;
            EXPECT_TRUE(tolvansim::LookupChip(kSimChips[chip], &spec));
            Sim().AddProgrammer();
            Sim().InsertPic18(spec);
            EXPECT_TRUE(m_frame->m_prog.Open());
        }
        Sim().ClearLog();
        return m_frame;
    }

    tolvansim::Pic18Target& Chip() { return *Sim().Pic18(); }

    // Runs a device command to its end, noting what the window handed the dialog.
    DialogRun RunCommand(int id)
    {
        DialogRun run;
        static_cast<windowtest::DialogRun&>(run) = WindowFixture::RunCommand(id, [&](ProgressShell& shell) {
            const ProgressDlg& dialog = dynamic_cast<ProgressDlg&>(shell);
            run.task = dialog.m_task;
            run.mode = dialog.m_mode;
            run.flashLent = dialog.m_flash == m_frame->m_flash;
            run.eepromLent = dialog.m_eeprom == m_frame->m_eeprom;
            run.configLent = dialog.m_config == m_frame->m_config && dialog.m_configWrite == m_frame->m_configWrite;
        });
        return run;
    }
};

}  // namespace commandstest
