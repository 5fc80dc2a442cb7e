/*
 * Checks the simulated USB layer's enumeration and handle rules. Busses are listed in bus order
 * and devices in the order they were added; an unplugged device stays listed until the next scan
 * but cannot be opened. String reads truncate like libusb. Simulator resets leave stale handles
 * failing. Each test scans with usb_init, usb_find_busses and usb_find_devices (or the fixture's
 * Enumerate) before touching devices.
 */
#include "SimHarness.h"

#include <cstring>
#include <string>

using tolvansim::DeviceOptions;
using tolvansim::UsbCall;

namespace {

// Only bus and product id vary between calls; clearing isProgrammer and replacing string 2 keeps
// these devices apart from ProgrammerOptions().
DeviceOptions Other(int bus, std::uint16_t product)
{
    DeviceOptions options;
    options.bus = bus;
    options.productId = product;
    options.isProgrammer = false;
    options.strings[2] = "Other";
    return options;
}

}  // namespace

TEST_F(SimTest, ListsBussesInOrderAndDevicesInOrderOfAdding)
{
    DeviceOptions late = tolvansim::ProgrammerOptions();
    late.bus = 1;
    sim.AddDevice(late);                 // bus 1, first
    sim.AddDevice(Other(0, 0x1111));     // bus 0, first
    sim.AddDevice(Other(1, 0x2222));     // bus 1, second
    sim.AddDevice(Other(0, 0x3333));     // bus 0, second

    usb_init();
    usb_find_busses();
    usb_find_devices();
    std::vector<std::vector<std::uint16_t>> products;
    for (struct usb_bus* bus = usb_get_busses(); bus; bus = bus->next) {
        products.emplace_back();
        for (struct usb_device* dev = bus->devices; dev; dev = dev->next) {
            EXPECT_EQ(dev->bus, bus);
            products.back().push_back(dev->descriptor.idProduct);
        }
    }
    // Bus 0 comes first although the programmer (product 0x0C9F) on bus 1 was added before
    // anything else, and within a bus the order of adding holds.
    const std::vector<std::vector<std::uint16_t>> expected = {{0x1111, 0x3333}, {0x0C9F, 0x2222}};
    EXPECT_EQ(products, expected);

    const auto devices = Enumerate();
    ASSERT_EQ(devices.size(), 4u);
    // Flattened in bus order the list is 0x1111, 0x3333, 0x0C9F, 0x2222, so the programmer sits at
    // index 2.
    EXPECT_EQ(devices[2]->descriptor.idVendor, tolvan::kVendorId);
    EXPECT_EQ(devices[2]->descriptor.iProduct, tolvan::kProductStringIndex);
}

TEST_F(SimTest, UnpluggedDeviceVanishesAtTheNextScanAndItsHandleFails)
{
    sim.AddProgrammer();
    auto devices = Enumerate();
    ASSERT_EQ(devices.size(), 1u);
    usb_dev_handle* handle = usb_open(devices[0]);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(sim.OpenHandles(), 1);

    sim.Unplug();
    // Still listed until the program scans again, but it cannot be opened.
    EXPECT_EQ(usb_get_busses()->devices, devices[0]);
    EXPECT_EQ(usb_open(devices[0]), nullptr);
    // A failed transfer shows in Byte's result as -1000 plus the simulator's error code, while a
    // working one gives 1 as below.
    EXPECT_EQ(Byte(handle, tolvan::REQ_RESET_BUFFER), -1000 + tolvansim::kErrorNoDevice);
    char text[64];
    EXPECT_EQ(usb_get_string_simple(handle, 2, text, sizeof text), tolvansim::kErrorNoDevice);
    // Only a fresh scan drops the unplugged device.
    EXPECT_TRUE(Enumerate().empty());

    // Plugged in again: a new connection; the old handle stays dead.
    sim.Plug();
    devices = Enumerate();
    ASSERT_EQ(devices.size(), 1u);
    usb_dev_handle* fresh = usb_open(devices[0]);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(Byte(fresh, tolvan::REQ_RESET_BUFFER), 1);
    EXPECT_EQ(Byte(handle, tolvan::REQ_RESET_BUFFER), -1000 + tolvansim::kErrorNoDevice);

    // Closing the dead handle still succeeds and releases it, bringing OpenHandles to 0 once fresh
    // is closed too.
    EXPECT_EQ(usb_close(handle), 0);
    EXPECT_EQ(usb_close(fresh), 0);
    EXPECT_EQ(sim.OpenHandles(), 0);
    EXPECT_EQ(usb_close(fresh), tolvansim::kErrorBadHandle);  // a second close is seen
}

TEST_F(SimTest, StringReadsBehaveLikeLibusb)
{
    DeviceOptions options = tolvansim::ProgrammerOptions();
    options.strings[1] = "Corvane";
    sim.AddDevice(options);
    DeviceOptions locked = tolvansim::ProgrammerOptions();
    locked.openable = false;
    sim.AddDevice(locked);

    const auto devices = Enumerate();
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(usb_open(devices[1]), nullptr);
    usb_dev_handle* handle = usb_open(devices[0]);
    ASSERT_NE(handle, nullptr);

    char text[255];
    // Filling with 'x' first makes the STREQ prove the terminating zero was really written.
    std::memset(text, 'x', sizeof text);
    // "Corvane Tolvan-PIC" is 7 + 1 + 10 = 18 characters; the count excludes the zero.
    EXPECT_EQ(usb_get_string_simple(handle, 2, text, sizeof text), 18);
    EXPECT_STREQ(text, "Corvane Tolvan-PIC");
    // A short buffer gets what fits and the terminating zero.
    EXPECT_EQ(usb_get_string_simple(handle, 2, text, 8), 7);
    EXPECT_STREQ(text, "Corvane");
    EXPECT_LT(usb_get_string_simple(handle, 5, text, sizeof text), 0);  // no such string
    usb_close(handle);

    const auto& calls = sim.Calls();
    // The six calls are the failed open of device 1, the open of device 0, the three string reads
    // and the close, so calls[2] is the first read with the full 255-byte buffer.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].kind, UsbCall::Open);
    EXPECT_EQ(calls[0].device, 1);
    EXPECT_EQ(calls[0].result, 0);
    EXPECT_EQ(calls[2].kind, UsbCall::GetString);
    EXPECT_EQ(calls[2].index, 2);
    EXPECT_EQ(calls[2].length, 255u);
    EXPECT_EQ(calls[5].kind, UsbCall::Close);
}

TEST_F(SimTest, ResetLeavesStaleHandlesFailingSafely)
{
    usb_dev_handle* handle = OpenProgrammerWith(nullptr);
    ASSERT_NE(handle, nullptr);
    sim.Reset();
    // After Reset the handle is unknown rather than unplugged, so the error is kErrorBadHandle,
    // not kErrorNoDevice.
    EXPECT_EQ(Byte(handle, tolvan::REQ_RESET_BUFFER), -1000 + tolvansim::kErrorBadHandle);
    EXPECT_EQ(usb_close(handle), tolvansim::kErrorBadHandle);
    EXPECT_TRUE(Enumerate().empty());
}
