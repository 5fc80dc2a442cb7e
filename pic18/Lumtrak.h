// CLumtrak: the PIC18F program's link to the Corvane Tolvan PIC programmer
// over libusb-0.1. Every programmer command is one vendor control request on
// endpoint 0; bulk data moves through the programmer's 64-byte buffer.
#pragma once

#include "ProgrammerLink.h"

#include <cstdint>

struct usb_dev_handle;
namespace usblink {
struct Request;
}

class CLumtrak : public ProgrammerLink
{
public:


    int Start(int vppSelect);
    int End();
    std::uint8_t Read(std::uint8_t command);
    int Write(std::uint8_t command, std::uint16_t operand);
    std::uint8_t ReadMemory(std::uint32_t address);
    // The same read, telling whether every one of its transfers succeeded,
    // so that a byte that never arrived is not taken for chip data.
    bool ReadMemory(std::uint32_t address, std::uint8_t* byte);
    unsigned ReadSignature();

    int SetBufferSize(int size);
    int WriteBuffer(const std::uint8_t* data, int count);
    int ReadBuffer(std::uint8_t* data);
    int ResetBuffer();

    int WriteFlash(int address);
    int ChipErase();
    int ReadFlash(unsigned address);
    int WriteEEPROM(unsigned address, int count);
    int ReadEEPROM(unsigned address, int count);
    int WriteConfig();
    int EraseConfig();

private:
    // Request 7: false when the transfer failed (the box has been shown).
    bool ReadByte(std::uint8_t command, std::uint8_t* reply);
    // Sends a request whose 1-byte reply confirms it with 1; a failed
    // transfer shows "USB Error !!!". 0 while not connected.
    int Confirmed(const usblink::Request& request);
};
