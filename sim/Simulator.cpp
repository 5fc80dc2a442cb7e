// The simulator's control interface: devices, chips, logs and faults.
#include "SimulatorImpl.h"

#include "TolvanUsb.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace tolvansim {
namespace {

// What a program may still point at after a reset (device structures,
// busses, handles) is kept here, never freed, so that a stale pointer fails
// cleanly instead of touching freed memory.
struct Retired
{
    // The three lists only grow; nothing moved here is ever destroyed before the program ends.
    std::vector<std::unique_ptr<struct usb_device>> usbDevices;
    std::vector<std::unique_ptr<usb_bus>> busses;
    std::vector<std::unique_ptr<usb_dev_handle>> handles;
};

Retired& Graveyard()
{
    // A function-local static is built on first use, so the graveyard exists before any reset can
    // retire into it.
    static Retired retired;
    return retired;
}

}  // namespace

DeviceOptions ProgrammerOptions()
{
    DeviceOptions options;
    // The product string goes in at its own index, and productIndex points the descriptor's
    // iProduct at it.
    options.vendorId = tolvan::kVendorId;
    options.productId = tolvan::kProductId;
    options.strings[tolvan::kProductStringIndex] = tolvan::kProductString;
    options.productIndex = tolvan::kProductStringIndex;
    return options;
}

// --- Impl: devices ---

Simulator::Impl::~Impl()
{
    // A normal program exit leaves the chip's memory saved.
    SaveStateIfChanged();
}

int Simulator::Impl::AddDevice(const DeviceOptions& options)
{
    configured = true;
    // number is zero-based, while the bus filename and devnum are one-based: the first device is
    // number 0, file "001" and devnum 1.
    const int number = static_cast<int>(devices.size());
    auto device = std::make_unique<SimDevice>();
    device->options = options;

    auto usb = std::make_unique<struct usb_device>();
    std::memset(usb.get(), 0, sizeof(struct usb_device));
    std::snprintf(usb->filename, sizeof usb->filename, "%03d", number + 1);
    usb->devnum = static_cast<std::uint8_t>(number + 1);
    // These are the standard USB device-descriptor length and type values; bcdUSB 0x0200 marks USB
    // 2.0.
    usb->descriptor.bLength = 18;
    usb->descriptor.bDescriptorType = 1;
    usb->descriptor.bcdUSB = 0x0200;
    usb->descriptor.bMaxPacketSize0 = 8;
    usb->descriptor.idVendor = options.vendorId;
    usb->descriptor.idProduct = options.productId;
    usb->descriptor.iProduct = options.productIndex;
    usb->descriptor.bNumConfigurations = 1;
    // The raw pointer stays valid after the move below because moving a unique_ptr does not move
    // the struct it owns.
    device->usb = usb.get();

    usbDevices.push_back(std::move(usb));
    devices.push_back(std::move(device));
    return number;
}

SimDevice& Simulator::Impl::Device(int device)
{
    // A bad number throws out_of_range instead of reaching past the vector.
    if (device < 0 || device >= static_cast<int>(devices.size()))
        throw std::out_of_range("tolvansim: no simulated device " + std::to_string(device));
    return *devices[static_cast<std::size_t>(device)];
}

const SimDevice& Simulator::Impl::Device(int device) const
{
    // The const version reuses the checked lookup rather than repeating it.
    return const_cast<Impl*>(this)->Device(device);
}

void Simulator::Impl::Unplug(int device)
{
    Device(device).plugged = false;
    // Replugging makes a new connection: handles of the old one stay dead.
    for (auto& handle : handles)
        if (handle->device == device)
            handle->dead = true;
}

void Simulator::Impl::RetireAll()
{
    Retired& retired = Graveyard();
    for (auto& handle : handles) {
        // Handles are marked closed before they move, so a program still holding one sees a closed
        // handle rather than freed memory.
        handle->closed = true;
        retired.handles.push_back(std::move(handle));
    }
    for (auto& usb : usbDevices)
        retired.usbDevices.push_back(std::move(usb));
    for (auto& [number, bus] : busses) {
        (void)number;
        retired.busses.push_back(std::move(bus));
    }
    handles.clear();
    usbDevices.clear();
    busses.clear();
    busList = nullptr;
    // Devices, with their firmware and chips, are destroyed here rather than retired, so state
    // must be saved before this runs.
    devices.clear();
}

void Simulator::Impl::Sleep() const
{
    // Zero or negative latency means no delay.
    if (latencyMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(latencyMs));
}

// --- Simulator ---

Simulator::Simulator() : m_impl(std::make_unique<Impl>()) {}

Simulator::~Simulator() = default;

Simulator& Simulator::Instance()
{
    // A function-local static gives one simulator per program, built on first use.
    static Simulator instance;
    return instance;
}

void Simulator::Reset()
{
    Impl& impl = *m_impl;
    // Saving comes first because RetireAll destroys the chips whose changes it writes.
    impl.SaveStateIfChanged();
    impl.RetireAll();
    impl.log.clear();
    impl.calls.clear();
    impl.ordinal = 0;
    impl.failures.clear();
    impl.overrides.clear();
    impl.unplugs.clear();
    impl.callback = nullptr;
    impl.latencyMs = 0;
    // The path is cleared only after the save above, so later saves have no file until a new path
    // is set.
    impl.statePath.clear();
    impl.configured = true;
}

