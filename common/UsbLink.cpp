/*
 * Implements the shared programmer link with the usb.h library calls. FindProgrammer scans every
 * bus for the programmer's vendor and product ids, opens each match, and keeps the first one whose
 * product string matches. Open and Close keep a caller's handle and connected flag in step. Every
 * other transfer goes through Send, which shows the caller's error box on a negative result;
 * SendForByte and SendConfirmed build on it for one-byte replies. The buffer functions send
 * request 13 before each write or read.
 */
#include "UsbLink.h"

#include "Services.h"
#include "TolvanUsb.h"

#include <usb.h>
#include <wx/defs.h>

#include <algorithm>
#include <cstring>

namespace usblink {

// A function-local static, so one empty box lives for the whole program and every caller can keep
// a reference to it; its empty text is what makes Send skip the message.
const ErrorBox& NoBox()
{
    static const ErrorBox box;
    return box;
}
namespace {

// The only reply byte SendConfirmed takes as a yes; any other value, 0 included, counts as a
// refusal.
constexpr std::uint8_t kConfirmed = 1;
// What WriteBuffer returns when it sends nothing; it is negative like a failed transfer, so a
// caller comparing the result with its count sees a failure either way.
constexpr int kRefused = -1;
// Discovery reads the product string allowing this many bytes with the zero.
constexpr std::size_t kProductReadBytes = 255;

// Only the descriptor's ids are checked here; the product string needs an opened handle and is
// checked afterwards.
bool ProgrammerIds(const struct usb_device* device)
{
    return device->descriptor.idVendor == tolvan::kVendorId &&
           device->descriptor.idProduct == tolvan::kProductId;
}

// Reads string descriptor 2 of the opened device and compares it, with its
// terminating zero, with the product string.
bool HasProductString(usb_dev_handle* handle, char* product, std::size_t productSize)
{
    // Cleared first, so that nothing of an earlier device's string is compared.
    std::memset(product, 0, productSize);
    // The read is capped at 255 bytes however large the caller's area is, and a smaller area caps
    // it further: a 32-byte area allows 32, a 512-byte area 255.
    const std::size_t allowed = std::min(productSize, kProductReadBytes);
    if (usb_get_string_simple(handle, tolvan::kProductStringIndex, product, allowed) < 0)
        return false;
    // An area smaller than the product string with its zero can never match, whatever the device
    // sent.
    return productSize >= sizeof tolvan::kProductString &&
           std::memcmp(product, tolvan::kProductString, sizeof tolvan::kProductString) == 0;
}

}  // namespace

// The value and index travel as wValue and wIndex; the length of the data stage is given later to
// Send.
Request VendorIn(std::uint8_t request, std::uint16_t value, std::uint16_t index, int timeoutMs)
{
    Request r;
    r.requestType = tolvan::kVendorIn;
    r.request = request;
    r.value = value;
    r.index = index;
    r.timeoutMs = timeoutMs;
    return r;
}

int Send(usb_dev_handle* handle, const Request& request, void* data, int size, const ErrorBox& box)
{
    const int result = usb_control_msg(handle, request.requestType, request.request, request.value,
                                       request.index, static_cast<char*>(data), size, request.timeoutMs);
    if (result < 0 && !box.text.empty())
        services::ShowMessage(box.text, box.caption, wxOK, nullptr);
    return result;
}

bool SendForByte(usb_dev_handle* handle, const Request& request, const ErrorBox& box,
                 std::uint8_t* reply)
{
    *reply = 0;
    // Only a negative result counts as failure; a transfer of 0 bytes returns true with the reply
    // still at the 0 it was cleared to.
    return Send(handle, request, reply, 1, box) >= 0;
}

bool SendConfirmed(usb_dev_handle* handle, const Request& request, const ErrorBox& box)
{
    std::uint8_t reply = 0;
    // A transfer that moved no byte leaves reply at 0, so it counts as unconfirmed.
    return SendForByte(handle, request, box, &reply) && reply == kConfirmed;
}

usb_dev_handle* FindProgrammer(char* product, std::size_t productSize)
{
    // Looked up afresh every time, so that a programmer plugged in later is found.
    usb_init();
    // These two calls refresh the library's bus and device lists before they are walked.
    usb_find_busses();
    usb_find_devices();
    // The first matching device in bus order wins; any later programmer is never opened.
    for (struct usb_bus* bus = usb_get_busses(); bus; bus = bus->next) {
        for (struct usb_device* device = bus->devices; device; device = device->next) {
            if (!ProgrammerIds(device))
                continue;
            usb_dev_handle* handle = usb_open(device);
            if (!handle)
                continue;
            // product keeps whatever the last opened candidate returned, so after a failed search
            // it holds the last mismatching string, or zeros.
            if (HasProductString(handle, product, productSize))
                return handle;
            // A device with the right ids but another product string is closed at once, so the
            // scan leaks no handle.
            usb_close(handle);
        }
    }
    return nullptr;
}

bool Identify(usb_dev_handle* handle, int timeoutMs)
{
    // Zero-filled, so bytes missing from a short reply stay 0 and cannot match.
    char reply[sizeof tolvan::kIdentificationWord] = {};
    const int result = usb_control_msg(handle, tolvan::kVendorIn, tolvan::REQ_IDENTIFY, 0, 0, reply,
                                       sizeof reply, timeoutMs);
    if (result < 0)
        return false;
    reply[sizeof reply - 1] = 0;  // the last byte never matters
    // All eight bytes are compared, and the cleared last byte meets the word's zero byte, so only
    // the seven letters decide.
    return std::memcmp(reply, tolvan::kIdentificationWord, sizeof reply) == 0;
}

std::int32_t Open(usb_dev_handle*& handle, std::int32_t& connected, char* product, std::size_t productSize)
{
    // Closing first means a second Open on a connected link releases the old handle before
    // searching; a failed search leaves handle null and connected 0.
    Close(handle, connected);
    handle = FindProgrammer(product, productSize);
    connected = handle ? 1 : 0;
    return connected;
}

int TestConnection(usb_dev_handle*& handle, std::int32_t& connected, int timeoutMs)
{
    if (!connected)
        return 0;
    // A wrong or missing answer closes the link, so a programmer that stopped answering counts as
    // disconnected from then on.
    if (Identify(handle, timeoutMs))
        return 1;
    Close(handle, connected);
    return 0;
}

void Close(usb_dev_handle*& handle, std::int32_t& connected)
{
    // This check keeps a repeated Close harmless; a handle that is held while connected is 0 is
    // not closed here.
    if (!connected || !handle)
        return;
    usb_close(handle);
    handle = nullptr;
    connected = 0;
}

int SetBufferSize(usb_dev_handle* handle, int size, const BufferSettings& settings)
{
    const Request request =
        VendorIn(tolvan::REQ_SET_BUFFER_SIZE, static_cast<std::uint16_t>(size), 0, settings.setSizeTimeoutMs);
    std::uint8_t reply = 0;
    if (!SendForByte(handle, request, settings.setSizeError, &reply))
        return 0;
    // The reply is read as signed, so a device answer of 0xFF comes back as -1.
    return static_cast<std::int8_t>(reply);
}

bool ResetBuffer(usb_dev_handle* handle, const BufferSettings& settings)
{
    const Request request = VendorIn(tolvan::REQ_RESET_BUFFER, 0, 0, settings.resetTimeoutMs);
    return SendConfirmed(handle, request, settings.resetError);
}

int WriteBuffer(usb_dev_handle* handle, const std::uint8_t* data, int count,
                const BufferSettings& settings)
{
    // A negative count, or a missing data pointer with a positive count, is refused before
    // anything reaches the device, not even the reset.
    if (count < 0 || (count > 0 && !data))
        return kRefused;
    ResetBuffer(handle, settings);  // its failure shows its own box; the write goes on
    if (count > tolvan::kBufferBytes) {
        services::ShowMessage(settings.tooLarge.text, settings.tooLarge.caption, wxOK, nullptr);
        return kRefused;
    }
    // Copied into a local zero-filled 64-byte area; only count bytes of it are sent.
    std::uint8_t bytes[tolvan::kBufferBytes] = {};
    if (count > 0)
        std::memcpy(bytes, data, static_cast<std::size_t>(count));
    Request request;
    request.requestType = tolvan::kVendorOut;
    request.request = tolvan::REQ_WRITE_BUFFER;
    // The time-out grows with the count: at 7 ms per byte, 64 bytes allow 448 ms, and a count of 0
    // gives 0. Value and index stay at the Request defaults of 0.
    request.timeoutMs = settings.writeTimeoutPerByteMs * count;
    return Send(handle, request, bytes, count, settings.writeError);
}

int ReadBuffer(usb_dev_handle* handle, std::uint8_t* data, const BufferSettings& settings)
{
    ResetBuffer(handle, settings);  // as for the write
    std::uint8_t bytes[tolvan::kBufferBytes] = {};
    const Request request = VendorIn(tolvan::REQ_READ_BUFFER, 0, 0, settings.readTimeoutMs);
    // The whole 64-byte area is asked for, whatever the caller needs.
    const int result = Send(handle, request, bytes, sizeof bytes, settings.readError);
    // Only the bytes actually received are copied out, so the caller's area beyond them stays as
    // it was, and all of it stays as it was after an empty or failed reply.
    if (result > 0)
        std::memcpy(data, bytes, static_cast<std::size_t>(result));
    return result;
}

}  // namespace usblink
