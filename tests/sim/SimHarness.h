// Drives the simulated programmer the way a program does: through the
// libusb-0.1 calls, one vendor request at a time.
#pragma once

#include "TolvanSim.h"
#include "TolvanUsb.h"

#include <gtest/gtest.h>
#include <usb.h>

#include <cstdint>
#include <vector>

class SimTest : public ::testing::Test
{
protected:
    tolvansim::Simulator& sim = tolvansim::Simulator::Instance();

    void SetUp() override { sim.Reset(); }
    void TearDown() override { sim.Reset(); }

    // Enumerates and returns the devices in bus and device order.
    static std::vector<struct usb_device*> Enumerate()
    {
        usb_init();
        usb_find_busses();
        usb_find_devices();
        std::vector<struct usb_device*> found;
        for (struct usb_bus* bus = usb_get_busses(); bus; bus = bus->next)
            for (struct usb_device* dev = bus->devices; dev; dev = dev->next)
                found.push_back(dev);
        return found;
    }

    // A programmer with the chip (of either family) in its socket, opened.
    usb_dev_handle* OpenProgrammerWith(const char* chip)
    {
        sim.AddProgrammer();
        if (chip) {
            tolvansim::ChipSpec spec;
            EXPECT_TRUE(tolvansim::LookupChip(chip, &spec)) << chip;
            sim.InsertChip(spec);
        }
        const auto devices = Enumerate();
        EXPECT_EQ(devices.size(), 1u);
        return devices.empty() ? nullptr : usb_open(devices.front());
    }

    // A request from the device; returns the library result, the reply in *reply.
    static int In(usb_dev_handle* h, int request, int value, int index, int size,
                  std::vector<std::uint8_t>* reply = nullptr)
    {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size), 0xEE);
        const int result = usb_control_msg(h, tolvan::kVendorIn, request, value, index,
                                           reinterpret_cast<char*>(bytes.data()), size, 100);
        if (reply)
            *reply = bytes;
        return result;
    }

    // A request with a 1-byte reply; returns the reply byte, or -1000 + result on failure.
    static int Byte(usb_dev_handle* h, int request, int value = 0, int index = 0)
    {
        std::vector<std::uint8_t> reply;
        const int result = In(h, request, value, index, 1, &reply);
        return result == 1 ? reply[0] : -1000 + result;
    }

    static int Out(usb_dev_handle* h, const std::vector<std::uint8_t>& data)
    {
        std::vector<std::uint8_t> copy = data;
        return usb_control_msg(h, tolvan::kVendorOut, tolvan::REQ_WRITE_BUFFER, 0, 0,
                               reinterpret_cast<char*>(copy.data()), static_cast<int>(copy.size()), 100);
    }

    static std::vector<std::uint8_t> Buffer(usb_dev_handle* h)
    {
        std::vector<std::uint8_t> reply;
        EXPECT_EQ(In(h, tolvan::REQ_READ_BUFFER, 0, 0, 64, &reply), 64);
        return reply;
    }

    // The PIC18 ICSP table-read sequence: load TBLPTR, then TBLRD*+.
    static int TableRead(usb_dev_handle* h, std::uint32_t address)
    {
        Byte(h, tolvan::REQ_WRITE, 0x0E00 | ((address >> 16) & 0xFF), 0);
        Byte(h, tolvan::REQ_WRITE, 0x6EF8, 0);
        Byte(h, tolvan::REQ_WRITE, 0x0E00 | ((address >> 8) & 0xFF), 0);
        Byte(h, tolvan::REQ_WRITE, 0x6EF7, 0);
        Byte(h, tolvan::REQ_WRITE, 0x0E00 | (address & 0xFF), 0);
        Byte(h, tolvan::REQ_WRITE, 0x6EF6, 0);
        return Byte(h, tolvan::REQ_READ, 0, tolvan::kIcspTableReadPostInc);
    }

    static int PowerOn(usb_dev_handle* h, int select = 2)
    {
        return usb_control_msg(h, tolvan::kVendorIn, tolvan::REQ_START, select, 0, nullptr, 0, 350);
    }

    static int PowerOff(usb_dev_handle* h)
    {
        return usb_control_msg(h, tolvan::kVendorIn, tolvan::REQ_END, 0, 0, nullptr, 0, 300);
    }

    // Fills the buffer with the block and programs it at the address.
    static int WriteFlashBlock(usb_dev_handle* h, std::uint32_t address, const std::vector<std::uint8_t>& block)
    {
        Byte(h, tolvan::REQ_SET_BUFFER_SIZE, static_cast<int>(block.size()));
        Out(h, block);
        return Byte(h, tolvan::REQ_WRITE_FLASH, address & 0xFFFF, address >> 16);
    }

    // PIC16: programming mode with Vdd, then Vpp raised.
    static void EnterPic16(usb_dev_handle* h)
    {
        for (int request : {tolvan::REQ_P16_ENTER, tolvan::REQ_P16_VDD_HIGH, tolvan::REQ_P16_VPP_HIGH})
            usb_control_msg(h, tolvan::kVendorIn, request, 0, 0, nullptr, 0, 50);
    }

    // PIC16 serial read: the three reply bytes (status, field low, field high).
    static std::vector<std::uint8_t> SerialRead(usb_dev_handle* h, int command)
    {
        std::vector<std::uint8_t> reply;
        EXPECT_EQ(In(h, tolvan::REQ_P16_SERIAL_READ, command, 0, 3, &reply), 3);
        return reply;
    }

    static std::vector<std::uint8_t> ReadFlashBlock(usb_dev_handle* h, std::uint32_t address)
    {
        EXPECT_EQ(Byte(h, tolvan::REQ_READ_FLASH, address & 0xFFFF, address >> 16), 1);
        return Buffer(h);
    }
};
