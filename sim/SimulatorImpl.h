// Inner state of the simulator, shared by its control interface
// (Simulator.cpp) and its libusb front end (LibUsbFrontEnd.cpp).
#pragma once

#include "ProgrammerFirmware.h"
#include "TolvanSim.h"

#include <usb.h>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// libusb leaves the handle opaque; this is the simulator's.
struct usb_dev_handle
{
    int device = -1;
    bool closed = false;   // usb_close was called, or the simulator was reset
    bool dead = false;     // its device was unplugged: every transfer fails
};

namespace tolvansim {

struct SimDevice
{
    DeviceOptions options;
    bool plugged = true;
    ProgrammerFirmware firmware;
    struct usb_device* usb = nullptr;  // owned by Impl::usbDevices
};

// A fault that fires on the nth matching transfer from when it was set.
struct CountedFault
{
    int request = -1;         // -1: any request
    int remaining = 0;        // fires when this counts down to 0; <0: every time
    int error = 0;
    std::vector<std::uint8_t> reply;  // the first reply bytes, in place of the answer
    int device = 0;
};

struct Simulator::Impl
{
    ~Impl();

    // The libusb entry points.
    void EnsureConfigured();
    int FindBusses();
    int FindDevices();
    usb_bus* Busses() const { return busList; }
    usb_dev_handle* Open(struct usb_device* dev);
    int Close(usb_dev_handle* handle);
    int GetStringSimple(usb_dev_handle* handle, int index, char* buf, std::size_t buflen);
    int ControlMessage(usb_dev_handle* handle, int requestType, int request, int value, int index,
                       char* bytes, int size, int timeout);

    int AddDevice(const DeviceOptions& options);
    SimDevice& Device(int device);
    const SimDevice& Device(int device) const;
    void Unplug(int device);
    // Moves everything a program may still point at out of reach of the
    // simulator, without freeing it.
    void RetireAll();
    void SaveStateIfChanged();
    void Sleep() const;

    bool configured = false;
    std::vector<std::unique_ptr<SimDevice>> devices;
    std::vector<std::unique_ptr<struct usb_device>> usbDevices;
    std::map<int, std::unique_ptr<usb_bus>> busses;
    usb_bus* busList = nullptr;
    std::vector<std::unique_ptr<usb_dev_handle>> handles;

    std::vector<TransferRecord> log;
    std::vector<UsbCall> calls;
    std::size_t ordinal = 0;

    std::vector<CountedFault> failures;
    std::vector<CountedFault> overrides;
    std::vector<CountedFault> unplugs;
    std::function<void(const TransferRecord&, std::size_t)> callback;

    int latencyMs = 0;
    std::string statePath;
};

}  // namespace tolvansim
