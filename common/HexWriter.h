// Writing Intel HEX files the way both programs' savers do: records formed as
// text lines (upper-case digits, two's complement checksum), each ended with
// CR LF and handed on as soon as it is formed.
#pragma once

#include <wx/file.h>
#include <wx/string.h>
#include <cstddef>
#include <cstdint>
#include <string>

namespace hexwriter {

constexpr std::size_t kMaxRecordBytes = 255;
constexpr std::size_t kBlockBytes = 16;
constexpr std::uint8_t kErasedByte = 0xFF;

// One record as a line without its line end. At most 255 data bytes are
// taken; a longer count is cut to 255.
std::string FormatRecord(std::uint8_t type, std::uint16_t offset, const std::uint8_t* data,
                         std::size_t count);
std::string FormatDataRecord(std::uint16_t offset, const std::uint8_t* data, std::size_t count);
// Type 04: the upper 16 address bits of the records that follow.
std::string FormatExtendedLinearAddress(std::uint16_t upper);
// ":00000001FF"
std::string FormatEndRecord();

// True when all kBlockBytes bytes of the block are erased (0xFF).
bool IsBlankBlock(const std::uint8_t* block);

}  // namespace hexwriter

// Where a saver's lines go.
class HexOutput
{
public:
    virtual ~HexOutput() = default;
    // One record line, given without its line end.
    virtual void WriteLine(const std::string& line) = 0;
};

// Writes the lines into a file. Each line goes to the operating system as
// soon as it is written (wxFile keeps no buffer of its own), without forcing
// it onto the disk. A failed write is remembered, so the saver can tell the
// user the file is incomplete instead of reporting success.
class HexFileWriter : public HexOutput
{
public:
    // Creates the file or truncates an existing one; false when it cannot.
    bool Open(const wxString& path);
    void WriteLine(const std::string& line) override;
    // Closes the file; true when it was open and every line was written.
    bool Close();
    bool Failed() const { return m_failed; }

private:
    wxFile m_file;
    std::string m_text;  // the line with its line end, kept to spare an allocation per line
    bool m_failed = false;
};

// Keeps the lines in memory, each ended with CR LF as in a file.
class HexTextWriter : public HexOutput
{
public:
    void WriteLine(const std::string& line) override;
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

namespace hexwriter {

// Data records of kBlockBytes bytes over the first bytes of an image whose
// index is the HEX address, erased blocks left out. The image must hold
// whole blocks: bytes rounded up to a multiple of kBlockBytes. Before the first record of
// every 64 KiB segment but the first, an extended linear address record
// names the segment; the records carry the low 16 address bits.
void WriteBlocks(HexOutput& output, const std::uint8_t* image, std::uint32_t bytes);

}  // namespace hexwriter
