// Runs the PIC16 progress dialog's task engine against the simulated
// programmer the way a device command does: a dialog on the stack, the link
// opened on the simulator, the chip record, the images, the mode, the task
// word and the configuration word handed in, then the work timer, held from
// the dialog's construction, fired directly (no modal loop).
#pragma once

#include "MemoryImages.h"
#include "TaskDialogSupport.h"
#include "TestSupport.h"
#include "TolvanSim.h"
#include "pic16/CPIC16Chip.h"
#include "pic16/CPIC16Prog.h"
#include "pic16/ProgressDlg.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Write All and Read All of a chip with EEPROM.
constexpr int kWriteAll = TASK_ERASE_FLASH | TASK_ERASE_EEPROM | TASK_WRITE_FLASH | TASK_WRITE_EEPROM |
                          TASK_WRITE_CONFIG;  // 0x18E0
constexpr int kReadAll = TASK_READ_FLASH | TASK_READ_EEPROM | TASK_READ_CONFIG;

// Request sequences as Pic16TaskTest::Wire() gives them.
inline std::vector<std::string> Repeat(int times, const std::vector<std::string>& group)
{
    std::vector<std::string> all;
    for (int i = 0; i < times; ++i)
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

// Power-up: Vdd, then Vpp.
inline const std::vector<std::string> kEnter = {"22", "34", "33"};
inline const std::vector<std::string> kReEnter = {"23", "22", "34", "33"};
// Load Configuration, seven increments, one serial read.
inline const std::vector<std::string> kReadConfigWord = Join({kReEnter, {"28"}, Repeat(7, {"30"}), {"29"}});

// What the PIC16 dialog hands back besides what it shows.
struct Pic16TaskResult : TaskResult
{
    bool success = false;
    std::int32_t configWord = 0;
    wxColour labelColour;
};

class Pic16TaskTest : public ::testing::Test
{
protected:
    // The begin- and end-programming commands of the chip list's PIC16 records.
    static constexpr unsigned kBeginProgramming = 0x08;
    static constexpr unsigned kEndProgramming = 0x17;

    void SetUp() override
    {
        Sim().Reset();
        frame = new wxFrame(nullptr, wxID_ANY, "parent");
        BlankImages();
    }

    void BlankImages()
    {
        flash.assign(kFlashImageBytes, 0);
        BlankFlashImage(flash.data(), flash.size(), kPic16BlankWord);
        eeprom.assign(kEepromImageBytes, kBlankByte);
    }

    void TearDown() override
    {
        prog.reset();
        frame->Destroy();
        ProcessPendingEvents();
        Sim().Reset();
    }

    static tolvansim::Simulator& Sim() { return tolvansim::Simulator::Instance(); }

    // A programmer with the named chip in its socket (tune may change how the
    // chip wants to be programmed), the link opened on it, a chip record
    // matching the chip and an empty transfer log.
    tolvansim::Pic16Target& Insert(const std::string& name,
                                   const std::function<void(tolvansim::ChipSpec&)>& tune = {})
    {
        EXPECT_TRUE(tolvansim::LookupChip(name, &spec)) << name;
        if (tune)
            tune(spec);
        Sim().AddProgrammer();
        tolvansim::Pic16Target& target = Sim().InsertPic16(spec);
        chip = RecordOf(spec);
        prog = std::make_unique<CPIC16Prog>();
        prog->Open();
        Sim().ClearLog();
        return target;
    }

    static CPIC16Chip RecordOf(const tolvansim::ChipSpec& spec)
    {
        CPIC16Chip record;
        record.SetName(spec.name);
        record.SetFlashSize(spec.flashBytes);
        record.SetEEPROMSize(spec.eepromBytes);
        record.SetDevID(spec.deviceId >> 5);
        record.SetBufferSize(8);
        record.SetVpp(1);
        record.SetPWordLen(14);
        record.m_vppFirst = spec.vppFirst;
        record.m_bpoCmd = kBeginProgramming;
        record.m_tProg = 4;
        record.m_endpCmd = spec.endCommand != 0 ? spec.endCommand : kEndProgramming;
        record.m_endProg = spec.endCommand != 0;
        record.m_chipErase = spec.hasChipErase;
        record.m_eraseExtra = spec.eraseNeedsBegin;
        return record;
    }

    // Runs one task; prepare may set up what needs the dialog, finished looks
    // at the dialog once the task has ended.
    Pic16TaskResult Run(int task, std::int32_t mode = 1,
                        const std::function<void(ProgressDlg&)>& prepare = {},
                        const std::function<void(ProgressDlg&)>& finished = {})
    {
        ProgressDlg dlg(frame, wxID_ANY, "Title", wxDefaultPosition, wxDefaultSize,
                        wxCAPTION | wxMINIMIZE_BOX);
        HoldWorkTimer(dlg);
        dlg.m_prog = prog.get();
        dlg.m_chip = &chip;
        dlg.m_flash = flash.data();
        dlg.m_eeprom = eeprom.data();
        dlg.m_mode = mode;
        dlg.m_task = task;
        dlg.m_configWord = configWord;
        if (prepare)
            prepare(dlg);
        RunWorkTimer(dlg);
        Sim().OnTransfer(nullptr);

        Pic16TaskResult result;
        static_cast<TaskResult&>(result) = ResultOf(dlg);
        result.success = dlg.m_success;
        result.configWord = dlg.m_configWord;
        result.labelColour = dlg.WxStaticTask->GetForegroundColour();
        if (finished)
            finished(dlg);
        return result;
    }

    // From now on every transfer takes its time on the test clock, as on
    // hardware; then each(), if given.
    void TransfersTakeTime(const std::function<void()>& each = {})
    {
        Sim().OnTransfer([this, each](const tolvansim::TransferRecord&, std::size_t) {
            clock.Advance(kTransferMs);
            if (each)
                each();
        });
    }

    // What a USB control transfer takes on real hardware, about.
    static constexpr unsigned long kTransferMs = 1;

    // The rows up to the target's power-on.
    static Rows Opening(int vppSelect = 1, bool zif = true)
    {
        return Join({PowerUpRows(vppSelect, zif), {{'S', "Device Powered On"}}});
    }

    static Rows PowerOffRows()
    {
        return {{'M', "Programmer is Shutting Down ..."}, {'M', "Programmer Successfully Powered Off"}};
    }

    static Rows SuccessEnd()
    {
        return {{'S', "A L L   T A S K S   C O M P L E T E D   S U C C E S S F U L L Y"},
                {'M', "Thankyou"}};
    }

    static Rows FailureEnd()
    {
        return {{'E', "T A S K   F A I L E D !   P L E A S E   R E T R Y   A G A I N"},
                {'M', "Thankyou"}};
    }

    // Distinct 14-bit program words over the chip's flash and distinct bytes
    // over its EEPROM, so that a block in the wrong place shows.
    void FillImages()
    {
        for (unsigned word = 0; word < spec.flashBytes / 2; ++word) {
            const unsigned value = (word * 37 + 5) & 0x3FFF;
            flash[2 * word] = static_cast<std::uint8_t>(value);
            flash[2 * word + 1] = static_cast<std::uint8_t>(value >> 8);
        }
        for (unsigned a = 0; a < spec.eepromBytes; ++a)
            eeprom[a] = static_cast<std::uint8_t>(a * 11 + 3);
    }

    // The chip's memories hold the images' first bytes, as far as the chip goes.
    void ExpectChipHoldsImages(tolvansim::Pic16Target& target) const
    {
        EXPECT_TRUE(std::equal(target.Flash().begin(), target.Flash().end(), flash.begin()))
            << "flash differs";
        EXPECT_TRUE(std::equal(target.Eeprom().begin(), target.Eeprom().end(), eeprom.begin()))
            << "EEPROM differs";
    }

    // The requests sent, with the size of each buffer write: "11[64]".
    static std::vector<std::string> Wire()
    {
        std::vector<std::string> wire;
        for (const tolvansim::TransferRecord& r : Sim().Log())
            wire.push_back(r.request == 11 ? "11[" + std::to_string(r.size) + "]"
                                           : std::to_string(r.request));
        return wire;
    }

    wxFrame* frame = nullptr;
    MessageBoxScript boxes;
    VirtualClock clock;
    LogCapture log;
    tolvansim::ChipSpec spec;
    CPIC16Chip chip;
    std::unique_ptr<CPIC16Prog> prog;
    std::vector<std::uint8_t> flash;
    std::vector<std::uint8_t> eeprom;
    std::int32_t configWord = 0x3FFF;
};
