/*
 * Forms Intel HEX records as upper-case text and hands them to a HexOutput. WriteBlocks walks an
 * image in 16-byte blocks, skips erased ones, and puts a type-04 record before the first block of
 * each new 64 KiB segment. HexFileWriter keeps its first failure in m_failed, so later lines are
 * dropped and Close reports it. HexTextWriter only gathers the lines.
 */
#include "HexWriter.h"

#include "hexrecord.h"

#include <wx/log.h>

#include <algorithm>

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr char kLineEnd[] = "\r\n";
// Keeps the low 16 address bits that a data record carries.
constexpr std::uint32_t kOffsetMask = 0xFFFF;

}  // namespace

namespace hexwriter {

std::string FormatRecord(std::uint8_t type, std::uint16_t offset, const std::uint8_t* data,
                         std::size_t count)
{
    // The cut keeps the byte count within the single byte that holds it.
    count = std::min(count, kMaxRecordBytes);
    std::string line;
    // The reserve covers the colon and two digits for each of 5 + count bytes: count, offset high,
    // offset low, type, the data and the checksum.
    line.reserve(1 + 2 * (5 + count));
    line += ':';
    unsigned sum = 0;
    auto put = [&line, &sum](unsigned byte) {
        line += kHexDigits[byte >> 4];
        line += kHexDigits[byte & 0xF];
        sum += byte;
    };
    // The 16-bit offset as "%04X" is its high byte, then its low byte.
    put(static_cast<unsigned>(count));
    put(offset >> 8u);
    put(offset & 0xFFu);
    put(type);
    for (std::size_t i = 0; i < count; ++i)
        put(data[i]);
    // The checksum is the two's complement of the low byte of the sum, and the outer % 256 turns
    // 256 into 0. For the end record the bytes 00 00 00 01 sum to 1, giving FF.
    put((256 - sum % 256) % 256);
    return line;
}

std::string FormatDataRecord(std::uint16_t offset, const std::uint8_t* data, std::size_t count)
{
    return FormatRecord(hexrecord::kDataRecord, offset, data, count);
}

std::string FormatExtendedLinearAddress(std::uint16_t upper)
{
    // The upper address goes high byte first, like every other HEX field.
    const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(upper >> 8),
                                   static_cast<std::uint8_t>(upper & 0xFF)};
    return FormatRecord(hexrecord::kExtendedLinearAddressRecord, 0, bytes, sizeof bytes);
}

std::string FormatEndRecord() { return FormatRecord(hexrecord::kEndRecord, 0, nullptr, 0); }

bool IsBlankBlock(const std::uint8_t* block)
{
    return std::all_of(block, block + kBlockBytes, [](std::uint8_t b) { return b == kErasedByte; });
}

void WriteBlocks(HexOutput& output, const std::uint8_t* image, std::uint32_t bytes)
{
    // Starting at 0 means blocks in the first segment get no type-04 record before them.
    std::uint32_t upper = 0;
    for (std::uint32_t a = 0; a < bytes; a += kBlockBytes) {
        const std::uint8_t* block = image + a;
        if (IsBlankBlock(block))
            continue;
        // For example, a = 0x10000 gives upper 1 and the line ":020000040001F9", since
        // 02+00+00+04+00+01 = 7 and 256 - 7 = 0xF9.
        if ((a >> hexrecord::kSegmentShift) != upper) {
            upper = a >> hexrecord::kSegmentShift;
            output.WriteLine(FormatExtendedLinearAddress(static_cast<std::uint16_t>(upper)));
        }
        output.WriteLine(
            FormatDataRecord(static_cast<std::uint16_t>(a & kOffsetMask), block, kBlockBytes));
    }
}

}  // namespace hexwriter

// The saver tells the user about a failure in its own words: the toolkit's
// log messages are kept out.
bool HexFileWriter::Open(const wxString& path)
{
    // wxLogNull keeps the toolkit silent only while it is in scope.
    wxLogNull quiet;
    m_failed = false;
    return m_file.Open(path, wxFile::write);
}

void HexFileWriter::WriteLine(const std::string& line)
{
    // Once a write has failed, or when no file is open, every later line is dropped and the
    // failure sticks until the next Open.
    if (m_failed || !m_file.IsOpened()) {
        m_failed = true;
        return;
    }
    m_text.assign(line);
    m_text += kLineEnd;
    wxLogNull quiet;
    // A short write counts as a failure just like an error.
    if (m_file.Write(m_text.data(), m_text.size()) != m_text.size())
        m_failed = true;
}

bool HexFileWriter::Close()
{
    // A file that was never opened reports false and leaves m_failed as it was.
    if (!m_file.IsOpened())
        return false;
    wxLogNull quiet;
    if (!m_file.Close())
        m_failed = true;
    return !m_failed;
}

void HexTextWriter::WriteLine(const std::string& line)
{
    m_text += line;
    m_text += kLineEnd;
}
