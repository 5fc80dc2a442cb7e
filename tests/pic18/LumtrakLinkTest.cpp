// CLumtrak against the simulated programmer: what goes on the wire, what
// each operation returns and which boxes it shows.
#include "LinkContractTests.h"
#include "pic18/Lumtrak.h"
#include "TestSupport.h"
#include "TolvanSim.h"
#include "TolvanUsb.h"
#include "WireLog.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

#include <functional>
#include <string>
#include <vector>

using wirelog::Wire;
using wirelog::WireOf;

namespace {

class LumtrakLinkTest : public ::testing::Test
{
protected:
    // The simulator is a single shared instance, so it is reset both before and after each test to
    // keep state from passing between tests.
    tolvansim::Simulator& sim = tolvansim::Simulator::Instance();
    MessageBoxScript boxes;

    void SetUp() override { sim.Reset(); }
    void TearDown() override { sim.Reset(); }

    void ExpectUsbErrorBoxes(std::size_t count)
    {
        ASSERT_EQ(boxes.Shown().size(), count);
        for (const ShownMessage& box : boxes.Shown()) {
            EXPECT_EQ(box.text, "USB Error !!!");
            EXPECT_EQ(box.caption, "Message");
            EXPECT_EQ(box.style, wxOK);
            EXPECT_EQ(box.parent, nullptr);
        }
    }
};

// Transfer directions used in the expected wire records below.
const std::uint8_t kIn = tolvan::kVendorIn;
const std::uint8_t kOut = tolvan::kVendorOut;

// Every operation but discovery, identification and the table read, with
// the transfers it sends and the request whose failure it reports.
struct Operation
{
    const char* name;
    std::function<int(CLumtrak&)> call;
    // The expected transfers, in order. The last one is the request that the failure tests make
    // fail.
    std::vector<Wire> wire;
    int success;   // result when the programmer confirms
    bool box;      // a failed transfer shows "USB Error !!!"
    bool replyTested;  // a reply byte other than 1 gives 0
};

std::vector<Operation> Operations()
{
    // Static and 64 bytes long, so the buffer outlives the lambdas and holds a full 64-byte buffer
    // reply.
    static std::uint8_t bytes[64];
    // WriteFlash(0x12340) sends 0x2340 as the value and 0x0001 as the index, splitting the address
    // into its low 16 bits and the bits above. The two buffer transfers are each preceded by
    // request 13, the same transfer that ResetBuffer sends.
    return {
        {"Start", [](CLumtrak& l) { return l.Start(1); }, {{kIn, 5, 1, 0, 0, 350}}, 1, false, false},
        {"End", [](CLumtrak& l) { return l.End(); }, {{kIn, 6, 0, 0, 0, 300}}, 1, false, false},
        {"Read", [](CLumtrak& l) { return int(l.Read(9)); }, {{kIn, 7, 0, 9, 1, 100}}, 0, true, false},
        {"Write", [](CLumtrak& l) { return l.Write(0, 0x6EF8); }, {{kIn, 8, 0x6EF8, 0, 1, 100}}, 1, true, true},
        {"SetBufferSize", [](CLumtrak& l) { return l.SetBufferSize(32); }, {{kIn, 10, 32, 0, 1, 30}}, 1, true, false},
        {"WriteBuffer", [](CLumtrak& l) { return l.WriteBuffer(bytes, 16); },
         {{kIn, 13, 0, 0, 1, 100}, {kOut, 11, 0, 0, 16, 112}}, 16, true, false},
        {"ReadBuffer", [](CLumtrak& l) { return l.ReadBuffer(bytes); },
         {{kIn, 13, 0, 0, 1, 100}, {kIn, 12, 0, 0, 64, 200}}, 64, true, false},
        {"ResetBuffer", [](CLumtrak& l) { return l.ResetBuffer(); }, {{kIn, 13, 0, 0, 1, 100}}, 1, true, true},
        {"WriteFlash", [](CLumtrak& l) { return l.WriteFlash(0x12340); }, {{kIn, 14, 0x2340, 0x0001, 1, 50}}, 1, true, true},
        {"ChipErase", [](CLumtrak& l) { return l.ChipErase(); }, {{kIn, 15, 0, 0, 1, 50}}, 1, true, true},
        {"ReadFlash", [](CLumtrak& l) { return l.ReadFlash(0x1FFC0); }, {{kIn, 16, 0xFFC0, 0x0001, 1, 25}}, 1, true, true},
        {"WriteEEPROM", [](CLumtrak& l) { return l.WriteEEPROM(0x80, 16); }, {{kIn, 17, 0x80, 16, 1, 320}}, 1, true, true},
        {"ReadEEPROM", [](CLumtrak& l) { return l.ReadEEPROM(0x3C0, 64); }, {{kIn, 18, 0x3C0, 64, 1, 1280}}, 1, true, true},
        {"WriteConfig", [](CLumtrak& l) { return l.WriteConfig(); }, {{kIn, 19, 0, 0, 1, 500}}, 1, true, true},
        {"EraseConfig", [](CLumtrak& l) { return l.EraseConfig(); }, {{kIn, 21, 0, 0, 1, 250}}, 1, true, true},
    };
}

}  // namespace

