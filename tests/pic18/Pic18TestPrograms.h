// PIC18F programs the tests assemble with gpasm: code, data across a 64 KiB
// boundary, ID locations (which no image stores), EEPROM data and
// configuration bytes with gaps (bytes the file leaves out stay unflagged).
#pragma once

struct Pic18TestProgram
{
    const char* name;
    const char* processor;  // gpasm's name for the chip
    unsigned flashSize;
    unsigned eepromSize;
    const char* source;
};

inline const Pic18TestProgram kPic18TestPrograms[] = {
    {"usb", "18f4550", 32768, 256, R"(
    #include <p18f4550.inc>
    CONFIG FOSC = HS, PWRT = ON, WDT = OFF, LVP = OFF, MCLRE = ON, PBADEN = OFF
    ORG 0x0000
    goto start
    ORG 0x0008
    retfie
start:
    movlw 0x12
    movwf LATB
    incf LATB, F
    bra start
    ORG 0x1000
    DB "a table that spans more than one write block of the chip", 0
    ORG 0x7FF0
    DB 0x01, 0x02, 0x03
    ORG 0xF00000
    DE 0x11, 0x22, 0x33, 0x44
    ORG 0xF000FE
    DE 0xAA, 0xBB
    END
)"},
    {"big", "18f8722", 131072, 1024, R"(
    #include <p18f8722.inc>
    CONFIG OSC = HS, WDT = OFF, LVP = OFF
    ORG 0x0000
    goto far
    ORG 0xFFF8
    DB 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16
far:
    movlw 0x55
    bra far
    ORG 0x1FFFC
    DB 0xDE, 0xAD, 0xBE, 0xEF
    ORG 0x200000
    DB 1,2,3,4,5,6,7,8
    ORG 0xF003FE
    DE 0x77, 0x66
    END
)"},
    {"noeeprom", "18f2450", 16384, 0, R"(
    #include <p18f2450.inc>
    CONFIG WDT = OFF, LVP = OFF
    ORG 0x0000
    clrf LATA
    ORG 0x3FFE
    DB 0x5A, 0xA5
    END
)"},
};

// The program written through the window in the end-to-end tests.
inline const Pic18TestProgram& kPic18UsbProgram = kPic18TestPrograms[0];
