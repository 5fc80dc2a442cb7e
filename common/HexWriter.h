// Forms Intel HEX records as text lines (upper-case digits, two's complement
// checksum) and writes them to a file with CR LF line ends. Both programs'
// HEX savers use it.
#pragma once

#include <wx/file.h>
#include <wx/string.h>
#include <cstddef>
#include <cstdint>
#include <string>

namespace hexwriter {

constexpr std::uint8_t kDataRecord = 0x00;
constexpr std::uint8_t kEndRecord = 0x01;
constexpr std::uint8_t kExtendedLinearAddressRecord = 0x04;
constexpr std::size_t kMaxRecordBytes = 255;

// One record as a line without its line end. At most 255 data bytes are
// taken; a longer count is cut to 255.
std::string FormatRecord(std::uint8_t type, std::uint16_t offset, const std::uint8_t* data,
                         std::size_t count);
std::string FormatDataRecord(std::uint16_t offset, const std::uint8_t* data, std::size_t count);
// Type 04: the upper 16 address bits of the records that follow.
std::string FormatExtendedLinearAddress(std::uint16_t upper);
// ":00000001FF"
std::string FormatEndRecord();

}  // namespace hexwriter

// Writes HEX lines to a file, each ended with CR LF and flushed. A failed
// write is remembered, so the saver can tell the user the file is incomplete
// instead of reporting success.
class HexFileWriter
{
public:
    // Creates the file or truncates an existing one; false when it cannot.
    bool Open(const wxString& path);
    void WriteLine(const std::string& line);
    // Closes the file; true when it was open and every line was written.
    bool Close();
    bool Failed() const { return m_failed; }

private:
    wxFile m_file;
    bool m_failed = false;
};