TEST_F(LumtrakLinkTest, EveryRequestGoesOutAsTheTableGivesIt)
{
    for (const Operation& op : Operations()) {
        SCOPED_TRACE(op.name);
        sim.Reset();
        sim.AddProgrammer();
        CLumtrak link;
        ASSERT_EQ(link.Open(), 1);
        ASSERT_EQ(link.SetBufferSize(32), 1);  // so that a flash write is accepted
        // Clearing the log leaves only the operation's own transfers to compare.
        sim.ClearLog();

        EXPECT_EQ(op.call(link), op.success);
        EXPECT_EQ(WireOf(sim.Log()), op.wire);
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_TRUE(link.IsConnected());
    }
}

TEST_F(LumtrakLinkTest, AFailedTransferFailsAndShowsTheBoxOnlyWhereItShould)
{
    for (const Operation& op : Operations()) {
        SCOPED_TRACE(op.name);
        sim.Reset();
        sim.AddProgrammer();
        CLumtrak link;
        ASSERT_EQ(link.Open(), 1);
        const int request = op.wire.back().request;
        sim.FailRequestAlways(request);
        // The reply byte is set to 1, so the result can be 0 only because the transfer failed.
        sim.OverrideReplyByte(request, 1, 1);  // a failure counts whatever the reply holds
        MessageBoxScript script;

        EXPECT_EQ(op.call(link), 0);
        ASSERT_EQ(script.Shown().size(), op.box ? 1u : 0u);
        if (op.box) {
            EXPECT_EQ(script.Shown()[0].text, "USB Error !!!");
            EXPECT_EQ(script.Shown()[0].caption, "Message");
            EXPECT_EQ(script.Shown()[0].style, wxOK);
            EXPECT_EQ(script.Shown()[0].parent, nullptr);
        }
        // Start and End return 0 here without a box, unlike the other operations.
        EXPECT_TRUE(link.IsConnected()) << "only identification closes the link";
    }
}