int Simulator::AddProgrammer(const DeviceOptions& options)
{
    return m_impl->AddDevice(options);
}

int Simulator::AddDevice(const DeviceOptions& options)
{
    return m_impl->AddDevice(options);
}

void Simulator::Unplug(int device) { m_impl->Unplug(device); }

void Simulator::Plug(int device) { m_impl->Device(device).plugged = true; }

bool Simulator::IsPlugged(int device) const { return m_impl->Device(device).plugged; }

int Simulator::OpenHandles() const
{
    int open = 0;
    for (const auto& handle : m_impl->handles)
        open += handle->closed ? 0 : 1;
    return open;
}

int Simulator::OpenHandles(int device) const
{
    int open = 0;
    for (const auto& handle : m_impl->handles)
        open += (!handle->closed && handle->device == device) ? 1 : 0;
    return open;
}

Target& Simulator::InsertChip(const ChipSpec& spec, int device)
{
    // Any family other than PIC16 gets a PIC18 model.
    if (spec.family == Family::PIC16)
        return InsertPic16(spec, device);
    return InsertPic18(spec, device);
}

Pic18Target& Simulator::InsertPic18(const ChipSpec& spec, int device)
{
    auto chip = std::make_unique<Pic18Target>(spec);
    Pic18Target& inserted = *chip;
    // This replaces any chip already in the socket; references to the old one become invalid.
    m_impl->Device(device).firmware.target = std::move(chip);
    return inserted;
}

Pic16Target& Simulator::InsertPic16(const ChipSpec& spec, int device)
{
    auto chip = std::make_unique<Pic16Target>(spec);
    Pic16Target& inserted = *chip;
    m_impl->Device(device).firmware.target = std::move(chip);
    return inserted;
}

void Simulator::RemoveChip(int device) { m_impl->Device(device).firmware.target.reset(); }

Target* Simulator::Chip(int device) { return m_impl->Device(device).firmware.target.get(); }

Pic18Target* Simulator::Pic18(int device) { return m_impl->Device(device).firmware.Pic18(); }

Pic16Target* Simulator::Pic16(int device) { return m_impl->Device(device).firmware.Pic16(); }

std::array<std::uint8_t, 64>& Simulator::ProgrammerBuffer(int device)
{
    // Returns the live buffer, so changes here are what the next write request uses.
    return m_impl->Device(device).firmware.buffer;
}

int Simulator::WriteBlockSize(int device) const
{
    return m_impl->Device(device).firmware.writeBlockSize;
}

const std::vector<TransferRecord>& Simulator::Log() const { return m_impl->log; }

std::vector<TransferRecord> Simulator::LogOf(int request) const
{
    std::vector<TransferRecord> records;
    // Both this and Count scan the whole log on each call.
    for (const TransferRecord& record : m_impl->log)
        if (record.request == request)
            records.push_back(record);
    return records;
}

std::size_t Simulator::Count(int request) const
{
    std::size_t count = 0;
    for (const TransferRecord& record : m_impl->log)
        count += record.request == request ? 1 : 0;
    return count;
}

const std::vector<UsbCall>& Simulator::Calls() const { return m_impl->calls; }

void Simulator::ClearLog()
{
    m_impl->log.clear();
    // The ordinal is kept; only Reset sets it back to 0.
    m_impl->calls.clear();
}

void Simulator::FailRequest(int request, int nth, int error)
{
    CountedFault fault;
    fault.request = request;
    fault.remaining = nth;
    fault.error = error;
    m_impl->failures.push_back(fault);
}

void Simulator::FailRequestAlways(int request, int error)
{
    CountedFault fault;
    fault.request = request;
    // Differs from FailRequest only in storing -1 as the remaining count.
    fault.remaining = -1;
    fault.error = error;
    m_impl->failures.push_back(fault);
}

void Simulator::UnplugAtTransfer(int nth, int device)
{
    CountedFault fault;
    // The request is left at its default, so the fault is counted over transfers rather than over
    // one request.
    fault.remaining = nth;
    fault.device = device;
    m_impl->unplugs.push_back(fault);
}

void Simulator::SetIdentificationReply(const std::array<std::uint8_t, 8>& reply, int device)
{
    // Replaces the 8 bytes the identify request returns for this device.
    m_impl->Device(device).firmware.identification = reply;
}

void Simulator::OverrideReplyByte(int request, int nth, std::uint8_t byte)
{
    // A one-byte override, for requests that answer with a single status byte.
    OverrideReply(request, nth, {byte});
}

void Simulator::OverrideReply(int request, int nth, const std::vector<std::uint8_t>& bytes)
{
    CountedFault fault;
    fault.request = request;
    fault.remaining = nth;
    fault.reply = bytes;
    m_impl->overrides.push_back(fault);
}

void Simulator::OnTransfer(std::function<void(const TransferRecord&, std::size_t)> callback)
{
    // Only one callback is kept; a new one replaces the old, and Reset clears it.
    m_impl->callback = std::move(callback);
}

// Sleep waits this long when the value is positive; 0 or less means no delay.
void Simulator::SetLatencyMs(int ms) { m_impl->latencyMs = ms; }

}  // namespace tolvansim
