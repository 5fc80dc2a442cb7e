// Reading an Intel HEX file the way both programs' loaders do: line by line,
// each line checked for its length, its start mark and its byte count before
// the record is parsed, until the end record. Only where the data records go differs
// between the programs; that is the caller's store function.
#pragma once

#include "hexrecord.h"

#include <wx/file.h>
#include <wx/string.h>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// Splits a file (or a text) into lines: the characters up to the next line
// feed, without it and without a CR standing before it. At most
// kMaxLineChars characters are taken; a read at the end of the file gives an
// empty line.
class HexLineReader
{
public:
    static constexpr std::size_t kMaxLineChars = 298;

    HexLineReader() = default;
    HexLineReader(const HexLineReader&) = delete;
    HexLineReader& operator=(const HexLineReader&) = delete;

    // Reads from the file at path; false when it is no regular file or cannot
    // be opened.
    bool Open(const wxString& path);
    // Reads from a text held in memory.
    void SetText(const std::string& text);

    // The next line, zero-terminated.
    const std::string& ReadLine();
    // True once a read ran into the end of the file: the last line read did
    // not end with a line feed.
    bool MetEnd() const { return m_metEnd; }

private:
    // Makes at least one line's worth of characters available, unless the
    // file ends first.
    void Fill();

    wxFile m_file;
    std::string m_buffer;
    std::size_t m_pos = 0;
    bool m_fileDone = true;
    bool m_metEnd = false;
    std::string m_line;
};

enum class HexLoadStatus
{
    Loaded,       // the end record was read
    InvalidLine,  // a line too long, too short, without its start mark or
                  // not as long as its byte count says
    AbnormalEnd,  // the file ended before an end record
};

namespace hexload {

constexpr std::size_t kMinRecordChars = 9;    // shorter lines cannot hold a record
constexpr std::size_t kMaxRecordChars = 266;  // 127 data bytes at most

// Called for every data record with its full address: the upper 16 bits of
// the last type-04 record, then the record's load offset.
using StoreData = std::function<void(std::uint32_t address, const CHexRecord& record)>;

// Reads records up to the end record. Types other than 00, 01 and 04 are
// ignored, and so is a type-04 record with fewer than two data bytes (the
// upper address keeps its value rather than taking bytes the line lacks).
HexLoadStatus ReadRecords(HexLineReader& reader, const StoreData& store);

// Moves *end up to the end of the count bytes from offset on, as far as they
// fall inside an image of imageBytes; a record without data moves nothing.
void ExtendDataEnd(std::uint32_t* end, std::uint32_t offset, std::uint32_t count, std::uint32_t imageBytes);

}  // namespace hexload
