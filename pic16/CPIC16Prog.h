// CPIC16Prog: the PIC16 program's link to the Corvane Tolvan PIC programmer.
// Discovery, identification, closing and the buffer requests are those of the
// PIC18F link (common/UsbLink); on top of them come the PIC16 requests and
// the ICSP sequences of the mid-range serial programming method: power-up in
// the chip's order, block transfers at the programmer's running position,
// erases and the configuration word.
#pragma once

#include "ProgrammerLink.h"

#include <cstdint>
#include <functional>

struct usb_dev_handle;
namespace usblink {
struct Request;
struct ErrorBox;
}

class CPIC16Prog : public ProgrammerLink
{
public:
    // How the link waits between the steps of its sequences. It sleeps,
    // unless whoever drives it lends a wait of its own for a while: the
    // progress dialog lends one that keeps the dialog live for its task. A
    // lent wait is always waited in full; it answers whether the sequence
    // may go on, and an erase sequence told no sends nothing more (the rest
    // of a re-entry into programming mode is still sent).
    using Waiter = std::function<bool(unsigned long ms)>;
    class WaiterLoan
    {
    public:
        WaiterLoan(CPIC16Prog& link, Waiter waiter) : m_link(link) { m_link.m_waiter = std::move(waiter); }
        ~WaiterLoan() { m_link.m_waiter = nullptr; }
        WaiterLoan(const WaiterLoan&) = delete;
        WaiterLoan& operator=(const WaiterLoan&) = delete;

    private:
        CPIC16Prog& m_link;
    };

    int SetBufferSize(int size);
    int WriteBuffer(const std::uint8_t* data, int count);
    int ReadBuffer(std::uint8_t* destination);
    int ResetBuffer();

    // Power-up in the order m_vppFirst gives, with the chip's settling waits.
    int EnterProgramming();
    int End();
    int VppHigh();
    int VddHigh();
    // End, then enter again: the programmer's positions and the chip's
    // address go back to the start of memory.
    int ReEnterProgramming();

    // Block requests at the programmer's running position. Each of the
    // begin-programming command, programming time and end-programming
    // command is an 8-bit field; a larger value is held at 255 rather than
    // spilling into the neighbouring byte (255 is no ICSP command, and a
    // longer time is never too short).
    int WriteFlash(unsigned bpoCmd, unsigned tProg, unsigned endpCmd, unsigned endProg);
    int ReadFlash();
    int WriteEEPROM(unsigned bpoCmd, unsigned tProg, unsigned endpCmd, unsigned endProg);
    int ReadEEPROM();

    // Single ICSP commands; `data` and `*word` are 16-bit serial fields.
    int SerialWrite(std::uint8_t command, std::uint16_t data);
    int SerialRead(std::uint8_t command, std::uint16_t* word);
    int SerialCmdOnly(std::uint8_t command);

    // Erase sequences: 1 for modes 0 and 1 once every step went through; 0
    // at the first step that failed or was not confirmed, or at a wait after
    // which the lent wait said not to go on, after which nothing more is
    // sent (a failed transfer has shown its box, an unconfirmed one shows
    // none). Any other mode sends nothing and is returned as it is.
    static constexpr std::uint32_t kEraseFailed = 0;
    std::uint32_t EraseFlash(bool eraseExtra, std::uint32_t mode);
    std::uint32_t EraseEEPROM(bool eraseExtra, std::uint32_t mode);
    std::uint32_t ChipErase(std::uint32_t mode);

    // The 14-bit configuration word at 0x2007; 0 (which reads as fully
    // protected) when it could not be read.
    int ReadConfig();
    // The same read, telling whether the word really arrived from 0x2007, so
    // that a word that was never read is neither shown nor written back. It
    // stops at the first step that fails.
    bool ReadConfig(std::uint16_t* word);
    // Programs the word at 0x2007; false at the first step that failed or was
    // not confirmed, so that Begin Programming never follows a load that did
    // not arrive (it would program whatever the latch held).
    bool WriteConfig(std::int32_t word);
    // The same read and write without the re-entry, in the programming mode
    // entered last, whose address must still be at the start of memory: for
    // a caller that re-enters itself and may stop before the word is touched.
    bool ReadConfigAtEntry(std::uint16_t* word);
    bool WriteConfigAtEntry(std::int32_t word);

private:
    // Waits ms; false when the lent wait says the sequence is not to go on.
    bool Wait(unsigned long ms);
    int BlockWrite(std::uint8_t request, unsigned bpoCmd, unsigned tProg, unsigned endpCmd,
                   unsigned endProg, const usblink::ErrorBox& box);
    // A request without data stage whose failure shows its box and then the
    // "RET Value" box with the error result.
    int PowerRequest(const usblink::Request& request, const char* errorText);
    int Confirmed(const usblink::Request& request, const usblink::ErrorBox& box);
    // Load Configuration, then on to the configuration word at 0x2007.
    bool GoToConfigWord(std::uint16_t loadField);
    // Setup1, Setup2, begin, wait, Setup1, Setup2.
    bool CodeProtectDisable();
    // An erase sequence's result: done, or failed at a step.
    static std::uint32_t EraseResult(bool sequenceWentThrough);

    Waiter m_waiter;

public:
    // Set by the task engine before each power-on.
    std::int32_t m_vppSelect = 0;  // 0 to 2, wValue of request 33
    std::int32_t m_vppFirst = 0;   // nonzero: Vpp before Vdd
};
