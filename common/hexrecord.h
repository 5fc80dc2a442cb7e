// CHexRecord: one Intel HEX line as read from a file. Both HEX loaders reuse
// one record for every line. The checksum is kept as read, never verified.
#pragma once

#include <cstdint>

// Record types both programs read and write, and the extended linear
// address record's place in a full address: it names the upper 16 bits.
namespace hexrecord {
constexpr std::uint8_t kDataRecord = 0x00;
constexpr std::uint8_t kEndRecord = 0x01;
constexpr std::uint8_t kExtendedLinearAddressRecord = 0x04;
constexpr unsigned kSegmentShift = 16;
}  // namespace hexrecord

class CHexRecord
{
public:
    CHexRecord();

    // Fills the record from a line without its line end. Returns 1 when the
    // line was parsed, 0 (and logs an error) when it does not begin with ':'.
    // A line shorter than its byte count promises is never read past its
    // end: missing characters are simply absent from their field, so a
    // wholly missing data byte or checksum reads 0.
    int ParseRecord(const char* line);

    // Hexadecimal digits (either case) to a number of at most 0xFFFFF. A text
    // longer than 5 characters logs an error and gives 0; a character that is
    // no hex digit counts 0 in its place.
    static unsigned HexToInt(const char* text);

    std::uint8_t m_byteCount;
    std::uint32_t m_address;
    std::uint8_t m_type;
    std::uint8_t m_data[256];
    std::uint8_t m_checksum;
};
