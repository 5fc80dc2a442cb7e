// Control interface of the simulated Corvane Tolvan PIC programmer.
//
// The simulator implements the libusb-0.1 functions the programs call
// (usb_init, usb_find_busses, usb_find_devices, usb_get_busses, usb_open,
// usb_close, usb_get_string_simple, usb_control_msg) over a model of the
// programmer's firmware and of the chip in its socket. Tests drive it through
// this interface; interactive runs configure it through environment variables
// (see Simulator::ConfigureFromEnvironment).
//
// Everything runs on the caller's thread; the simulator is not thread-safe.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ChipSpec.h"
#include "Pic16Target.h"
#include "Pic18Target.h"

namespace tolvansim {

// The real chips of pic-devices.tsv, for tests and as a fallback for
// interactive runs.
bool LookupChip(const std::string& name, ChipSpec* spec);

// Looks the chip up in a chips.xml file (elements NAME, FLASH, EEPROM, DEVID,
// BUFFER; tags may carry attributes). A list whose chips carry the PIC16
// elements (BPOCMD, VPPFIRST, CHIPERASE, ...) is a PIC16 list: its DEVID is
// the device id word, and VPPFIRST, CHIPERASE, ERASEEXTRA, ENDPROG and
// ENDPCMD say how the chip wants to be programmed. Otherwise DEVID is the
// PIC18F's 11-bit id. False when the file or chip is missing.
bool LookupChipInChipsXml(const std::string& path, const std::string& name, ChipSpec* spec);

// libusb-0.1 error results the simulator gives (negative errno values, as on Linux).
constexpr int kErrorIo = -5;          // EIO
constexpr int kErrorBadHandle = -9;   // EBADF: a handle used after usb_close
constexpr int kErrorNoDevice = -19;   // ENODEV: the device was unplugged
constexpr int kErrorInvalid = -22;    // EINVAL: a null handle or buffer
constexpr int kErrorStall = -32;      // EPIPE: the device stalled the request

// One control transfer as the program sent it, with the simulator's answer.
struct TransferRecord
{
    std::uint8_t requestType = 0;
    std::uint8_t request = 0;
    std::uint16_t value = 0;
    std::uint16_t index = 0;
    int size = 0;
    int timeout = 0;
    int result = 0;
    std::vector<std::uint8_t> data;  // bytes sent (host to device) or returned (device to host)
    int device = -1;                 // the device the handle belonged to
};

// The other libusb calls on a device: opening, closing, string reads.
struct UsbCall
{
    enum Kind { Open, Close, GetString };
    Kind kind = Open;
    int device = -1;
    int index = 0;           // GetString: the string descriptor index
    std::size_t length = 0;  // GetString: the caller's buffer size
    int result = 0;          // Open: 1 = a handle was given, 0 = none
};

// How a simulated USB device presents itself.
struct DeviceOptions
{
    std::uint16_t vendorId = 0x1781;
    std::uint16_t productId = 0x0C9F;
    int bus = 0;                               // devices are listed per bus, in order of adding
    std::map<int, std::string> strings;        // string descriptors by index (index 2: product)
    std::uint8_t productIndex = 2;             // the descriptor's own iProduct
    bool openable = true;                      // usb_open fails when false
    bool isProgrammer = true;                  // answers the vendor requests
};

// Default options of a genuine programmer.
DeviceOptions ProgrammerOptions();

class Simulator
{
public:
    static Simulator& Instance();

    // Forget every device, chip, fault, log entry and callback; no latency,
    // no state file. Handles still held by a program fail from now on.
    void Reset();

    // Reads TOLVAN_SIM_PLUGGED, TOLVAN_SIM_CHIP, TOLVAN_SIM_STATE and
    // TOLVAN_SIM_LATENCY_MS. Called once, on the first libusb call, unless a
    // test has already set the simulator up.
    void ConfigureFromEnvironment();

    // Devices. Each returns the device's number (0 for the first added).
    int AddProgrammer(const DeviceOptions& options = ProgrammerOptions());
    int AddDevice(const DeviceOptions& options);
    void Unplug(int device = 0);
    void Plug(int device = 0);
    bool IsPlugged(int device = 0) const;
    int OpenHandles() const;            // handles opened and not yet closed
    int OpenHandles(int device) const;  // the same, of one device

    // The chip in a programmer's socket. InsertChip picks the target by the
    // chip's family; Pic18 and Pic16 are null unless a chip of that family
    // is in the socket.
    Target& InsertChip(const ChipSpec& spec, int device = 0);
    Pic18Target& InsertPic18(const ChipSpec& spec, int device = 0);
    Pic16Target& InsertPic16(const ChipSpec& spec, int device = 0);
    void RemoveChip(int device = 0);
    Target* Chip(int device = 0);
    Pic18Target* Pic18(int device = 0);
    Pic16Target* Pic16(int device = 0);

    // The programmer's 64-byte transfer buffer, and the write-block size last set.
    std::array<std::uint8_t, 64>& ProgrammerBuffer(int device = 0);
    int WriteBlockSize(int device = 0) const;

    // Transfer log.
    const std::vector<TransferRecord>& Log() const;
    std::vector<TransferRecord> LogOf(int request) const;
    std::size_t Count(int request) const;
    // Opens, closes and string reads, in order.
    const std::vector<UsbCall>& Calls() const;
    void ClearLog();  // clears both logs

    // Faults. Ordinals count from 1.
    // The nth transfer of the request (counted from now) fails with the error.
    void FailRequest(int request, int nth, int error = kErrorIo);
    // Every transfer of the request fails from now on.
    void FailRequestAlways(int request, int error = kErrorIo);
    // The nth transfer from now unplugs the device before it is answered.
    void UnplugAtTransfer(int nth, int device = 0);
    // The identification reply the programmer sends.
    void SetIdentificationReply(const std::array<std::uint8_t, 8>& reply, int device = 0);
    // The nth transfer of the request answers this reply byte instead.
    void OverrideReplyByte(int request, int nth, std::uint8_t byte);
    // The same with the first reply bytes (as many as the reply holds).
    void OverrideReply(int request, int nth, const std::vector<std::uint8_t>& bytes);
    // Called after every transfer with its record and its ordinal (from 1,
    // counted since Reset; ClearLog does not restart it). The callback may use
    // this interface, e.g. to unplug a device or to change chip memory.
    void OnTransfer(std::function<void(const TransferRecord&, std::size_t ordinal)> callback);

    // Real delay added to every control transfer.
    void SetLatencyMs(int ms);

    // Chip memory persisted between interactive runs. The file keeps one
    // section per chip name; loading takes the section of the chip in the
    // socket of the first programmer, saving replaces only that section.
    bool LoadState(const std::string& path);
    bool SaveState(const std::string& path) const;
    // Loads the file now when it exists and saves the chip's memory into it
    // after power-off, on usb_close and when the process ends.
    void UseStateFile(const std::string& path);

    // For the libusb front end.
    struct Impl;
    Impl& Internals() { return *m_impl; }

private:
    Simulator();
    ~Simulator();
    std::unique_ptr<Impl> m_impl;
};

}  // namespace tolvansim
