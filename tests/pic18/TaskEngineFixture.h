// Runs the progress dialog's task engine against the simulated programmer the
// way a device command does: a dialog on the stack, the link opened on the
// simulator, the chip record, the images, the mode and the task word handed
// in, then the work timer, held from the dialog's construction, fired
// directly (no modal loop).
#pragma once

#include "pic18/Lumtrak.h"
#include "pic18/ProgressDlg.h"
#include "TaskDialogSupport.h"
#include "TestSupport.h"
#include "TolvanSim.h"
#include "pic18/cpic18fchip.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TaskEngineTest : public ::testing::Test
{
protected:
    static constexpr unsigned kFlashImage = 131072;
    static constexpr unsigned kEepromImage = 4096;
    static constexpr std::uint32_t kConfigBase = 0x300000;

    void SetUp() override
    {
        tolvansim::Simulator::Instance().Reset();
        frame = new wxFrame(nullptr, wxID_ANY, "parent");
        flash.assign(kFlashImage, 0xFF);
        eeprom.assign(kEepromImage, 0xFF);
        config.fill(0xFF);
        configWrite.fill(0);
    }

    void TearDown() override
    {
        prog.reset();
        frame->Destroy();
        ProcessPendingEvents();
        tolvansim::Simulator::Instance().Reset();
    }

    tolvansim::Simulator& Sim() { return tolvansim::Simulator::Instance(); }

    // A programmer with the named chip in its socket, the link opened on it and
    // a chip record matching that chip.
    tolvansim::Pic18Target& Insert(const std::string& name)
    {
        EXPECT_TRUE(tolvansim::LookupChip(name, &spec)) << name;
        Sim().AddProgrammer();
        tolvansim::Pic18Target& target = Sim().InsertPic18(spec);
        chip = RecordOf(spec);
        OpenLink();
        return target;
    }

    static CPIC18FChip RecordOf(const tolvansim::ChipSpec& spec)
    {
        CPIC18FChip record;
        record.SetName(spec.name);
        record.SetFlashSize(spec.flashBytes);
        record.SetEEPROMSize(spec.eepromBytes);
        record.SetDevID(spec.deviceId >> 5);
        record.SetBufferSize(spec.writeBlock);
        record.SetVpp(1);
        record.SetPWordLen(16);
        return record;
    }

    void OpenLink()
    {
        prog = std::make_unique<CLumtrak>();
        prog->Open();
    }

    // Runs one task; prepare may set up faults that need the dialog, and
    // finished looks at the dialog once the task has ended.
    TaskResult Run(int task, std::int32_t mode = 1,
                   const std::function<void(ProgressDlg&)>& prepare = {},
                   const std::function<void(ProgressDlg&)>& finished = {})
    {
        if (!prog)
            OpenLink();
        ProgressDlg dlg(frame, -1, "Title", wxDefaultPosition, wxDefaultSize,
                        wxCAPTION | wxMINIMIZE_BOX);
        HoldWorkTimer(dlg);
        dlg.m_prog = prog.get();
        dlg.m_chip = &chip;
        dlg.m_flash = flash.data();
        dlg.m_eeprom = eeprom.data();
        dlg.m_config = config.data();
        dlg.m_configWrite = configWrite.data();
        dlg.m_mode = mode;
        dlg.m_task = task;
        if (prepare)
            prepare(dlg);
        RunWorkTimer(dlg);
        Sim().OnTransfer(nullptr);

        const TaskResult result = ResultOf(dlg);
        if (finished)
            finished(dlg);
        return result;
    }

    // The rows of the first steps, up to the found chip.
    Rows Opening(const std::string& chipName, int vppSelect = 1, bool zif = true) const
    {
        return Join({PowerUpRows(vppSelect, zif),
                     {{'S', "Device Powered On"},
                      {'M', "Autodetecting Chip ..."},
                      {'S', "Found " + chipName}}});
    }

    static Rows PoweredOff()
    {
        return {{'M', "Programmer is Shutting Down ..."},
                {'M', "Programmer Successfully Powered Off"},
                {'M', "Thankyou"}};
    }

    static Rows NotResponding() { return NotRespondingRows(); }

    // A sparse image: a few scattered blocks of varied bytes, the rest blank.
    void FillSparseImages()
    {
        for (unsigned a = 0; a < 0x100; ++a)
            flash[a] = static_cast<std::uint8_t>(a * 7 + 1);
        for (unsigned a = 0x1230; a < 0x1250; ++a)
            flash[a] = static_cast<std::uint8_t>(0xA5 ^ a);
        flash[spec.flashBytes - 1] = 0x12;  // the last block
        for (unsigned a = 0; a < spec.eepromBytes; a += 3)
            eeprom[a] = static_cast<std::uint8_t>(a);
    }

    // Image blocks of the given size holding anything but 0xFF.
    unsigned UsedBlocks(unsigned size, unsigned block) const
    {
        unsigned used = 0;
        for (unsigned a = 0; a < size; a += block)
            for (unsigned j = 0; j < block; ++j)
                if (flash[a + j] != 0xFF) {
                    ++used;
                    break;
                }
        return used;
    }

    wxFrame* frame = nullptr;
    MessageBoxScript boxes;
    VirtualClock clock;
    LogCapture log;
    tolvansim::ChipSpec spec;
    CPIC18FChip chip;
    std::unique_ptr<CLumtrak> prog;
    std::vector<std::uint8_t> flash;
    std::vector<std::uint8_t> eeprom;
    std::array<std::uint8_t, 14> config{};
    std::array<std::uint8_t, 14> configWrite{};
};
