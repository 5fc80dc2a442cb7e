// The two ways numbers are read from text throughout both programs.
#pragma once

#include <wx/string.h>

// Lenient decimal read of the plain chips.xml sizes: leading white space, an
// optional sign, then digits up to the first non-digit; no digits give 0.
// The signed 32-bit result is returned as is (callers store it unsigned).
long LenientDecimal(const wxString& text);

// Whole-text read in the given base (16 for DEVID, EEPROM cells and the
// configuration value): leading white space, an optional sign, an optional
// 0x prefix in base 16 (no prefix at all in any other base), then digits in
// either case. Fails when there are no digits, when anything follows them,
// or when the value leaves the signed 32-bit range.
bool ParseWholeSigned(const wxString& text, int base, long* value);

// The same text read as an unsigned 32-bit number: a leading minus sign gives
// the two's complement; a value beyond 32 bits fails.
bool ParseWholeUnsigned(const wxString& text, int base, unsigned long* value);
