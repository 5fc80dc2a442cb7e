// What both programs' programmer links share: the libusb handle, the
// product string read during discovery and the connected flag, and opening,
// identifying and closing the programmer (common/UsbLink). A handle is held
// exactly while the flag is set. Each program's link adds its requests.
#pragma once

#include <cstdint>

struct usb_dev_handle;

class ProgrammerLink
{
public:
    ProgrammerLink();
    // Closes a handle the link still holds.
    virtual ~ProgrammerLink();
    ProgrammerLink(const ProgrammerLink&) = delete;
    ProgrammerLink& operator=(const ProgrammerLink&) = delete;

    // Opens the first programmer on the bus; 1 when one was found.
    int Open();
    // 1 when the open programmer answers with its identification.
    int TestConnection();
    void Close();
    bool IsConnected() const { return m_connected != 0; }

protected:
    static constexpr std::size_t kProductChars = 256;

    usb_dev_handle* m_handle;
    char m_product[kProductChars];
    std::int32_t m_connected;
};
