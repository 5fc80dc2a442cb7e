// Runs the progress dialog's task engine against the simulated programmer the
// way a device command does: a dialog on the stack, the link opened on the
// simulator, the chip record, the images, the mode and the task word handed
// in, then the work timer's handler called directly (no modal loop).
#pragma once

#include "pic18/Lumtrak.h"
#include "pic18/ProgressDlg.h"
#include "TestSupport.h"
#include "TolvanSim.h"
#include "pic18/cpic18fchip.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One log row: icon kind ('E'rror, 'S'uccess, 'W'arning, 'M'essage) and text.
struct Row
{
    char kind;
    std::string text;
    bool operator==(const Row& other) const { return kind == other.kind && text == other.text; }
};

inline std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << row.kind << " \"" << row.text << "\"";
}

using Rows = std::vector<Row>;

inline Rows ListRows(wxListCtrl* list)
{
    static const char kKinds[] = {'E', 'S', 'W', 'M'};
    Rows rows;
    for (long i = 0; i < list->GetItemCount(); ++i) {
        wxListItem item;
        item.SetId(i);
        item.SetColumn(0);
        item.SetMask(wxLIST_MASK_IMAGE);
        list->GetItem(item);
        const int image = item.GetImage();
        const char kind = image >= 0 && image < 4 ? kKinds[image] : '?';
        rows.push_back({kind, list->GetItemText(i, 2).ToStdString()});
    }
    return rows;
}

// What the dialog showed when the task had ended.
struct TaskResult
{
    Rows rows;
    int gaugeValue = 0;
    int gaugeRange = 0;
    wxString label;
    wxString percent;
    bool closeEnabled = false;
    bool abortEnabled = true;
    bool clockRunning = true;
    bool taskEnded = false;
};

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
        {
            // As under ShowModal: the engine's yields run in an active loop.
            wxEventLoop loop;
            wxEventLoopActivator active(&loop);
            wxTimerEvent tick(*dlg.WxTimer1);
            dlg.WxTimer1Timer(tick);
        }
        Sim().OnTransfer(nullptr);

        TaskResult result;
        result.rows = ListRows(dlg.WxListCtrl1);
        result.gaugeValue = dlg.WxGauge1->GetValue();
        result.gaugeRange = dlg.WxGauge1->GetRange();
        result.label = dlg.WxStaticTask->GetLabel();
        result.percent = dlg.WxStaticPercent->GetLabel();
        result.closeEnabled = dlg.WxButtonClose->IsEnabled();
        result.abortEnabled = dlg.WxButtonAbort->IsEnabled();
        result.clockRunning = dlg.WxTimer2->IsRunning();
        result.taskEnded = dlg.TaskEnded();
        if (finished)
            finished(dlg);
        return result;
    }

    // The rows of the first steps, up to the found chip.
    Rows Opening(const std::string& chipName, int vppSelect = 1, bool zif = true) const
    {
        return {{'M', "Detecting Programmer ..."},
                {'S', "Found Corvane Tolvan - PIC"},
                {'M', "Powering On ..."},
                {'M', zif ? "ZIF Socket Mode" : "ISCP Mode"},
                {'M', "Vpp Select = " + std::to_string(vppSelect)},
                {'S', "Device Powered On"},
                {'M', "Autodetecting Chip ..."},
                {'S', "Found " + chipName}};
    }

    static Rows PoweredOff()
    {
        return {{'M', "Programmer is Shutting Down ..."},
                {'M', "Programmer Successfully Powered Off"},
                {'M', "Thankyou"}};
    }

    static Rows NotResponding()
    {
        return {{'E', "Programmer Not Responding"},
                {'M', "Please Disconnect The Programmer and Connect after few seconds"}};
    }

    static Rows Join(std::initializer_list<Rows> parts)
    {
        Rows all;
        for (const Rows& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }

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
