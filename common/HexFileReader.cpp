#include "HexFileReader.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {
constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr char kStartMark = ':';
constexpr std::size_t kUpperAddressBytes = 2;
constexpr std::size_t kByteCountPos = 1;
constexpr std::size_t kByteCountDigits = 2;
// Start mark, byte count, load offset and type before the data; the checksum after it.
constexpr std::size_t kRecordFrameChars = 11;

// True when the line holds every character its byte count promises, with no
// zero byte among them; after them only white space may follow (a blank or
// a stray CR that an editor left).
bool MatchesByteCount(const std::string& line)
{
    const unsigned byteCount = CHexRecord::HexToInt(line.substr(kByteCountPos, kByteCountDigits).c_str());
    const std::size_t recordChars = kRecordFrameChars + 2 * byteCount;
    if (std::strlen(line.c_str()) != line.size() || line.size() < recordChars)
        return false;
    return std::all_of(line.begin() + recordChars, line.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}
}  // namespace

bool HexLineReader::Open(const wxString& path)
{
    m_buffer.clear();
    m_pos = 0;
    m_metEnd = false;
    // Only regular files: opening a named pipe or a device could wait for a
    // writer and freeze the window.
    wxLogNull quiet;  // the loader reports a file it cannot open in its own words
    m_fileDone = !wxFileName::FileExists(path) || !m_file.Open(path, wxFile::read);
    return !m_fileDone;
}

void HexLineReader::SetText(const std::string& text)
{
    if (m_file.IsOpened())
        m_file.Close();
    m_buffer = text;
    m_pos = 0;
    m_metEnd = false;
    m_fileDone = true;
}

void HexLineReader::Fill()
{
    // One line's worth: the longest line taken plus its line feed.
    if (m_fileDone || m_buffer.size() - m_pos > kMaxLineChars)
        return;
    m_buffer.erase(0, m_pos);
    m_pos = 0;
    wxLogNull quiet;  // a failed read shows as the end of the file
    while (!m_fileDone && m_buffer.size() <= kMaxLineChars) {
        const std::size_t kept = m_buffer.size();
        m_buffer.resize(kept + kChunkBytes);
        const ssize_t got = m_file.Read(&m_buffer[kept], kChunkBytes);
        if (got <= 0) {
            // A read error ends the file like its end does: the load then
            // stops with a message instead of using a partial line.
            m_buffer.resize(kept);
            m_fileDone = true;
        } else {
            m_buffer.resize(kept + static_cast<std::size_t>(got));
        }
    }
}

const std::string& HexLineReader::ReadLine()
{
    Fill();
    const char* start = m_buffer.data() + m_pos;
    const std::size_t available = m_buffer.size() - m_pos;
    const std::size_t scan = std::min(available, kMaxLineChars);
    const void* lineFeed = std::memchr(start, '\n', scan);

    std::size_t length;
    if (lineFeed != nullptr) {
        length = static_cast<const char*>(lineFeed) - start;
        m_pos += length + 1;
        if (length > 0 && start[length - 1] == '\r')
            --length;
    } else if (available > kMaxLineChars) {
        // An overlong line: the rest is left for the next read.
        length = kMaxLineChars;
        m_pos += length;
    } else {
        length = available;
        m_pos += length;
        m_metEnd = true;
    }
    m_line.assign(start, length);
    return m_line;
}

namespace hexload {

HexLoadStatus ReadRecords(HexLineReader& reader, const StoreData& store)
{
    CHexRecord record;
    std::uint32_t upper = 0;
    for (;;) {
        if (reader.MetEnd())
            return HexLoadStatus::AbnormalEnd;
        const std::string& line = reader.ReadLine();
        // The length counts up to a stray zero byte, as the parser sees it.
        const std::size_t length = std::strlen(line.c_str());
        if (length > kMaxRecordChars || length < kMinRecordChars || line[0] != kStartMark ||
            !MatchesByteCount(line))
            return HexLoadStatus::InvalidLine;
        if (!record.ParseRecord(line.c_str()))
            continue;

        const std::uint32_t address = (upper << hexrecord::kSegmentShift) + record.m_address;
        switch (record.m_type) {
        case hexrecord::kExtendedLinearAddressRecord:
            if (record.m_byteCount >= kUpperAddressBytes)
                upper = static_cast<std::uint32_t>(record.m_data[0]) << 8 | record.m_data[1];
            break;
        case hexrecord::kDataRecord:
            store(address, record);
            break;
        case hexrecord::kEndRecord:
            return HexLoadStatus::Loaded;
        default:
            break;
        }
    }
}

void ExtendDataEnd(std::uint32_t* end, std::uint32_t offset, std::uint32_t count, std::uint32_t imageBytes)
{
    if (count == 0 || offset >= imageBytes)
        return;
    const std::uint64_t dataEnd = std::min<std::uint64_t>(std::uint64_t{offset} + count, imageBytes);
    *end = std::max(*end, static_cast<std::uint32_t>(dataEnd));
}

}  // namespace hexload
