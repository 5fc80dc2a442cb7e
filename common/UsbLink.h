// The parts of the programmer link that both programs share: discovery,
// identification, closing, one guarded control transfer with its error box,
// and the buffer requests 10 to 13. Each program's link passes its own
// time-outs and box texts. Callers test their connected flag first: these
// functions assume an open handle.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

struct usb_dev_handle;

namespace usblink {

// The modal box a failed transfer shows (OK button, no parent). A box with an
// empty text is not shown: the request fails silently.
struct ErrorBox
{
    wxString text;
    wxString caption;
};

// No box: the request fails silently.
const ErrorBox& NoBox();

// One vendor control request on endpoint 0.
struct Request
{
    std::uint8_t requestType = 0;
    std::uint8_t request = 0;
    std::uint16_t value = 0;
    std::uint16_t index = 0;
    int timeoutMs = 0;
};

// A request whose data stage runs from the device to the host, the kind
// nearly every programmer command is.
Request VendorIn(std::uint8_t request, std::uint16_t value, std::uint16_t index, int timeoutMs);

// Sends the request with its data stage and returns the library's result
// (bytes transferred, negative when the transfer failed). A failed transfer
// shows the box before this returns.
int Send(usb_dev_handle* handle, const Request& request, void* data, int size, const ErrorBox& box);

// A request from the device whose reply is one byte, cleared before the
// transfer. False when the transfer failed (the box has been shown).
bool SendForByte(usb_dev_handle* handle, const Request& request, const ErrorBox& box,
                 std::uint8_t* reply);

// A request from the device confirmed by a 1-byte reply of 1. False when
// the transfer failed (the box has been shown) or the reply was anything else.
bool SendConfirmed(usb_dev_handle* handle, const Request& request, const ErrorBox& box);

// Opens the first device, in bus and device order, with the programmer's USB
// ids whose string descriptor 2 is exactly the product string; every other
// device opened on the way is closed again. `product` receives the string
// read last. Null when none was found.
usb_dev_handle* FindProgrammer(char* product, std::size_t productSize);

// Request 9: true when the first seven reply bytes are the identification
// word (the eighth never matters). Shows no box.
bool Identify(usb_dev_handle* handle, int timeoutMs);

// A link's Open: closes a handle it still holds (so none leaks), then finds
// the programmer. Returns the new connected flag.
std::int32_t Open(usb_dev_handle*& handle, std::int32_t& connected, char* product, std::size_t productSize);

// A link's TestConnection: request 9 on a connected link; a failed or wrong
// answer closes it. 1 when identified, 0 otherwise (also while closed).
int TestConnection(usb_dev_handle*& handle, std::int32_t& connected, int timeoutMs);

// Closes a held handle of a connected link, then clears the flag and forgets
// the handle whatever usb_close reports. Does nothing otherwise.
void Close(usb_dev_handle*& handle, std::int32_t& connected);

// Time-outs and box texts of the buffer requests, per program.
struct BufferSettings
{
    int setSizeTimeoutMs = 0;
    int writeTimeoutPerByteMs = 0;
    int readTimeoutMs = 0;
    int resetTimeoutMs = 0;
    ErrorBox setSizeError;
    ErrorBox writeError;
    ErrorBox readError;
    ErrorBox resetError;
    ErrorBox tooLarge;  // a buffer write of more than 64 bytes
};

// Request 10: the reply byte as a signed value, 0 when the transfer failed.
int SetBufferSize(usb_dev_handle* handle, int size, const BufferSettings& settings);
// Request 13: true when the programmer confirmed.
bool ResetBuffer(usb_dev_handle* handle, const BufferSettings& settings);
// Request 13, then request 11 with the bytes: the bytes sent, or negative
// when the transfer failed or the write was refused (more than 64 bytes: the
// reset goes out, then the box; a negative count sends nothing).
int WriteBuffer(usb_dev_handle* handle, const std::uint8_t* data, int count,
                const BufferSettings& settings);
// Request 13, then request 12 into the 64-byte area: the bytes received, or
// negative when the transfer failed. The area is left untouched on failure.
int ReadBuffer(usb_dev_handle* handle, std::uint8_t* data, const BufferSettings& settings);

}  // namespace usblink
