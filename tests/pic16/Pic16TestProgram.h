// The PIC16F877A program the tests assemble with gpasm: code, a table of
// return values, words at the end of a page, data EEPROM bytes and the
// configuration word.
#pragma once

constexpr unsigned kPic16ProgramFlashSize = 16384;
constexpr unsigned kPic16ProgramEepromSize = 256;
constexpr char kPic16ProgramProcessor[] = "16f877a";  // gpasm's name for the chip

constexpr char kPic16Program[] = R"(
    #include <p16f877a.inc>
    __CONFIG _HS_OSC & _WDT_OFF & _LVP_OFF & _PWRTE_ON
    ORG 0x0000
    goto start
    ORG 0x0004
    retfie
start:
    movlw 0x12
    movwf PORTB
    goto start
    ORG 0x0800
    DT "a table of return values"
    ORG 0x1FFE
    DW 0x1234, 0x0ABC
    ORG 0x2100
    DE 0x11, 0x22, 0x33
    END
)";
