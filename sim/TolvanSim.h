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

namespace tolvansim {

enum class Family { PIC18F, PIC16 };

// Facts of one chip type, as ../shared/chipdata/pic-devices.tsv gives them.
struct ChipSpec
{
    std::string name;
    Family family = Family::PIC18F;
    std::uint16_t deviceId = 0;   // PIC18F: DEVID2:DEVID1 with the revision bits (low 5)
    std::uint32_t flashBytes = 0;
    std::uint32_t eepromBytes = 0;
    std::uint32_t writeBlock = 0;  // PIC18F flash write-block size in bytes (0 = not known)
};

// The real chips of pic-devices.tsv, for tests and as a fallback for
// interactive runs.
bool LookupChip(const std::string& name, ChipSpec* spec);

// Looks the chip up in a chips.xml file (elements NAME, FLASH, EEPROM, DEVID
// (the 11-bit id, hexadecimal), BUFFER). False when the file or chip is missing.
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

// A PIC18F target in the programmer's socket.
//
// Code protection (CONFIG5L/CONFIG5H, configuration bytes 8 and 9), a cleared
// bit protecting: CPB (CONFIG5H bit 6) the boot block 0 to 0x7FF; CPn
// (CONFIG5L bit n, n = 0..3) the nth quarter of flash, the boot block left
// out of the first; CPD (CONFIG5H bit 7) the EEPROM. Protected memory reads
// back as zeros from outside (table reads and block reads).
class Pic18Target
{
public:
    explicit Pic18Target(const ChipSpec& spec);

    const ChipSpec& Spec() const { return m_spec; }

    static constexpr std::uint32_t kConfigAddress = 0x300000;
    static constexpr std::uint32_t kIdAddress = 0x200000;
    static constexpr std::uint32_t kDevId1Address = 0x3FFFFE;
    static constexpr std::uint32_t kDevId2Address = 0x3FFFFF;
    static constexpr std::uint32_t kBootBlockBytes = 0x800;
    static constexpr std::uint8_t kErased = 0xFF;
    static constexpr std::size_t kConfigBytes = 14;
    static constexpr std::size_t kIdBytes = 8;

    // Memory as the chip holds it; tests may preset and inspect it freely.
    std::vector<std::uint8_t>& Flash() { return m_flash; }
    std::vector<std::uint8_t>& Eeprom() { return m_eeprom; }
    std::array<std::uint8_t, kConfigBytes>& Config() { return m_config; }
    std::array<std::uint8_t, kIdBytes>& IdLocations() { return m_id; }

    // A stuck cell keeps its value whatever is written or erased.
    void StickFlashByte(std::uint32_t address, std::uint8_t value);
    void StickEepromByte(std::uint32_t address, std::uint8_t value);
    void StickConfigByte(unsigned index, std::uint8_t value);

    bool Powered() const { return m_powered; }
    int VppSelect() const { return m_vppSelect; }

    // Firmware side (called by the programmer model). While the target is not
    // powered, reads give 0 and writes change nothing.
    void PowerOn(int vppSelect);
    void PowerOff();
    void BulkErase();
    void EraseConfig();
    void ProgramFlash(std::uint32_t address, const std::uint8_t* data, std::size_t count);
    void WriteEepromBytes(std::uint32_t address, const std::uint8_t* data, std::size_t count);
    void ProgramConfig(const std::uint8_t* data, std::size_t count);
    std::uint8_t ReadFlashByte(std::uint32_t address) const;
    std::uint8_t ReadEepromByte(std::uint32_t address) const;
    // Table read of program space: flash, ID, configuration, device id.
    std::uint8_t ReadProgramSpace(std::uint32_t address) const;
    // ICSP core-instruction interface: MOVLW / MOVWF TBLPTRx, TBLRD*+.
    void CoreInstruction(std::uint16_t instruction);
    std::uint8_t TableReadPostIncrement();
    std::uint32_t TablePointer() const { return m_tablePointer; }

    // Protection as the configuration bytes set it now.
    bool FlashProtected(std::uint32_t address) const;
    bool EepromProtected() const;

private:
    void ApplyStuckCells();

    ChipSpec m_spec;
    std::vector<std::uint8_t> m_flash;
    std::vector<std::uint8_t> m_eeprom;
    std::array<std::uint8_t, kConfigBytes> m_config{};
    std::array<std::uint8_t, kIdBytes> m_id{};
    std::map<std::uint32_t, std::uint8_t> m_stuckFlash;
    std::map<std::uint32_t, std::uint8_t> m_stuckEeprom;
    std::map<unsigned, std::uint8_t> m_stuckConfig;
    bool m_powered = false;
    int m_vppSelect = -1;
    std::uint8_t m_w = 0;
    std::uint32_t m_tablePointer = 0;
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

    // The chip in a programmer's socket.
    Pic18Target& InsertPic18(const ChipSpec& spec, int device = 0);
    void RemoveChip(int device = 0);
    Pic18Target* Pic18(int device = 0);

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
