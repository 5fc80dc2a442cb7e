// The libusb-0.1 functions the programs call, answered by the simulator.
// The program binary is started with this library preloaded; test binaries
// link it in place of libusb.
#include "SimulatorImpl.h"

#include "TolvanUsb.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace tolvansim {
namespace {

// Each exported libusb function goes through here, so the first call of a run, whichever it is,
// configures the simulator from the environment if that has not happened yet.
Simulator::Impl& Sim()
{
    Simulator::Impl& impl = Simulator::Instance().Internals();
    impl.EnsureConfigured();
    return impl;
}

// Counts a transfer against the faults; returns the first that fires now.
const CountedFault* Take(std::vector<CountedFault>& faults, int request, CountedFault* fired)
{
    // A fault matches when its request is -1 or equals this transfer's request. A negative count
    // fires on every matching transfer and is kept. Otherwise the count is decremented, and the
    // fault fires and is erased when it reaches zero: remaining 3 fires on the third matching
    // transfer. When several fire at once, only the first in list order is copied into *fired, but
    // every matching fault is still counted.
    bool any = false;
    for (auto it = faults.begin(); it != faults.end();) {
        if (it->request != -1 && it->request != request) {
            ++it;
            continue;
        }
        if (it->remaining < 0) {  // fires every time
            if (!any)
                *fired = *it;
            any = true;
            ++it;
            continue;
        }
        if (--it->remaining == 0) {
            if (!any)
                *fired = *it;
            any = true;
            it = faults.erase(it);
            continue;
        }
        ++it;
    }
    // The returned pointer is the caller's own buffer, so it only tells whether something fired;
    // the details are read through fired.
    return any ? fired : nullptr;
}

}  // namespace

// Builds one usb_bus per distinct bus number among the simulated devices, plugged or not, linked
// in ascending order because std::set sorts them. Bus objects are created once and kept in busses,
// so pointers the program holds stay valid across calls. Only newly created busses count toward
// the result.
int Simulator::Impl::FindBusses()
{
    std::set<int> numbers;
    for (const auto& device : devices)
        numbers.insert(device->options.bus);
    int added = 0;
    usb_bus* previous = nullptr;
    // The list is rebuilt on each call; a bus that no device uses any more stays allocated but
    // drops out of the list.
    busList = nullptr;
    for (int number : numbers) {
        auto& bus = busses[number];
        if (!bus) {
            bus = std::make_unique<usb_bus>();
            std::memset(bus.get(), 0, sizeof(usb_bus));
            // Bus number 0 gets the directory name "001" and location 1.
            std::snprintf(bus->dirname, sizeof bus->dirname, "%03d", number + 1);
            bus->location = static_cast<std::uint32_t>(number + 1);
            ++added;
        }
        bus->prev = previous;
        bus->next = nullptr;
        if (previous)
            previous->next = bus.get();
        else
            busList = bus.get();
        previous = bus.get();
    }
    return added;
}

// Relinks each bus's device list from the plugged devices on that bus, in the order of devices.
// Returns how many usb_device pointers appeared or vanished compared with the previous list: a
// newly plugged device counts 1, an unplugged one counts 1, and one still present counts 0.
int Simulator::Impl::FindDevices()
{
    int changes = 0;
    for (auto& [number, bus] : busses) {
        std::set<struct usb_device*> before;
        for (struct usb_device* dev = bus->devices; dev; dev = dev->next)
            before.insert(dev);
        struct usb_device* previous = nullptr;
        bus->devices = nullptr;
        for (const auto& device : devices) {
            if (device->options.bus != number || !device->plugged)
                continue;
            struct usb_device* dev = device->usb;
            // erase returns 1 when the device was already listed, so only new arrivals add here;
            // whatever is left in before afterwards has vanished.
            changes += before.erase(dev) ? 0 : 1;
            dev->bus = bus.get();
            dev->prev = previous;
            dev->next = nullptr;
            if (previous)
                previous->next = dev;
            else
                bus->devices = dev;
            previous = dev;
        }
        changes += static_cast<int>(before.size());  // vanished
    }
    return changes;
}

