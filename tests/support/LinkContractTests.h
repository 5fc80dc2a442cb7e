// What both programs' links do alike against the simulated programmer:
// discovery, identification and closing. Instantiate in a test binary with
//   INSTANTIATE_TYPED_TEST_SUITE_P(Name, LinkContractTest, LinkClass);
// The link class needs Open, TestConnection, Close, IsConnected and
// SetBufferSize (a request that must go nowhere while closed).
#pragma once

#include "TestSupport.h"
#include "TolvanSim.h"
#include "TolvanUsb.h"

#include <gtest/gtest.h>

#include <vector>

namespace linkcontract {

// ProgrammerOptions with only the product string and bus changed, so each near-miss below differs
// from a genuine programmer in one respect.
inline tolvansim::DeviceOptions Programmer(const char* product, int bus = 0)
{
    tolvansim::DeviceOptions options = tolvansim::ProgrammerOptions();
    options.strings[tolvan::kProductStringIndex] = product;
    options.bus = bus;
    return options;
}

// Collects the device index of every Open call in call order, whatever its result; a device whose
// open fails is listed too, as device 4 is in DiscoveryPassesOverEveryNearMiss.
inline std::vector<int> OpenedDevices(const std::vector<tolvansim::UsbCall>& calls)
{
    std::vector<int> opened;
    for (const tolvansim::UsbCall& call : calls)
        if (call.kind == tolvansim::UsbCall::Open)
            opened.push_back(call.device);
    return opened;
}

// Counts Close calls whatever their result; AHandleIsHeldExactlyWhileConnected checks the results
// separately.
inline int Closes(const std::vector<tolvansim::UsbCall>& calls)
{
    int count = 0;
    for (const tolvansim::UsbCall& call : calls)
        count += call.kind == tolvansim::UsbCall::Close ? 1 : 0;
    return count;
}

}  // namespace linkcontract

template <typename Link>
class LinkContractTest : public ::testing::Test
{
protected:
    // The simulator is one shared instance, so it is reset both before and after each test to keep
    // devices, handles and logs from leaking into the next test.
    tolvansim::Simulator& m_sim = tolvansim::Simulator::Instance();
    MessageBoxScript boxes;

    void SetUp() override { m_sim.Reset(); }
    void TearDown() override { m_sim.Reset(); }
};

TYPED_TEST_SUITE_P(LinkContractTest);

TYPED_TEST_P(LinkContractTest, DiscoveryTakesTheFirstExactMatchInBusOrder)
{
    using linkcontract::Programmer;
    auto& sim = this->m_sim;
    // Device 0 is added first but sits on bus 1; device 1 on bus 0 must win, and device 0 must not
    // even be opened.
    sim.AddDevice(Programmer(tolvan::kProductString, 1));  // 0: a later bus
    sim.AddDevice(Programmer(tolvan::kProductString, 0));  // 1: first in bus order
    TypeParam link;
    EXPECT_EQ(link.Open(), 1);
    EXPECT_EQ(sim.OpenHandles(1), 1);
    EXPECT_EQ(sim.OpenHandles(0), 0);
    EXPECT_EQ(linkcontract::OpenedDevices(sim.Calls()), std::vector<int>{1}) << "the other is never opened";
    // Calls()[0] is the open of device 1, so Calls()[1] is its product-string read: index 2 into a
    // 255-byte buffer.
    const tolvansim::UsbCall& read = sim.Calls()[1];
    EXPECT_EQ(read.kind, tolvansim::UsbCall::GetString);
    EXPECT_EQ(read.index, 2);
    EXPECT_EQ(read.length, 255u);
    EXPECT_EQ(link.TestConnection(), 1);
    // The identification request goes to the device that discovery kept.
    EXPECT_EQ(sim.Log().back().device, 1);
}

