/*
 * Checks the HEX line reader CHexRecord and the writer side, hexwriter's record formatting and
 * HexFileWriter, against each other. ParseRecord accepts any line that starts with ':' and returns
 * 1, reading byte count, address, type, data and checksum as fixed-width hex fields; it never
 * verifies the checksum, counts a non-hex character as 0 and reads missing fields as 0. A line
 * without ':' returns 0, logs an error and leaves the record as it was. Formatted records parse
 * back to their input and meet the checksum rule, and HexFileWriter ends each line with CR LF.
 */
#include <gtest/gtest.h>

#include "CommonTexts.h"
#include "HexWriter.h"
#include "TestSupport.h"
#include "hexrecord.h"

#include <wx/file.h>
#include <wx/filename.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Expected outcome of parsing one line: ParseRecord's result and every field it fills.
struct ParseCase
{
    const char* line;
    int result;
    unsigned byteCount;
    unsigned address;
    unsigned type;
    std::vector<std::uint8_t> data;
    unsigned checksum;
};

// The sixteen data bytes of the worked record at 0x0100.
const std::vector<std::uint8_t> kCounting = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

}  // namespace

TEST(CHexRecord, ParsesLinesFieldByField)
{
    const ParseCase cases[] = {
        // The worked example, and the same line with a wrong checksum: never verified.
        {":10010000000102030405060708090A0B0C0D0E0F77", 1, 16, 0x0100, 0, kCounting, 0x77},
        {":10010000000102030405060708090A0B0C0D0E0F00", 1, 16, 0x0100, 0, kCounting, 0x00},
        {":0400000001020a0be4", 1, 4, 0, 0, {0x01, 0x02, 0x0A, 0x0B}, 0xE4},
        {":00000001FF", 1, 0, 0, 1, {}, 0xFF},
        {":0200000400F00A", 1, 2, 0, 4, {0x00, 0xF0}, 0x0A},
        // Non-digits count 0 in their place: "1G" is 0x10, "G1" is 0x01, two blanks 0.
        {":011234001G00", 1, 1, 0x1234, 0, {0x10}, 0},
        {":01123400G100", 1, 1, 0x1234, 0, {0x01}, 0},
        {":0112340  0FF", 1, 1, 0x1234, 0, {0x00}, 0xFF},
        {":FFFFFF05", 1, 255, 0xFFFF, 5, {}, 0},
    };
    for (const ParseCase& c : cases) {
        CHexRecord record;
        // ASSERT stops the test at the first wrong result, before that line's fields are compared.
        ASSERT_EQ(record.ParseRecord(c.line), c.result) << c.line;
        EXPECT_EQ(record.m_byteCount, c.byteCount) << c.line;
        EXPECT_EQ(record.m_address, c.address) << c.line;
        EXPECT_EQ(record.m_type, c.type) << c.line;
        // Only as many data bytes as the case lists are compared; for ":FFFFFF05" none are, though
        // its count says 255.
        for (std::size_t i = 0; i < c.data.size(); ++i)
            EXPECT_EQ(record.m_data[i], c.data[i]) << c.line << " byte " << i;
        EXPECT_EQ(record.m_checksum, c.checksum) << c.line;
    }
}

// A line without the leading ':' and an empty line each return 0 and log one kInvalidHexRecord;
// the fields still hold the extended-address record parsed first.
TEST(CHexRecord, ARefusedLineLogsAndKeepsThePreviousContents)
{
    LogCapture log;
    CHexRecord record;
    ASSERT_EQ(record.ParseRecord(":0200000400F00A"), 1);
    EXPECT_EQ(record.ParseRecord("10010000000102030405060708090A0B0C0D0E0F77"), 0);
    EXPECT_EQ(record.ParseRecord(""), 0);
    EXPECT_EQ(log.Texts(wxLOG_Error),
              std::vector<wxString>(2, commontexts::kInvalidHexRecord));
    EXPECT_EQ(record.m_byteCount, 2);
    EXPECT_EQ(record.m_type, 4);
    EXPECT_EQ(record.m_data[1], 0xF0);
    EXPECT_EQ(record.m_checksum, 0x0A);
}