// Opening returns null for an unknown pointer, an unplugged device, or a device whose options
// forbid opening. Every attempt is logged, with device -1 when the pointer is unknown.
usb_dev_handle* Simulator::Impl::Open(struct usb_device* dev)
{
    int number = -1;
    for (std::size_t i = 0; i < devices.size(); ++i)
        if (devices[i]->usb == dev)
            number = static_cast<int>(i);

    usb_dev_handle* opened = nullptr;
    if (number >= 0) {
        const SimDevice& device = *devices[static_cast<std::size_t>(number)];
        if (device.plugged && device.options.openable) {
            // Handles stay owned by the simulator after usb_close, so a later call with a closed
            // handle can still be recognised by its closed flag.
            handles.push_back(std::make_unique<usb_dev_handle>());
            opened = handles.back().get();
            opened->device = number;
        }
    }
    UsbCall call;
    call.kind = UsbCall::Open;
    call.device = number;
    call.result = opened ? 1 : 0;
    calls.push_back(call);
    return opened;
}

// A null handle gives kErrorInvalid and a second close of the same handle gives kErrorBadHandle.
// Only a successful close calls SaveStateIfChanged.
int Simulator::Impl::Close(usb_dev_handle* handle)
{
    UsbCall call;
    call.kind = UsbCall::Close;
    if (!handle) {
        call.result = kErrorInvalid;
    } else if (handle->closed) {
        call.device = handle->device;
        call.result = kErrorBadHandle;
    } else {
        handle->closed = true;
        call.device = handle->device;
        call.result = 0;
    }
    calls.push_back(call);
    if (call.result == 0)
        SaveStateIfChanged();
    return call.result;
}

int Simulator::Impl::GetStringSimple(usb_dev_handle* handle, int index, char* buf, std::size_t buflen)
{
    Sleep();
    UsbCall call;
    call.kind = UsbCall::GetString;
    call.index = index;
    call.length = buflen;
    // The checks run in this order: invalid arguments, closed handle, dead or unplugged device
    // (kErrorNoDevice), then a missing string index (stall).
    if (!handle || !buf || buflen == 0) {
        call.result = kErrorInvalid;
    } else if (handle->closed) {
        call.device = handle->device;
        call.result = kErrorBadHandle;
    } else {
        call.device = handle->device;
        const SimDevice& device = Device(handle->device);
        const auto found = device.options.strings.find(index);
        if (handle->dead || !device.plugged) {
            call.result = kErrorNoDevice;
        } else if (found == device.options.strings.end()) {
            call.result = kErrorStall;  // no such string descriptor
        } else {
            // As libusb: at most buflen - 1 characters and a terminating zero.
            const std::size_t length = std::min(found->second.size(), buflen - 1);
            std::memcpy(buf, found->second.data(), length);
            buf[length] = '\0';
            call.result = static_cast<int>(length);
        }
    }
    calls.push_back(call);
    return call.result;
}

