#include "HexWriter.h"

#include <algorithm>
#include <cstdio>

namespace hexwriter {

std::string FormatRecord(std::uint8_t type, std::uint16_t offset, const std::uint8_t* data,
                         std::size_t count)
{
    count = std::min(count, kMaxRecordBytes);
    const unsigned offsetHigh = offset >> 8;
    const unsigned offsetLow = offset & 0xFF;
    unsigned sum = static_cast<unsigned>(count) + offsetHigh + offsetLow + type;

    char field[16];
    std::snprintf(field, sizeof field, ":%02X%04X%02X", static_cast<unsigned>(count),
                  static_cast<unsigned>(offset), static_cast<unsigned>(type));
    std::string line(field);
    for (std::size_t i = 0; i < count; ++i) {
        std::snprintf(field, sizeof field, "%02X", static_cast<unsigned>(data[i]));
        line += field;
        sum += data[i];
    }
    const unsigned checksum = (256 - sum % 256) % 256;
    std::snprintf(field, sizeof field, "%02X", checksum);
    return line + field;
}

std::string FormatDataRecord(std::uint16_t offset, const std::uint8_t* data, std::size_t count)
{
    return FormatRecord(kDataRecord, offset, data, count);
}

std::string FormatExtendedLinearAddress(std::uint16_t upper)
{
    const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(upper >> 8),
                                   static_cast<std::uint8_t>(upper & 0xFF)};
    return FormatRecord(kExtendedLinearAddressRecord, 0, bytes, sizeof bytes);
}

std::string FormatEndRecord() { return FormatRecord(kEndRecord, 0, nullptr, 0); }

}  // namespace hexwriter

bool HexFileWriter::Open(const wxString& path)
{
    m_failed = false;
    return m_file.Open(path, wxFile::write);
}

void HexFileWriter::WriteLine(const std::string& line)
{
    static constexpr char kLineEnd[] = "\r\n";
    if (m_failed || !m_file.IsOpened()) {
        m_failed = true;
        return;
    }
    const std::string text = line + kLineEnd;
    if (m_file.Write(text.data(), text.size()) != text.size() || !m_file.Flush())
        m_failed = true;
}

bool HexFileWriter::Close()
{
    if (!m_file.IsOpened())
        return false;
    if (!m_file.Close())
        m_failed = true;
    return !m_failed;
}