TEST(CHexRecord, AShortLineIsNeverReadPastItsEnd)
{
    // The byte count promises 16 bytes; the line stops half-way through the
    // third. What is there is read; absent fields read 0.
    CHexRecord record;
    // Preset so that the zeros checked below prove absent fields are written, not left over.
    record.m_data[5] = 0x55;
    record.m_checksum = 0x99;
    // Count 0x10, address 0x0100, type 0, then AA, BB and a lone C.
    const std::string line = ":10010000AABBC";
    ASSERT_EQ(record.ParseRecord(line.c_str()), 1);
    EXPECT_EQ(record.m_byteCount, 16);
    EXPECT_EQ(record.m_data[0], 0xAA);
    EXPECT_EQ(record.m_data[1], 0xBB);
    EXPECT_EQ(record.m_data[2], 0x0C);  // the one digit there is
    EXPECT_EQ(record.m_data[5], 0x00);
    EXPECT_EQ(record.m_checksum, 0x00);

    // Even the header fields may be cut off.
    ASSERT_EQ(record.ParseRecord(":1"), 1);
    // ":1" gives a one-digit byte count of 1; address, type and data read 0.
    EXPECT_EQ(record.m_byteCount, 1);
    EXPECT_EQ(record.m_address, 0u);
    EXPECT_EQ(record.m_data[0], 0);
}

TEST(CHexRecord, HexToIntLimits)
{
    LogCapture log;
    // HexToInt takes at most five digits, up to 0xFFFFF = 1048575; six or more return 0 and log
    // kHexToIntLength, while an empty string returns 0 silently.
    const struct { const char* text; unsigned value; bool logged; } cases[] = {
        {"FFFFF", 1048575, false}, {"fffff", 1048575, false}, {"FFFFFF", 0, true},
        {"", 0, false}, {"0", 0, false}, {"1G", 0x10, false}, {"G1", 0x01, false},
        {"  ", 0, false}, {"aB", 0xAB, false}, {"123456789", 0, true},
    };
    for (const auto& c : cases) {
        // Cleared per case so each expectation sees only that case's log lines.
        log.Clear();
        EXPECT_EQ(CHexRecord::HexToInt(c.text), c.value) << c.text;
        if (c.logged)
            EXPECT_EQ(log.Texts(wxLOG_Error), std::vector<wxString>{commontexts::kHexToIntLength})
                << c.text;
        else
            EXPECT_TRUE(log.Lines().empty()) << c.text;
    }
}

TEST(CHexRecord, ArbitraryLinesNeverReadOutsideTheLine)
{
    // Run under the sanitizers this finds any read past the terminator.
    std::mt19937 random(20240611);
    // Hex digits of both cases, non-digits, whitespace and a percent sign; sizeof less one leaves
    // out the terminator.
    const char alphabet[] = ":0123456789ABCDEFabcdefGg \t\r%";
    LogCapture quiet;
    CHexRecord record;
    for (int round = 0; round < 20000; ++round) {
        // Lengths 0 to 599; three lines in four start with ':'.
        const std::size_t length = random() % 600;
        std::string line = (random() % 4) ? ":" : "";
        while (line.size() < length)
            line.push_back(alphabet[random() % (sizeof alphabet - 1)]);
        // Exactly as long as the text, so a read past the end hits the sanitizer's redzone.
        std::vector<char> buffer(line.begin(), line.end());
        buffer.push_back('\0');
        const int result = record.ParseRecord(buffer.data());
        // Only the first character decides the result; even ":" alone returns 1.
        EXPECT_EQ(result, line.empty() || line[0] != ':' ? 0 : 1);
    }
}