TEST_F(LumtrakLinkTest, AReplyOtherThanOneIsNotAConfirmation)
{
    for (const Operation& op : Operations()) {
        if (!op.replyTested)
            continue;
        SCOPED_TRACE(op.name);
        sim.Reset();
        sim.AddProgrammer();
        CLumtrak link;
        ASSERT_EQ(link.Open(), 1);
        link.SetBufferSize(32);
        // A reply of 2 must give 0, yet it is not a transfer failure, so no box appears.
        sim.OverrideReplyByte(op.wire.back().request, 1, 2);
        EXPECT_EQ(op.call(link), 0);
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

TEST_F(LumtrakLinkTest, WithoutAProgrammerNothingIsSentAndNothingShown)
{
    CLumtrak link;
    // Without a programmer, Open fails. Every later call then returns 0, with no traffic and no
    // box.
    EXPECT_EQ(link.Open(), 0);
    for (const Operation& op : Operations())
        EXPECT_EQ(op.call(link), 0) << op.name;
    EXPECT_EQ(link.TestConnection(), 0);
    EXPECT_EQ(link.ReadMemory(0x3FFFFE), 0);
    EXPECT_EQ(link.ReadSignature(), 0u);
    link.Close();
    EXPECT_TRUE(sim.Log().empty());
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_FALSE(link.IsConnected());

    // A link that was never opened behaves the same while a programmer is there.
    sim.AddProgrammer();
    CLumtrak idle;
    for (const Operation& op : Operations())
        EXPECT_EQ(op.call(idle), 0) << op.name;
    EXPECT_TRUE(sim.Log().empty());
    EXPECT_TRUE(sim.Calls().empty());
}

TEST_F(LumtrakLinkTest, ReadValuesAreTheProgrammersReplies)
{
    sim.AddProgrammer();
    CLumtrak link;
    ASSERT_EQ(link.Open(), 1);
    sim.OverrideReplyByte(tolvan::REQ_READ, 1, 0xAB);
    EXPECT_EQ(link.Read(9), 0xAB);
    sim.OverrideReplyByte(tolvan::REQ_SET_BUFFER_SIZE, 1, 0x80);
    // The reply byte is read as signed, so 0x80 comes back as -128, and any nonzero value counts
    // as accepted.
    EXPECT_EQ(link.SetBufferSize(32), -128) << "a signed reply, nonzero: accepted";
    EXPECT_EQ(link.SetBufferSize(24), 0);

    std::uint8_t sent[64];
    for (int i = 0; i < 64; ++i)
        sent[i] = static_cast<std::uint8_t>(0xC0 + i);
    // The simulator keeps what was written, so the 64 bytes read back must equal those sent.
    EXPECT_EQ(link.WriteBuffer(sent, 64), 64);
    std::uint8_t received[64] = {};
    EXPECT_EQ(link.ReadBuffer(received), 64);
    EXPECT_EQ(std::vector<std::uint8_t>(received, received + 64), std::vector<std::uint8_t>(sent, sent + 64));

    // A failed buffer read leaves the caller's area untouched.
    sim.FailRequest(tolvan::REQ_READ_BUFFER, 1);
    std::uint8_t untouched[64];
    std::fill(std::begin(untouched), std::end(untouched), 0xFF);
    EXPECT_EQ(link.ReadBuffer(untouched), 0);
    EXPECT_EQ(untouched[0], 0xFF);
    ExpectUsbErrorBoxes(1);
}

TEST_F(LumtrakLinkTest, BufferWritesAboveSixtyFourBytesAreRefused)
{
    sim.AddProgrammer();
    CLumtrak link;
    ASSERT_EQ(link.Open(), 1);
    sim.ClearLog();
    std::uint8_t bytes[65] = {};
    // With 65 bytes, only the reset goes out before the size box. The data is not sent.
    EXPECT_EQ(link.WriteBuffer(bytes, 65), 0);
    const std::vector<Wire> resetOnly = {{kIn, 13, 0, 0, 1, 100}};
    EXPECT_EQ(WireOf(sim.Log()), resetOnly);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "Max Buffer Size is 64");
    EXPECT_EQ(boxes.Shown()[0].caption, "Message");
    EXPECT_EQ(boxes.Shown()[0].style, wxOK);
    EXPECT_EQ(boxes.Shown()[0].parent, nullptr);

    // A negative count sends nothing at all.
    sim.ClearLog();
    EXPECT_EQ(link.WriteBuffer(bytes, -1), 0);
    EXPECT_TRUE(sim.Log().empty());
    EXPECT_EQ(boxes.Shown().size(), 1u);

    // A failed reset shows its own box and the write still goes out.
    sim.FailRequest(tolvan::REQ_RESET_BUFFER, 1);
    // The failed reset shows one box, but the write still returns its count of 8.
    EXPECT_EQ(link.WriteBuffer(bytes, 8), 8);
    EXPECT_EQ(sim.Count(tolvan::REQ_WRITE_BUFFER), 1u);
    EXPECT_EQ(boxes.Shown().size(), 2u);
}

TEST_F(LumtrakLinkTest, ReadMemoryLoadsTheTablePointerThenReadsWithPostIncrement)
{
    tolvansim::ChipSpec spec;
    ASSERT_TRUE(tolvansim::LookupChip("PIC18F4550", &spec));
    spec.deviceId = 0x1234;
    sim.AddProgrammer();
    sim.InsertPic18(spec).Config()[5] = 0x9C;
    CLumtrak link;
    ASSERT_EQ(link.Open(), 1);
    ASSERT_EQ(link.Start(2), 1);
    sim.ClearLog();

    EXPECT_EQ(link.ReadMemory(0x300005), 0x9C);
    // Each address byte of 0x300005 (0x30, then 0x00, then 0x05) is sent as the low byte of one
    // core-instruction write and followed by a second write. After these six writes comes a single
    // read request.
    const std::vector<Wire> sequence = {
        {kIn, 8, 0x0E30, 0, 1, 100}, {kIn, 8, 0x6EF8, 0, 1, 100}, {kIn, 8, 0x0E00, 0, 1, 100},
        {kIn, 8, 0x6EF7, 0, 1, 100}, {kIn, 8, 0x0E05, 0, 1, 100}, {kIn, 8, 0x6EF6, 0, 1, 100},
        {kIn, 7, 0, 9, 1, 100},
    };
    EXPECT_EQ(WireOf(sim.Log()), sequence);

    sim.ClearLog();
    // Two table reads of six writes each. 0x1234 shifted right by 5 is 0x91.
    EXPECT_EQ(link.ReadSignature(), 0x91u) << "0x1234 without the five revision bits";
    const auto writes = sim.LogOf(tolvan::REQ_WRITE);
    ASSERT_EQ(writes.size(), 12u);
    // Write 4 carries the low address byte of the first read (0xFE) and write 10 that of the
    // second (0xFF).
    EXPECT_EQ(writes[4].value, 0x0EFE) << "DEVID1 first";
    EXPECT_EQ(writes[10].value, 0x0EFF);

    // The checked read tells a byte that never arrived from chip data.
    std::uint8_t byte = 0;
    EXPECT_TRUE(link.ReadMemory(0x300005, &byte));
    EXPECT_EQ(byte, 0x9C);
    // A single failed write or read makes the checked read return false, but all seven transfers
    // still go out and one box is shown.
    for (int request : {int(tolvan::REQ_WRITE), int(tolvan::REQ_READ)}) {
        MessageBoxScript script;
        sim.FailRequest(request, 1);
        sim.ClearLog();
        EXPECT_FALSE(link.ReadMemory(0x300005, &byte)) << request;
        EXPECT_EQ(sim.Log().size(), 7u) << "the sequence still runs to its end";
        EXPECT_EQ(script.Shown().size(), 1u);
    }
    sim.OverrideReplyByte(tolvan::REQ_WRITE, 3, 0);
    EXPECT_FALSE(link.ReadMemory(0x300005, &byte)) << "an unconfirmed core instruction";

    // Without a chip the id reads 0, which the task takes for a missing chip.
    sim.RemoveChip();
    // With the chip removed, the id reads 0 and no box is shown.
    EXPECT_EQ(link.ReadSignature(), 0u);
    EXPECT_TRUE(boxes.Shown().empty());
}

// Runs the shared link contract tests against CLumtrak.
INSTANTIATE_TYPED_TEST_SUITE_P(Lumtrak, LinkContractTest, CLumtrak);