// Every call, even one that is rejected, is appended to log. OUT data is captured before the
// firmware sees it and IN data after. ordinal counts every call and is passed to the callback.
int Simulator::Impl::ControlMessage(usb_dev_handle* handle, int requestType, int request, int value,
                                    int index, char* bytes, int size, int timeout)
{
    Sleep();
    ++ordinal;
    TransferRecord record;
    record.requestType = static_cast<std::uint8_t>(requestType);
    record.request = static_cast<std::uint8_t>(request);
    record.value = static_cast<std::uint16_t>(value);
    record.index = static_cast<std::uint16_t>(index);
    record.size = size;
    record.timeout = timeout;
    record.device = handle ? handle->device : -1;
    // Bit 7 of bmRequestType set means device-to-host, as in the USB standard.
    const bool isIn = (requestType & 0x80) != 0;
    auto* data = reinterpret_cast<std::uint8_t*>(bytes);
    if (!isIn && data && size > 0)
        record.data.assign(data, data + size);

    // Every transfer counts against every fault, whatever its outcome.
    CountedFault unplug, failure, override;
    // Faults are taken before the argument checks, so even an invalid transfer advances the
    // counters. An unplug fires before the plugged check below, so this very transfer already
    // fails with kErrorNoDevice.
    const bool unplugNow = Take(unplugs, -1, &unplug) != nullptr;
    const bool failNow = Take(failures, record.request, &failure) != nullptr;
    const bool overrideNow = Take(overrides, record.request, &override) != nullptr;
    if (unplugNow)
        Unplug(unplug.device);

    int result;
    if (!handle || (size > 0 && !data) || size < 0) {
        result = kErrorInvalid;
    } else if (handle->closed) {
        result = kErrorBadHandle;
    } else if (handle->dead || !Device(handle->device).plugged) {
        result = kErrorNoDevice;
    } else if (failNow) {
        result = failure.error;
    } else {
        SimDevice& device = Device(handle->device);
        if (!device.options.isProgrammer) {
            result = kErrorStall;
        } else {
            // The chip pointer is read before Answer so that a power-off caused by this request
            // can be detected. Only device 0's memory is saved, at that moment rather than waiting
            // for close.
            const Target* chip = device.firmware.target.get();
            const bool wasPowered = chip && chip->Powered();
            result = device.firmware.Answer(record.requestType, record.request, record.value,
                                            record.index, data, size);
            // Whichever request powered the chip off, its memory is saved now.
            if (wasPowered && !chip->Powered() && handle->device == 0)
                SaveStateIfChanged();
        }
        // An override replaces at most as many leading bytes as the firmware returned, and the
        // length stays the same: a 2-byte reply on a 64-byte answer changes bytes 0 and 1 only.
        if (result > 0 && isIn && overrideNow)
            std::copy_n(override.reply.begin(), std::min<std::size_t>(override.reply.size(), result), data);
    }
    record.result = result;
    if (isIn && result > 0)
        record.data.assign(data, data + result);
    log.push_back(record);

    if (callback) {
        // Calling a copy keeps the callable alive even if it assigns callback while it runs.
        auto call = callback;  // the callback may replace itself
        call(record, ordinal);
    }
    return result;
}

}  // namespace tolvansim

using tolvansim::Sim;

// usb.h declares the bus list outside its extern "C" block.
struct usb_bus* usb_busses = nullptr;

extern "C" {

void usb_init(void)
{
    // This only configures the simulator; usb_busses stays as it is until usb_find_busses or
    // usb_get_busses.
    Sim();
}

int usb_find_busses(void)
{
    const int changes = Sim().FindBusses();
    // Refreshes the global usb_busses, which programs may walk directly instead of calling
    // usb_get_busses.
    usb_busses = Sim().Busses();
    return changes;
}

int usb_find_devices(void)
{
    // This walks only busses already created by usb_find_busses, so it finds nothing before that
    // call.
    return Sim().FindDevices();
}

struct usb_bus* usb_get_busses(void)
{
    usb_busses = Sim().Busses();
    return usb_busses;
}

usb_dev_handle* usb_open(struct usb_device* dev)
{
    return Sim().Open(dev);
}

int usb_close(usb_dev_handle* dev)
{
    return Sim().Close(dev);
}

int usb_get_string_simple(usb_dev_handle* dev, int index, char* buf, size_t buflen)
{
    return Sim().GetStringSimple(dev, index, buf, buflen);
}

int usb_control_msg(usb_dev_handle* dev, int requesttype, int request, int value, int index,
                    char* bytes, int size, int timeout)
{
    return Sim().ControlMessage(dev, requesttype, request, value, index, bytes, size, timeout);
}

}  // extern "C"