TEST(HexWriter, FormsRecordsInUpperCaseWithTheirChecksums)
{
    std::uint8_t counting[16];
    for (int i = 0; i < 16; ++i)
        counting[i] = static_cast<std::uint8_t>(i);
    const std::uint8_t zeros[16] = {};
    const std::uint8_t config[1] = {0xAB};

    // Checksum: 0x10 + 0x01 + 0x00 + 0x00 + (0 + 1 + ... + 15 = 0x78) = 0x89, and 0x100 - 0x89 =
    // 0x77.
    EXPECT_EQ(hexwriter::FormatDataRecord(0x0100, counting, 16),
              ":10010000000102030405060708090A0B0C0D0E0F77");
    EXPECT_EQ(hexwriter::FormatDataRecord(0x0000, zeros, 16),
              ":1000000000000000000000000000000000000000F0");
    // 0x01 + 0xFF + 0xF0 + 0x00 + 0xAB = 0x29B; its low byte 0x9B gives 0x100 - 0x9B = 0x65.
    EXPECT_EQ(hexwriter::FormatDataRecord(0xFFF0, config, 1), ":01FFF000AB65");
    EXPECT_EQ(hexwriter::FormatExtendedLinearAddress(0x00F0), ":0200000400F00A");
    EXPECT_EQ(hexwriter::FormatExtendedLinearAddress(0x0030), ":020000040030CA");
    EXPECT_EQ(hexwriter::FormatExtendedLinearAddress(0x0001), ":020000040001F9");
    EXPECT_EQ(hexwriter::FormatEndRecord(), ":00000001FF");
}

TEST(HexWriter, WrittenRecordsReadBackThroughTheReader)
{
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::uint8_t data[255];
        // Counts 0 to 255, the whole range a one-byte count allows, each with a random 16-bit
        // offset.
        const std::size_t count = random() % 256;
        for (std::size_t i = 0; i < count; ++i)
            data[i] = static_cast<std::uint8_t>(random());
        const std::uint16_t offset = static_cast<std::uint16_t>(random());
        const std::string line = hexwriter::FormatDataRecord(offset, data, count);

        CHexRecord record;
        ASSERT_EQ(record.ParseRecord(line.c_str()), 1);
        ASSERT_EQ(record.m_byteCount, count);
        EXPECT_EQ(record.m_address, offset);
        // The Intel HEX rule: count, both address bytes, data and checksum add to 0 mod 256; the
        // type, 0 here, adds nothing.
        unsigned sum = record.m_byteCount + (offset >> 8) + (offset & 0xFF) + record.m_checksum;
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(record.m_data[i], data[i]);
            sum += record.m_data[i];
        }
        EXPECT_EQ(sum % 256, 0u) << line;
    }
}

TEST(HexFileWriter, WritesCrLfLinesAndReportsFailures)
{
    const wxString path = wxFileName::CreateTempFileName("hexwriter");
    {
        HexFileWriter writer;
        ASSERT_TRUE(writer.Open(path));
        writer.WriteLine(hexwriter::FormatExtendedLinearAddress(0x0030));
        // Each line reaches the file as soon as it is written, not at Close.
        EXPECT_EQ(wxFileName::GetSize(path), 17u);
        writer.WriteLine(hexwriter::FormatEndRecord());
        EXPECT_TRUE(writer.Close());
    }
    wxFile file(path);
    char text[64] = {};
    const ssize_t got = file.Read(text, sizeof text - 1);
    EXPECT_EQ(std::string(text, got), ":020000040030CA\r\n:00000001FF\r\n");
    file.Close();

    // Reopening truncates.
    {
        HexFileWriter writer;
        ASSERT_TRUE(writer.Open(path));
        writer.WriteLine(hexwriter::FormatEndRecord());
        EXPECT_TRUE(writer.Close());
        // Only ":00000001FF" and CR LF, 13 bytes: nothing of the earlier 30 bytes remains.
        EXPECT_EQ(wxFileName::GetSize(path), 13u);
    }
    wxRemoveFile(path);

    // A file that cannot be created, and writes on a full device, are failures.
    HexFileWriter nowhere;
    {
        // Silences the error that the failed open logs.
        wxLogNull quiet;
        EXPECT_FALSE(nowhere.Open("/nonexistent-folder/out.hex"));
    }
    // A write after a failed Open leaves the writer failed, and Close reports it.
    nowhere.WriteLine(hexwriter::FormatEndRecord());
    EXPECT_TRUE(nowhere.Failed());
    EXPECT_FALSE(nowhere.Close());

    // /dev/full opens but every write to it fails for lack of space, so the failure shows at
    // WriteLine, not at Open.
    if (wxFileName::FileExists("/dev/full")) {
        HexFileWriter full;
        ASSERT_TRUE(full.Open("/dev/full"));
        wxLogNull quiet;
        full.WriteLine(hexwriter::FormatEndRecord());
        EXPECT_TRUE(full.Failed());
        EXPECT_FALSE(full.Close());
    }
}
