// CPIC16Prog against the simulated programmer: what goes on the wire, what
// each request returns, which boxes it shows and how long the sequences wait.
#include "LinkContractTests.h"
#include "Pic16LinkFixture.h"

#include <wx/defs.h>

#include <functional>

// Runs the shared link contract tests with CPIC16Prog as the type under test, under the prefix
// Pic16.
INSTANTIATE_TYPED_TEST_SUITE_P(Pic16, LinkContractTest, CPIC16Prog);

using wirelog::Wire;
using wirelog::WireOf;

namespace {

// Direction bytes for the first field of each expected Wire entry: kIn for vendor reads, kOut for
// the single vendor write that WriteBuffer sends.
constexpr std::uint8_t kIn = tolvan::kVendorIn;
constexpr std::uint8_t kOut = tolvan::kVendorOut;
// Expected as the second box after VppHigh, VddHigh or EnterProgramming fails with the simulator's
// default failure; a stall failure shows "RET Value: -32" instead.
const char kRetIo[] = "RET Value: -5";  // the simulator's EIO

// Every single request method with the transfers it sends when all goes well.
struct Operation
{
    const char* name;
    std::function<int(CPIC16Prog&)> call;
    std::vector<Wire> wire;
    // In the order shown; End shows none, and VppHigh and VddHigh show their own box followed by
    // kRetIo.
    std::vector<std::string> failureBoxes;  // when its last request fails
    // Only rows marked true go through the 0-and-2 reply loop; SetBufferSize is false because it
    // returns the reply byte itself rather than 0 or 1.
    bool replyTested;                       // a reply byte other than 1 gives 0
};

// Rebuilds the table on every call, so each test gets fresh std::function objects while the
// buffers behind them stay shared.
std::vector<Operation> Operations()
{
    // Static so the capture-free lambdas can name these buffers; a plain local would have to be
    // captured and would dangle once the table is returned.
    static std::uint8_t bytes[64];
    static std::uint16_t word;
    using namespace tolvan;
    // The rows fix the packing: WriteFlash(0x18, 255, 0x17, 1) puts the second argument in value's
    // high byte and the first in its low byte (0xFF18), and the fourth and third likewise in index
    // (0x0117). SerialWrite carries the command in value (2) and the data in index (0x7FFE).
    // SerialRead asks for 3 reply bytes. WriteBuffer and ReadBuffer each send a ResetBuffer first.
    // VppHigh sets m_vppSelect to 1 so its value shows the select.
    return {
        {"SetBufferSize", [](CPIC16Prog& l) { return l.SetBufferSize(16); },
         {{kIn, REQ_SET_BUFFER_SIZE, 16, 0, 1, 30}}, {"USB Error !!!"}, false},
        {"WriteBuffer", [](CPIC16Prog& l) { return l.WriteBuffer(bytes, 16); },
         {{kIn, REQ_RESET_BUFFER, 0, 0, 1, 300}, {kOut, REQ_WRITE_BUFFER, 0, 0, 16, 112}},
         {"CPIC16Prog::WriteBuffer - USB Error !!!"}, false},
        {"ReadBuffer", [](CPIC16Prog& l) { return l.ReadBuffer(bytes); },
         {{kIn, REQ_RESET_BUFFER, 0, 0, 1, 300}, {kIn, REQ_READ_BUFFER, 0, 0, 64, 400}},
         {"CPIC16Prog::ReadBuffer - USB Error !!!"}, false},
        {"ResetBuffer", [](CPIC16Prog& l) { return l.ResetBuffer(); }, {{kIn, REQ_RESET_BUFFER, 0, 0, 1, 300}},
         {"CPIC16Prog::ResetBuffer() - USB Error !!!"}, true},
        {"End", [](CPIC16Prog& l) { return l.End(); }, {{kIn, REQ_P16_END, 0, 0, 0, 300}}, {}, false},
        {"VppHigh", [](CPIC16Prog& l) { l.m_vppSelect = 1; return l.VppHigh(); },
         {{kIn, REQ_P16_VPP_HIGH, 1, 0, 0, 50}}, {"CPIC16Prog::VppHigh(): USB Error !", kRetIo}, false},
        {"VddHigh", [](CPIC16Prog& l) { return l.VddHigh(); }, {{kIn, REQ_P16_VDD_HIGH, 0, 0, 0, 50}},
         {"CPIC16Prog::VddHigh(): USB Error !", kRetIo}, false},
        {"WriteFlash", [](CPIC16Prog& l) { return l.WriteFlash(0x18, 255, 0x17, 1); },
         {{kIn, REQ_P16_WRITE_FLASH, 0xFF18, 0x0117, 1, 450}}, {"CPIC16Prog::WriteFlash - USB Error !!!"}, true},
        {"ReadFlash", [](CPIC16Prog& l) { return l.ReadFlash(); }, {{kIn, REQ_P16_READ_FLASH, 0, 0, 1, 450}},
         {"CPIC16Prog::ReadFlash - USB Error !!!"}, true},
        {"SerialWrite", [](CPIC16Prog& l) { return l.SerialWrite(CMD_LOAD_DATA_PM, 0x7FFE); },
         {{kIn, REQ_P16_SERIAL_WRITE, 2, 0x7FFE, 1, 30}}, {"CPIC16Prog::SerialWrite() - USB Error !!!"}, true},
        {"SerialRead", [](CPIC16Prog& l) { return l.SerialRead(CMD_READ_DATA_PM, &word); },
         {{kIn, REQ_P16_SERIAL_READ, 4, 0, 3, 30}}, {"CPIC16Prog::SerialRead() - USB Error !!!"}, true},
        {"SerialCmdOnly", [](CPIC16Prog& l) { return l.SerialCmdOnly(CMD_INC_ADDRESS); },
         {{kIn, REQ_P16_SERIAL_CMD, 6, 0, 1, 30}}, {"CPIC16Prog::SerialCmdOnly() - USB Error !!!"}, true},
        {"WriteEEPROM", [](CPIC16Prog& l) { return l.WriteEEPROM(0x08, 4, 0, 0); },
         {{kIn, REQ_P16_WRITE_EEPROM, 0x0408, 0, 1, 450}}, {"CPIC16Prog::WriteEEPROM() - USB Error !!!"}, true},
        {"ReadEEPROM", [](CPIC16Prog& l) { return l.ReadEEPROM(); }, {{kIn, REQ_P16_READ_EEPROM, 0, 0, 1, 450}},
         {"CPIC16Prog::ReadEEPROM() - USB Error !!!"}, true},
    };
}

}  // namespace

