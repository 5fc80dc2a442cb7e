/*
 * Tests the simulator's transfer log and its fault injection, driven through the same libusb-0.1
 * calls a program makes. Each test opens one simulated programmer. It either reads back the
 * TransferRecords the simulator keeps for each control transfer, or arms a fault and then checks
 * both the library result and what the firmware did. The faults are failing the nth transfer of a
 * request, overriding a reply byte or the identification, unplugging at a transfer ordinal, and
 * adding latency. SetUp and TearDown reset the shared simulator, so armed faults, callbacks and
 * logs never carry into the next test.
 */
#include "SimHarness.h"

#include <chrono>

TEST_F(SimTest, LogsEveryTransferWithItsFieldsAndData)
{
    usb_dev_handle* h = OpenProgrammerWith("PIC18F4550");
    // Clearing after the open leaves only the three transfers below in the log, which the size
    // check relies on.
    sim.ClearLog();
    Out(h, {0x01, 0x02, 0x03});
    std::vector<std::uint8_t> reply;
    In(h, tolvan::REQ_IDENTIFY, 0, 0, 8, &reply);
    // A one-byte data stage with a null buffer is still logged, with kErrorInvalid as its result.
    usb_control_msg(h, tolvan::kVendorIn, tolvan::REQ_WRITE_FLASH, 0x1234, 0x0001, nullptr, 1, 50);

    const auto& log = sim.Log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].requestType, tolvan::kVendorOut);
    EXPECT_EQ(log[0].request, tolvan::REQ_WRITE_BUFFER);
    EXPECT_EQ(log[0].size, 3);
    // 100 is the timeout the harness's Out passes to usb_control_msg.
    EXPECT_EQ(log[0].timeout, 100);
    EXPECT_EQ(log[0].result, 3);
    EXPECT_EQ(log[0].data, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(log[0].device, 0);
    EXPECT_EQ(log[1].data, (std::vector<std::uint8_t>{'C', 'T', 'V', 'L', 'N', 'P', 'G', 0}));
    EXPECT_EQ(log[2].value, 0x1234);
    EXPECT_EQ(log[2].index, 0x0001);
    EXPECT_EQ(log[2].result, tolvansim::kErrorInvalid) << "a data stage without a buffer";
    EXPECT_EQ(sim.Count(tolvan::REQ_IDENTIFY), 1u);
    EXPECT_EQ(sim.LogOf(tolvan::REQ_WRITE_FLASH).size(), 1u);
}

TEST_F(SimTest, FailsTheNthTransferOfARequestWithoutActingOnIt)
{
    usb_dev_handle* h = OpenProgrammerWith("PIC18F4550");
    PowerOn(h);
    // The count is per request: the REQ_RESET_BUFFER below does not count, so the erase on the
    // next line is the first and succeeds, and the one after it is the second and fails.
    sim.FailRequest(tolvan::REQ_CHIP_ERASE, 2, -110);
    sim.Pic18()->Flash()[0] = 0;
    EXPECT_EQ(Byte(h, tolvan::REQ_RESET_BUFFER), 1);
    EXPECT_EQ(Byte(h, tolvan::REQ_CHIP_ERASE), 1);
    // Flash is cleared again after the first erase set it to 0xFF, so a failed erase that still
    // acted would show.
    sim.Pic18()->Flash()[0] = 0;
    std::vector<std::uint8_t> reply;
    EXPECT_EQ(In(h, tolvan::REQ_CHIP_ERASE, 0, 0, 1, &reply), -110);
    // In fills its buffer with 0xEE before the transfer, so 0xEE means nothing was written into
    // it.
    EXPECT_EQ(reply[0], 0xEE) << "the reply buffer is left as it was";
    EXPECT_EQ(sim.Pic18()->Flash()[0], 0) << "a failed erase erased nothing";
    EXPECT_EQ(sim.Log().back().result, -110);
    EXPECT_EQ(Byte(h, tolvan::REQ_CHIP_ERASE), 1) << "only the second one fails";

    // Unlike FailRequest, this fails every later transfer of the request, each with kErrorIo.
    sim.FailRequestAlways(tolvan::REQ_READ_BUFFER);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(In(h, tolvan::REQ_READ_BUFFER, 0, 0, 64), tolvansim::kErrorIo);
}

