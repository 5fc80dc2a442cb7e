// A CPIC16Prog opened on the simulated programmer with a PIC16 chip in its
// socket; sleeps run on a virtual clock and boxes are answered and recorded.
#pragma once

#include "TestSupport.h"
#include "TolvanSim.h"
#include "TolvanUsb.h"
#include "WireLog.h"
#include "pic16/CPIC16Prog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A request and its fields from the log, leaving out time-out and size.
struct Step
{
    int request;
    int value;
    int index;
    bool operator==(const Step& o) const
    {
        return request == o.request && value == o.value && index == o.index;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Step& s)
{
    return out << "{" << s.request << ", 0x" << std::hex << s.value << ", 0x" << s.index << std::dec << "}";
}

class Pic16LinkTest : public ::testing::Test
{
protected:
    tolvansim::Simulator& sim = tolvansim::Simulator::Instance();
    VirtualClock clock;
    MessageBoxScript boxes;
    CPIC16Prog link;

    void SetUp() override
    {
        sim.Reset();
        sim.AddProgrammer();
        Insert(Spec("PIC16F877A"));
        ASSERT_EQ(link.Open(), 1);
        link.m_vppSelect = 2;
        link.m_vppFirst = 0;
    }
    void TearDown() override { sim.Reset(); }

    static tolvansim::ChipSpec Spec(const char* name)
    {
        tolvansim::ChipSpec spec;
        EXPECT_TRUE(tolvansim::LookupChip(name, &spec)) << name;
        return spec;
    }

    tolvansim::Pic16Target& Insert(const tolvansim::ChipSpec& spec) { return sim.InsertPic16(spec); }
    tolvansim::Pic16Target& Chip() { return *sim.Pic16(); }

    std::vector<Step> Steps() const
    {
        std::vector<Step> steps;
        for (const tolvansim::TransferRecord& r : sim.Log())
            steps.push_back({r.request, r.value, r.index});
        return steps;
    }

    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const wxString& text : boxes.Texts())
            texts.push_back(text.ToStdString());
        return texts;
    }
};