TYPED_TEST_P(LinkContractTest, DiscoveryPassesOverEveryNearMiss)
{
    using linkcontract::Programmer;
    auto& sim = this->m_sim;
    // A product id of 0x0CA0 keeps this device from ever being opened (it is absent from the
    // expected opens), so ids are checked before opening.
    tolvansim::DeviceOptions otherIds = Programmer(tolvan::kProductString);
    otherIds.productId = 0x0CA0;
    tolvansim::DeviceOptions decoy = Programmer("Corvane Tolvan");
    // The decoy's own product index points at a correct string, yet it must be rejected: the link
    // reads string 2, as the read at index 2 above shows.
    decoy.strings[1] = tolvan::kProductString;  // its own iProduct holds the right string
    decoy.productIndex = 1;
    tolvansim::DeviceOptions locked = Programmer(tolvan::kProductString);
    locked.openable = false;
    tolvansim::DeviceOptions noString = tolvansim::ProgrammerOptions();
    noString.strings.clear();

    sim.AddDevice(otherIds);                          // 0: never opened
    sim.AddDevice(Programmer("Corvane Tolvan-PICX"));  // 1: one more character
    sim.AddDevice(Programmer("Corvane Tolvan"));       // 2: only the first 14
    sim.AddDevice(decoy);                             // 3
    sim.AddDevice(locked);                            // 4: cannot be opened
    sim.AddDevice(noString);                          // 5: the string read fails
    TypeParam link;
    EXPECT_EQ(link.Open(), 0);
    EXPECT_FALSE(link.IsConnected());
    // Every near-miss except the wrong ids is opened, inspected and rejected.
    EXPECT_EQ((linkcontract::OpenedDevices(sim.Calls())), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(sim.OpenHandles(), 0) << "each was closed again";
    EXPECT_EQ(link.TestConnection(), 0);
    // TestConnection on a closed link sends no transfer at all.
    EXPECT_TRUE(sim.Log().empty());

    // A genuine programmer after them is found on the next try.
    sim.AddProgrammer();
    EXPECT_EQ(link.Open(), 1);
    // The new programmer is the seventh device added, so its index is 6.
    EXPECT_EQ(sim.OpenHandles(6), 1);
    EXPECT_EQ(sim.OpenHandles(), 1);
    EXPECT_TRUE(this->boxes.Shown().empty());
}

TYPED_TEST_P(LinkContractTest, IdentificationComparesSevenBytesAndClosesOnMismatch)
{
    auto& sim = this->m_sim;
    sim.AddProgrammer();
    TypeParam link;
    ASSERT_EQ(link.Open(), 1);
    sim.ClearLog();
    EXPECT_EQ(link.TestConnection(), 1);
    ASSERT_EQ(sim.Log().size(), 1u);
    const tolvansim::TransferRecord& identify = sim.Log()[0];
    EXPECT_EQ(identify.requestType, tolvan::kVendorIn);
    EXPECT_EQ(identify.request, tolvan::REQ_IDENTIFY);
    EXPECT_EQ(identify.value, 0);
    EXPECT_EQ(identify.index, 0);
    // Identification is an 8-byte vendor-in read with value and index 0 and a 100 ms timeout.
    EXPECT_EQ(identify.size, 8);
    EXPECT_EQ(identify.timeout, 100);

    sim.SetIdentificationReply({'C', 'T', 'V', 'L', 'N', 'P', 'G', 'Z'});
    // A wrong eighth byte still matches; only the first seven are compared.
    EXPECT_EQ(link.TestConnection(), 1) << "the eighth byte never matters";

    sim.SetIdentificationReply({'C', 'T', 'V', 'L', 'N', 'P', 'X', 0});
    // A wrong seventh byte fails identification and closes the link, releasing its handle.
    EXPECT_EQ(link.TestConnection(), 0);
    EXPECT_FALSE(link.IsConnected());
    EXPECT_EQ(sim.OpenHandles(), 0);
    sim.ClearLog();
    EXPECT_EQ(link.SetBufferSize(32), 0);
    EXPECT_TRUE(sim.Log().empty()) << "a closed link sends nothing";

    // A failed identification transfer closes the link as well, silently.
    sim.SetIdentificationReply({'C', 'T', 'V', 'L', 'N', 'P', 'G', 0});
    ASSERT_EQ(link.Open(), 1);
    sim.FailRequest(tolvan::REQ_IDENTIFY, 1);
    EXPECT_EQ(link.TestConnection(), 0);
    EXPECT_EQ(sim.OpenHandles(), 0);

    // So does an unplugged programmer; plugged in again it is found anew.
    ASSERT_EQ(link.Open(), 1);
    sim.Unplug();
    EXPECT_EQ(link.TestConnection(), 0);
    // With the programmer unplugged, a new Open finds nothing and returns 0.
    EXPECT_EQ(link.Open(), 0);
    sim.Plug();
    EXPECT_EQ(link.Open(), 1);
    EXPECT_EQ(link.TestConnection(), 1);
    EXPECT_TRUE(this->boxes.Shown().empty());
}

TYPED_TEST_P(LinkContractTest, AHandleIsHeldExactlyWhileConnected)
{
    auto& sim = this->m_sim;
    sim.AddProgrammer();
    {
        TypeParam link;
        ASSERT_EQ(link.Open(), 1);
        link.Close();
        link.Close();
        // The second Close on an already closed link issues no USB close.
        EXPECT_EQ(linkcontract::Closes(sim.Calls()), 1);
        EXPECT_EQ(sim.OpenHandles(), 0);

        // Opening again while connected does not leak the held handle.
        ASSERT_EQ(link.Open(), 1);
        ASSERT_EQ(link.Open(), 1);
        EXPECT_EQ(sim.OpenHandles(), 1);
    }
    EXPECT_EQ(sim.OpenHandles(), 0) << "destruction closes the held handle";
    // Three closes: the first Close, the reopen at the second Open releasing the handle from the
    // first, and destruction; each returns 0, so none hits a closed handle.
    EXPECT_EQ(linkcontract::Closes(sim.Calls()), 3);
    for (const tolvansim::UsbCall& call : sim.Calls()) {
        if (call.kind == tolvansim::UsbCall::Close) {
            EXPECT_EQ(call.result, 0) << "no handle is closed twice";
        }
    }
}

// Every TYPED_TEST_P above must be named here before INSTANTIATE_TYPED_TEST_SUITE_P can
// instantiate the suite for a link class.
REGISTER_TYPED_TEST_SUITE_P(LinkContractTest, DiscoveryTakesTheFirstExactMatchInBusOrder,
                            DiscoveryPassesOverEveryNearMiss, IdentificationComparesSevenBytesAndClosesOnMismatch,
                            AHandleIsHeldExactlyWhileConnected);