TEST_F(SimTest, OverridesAReplyByteAndTheIdentification)
{
    usb_dev_handle* h = OpenProgrammerWith(nullptr);
    // Only the second transfer's reply byte is replaced; the firmware still applies the size it
    // was sent.
    sim.OverrideReplyByte(tolvan::REQ_SET_BUFFER_SIZE, 2, 0x80);
    EXPECT_EQ(Byte(h, tolvan::REQ_SET_BUFFER_SIZE, 32), 1);
    EXPECT_EQ(Byte(h, tolvan::REQ_SET_BUFFER_SIZE, 32), 0x80);
    EXPECT_EQ(sim.WriteBlockSize(), 32) << "the firmware still acted on it";
    EXPECT_EQ(Byte(h, tolvan::REQ_SET_BUFFER_SIZE, 32), 1);

    sim.SetIdentificationReply({'W', 'R', 'O', 'N', 'G', 'I', 'D', 0});
    std::vector<std::uint8_t> reply;
    In(h, tolvan::REQ_IDENTIFY, 0, 0, 8, &reply);
    EXPECT_EQ(reply[0], 'W');
}

TEST_F(SimTest, UnplugsAtTheNthTransferAndCallsBackAfterEach)
{
    usb_dev_handle* h = OpenProgrammerWith(nullptr);
    std::vector<std::pair<int, std::size_t>> seen;
    // The callback runs after each transfer, with the record and a 1-based ordinal that counts
    // failed transfers too.
    sim.OnTransfer([&](const tolvansim::TransferRecord& record, std::size_t ordinal) {
        seen.emplace_back(record.result, ordinal);
    });
    // From the third transfer on, the device stays unplugged, so transfer 4 fails as well and Byte
    // maps each failure to -1000 + kErrorNoDevice.
    sim.UnplugAtTransfer(3);
    EXPECT_EQ(Byte(h, tolvan::REQ_RESET_BUFFER), 1);
    EXPECT_EQ(Byte(h, tolvan::REQ_RESET_BUFFER), 1);
    EXPECT_EQ(Byte(h, tolvan::REQ_RESET_BUFFER), -1000 + tolvansim::kErrorNoDevice);
    EXPECT_FALSE(sim.IsPlugged());
    EXPECT_EQ(Byte(h, tolvan::REQ_RESET_BUFFER), -1000 + tolvansim::kErrorNoDevice);
    const std::vector<std::pair<int, std::size_t>> expected = {
        {1, 1}, {1, 2}, {tolvansim::kErrorNoDevice, 3}, {tolvansim::kErrorNoDevice, 4}};
    EXPECT_EQ(seen, expected);

    // The callback may reach back into the simulator, e.g. to replace itself.
    sim.Plug();
    usb_dev_handle* fresh = usb_open(Enumerate().front());
    int calls = 0;
    sim.OnTransfer([&](const tolvansim::TransferRecord&, std::size_t) {
        ++calls;
        // Clearing the callback from inside its own call takes effect at once, so the second
        // transfer below calls nothing and calls stays 1.
        sim.OnTransfer(nullptr);
    });
    Byte(fresh, tolvan::REQ_RESET_BUFFER);
    Byte(fresh, tolvan::REQ_RESET_BUFFER);
    EXPECT_EQ(calls, 1);
}

TEST_F(SimTest, LatencyDelaysEveryTransferForReal)
{
    usb_dev_handle* h = OpenProgrammerWith(nullptr);
    // With 4 transfers at 15 ms each, the steady_clock time must be at least 60 ms.
    sim.SetLatencyMs(15);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; ++i)
        Byte(h, tolvan::REQ_RESET_BUFFER);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(60));
}
