/*
 * Hands opening, identifying and closing the programmer to usblink, passing each call the link's
 * handle and connected flag, and Open the product buffer too.
 */
#include "ProgrammerLink.h"

#include "UsbLink.h"

namespace {
// Both programmers answer their identification within this time.
constexpr int kIdentifyTimeoutMs = 100;
}  // namespace

ProgrammerLink::ProgrammerLink() : m_handle(nullptr), m_product{}, m_connected(0) {}

ProgrammerLink::~ProgrammerLink()
{
    Close();
}

int ProgrammerLink::Open()
{
    // sizeof gives the whole kProductChars-byte buffer as the product string's limit.
    return usblink::Open(m_handle, m_connected, m_product, sizeof m_product);
}

int ProgrammerLink::TestConnection()
{
    return usblink::TestConnection(m_handle, m_connected, kIdentifyTimeoutMs);
}

void ProgrammerLink::Close()
{
    usblink::Close(m_handle, m_connected);
}
