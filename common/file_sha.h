// SHA-256 digest of a file, as 64 lowercase hexadecimal digits.
#pragma once

#include <wx/string.h>

constexpr unsigned kSHA256TextSize = 65;  // 64 digits and a zero byte

// Hashes the file at path (relative to the working directory) and writes the
// digest text with its zero byte into the caller's area of 65 characters.
// Returns false, leaving the area untouched, when the file cannot be opened
// or a read fails part-way.
bool FileSHA(const wxString& path, char* digest);
