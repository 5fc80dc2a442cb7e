/*
 * Parses one Intel HEX line by fixed character positions: a colon, two digits of byte count, four
 * of address, two of type, then two per data byte and two of checksum. Field cuts each field out
 * without going past the string's end, and HexToInt converts it, so a short line gives short or
 * empty fields instead of reads beyond the line.
 */
#include "hexrecord.h"

#include "CommonTexts.h"

#include <wx/log.h>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace {

// Five digits allow values up to 0xFFFFF; the record's own fields use at most four.
constexpr std::size_t kMaxHexDigits = 5;
constexpr std::size_t kByteCountPos = 1;
constexpr std::size_t kAddressPos = 3;
constexpr std::size_t kTypePos = 7;
constexpr std::size_t kDataPos = 9;
constexpr std::size_t kByteDigits = 2;
constexpr std::size_t kAddressDigits = 4;

// A copy of exactly the field's own characters; characters beyond the end
// of the line are absent, so the copy is shorter (or empty).
std::string Field(const char* line, std::size_t length, std::size_t pos, std::size_t width)
{
    if (pos >= length)
        return std::string();
    // A 10-character line asked for 4 characters at position 8 gives the 2 characters at 8 and 9;
    // a request at position 10 or beyond gives an empty string.
    return std::string(line + pos, std::min(width, length - pos));
}

}  // namespace

CHexRecord::CHexRecord() : m_byteCount(0), m_address(0), m_type(0), m_data{}, m_checksum(0) {}

int CHexRecord::ParseRecord(const char* line)
{
    if (line == nullptr || line[0] != ':') {
        wxLogError("%s", commontexts::kInvalidHexRecord);
        return 0;
    }
    const std::size_t length = std::strlen(line);
    auto read = [&](std::size_t pos, std::size_t width) {
        return HexToInt(Field(line, length, pos, width).c_str());
    };

    m_byteCount = static_cast<std::uint8_t>(read(kByteCountPos, kByteDigits));
    m_address = read(kAddressPos, kAddressDigits);
    m_type = static_cast<std::uint8_t>(read(kTypePos, kByteDigits));
    // m_byteCount is at most 255, so the loop stays inside the 256-byte data array whatever the
    // line says.
    for (unsigned i = 0; i < m_byteCount; ++i)
        m_data[i] = static_cast<std::uint8_t>(read(kDataPos + kByteDigits * i, kByteDigits));
    // The checksum follows the last data byte: with a byte count of 3 it is read at position 9 + 2
    // * 3 = 15.
    m_checksum = static_cast<std::uint8_t>(read(kDataPos + kByteDigits * m_byteCount, kByteDigits));
    return 1;
}

unsigned CHexRecord::HexToInt(const char* text)
{
    const std::size_t length = std::strlen(text);
    if (length > kMaxHexDigits) {
        wxLogError("%s", commontexts::kHexToIntLength);
        return 0;
    }
    unsigned value = 0;
    unsigned place = 1;
    // Digits are taken from the right, with the place growing by 16 at each step: "1A" gives 10 *
    // 1 + 1 * 16 = 26, and an empty text gives 0.
    for (std::size_t i = length; i-- > 0; place *= 16) {
        const int c = std::toupper(static_cast<unsigned char>(text[i]));
        if (c >= '0' && c <= '9')
            value += static_cast<unsigned>(c - '0') * place;
        else if (c >= 'A' && c <= 'F')
            value += static_cast<unsigned>(c - 'A' + 10) * place;
    }
    return value;
}