// With the simulator left at its defaults, every operation returns 1, sends exactly its row's
// transfers with their lengths and time-outs, and shows no box.
TEST_F(Pic16LinkTest, EveryRequestGoesOutAsTheTableGivesIt)
{
    for (const Operation& op : Operations()) {
        SCOPED_TRACE(op.name);
        ASSERT_EQ(link.SetBufferSize(16), 1);  // so that a flash write is accepted
        // Cleared after the buffer-size call so the compared log holds only the operation's own
        // transfers.
        sim.ClearLog();
        EXPECT_EQ(op.call(link), 1);
        EXPECT_EQ(WireOf(sim.Log()), op.wire);
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

TEST_F(Pic16LinkTest, AFailedTransferFailsWithItsBoxes)
{
    for (const Operation& op : Operations()) {
        SCOPED_TRACE(op.name);
        // Made inside the loop so that only this operation's boxes are collected and compared.
        MessageBoxScript script;
        // The last transfer is the one failed, so WriteBuffer and ReadBuffer fail on the buffer
        // request and not on the ResetBuffer before it.
        const int request = op.wire.back().request;
        sim.FailRequest(request, 1);
        sim.OverrideReplyByte(request, 1, 1);  // a failure counts whatever the reply holds
        EXPECT_EQ(op.call(link), 0);
        std::vector<std::string> texts;
        for (const ShownMessage& box : script.Shown()) {
            texts.push_back(box.text.ToStdString());
            // Every failure box uses the same caption, the plain OK style and no parent window.
            EXPECT_EQ(box.caption, "Message");
            EXPECT_EQ(box.style, wxOK);
            EXPECT_EQ(box.parent, nullptr);
        }
        EXPECT_EQ(texts, op.failureBoxes);
        EXPECT_TRUE(link.IsConnected()) << "only identification closes the link";
    }
}

// Rows marked replyTested treat exactly 1 as confirmation, so both 0 and 2 must give 0, and
// neither shows a box.
TEST_F(Pic16LinkTest, AReplyOtherThanOneIsNoConfirmation)
{
    link.SetBufferSize(16);
    for (const Operation& op : Operations()) {
        if (!op.replyTested)
            continue;
        SCOPED_TRACE(op.name);
        // Trying 2 as well as 0 shows the check is "equals 1" and not "nonzero".
        for (std::uint8_t reply : {0, 2}) {
            sim.OverrideReplyByte(op.wire.back().request, 1, reply);
            EXPECT_EQ(op.call(link), 0);
        }
    }
    EXPECT_TRUE(boxes.Shown().empty());

    // Request 10 answers the reply byte as a signed value: nonzero accepts.
    sim.OverrideReplyByte(tolvan::REQ_SET_BUFFER_SIZE, 1, 0x80);
    // 0x80 read as a signed byte is -128, and SetBufferSize hands that value straight back.
    EXPECT_EQ(link.SetBufferSize(16), -128);
    sim.OverrideReplyByte(tolvan::REQ_SET_BUFFER_SIZE, 1, 0);
    EXPECT_EQ(link.SetBufferSize(16), 0);
}

// With the link closed, every method returns its failure value before touching the wire, so the
// log and the box list both stay empty.
TEST_F(Pic16LinkTest, ANotConnectedLinkSendsNothingAndShowsNothing)
{
    link.Close();
    sim.ClearLog();
    for (const Operation& op : Operations())
        EXPECT_EQ(op.call(link), 0) << op.name;
    EXPECT_EQ(link.EnterProgramming(), 0);
    EXPECT_EQ(link.ReEnterProgramming(), 0);
    EXPECT_EQ(link.ReadConfig(), 0);
    // ReadConfig(&word) clears the word even when nothing is sent: 0x1234 becomes 0.
    std::uint16_t word = 0x1234;
    EXPECT_FALSE(link.ReadConfig(&word));
    EXPECT_EQ(word, 0);
    // Their results are not checked here; only their silence on the wire and on screen is.
    link.WriteConfig(0x3FFF);
    link.EraseFlash(true, 0);
    link.EraseEEPROM(true, 1);
    link.ChipErase(1);
    EXPECT_TRUE(sim.Log().empty());
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(Pic16LinkTest, BufferWritesAboveSixtyFourBytesAreRefused)
{
    sim.ClearLog();
    std::uint8_t bytes[65] = {};
    EXPECT_EQ(link.WriteBuffer(bytes, 65), 0);
    // The ResetBuffer still goes out before the size is checked, so the log holds that reset and
    // no write.
    EXPECT_EQ(WireOf(sim.Log()), (std::vector<Wire>{{kIn, tolvan::REQ_RESET_BUFFER, 0, 0, 1, 300}}));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Max Buffer Size is 64"});
    EXPECT_EQ(boxes.Shown()[0].caption, "Message");
}

TEST_F(Pic16LinkTest, PowerUpFollowsTheChipsOrderWithItsWaits)
{
    // Each transfer with the virtual time at which it went out.
    std::vector<std::pair<int, unsigned long>> timeline;
    // Records each transfer's request with the virtual time it went out; the second callback
    // argument is unused.
    sim.OnTransfer([&](const tolvansim::TransferRecord& r, std::size_t) {
        timeline.push_back({r.request, clock.ElapsedMs()});
    });
    using P = std::vector<std::pair<int, unsigned long>>;

    sim.ClearLog();
    EXPECT_EQ(link.EnterProgramming(), 1);
    // Requests 22, 34 and 33 are Enter, Vdd and Vpp, matching the wire list below. Each is
    // followed by a 500 ms wait, so they go out at 0, 500 and 1000, and the call ends at 1500.
    EXPECT_EQ(timeline, (P{{22, 0}, {34, 500}, {33, 1000}}));
    EXPECT_EQ(clock.ElapsedMs(), 1500u);
    // Vpp's value of 2 is the m_vppSelect set in SetUp.
    EXPECT_EQ(WireOf(sim.Log()), (std::vector<Wire>{{kIn, tolvan::REQ_P16_ENTER, 0, 0, 0, 50},
                                                    {kIn, tolvan::REQ_P16_VDD_HIGH, 0, 0, 0, 50},
                                                    {kIn, tolvan::REQ_P16_VPP_HIGH, 2, 0, 0, 50}}))
        << "the Vpp select in Vpp's request";

    timeline.clear();
    // m_vppFirst set to 1 puts Vpp before Vdd; m_vppSelect set to 0 shows up as Vpp's value.
    link.m_vppFirst = 1;
    link.m_vppSelect = 0;
    EXPECT_EQ(link.ReEnterProgramming(), 1);
    // The clock carries on from 1500: End (23) goes out, then 100 ms later Enter, then Vpp and Vdd
    // 500 ms apart. With the final 500 ms that makes 100 + 500 + 500 + 500 = 1600, ending at 3100.
    EXPECT_EQ(timeline, (P{{23, 1500}, {22, 1600}, {33, 2100}, {34, 2600}}));
    EXPECT_EQ(clock.ElapsedMs(), 3100u) << "a re-entry takes 1600 ms";
    EXPECT_EQ(sim.LogOf(tolvan::REQ_P16_VPP_HIGH).back().value, 0);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(Pic16LinkTest, OnlyAFailedEnterStopsThePowerUp)
{
    sim.FailRequest(tolvan::REQ_P16_ENTER, 1);
    sim.ClearLog();
    EXPECT_EQ(link.EnterProgramming(), 0);
    // After the failed Enter nothing else is sent and no wait is taken, so the clock stays at 0.
    EXPECT_EQ(Steps(), (std::vector<Step>{{22, 0, 0}}));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"CPIC16Prog::EnterProgramming(): USB Error !", kRetIo}));
    EXPECT_EQ(clock.ElapsedMs(), 0u);

    // A failed supply step shows its boxes; the other still goes out.
    MessageBoxScript script;
    // A stalled Vdd shows its two boxes, yet EnterProgramming still returns 1 and sends Vpp with
    // its select of 2.
    sim.FailRequest(tolvan::REQ_P16_VDD_HIGH, 1, tolvansim::kErrorStall);
    sim.ClearLog();
    EXPECT_EQ(link.EnterProgramming(), 1);
    EXPECT_EQ(Steps(), (std::vector<Step>{{22, 0, 0}, {34, 0, 0}, {33, 2, 0}}));
    std::vector<std::string> texts;
    for (const ShownMessage& box : script.Shown())
        texts.push_back(box.text.ToStdString());
    EXPECT_EQ(texts, (std::vector<std::string>{"CPIC16Prog::VddHigh(): USB Error !", "RET Value: -32"}));
}

// The reply is a done byte, then the low byte, then the high byte. The expected words equal (high
// << 8 | low) with bits 0 and 15 cleared: for example 0xFF, 0xFF gives 0xFFFF, which becomes
// 0x7FFE.
TEST_F(Pic16LinkTest, SerialReadKeepsTheDataBitsOfTheField)
{
    const struct
    {
        std::vector<std::uint8_t> reply;
        int result;
        std::uint16_t word;
    } cases[] = {
        {{1, 0xE4, 0x7E}, 1, 0x7EE4},  // a low byte with bit 7 set leaves the high byte intact
        {{1, 0xFF, 0xFF}, 1, 0x7FFE},  // start and stop bits cleared
        {{0, 0x34, 0x12}, 0, 0x1234},  // not done: the word is still stored
    };
    for (const auto& c : cases) {
        // Replaces the whole three-byte reply, not just the first byte.
        sim.OverrideReply(tolvan::REQ_P16_SERIAL_READ, 1, c.reply);
        std::uint16_t word = 0;
        EXPECT_EQ(link.SerialRead(tolvan::CMD_READ_DATA_PM, &word), c.result);
        EXPECT_EQ(word, c.word);
    }
    // A failed transfer returns 0 without writing through the pointer, unlike a done byte of 0,
    // which still stores the word.
    sim.FailRequest(tolvan::REQ_P16_SERIAL_READ, 1);
    std::uint16_t untouched = 0x4242;
    EXPECT_EQ(link.SerialRead(tolvan::CMD_READ_DATA_PM, &untouched), 0);
    EXPECT_EQ(untouched, 0x4242) << "a failed transfer leaves the word as it was";
}

// Each argument is held at 255 before it goes into its byte, so an oversized value never carries
// into its neighbour. For example, tprog 0x10000 gives 0xFF rather than 0, and endprog 0x100 gives
// index 0xFF0A. WriteFlash (25) and WriteEEPROM (31) pack their arguments the same way.
TEST_F(Pic16LinkTest, BlockWritesPackOneByteFieldsWithoutSpilling)
{
    // Set once so the flash writes are accepted.
    link.SetBufferSize(16);
    const struct
    {
        unsigned bpo, tprog, endp, endprog;
        std::uint16_t value, index;
    } cases[] = {
        {0x18, 255, 0x17, 1, 0xFF18, 0x0117},
        {0x08, 4, 0, 0, 0x0408, 0x0000},
        {0x118, 256, 0x1FF, 2, 0xFFFF, 0x02FF},  // too wide: held at 255
        {0x08, 0x10000, 0x0A, 0x100, 0xFF08, 0xFF0A},
    };
    for (const auto& c : cases) {
        sim.ClearLog();
        link.WriteFlash(c.bpo, c.tprog, c.endp, c.endprog);
        link.WriteEEPROM(c.bpo, c.tprog, c.endp, c.endprog);
        EXPECT_EQ(Steps(), (std::vector<Step>{{25, c.value, c.index}, {31, c.value, c.index}}));
    }
}

TEST_F(Pic16LinkTest, EraseSequencesSendTheirCommandsAndWaits)
{
    using namespace tolvan;
    constexpr int W = REQ_P16_SERIAL_WRITE, C = REQ_P16_SERIAL_CMD;
    // The five commands that every "protect off" variant ends with: setup 1, setup 2, Begin
    // Programming, then setup 1 and setup 2 again.
    const std::vector<Step> cpDisable = {{C, CMD_ERASE_SETUP1, 0}, {C, CMD_ERASE_SETUP2, 0},
                                         {C, CMD_BEGIN_PROG, 0},   {C, CMD_ERASE_SETUP1, 0},
                                         {C, CMD_ERASE_SETUP2, 0}};
    auto then = [](std::vector<Step> first, const std::vector<Step>& rest) {
        first.insert(first.end(), rest.begin(), rest.end());
        return first;
    };
    // ChipErase(1) starts with Load Configuration carrying 0x7FFE, followed by seven Increment
    // Address commands, before the protect-off commands.
    std::vector<Step> toConfig = {{W, CMD_LOAD_CONFIG, 0x7FFE}};
    for (int i = 0; i < 7; ++i)
        toConfig.push_back({C, CMD_INC_ADDRESS, 0});

    // A mode other than 0 or 1 sends nothing, takes no wait and returns the mode itself (2 or 7).
    const struct
    {
        const char* name;
        std::function<std::uint32_t(CPIC16Prog&)> call;
        std::uint32_t result;
        std::vector<Step> steps;
        std::vector<unsigned long> sleeps;
    } cases[] = {
        {"flash bulk", [](CPIC16Prog& l) { return l.EraseFlash(false, 0); }, 1,
         {{W, CMD_LOAD_DATA_PM, 0x7FFE}, {C, CMD_BULK_ERASE_PM, 0}}, {100, 500}},
        {"flash bulk, extra", [](CPIC16Prog& l) { return l.EraseFlash(true, 0); }, 1,
         {{W, CMD_LOAD_DATA_PM, 0x7FFE}, {C, CMD_BULK_ERASE_PM, 0}, {C, CMD_BEGIN_PROG, 0}}, {100, 500}},
        {"flash protect off", [](CPIC16Prog& l) { return l.EraseFlash(true, 1); }, 1,
         then({{W, CMD_LOAD_DATA_PM, 0x7FFE}}, cpDisable), {16}},
        {"flash other", [](CPIC16Prog& l) { return l.EraseFlash(true, 2); }, 2, {}, {}},
        {"EEPROM bulk", [](CPIC16Prog& l) { return l.EraseEEPROM(false, 0); }, 1, {{C, CMD_BULK_ERASE_DM, 0}}, {8}},
        {"EEPROM bulk, extra", [](CPIC16Prog& l) { return l.EraseEEPROM(true, 0); }, 1,
         {{C, CMD_BULK_ERASE_DM, 0}, {C, CMD_BEGIN_PROG, 0}}, {8}},
        {"EEPROM protect off", [](CPIC16Prog& l) { return l.EraseEEPROM(false, 1); }, 1,
         then({{W, CMD_LOAD_DATA_DM, 0x7FFE}}, cpDisable), {16}},
        {"EEPROM other", [](CPIC16Prog& l) { return l.EraseEEPROM(false, 7); }, 7, {}, {}},
        {"chip erase", [](CPIC16Prog& l) { return l.ChipErase(0); }, 1, {{C, CMD_CHIP_ERASE, 0}}, {10}},
        {"chip protect off", [](CPIC16Prog& l) { return l.ChipErase(1); }, 1, then(toConfig, cpDisable), {16}},
        {"chip other", [](CPIC16Prog& l) { return l.ChipErase(2); }, 2, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim.ClearLog();
        // Made per case, so Sleeps() lists only this sequence's waits.
        VirtualClock sequenceClock;
        EXPECT_EQ(c.call(link), c.result);
        EXPECT_EQ(Steps(), c.steps);
        EXPECT_EQ(sequenceClock.Sleeps(), c.sleeps);
    }
}

// A lent wait that says not to go on (the dialog's, once the user has
// confirmed Abort) is still waited in full; after it an erase sequence sends
// nothing more and fails, while an erase already under way settles and a
// re-entry into programming mode goes through, so the chip is never left
// half powered up.
TEST_F(Pic16LinkTest, ALentWaitThatSaysStopEndsAnEraseSequenceBeforeItsNextCommand)
{
    // sent counts the transfers made before the stop takes effect. For chip protect off that is 1
    // + 7 + 3: the load, seven increments, and setup 1, setup 2 and Begin; the closing setups are
    // never sent. The re-entry still sends all four of its transfers and takes every one of its
    // waits.
    const struct
    {
        const char* name;
        std::function<std::uint32_t(CPIC16Prog&)> call;
        std::uint32_t result;
        std::size_t sent;
        std::vector<unsigned long> waited;
    } cases[] = {
        {"flash bulk, extra: no Begin Programming", [](CPIC16Prog& l) { return l.EraseFlash(true, 0); }, 0, 2,
         {100}},
        {"flash bulk: the erase under way settles", [](CPIC16Prog& l) { return l.EraseFlash(false, 0); }, 1, 2,
         {100, 500}},
        {"flash protect off: no closing setups", [](CPIC16Prog& l) { return l.EraseFlash(false, 1); }, 0, 4,
         {16}},
        {"EEPROM protect off: no closing setups", [](CPIC16Prog& l) { return l.EraseEEPROM(false, 1); }, 0, 4,
         {16}},
        {"chip protect off: no closing setups", [](CPIC16Prog& l) { return l.ChipErase(1); }, 0, 1 + 7 + 3,
         {16}},
        {"chip erase: its wait ends it", [](CPIC16Prog& l) { return l.ChipErase(0); }, 1, 1, {10}},
        {"re-entry", [](CPIC16Prog& l) { return static_cast<std::uint32_t>(l.ReEnterProgramming()); }, 1, 4,
         {100, 500, 500, 500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim.ClearLog();
        std::vector<unsigned long> waited;
        // Lends the link a waiter for the rest of this iteration; it records each wait and answers
        // false.
        const CPIC16Prog::WaiterLoan stopAsked(link, [&waited](unsigned long ms) {
            waited.push_back(ms);
            return false;
        });
        EXPECT_EQ(c.call(link), c.result);
        EXPECT_EQ(sim.Log().size(), c.sent);
        EXPECT_EQ(waited, c.waited);
        // While the loan holds, the fixture's clock records no sleeps.
        EXPECT_TRUE(clock.Sleeps().empty()) << "the lent wait is the only one";
    }
}

// An erase or configuration sequence stops at its first step that fails (its
// box is shown) or that the programmer does not confirm (no box): nothing
// after it goes out, so no Begin Programming follows a load that did not
// arrive, and the result says the sequence failed.
TEST_F(Pic16LinkTest, SequencesStopAtTheirFirstFailedStep)
{
    using namespace tolvan;
    constexpr int W = REQ_P16_SERIAL_WRITE, C = REQ_P16_SERIAL_CMD;
    constexpr std::size_t kReEntry = 4;  // End, Enter, Vdd, Vpp
    // Shared with the read case by reference, so the read writes into this local.
    std::uint16_t word = 0;
    const struct
    {
        const char* name;
        std::function<bool(CPIC16Prog&)> call;
        int request;  // the failing step's request
        int nth;      // and its ordinal among that request's transfers
        std::size_t sent;  // transfers up to and including the failing one
    } cases[] = {
        {"flash bulk: the bulk erase", [](CPIC16Prog& l) { return l.EraseFlash(true, 0) != 0; }, C, 1, 2},
        {"flash bulk: the extra command", [](CPIC16Prog& l) { return l.EraseFlash(true, 0) != 0; }, C, 2, 3},
        {"flash protect off: the load", [](CPIC16Prog& l) { return l.EraseFlash(false, 1) != 0; }, W, 1, 1},
        {"EEPROM bulk: the bulk erase", [](CPIC16Prog& l) { return l.EraseEEPROM(true, 0) != 0; }, C, 1, 1},
        {"EEPROM protect off: the last setup", [](CPIC16Prog& l) { return l.EraseEEPROM(false, 1) != 0; },
         C, 5, 6},
        {"chip erase command", [](CPIC16Prog& l) { return l.ChipErase(0) != 0; }, C, 1, 1},
        {"chip protect off: an increment", [](CPIC16Prog& l) { return l.ChipErase(1) != 0; }, C, 3, 4},
        {"chip protect off: begin", [](CPIC16Prog& l) { return l.ChipErase(1) != 0; }, C, 10, 11},
        {"configuration write: the word's load", [](CPIC16Prog& l) { return l.WriteConfig(0x3F72); }, W, 2,
         kReEntry + 1 + 7 + 1},
        {"configuration write: an increment", [](CPIC16Prog& l) { return l.WriteConfig(0x3F72); }, C, 7,
         kReEntry + 1 + 7},
        {"configuration write: begin", [](CPIC16Prog& l) { return l.WriteConfig(0x3F72); }, C, 8,
         kReEntry + 1 + 7 + 2},
        {"configuration read: an increment", [&word](CPIC16Prog& l) { return l.ReadConfig(&word); }, C, 7,
         kReEntry + 1 + 7},
    };
    for (const auto& c : cases) {
        // Each step is stopped both ways: a failed transfer shows exactly one box, while a reply
        // byte of 0 shows none.
        for (const bool transferFails : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (transferFails ? ", transfer failed" : ", not confirmed"));
            sim.ClearLog();
            MessageBoxScript script;
            if (transferFails)
                sim.FailRequest(c.request, c.nth);
            else
                sim.OverrideReplyByte(c.request, c.nth, 0);
            EXPECT_FALSE(c.call(link));
            EXPECT_EQ(sim.Log().size(), c.sent);
            // The last logged transfer is the failing one, which proves nothing follows it.
            EXPECT_EQ(sim.Log().back().request, c.request);
            EXPECT_EQ(script.Shown().size(), transferFails ? 1u : 0u);
        }
    }

    // Neither configuration sequence talks to a chip that did not enter
    // programming mode: the failed entry's boxes, and nothing more. A word
    // that never arrived reads as protected.
    for (const bool write : {true, false}) {
        SCOPED_TRACE(write ? "write" : "read");
        sim.ClearLog();
        MessageBoxScript script;
        sim.FailRequest(REQ_P16_ENTER, 1);
        word = 0x3FFF;
        EXPECT_FALSE(write ? link.WriteConfig(0x3F72) : link.ReadConfig(&word));
        // Only End and the failed Enter are sent; the two boxes are the Enter failure and its RET
        // value.
        EXPECT_EQ(Steps(), (std::vector<Step>{{REQ_P16_END, 0, 0}, {REQ_P16_ENTER, 0, 0}}));
        EXPECT_EQ(script.Shown().size(), 2u);
        // The read clears the word to 0, while the write never touches it, so it stays 0x3FFF.
        EXPECT_EQ(word, write ? 0x3FFF : 0);
    }
}

TEST_F(Pic16LinkTest, ConfigurationWordSequences)
{
    using namespace tolvan;
    constexpr int W = REQ_P16_SERIAL_WRITE, C = REQ_P16_SERIAL_CMD;
    // Re-entry, then Load Configuration with data 0. This differs from the chip erase's load,
    // which carries 0x7FFE.
    std::vector<Step> prefix = {{REQ_P16_END, 0, 0}, {REQ_P16_ENTER, 0, 0}, {REQ_P16_VDD_HIGH, 0, 0},
                                {REQ_P16_VPP_HIGH, 2, 0}, {W, CMD_LOAD_CONFIG, 0}};
    for (int i = 0; i < 7; ++i)
        prefix.push_back({C, CMD_INC_ADDRESS, 0});

    sim.ClearLog();
    EXPECT_TRUE(link.WriteConfig(0x3FFF));
    std::vector<Step> write = prefix;
    // The word goes out shifted left by one: 0x3FFF becomes 0x7FFE.
    write.push_back({W, CMD_LOAD_DATA_PM, 0x7FFE});
    write.push_back({C, CMD_BEGIN_PROG, 0});
    EXPECT_EQ(Steps(), write);
    // The last wait, taken after Begin Programming, is 20 ms.
    EXPECT_EQ(clock.Sleeps().back(), 20u);

    sim.ClearLog();
    link.WriteConfig(0x13FF2);  // cut to 16 bits once shifted
    // Entry 12 is the data load (0 to 3 re-entry, 4 Load Configuration, 5 to 11 increments).
    // 0x13FF2 shifted left is 0x27FE4, which keeps 0x7FE4 as its low 16 bits.
    EXPECT_EQ(Steps()[12].index, 0x7FE4);

    sim.ClearLog();
    link.ReadConfig();
    std::vector<Step> read = prefix;
    // The read ends with a single serial read of Read Data, with the command in value and index 0.
    read.push_back({REQ_P16_SERIAL_READ, CMD_READ_DATA_PM, 0});
    EXPECT_EQ(Steps(), read);
}

TEST_F(Pic16LinkTest, AConfigurationWordThatNeverArrivedReadsAsProtected)
{
    // Sets the simulated chip's configuration word so that a good read can be checked against it.
    Chip().ConfigWord() = 0x3FFF;
    std::uint16_t word = 0;
    EXPECT_TRUE(link.ReadConfig(&word));
    EXPECT_EQ(word, 0x3FFF);

    // Both the I/O failure and the stall are treated the same way: the read returns 0, and the
    // pointer form returns false and clears the word.
    for (int error : {tolvansim::kErrorIo, tolvansim::kErrorStall}) {
        sim.FailRequest(tolvan::REQ_P16_SERIAL_READ, 1, error);
        EXPECT_EQ(link.ReadConfig(), 0) << "CP and CPD read as set: nothing is wiped unasked";
        // Armed again so that the pointer form meets the same failure on its own read.
        sim.FailRequest(tolvan::REQ_P16_SERIAL_READ, 1, error);
        word = 0x3FFF;
        EXPECT_FALSE(link.ReadConfig(&word));
        EXPECT_EQ(word, 0);
    }
    // Even when the transfer succeeds, a done byte of 0 makes the pointer form return false.
    sim.OverrideReplyByte(tolvan::REQ_P16_SERIAL_READ, 1, 0);  // the programmer says it is not done
    EXPECT_FALSE(link.ReadConfig(&word));
}
