// The PIC18F HEX address map and the line rules of the loader, on text held
// in memory, and the saver's exact output.
#include <gtest/gtest.h>

#include "HexWriter.h"
#include "pic18/LumtrakFrm.h"
#include "pic18/Pic18HexImage.h"
#include "TestSupport.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Every byte after an image is preset to this value, so a changed byte there shows that the loader
// or saver wrote past the end of the image.
constexpr std::uint8_t kGuard = 0x5A;
constexpr std::size_t kGuardBytes = 64;

// Images with guard bytes behind each, so that a write past an image shows.
class Images
{
public:
    // Each buffer is allocated at full image size plus the guard tail and filled with the guard
    // byte. Only the image part is then set to blank, with every configuration write flag at 0.
    // flashSize and eepromSize are the chip's sizes, which may be smaller than the image buffers.
    Images(unsigned flashSize, unsigned eepromSize)
        : flash(kFlashImageBytes + kGuardBytes, kGuard), eeprom(kEepromImageBytes + kGuardBytes, kGuard),
          config(kConfigBytes + kGuardBytes, kGuard), configWrite(kConfigBytes + kGuardBytes, kGuard),
          m_flashSize(flashSize), m_eepromSize(eepromSize)
    {
        std::fill_n(flash.begin(), kFlashImageBytes, kBlankByte);
        std::fill_n(eeprom.begin(), kEepromImageBytes, kBlankByte);
        std::fill_n(config.begin(), kConfigBytes, kBlankByte);
        std::fill_n(configWrite.begin(), kConfigBytes, 0);
    }

    // The view holds raw pointers into the four vectors, so this object must outlive any
    // Pic18HexImage built from it, and the vectors must not be resized meanwhile.
    Pic18Images View()
    {
        return {flash.data(), eeprom.data(), config.data(), configWrite.data(), m_flashSize, m_eepromSize};
    }

    // Only the tails after each image size are checked; the image contents themselves are not.
    bool GuardsIntact() const
    {
        auto intact = [](const std::vector<std::uint8_t>& v, std::size_t size) {
            return std::all_of(v.begin() + size, v.end(), [](std::uint8_t b) { return b == kGuard; });
        };
        return intact(flash, kFlashImageBytes) && intact(eeprom, kEepromImageBytes) &&
               intact(config, kConfigBytes) && intact(configWrite, kConfigBytes);
    }

    std::vector<std::uint8_t> flash, eeprom, config, configWrite;

private:
    unsigned m_flashSize, m_eepromSize;
};

// The images are not blanked here, so bytes that no record reaches keep their preset values. found
// is filled whatever the status, which lets a test inspect flags after a failed load.
HexLoadStatus LoadText(Images& images, const std::string& text, HexFound* found = nullptr)
{
    Pic18HexImage image(images.View());
    HexLineReader reader;
    reader.SetText(text);
    const HexLoadStatus status = image.Load(reader);
    if (found)
        *found = image.Found();
    return status;
}

// The offset is cut to 16 bits, so callers pass only the low half of an address; the upper half
// comes from a preceding Upper record.
std::string Data(std::uint32_t offset, std::vector<std::uint8_t> bytes)
{
    return hexwriter::FormatDataRecord(static_cast<std::uint16_t>(offset), bytes.data(), bytes.size());
}

// Produces an extended linear address record that supplies bits 16 to 31 of the addresses in the
// data records after it.
std::string Upper(std::uint16_t upper) { return hexwriter::FormatExtendedLinearAddress(upper); }

const std::string kEnd = ":00000001FF";
// A data record of the four bytes 1, 2, 3, 4 at address 0. The cases below check that exactly
// these four bytes were stored.
const std::string kFirstLine = ":0400000001020304F2";

// The cast wraps the values modulo 256, so a count past 256 - first starts again at 0.
std::vector<std::uint8_t> Counting(std::size_t count, std::uint8_t first = 0)
{
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(first + i);
    return bytes;
}

struct EndingCase
{
    const char* name;
    std::string text;
    HexLoadStatus expected;
};

TEST(HexLoad, LineEndsAndTheEndOfTheFile)
{
    // The record is a colon, eight header digits, two digits per data byte and two checksum
    // digits. That gives 1 + 8 + 254 + 2 = 265 characters for 127 bytes and 267 for 128, so the
    // loader's length limit lies between the two.
    const std::string line127 = Data(0, Counting(127));
    const std::string line128 = Data(0, Counting(128));
    ASSERT_EQ(line127.size(), 265u);
    ASSERT_EQ(line128.size(), 267u);

    // A missing end record yields InvalidLine when the text ends in a line feed but AbnormalEnd
    // when it does not. ":00000001" lacks only the checksum digits of an end record, and anything
    // after a valid end record is never read.
    const EndingCase cases[] = {
        {"end record and line feed", kFirstLine + "\n" + kEnd + "\n", HexLoadStatus::Loaded},
        {"end record without line feed", kFirstLine + "\n" + kEnd, HexLoadStatus::Loaded},
        {"CR LF", kFirstLine + "\r\n" + kEnd + "\r\n", HexLoadStatus::Loaded},
        {"text after the end record", kFirstLine + "\n" + kEnd + "\nnot a record\n\n", HexLoadStatus::Loaded},
        {"no end record, last line feed", kFirstLine + "\n", HexLoadStatus::InvalidLine},
        {"no end record, no last line feed", kFirstLine, HexLoadStatus::AbnormalEnd},
        {"empty file", "", HexLoadStatus::InvalidLine},
        {"empty middle line", kFirstLine + "\n\n" + kEnd + "\n", HexLoadStatus::InvalidLine},
        {"line without start mark", kFirstLine + "\n0000000000\n" + kEnd + "\n", HexLoadStatus::InvalidLine},
        {"8 characters", ":0000000\n" + kEnd + "\n", HexLoadStatus::InvalidLine},
        {"9 characters", kFirstLine + "\n:00000001\n", HexLoadStatus::InvalidLine},
        {"127 data bytes", line127 + "\n" + kEnd + "\n", HexLoadStatus::Loaded},
        {"128 data bytes", line128 + "\n" + kEnd + "\n", HexLoadStatus::InvalidLine},
        {"a line of thousands", std::string(5000, ':') + "\n" + kEnd + "\n", HexLoadStatus::InvalidLine},
    };
    for (const EndingCase& c : cases) {
        // Fresh images for each case, so no case sees bytes left by an earlier one.
        Images images(32768, 256);
        EXPECT_EQ(LoadText(images, c.text), c.expected) << c.name;
        // Records before the failure stay in the image.
        if (c.text.rfind(kFirstLine, 0) == 0) {
            // The blank fifth byte shows that the first record stored exactly four bytes and
            // nothing more, even when a later line fails.
            EXPECT_EQ(std::vector<std::uint8_t>(images.flash.begin(), images.flash.begin() + 5),
                      (std::vector<std::uint8_t>{1, 2, 3, 4, 0xFF}))
                << c.name;
        }
    }
}

TEST(HexLoad, LongestRecordIsStoredWhole)
{
    Images images(32768, 256);
    // 127 bytes at 0x100 fill 0x100 to 0x17E, and 0x17F must stay blank.
    ASSERT_EQ(LoadText(images, Data(0x100, Counting(127, 1)) + "\n" + kEnd), HexLoadStatus::Loaded);
    EXPECT_EQ(std::vector<std::uint8_t>(images.flash.begin() + 0x100, images.flash.begin() + 0x17F),
              Counting(127, 1));
    EXPECT_EQ(images.flash[0x17F], 0xFF);
}

TEST(HexLoad, RegionsByFirstAddress)
{
    Images images(32768, 256);
    HexFound found;
    // Each record is placed by the region of its first address. The flash record starts 8 bytes
    // before the 32768-byte chip end, so only 8 of its 16 bytes land. The 0x30000C record stores
    // bytes 12 and 13 only. The 0x2FFFF8 record runs into 0x300000 but is dropped whole. The
    // EEPROM record at 0xF000FC stores 4 of its 8 bytes on a 256-byte chip. ID locations and the
    // device id store nothing here.
    const std::string text = Data(32768 - 8, Counting(16, 0x10)) + "\n"   // past the chip's flash
                             + Upper(0x0030) + "\n" + Data(0x000C, {0xC1, 0xC2, 0xC3, 0xC4}) + "\n" +
                             Upper(0x002F) + "\n" + Data(0xFFF8, Counting(16, 0x80)) + "\n" +  // starts below config
                             Upper(0x0020) + "\n" + Data(0x0000, {1, 2, 3, 4}) + "\n" +       // ID locations
                             Upper(0x00F0) + "\n" + Data(0x00FC, Counting(8, 0x40)) + "\n" +  // past the EEPROM
                             Upper(0x003F) + "\n" + Data(0xFFFE, {0x12, 0x34}) + "\n" + kEnd;  // device id
    ASSERT_EQ(LoadText(images, text, &found), HexLoadStatus::Loaded);

    EXPECT_TRUE(found.flash && found.eeprom && found.config);
    EXPECT_EQ(std::vector<std::uint8_t>(images.flash.begin() + 32760, images.flash.begin() + 32770),
              (std::vector<std::uint8_t>{0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0xFF, 0xFF}));
    // CONFIG7L and CONFIG7H stored and flagged; the record at 0x2FFFF8 touched nothing.
    const std::vector<std::uint8_t> config(images.config.begin(), images.config.begin() + kConfigBytes);
    const std::vector<std::uint8_t> flags(images.configWrite.begin(), images.configWrite.begin() + kConfigBytes);
    std::vector<std::uint8_t> expectedConfig(kConfigBytes, 0xFF), expectedFlags(kConfigBytes, 0);
    expectedConfig[12] = 0xC1;
    expectedConfig[13] = 0xC2;
    expectedFlags[12] = expectedFlags[13] = 1;
    EXPECT_EQ(config, expectedConfig);
    EXPECT_EQ(flags, expectedFlags);
    // eeprom[0x100] lies past the chip's 256 bytes, so it must stay blank.
    EXPECT_EQ(std::vector<std::uint8_t>(images.eeprom.begin() + 0xFC, images.eeprom.begin() + 0x101),
              (std::vector<std::uint8_t>{0x40, 0x41, 0x42, 0x43, 0xFF}));
    EXPECT_TRUE(images.GuardsIntact());
}

TEST(HexLoad, FoundFlagsFollowTheRegions)
{
    struct Case
    {
        const char* name;
        unsigned eepromSize;
        std::string text;
        bool flash, eeprom, config;
    };
    // A zero-length EEPROM record sets the EEPROM flag only when the chip has EEPROM. ID locations
    // set no flag at all.
    const Case cases[] = {
        {"flash only", 256, kFirstLine + "\n" + kEnd, true, false, false},
        {"empty EEPROM record, chip with EEPROM", 256, Upper(0x00F0) + "\n:00000000" + "00\n" + kEnd,
         false, true, false},
        {"empty EEPROM record, chip without EEPROM", 0, Upper(0x00F0) + "\n:0000000000\n" + kEnd, false,
         false, false},
        {"configuration only", 256, Upper(0x0030) + "\n" + Data(0, {0x22}) + "\n" + kEnd, false, false, true},
        {"ID locations only", 256, Upper(0x0020) + "\n" + Data(0, {0x22}) + "\n" + kEnd, false, false, false},
    };
    for (const Case& c : cases) {
        Images images(32768, c.eepromSize);
        HexFound found;
        ASSERT_EQ(LoadText(images, c.text, &found), HexLoadStatus::Loaded) << c.name;
        EXPECT_EQ(found.flash, c.flash) << c.name;
        EXPECT_EQ(found.eeprom, c.eeprom) << c.name;
        EXPECT_EQ(found.config, c.config) << c.name;
        // In every case EEPROM byte 0 stays blank, so an empty record marks the region without
        // writing to it.
        EXPECT_EQ(images.eeprom[0], 0xFF) << c.name;
    }
}

TEST(HexLoad, ExtendedAddressesAndIgnoredTypes)
{
    Images images(131072, 1024);
    // The first record sets the upper address to 0x0001. The records of types 02, 03 and 05, and
    // the type-04 record with one data byte, are all skipped without changing that upper address.
    // That is why the later data still lands at 0x10010 and 0x10020.
    const std::string text = ":020000040001F9\n" + Data(0x0000, {0xAB, 0xCD}) + "\n" +
                             ":020000020100FB\n"          // segment address: ignored
                             ":0400000300000000F9\n"      // start segment address: ignored
                             ":04000005000000CD2A\n"      // start linear address: ignored
                             + Data(0x0010, {0xEF}) + "\n" +
                             ":0100000412E9\n"            // one byte is no upper address: ignored
                             + Data(0x0020, {0x77}) + "\n" + kEnd;
    ASSERT_EQ(LoadText(images, text), HexLoadStatus::Loaded);
    EXPECT_EQ(images.flash[0x10000], 0xAB);
    EXPECT_EQ(images.flash[0x10001], 0xCD);
    EXPECT_EQ(images.flash[0x10010], 0xEF);
    EXPECT_EQ(images.flash[0x10020], 0x77);
    // Exactly four bytes differ from blank, so none of the ignored records wrote anything.
    EXPECT_EQ(std::count(images.flash.begin(), images.flash.begin() + kFlashImageBytes, 0xFF),
              static_cast<long>(kFlashImageBytes - 4));
}

TEST(HexLoad, ChipRecordLargerThanTheImagesIsBounded)
{
    Images images(262144, 8192);
    // The chip is larger than the image buffers. The record at 0x1FFF8 ends exactly at the last
    // flash image byte, and the one at 0x20000 lies wholly beyond it. Likewise the EEPROM record
    // at 0xF00FF8 fills the last image bytes, and the one-byte record at 0xF01000 lies wholly
    // beyond them.
    const std::string text = Data(0xFFF8, Counting(16)) + "\n" + Upper(0x0001) + "\n" +
                             Data(0xFFF8, Counting(16, 0x20)) + "\n" + Upper(0x0002) + "\n" +
                             Data(0x0000, Counting(16, 0x40)) + "\n" + Upper(0x00F0) + "\n" +
                             Data(0x0FF8, Counting(16, 0x60)) + "\n" + Data(0x1000, {1}) + "\n" + kEnd;
    ASSERT_EQ(LoadText(images, text), HexLoadStatus::Loaded);
    // 0x27 is the eighth byte of the 0x20-based record, so the bytes past the image were cut off
    // rather than written into the guard.
    EXPECT_EQ(images.flash[kFlashImageBytes - 1], 0x27);
    EXPECT_EQ(images.eeprom[kEepromImageBytes - 1], 0x67);
    EXPECT_TRUE(images.GuardsIntact());

    // A second image over the same buffers. Blank must also stay inside the image sizes.
    Pic18HexImage image(images.View());
    image.Blank();
    EXPECT_TRUE(images.GuardsIntact());
    const std::string saved = image.Save({true, true, true});
    // Blank flash gives no flash lines at all. The EEPROM and configuration sections still write
    // their upper-address heads, and no configuration byte is flagged.
    EXPECT_EQ(saved, ":0200000400F00A\r\n:020000040030CA\r\n:00000001FF\r\n");
}

TEST(HexLoad, LineShorterThanItsByteCountIsInvalid)
{
    Images images(32768, 256);
    // The second line promises 16 bytes but holds two.
    const std::string text = Data(0x00, Counting(16, 0x90)) + "\n:10001000AABB\n" + kEnd;
    EXPECT_EQ(LoadText(images, text), HexLoadStatus::InvalidLine);
    // The first record filled 0x00 to 0x0F. Address 0x10 staying blank shows that the short line
    // stored none of its two bytes.
    EXPECT_EQ(images.flash[0x10], 0xFF);
}

TEST(HexSave, ErasedImagesGiveOnlyTheSectionHeads)
{
    Images images(32768, 256);
    images.config[1] = 0x0E;
    images.configWrite[1] = 1;
    images.config[13] = 0x40;
    images.configWrite[13] = 1;
    images.config[5] = 0x12;  // not flagged: not saved
    const Pic18HexImage image(images.View());
    // The middle flag alone controls the EEPROM head. Only flagged configuration bytes are
    // written, each as a one-byte record at its own offset under the 0x0030 head.
    EXPECT_EQ(image.Save({true, true, true}),
              ":0200000400F00A\r\n"
              ":020000040030CA\r\n"
              ":010001000EF0\r\n"
              ":01000D0040B2\r\n"
              ":00000001FF\r\n");
    // With all three flags off, only the end record remains.
    EXPECT_EQ(image.Save({false, false, false}), ":00000001FF\r\n");

    Images noEeprom(8192, 0);
    noEeprom.eeprom[0] = 0x00;  // beyond the chip's EEPROM: never saved
    // The EEPROM head is still written for a chip with no EEPROM, but no byte follows it.
    EXPECT_EQ(Pic18HexImage(noEeprom.View()).Save({false, true, false}), ":0200000400F00A\r\n:00000001FF\r\n");
}

TEST(HexSave, FullFlashHasOneUpperAddressPerSegment)
{
    // Block n holds n % 255 in every byte, so only the block cleared below is erased.
    Images images(131072, 1024);
    // 131072 bytes make 8192 blocks of 16. Block n holds (n % 255), which is never 0xFF.
    for (std::size_t a = 0; a < kFlashImageBytes; ++a)
        images.flash[a] = static_cast<std::uint8_t>((a >> 4) % 255);
    std::fill_n(images.flash.begin() + 0x20, 16, 0xFF);
    const std::string saved = Pic18HexImage(images.View()).Save({true, false, false});

    std::vector<std::string> lines;
    // Splits on CRLF. The assert fails if the text does not end with CRLF.
    for (std::size_t start = 0; start < saved.size();) {
        const std::size_t end = saved.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        lines.push_back(saved.substr(start, end - start));
        start = end + 2;
    }
    auto block = [](std::uint16_t offset, std::uint8_t value) {
        return Data(offset, std::vector<std::uint8_t>(16, value));
    };
    // 8192 blocks minus the erased one, one upper-address record at 0x10000, and the end record.
    // The flash section has no leading upper record for 0x0000.
    ASSERT_EQ(lines.size(), 8192u - 1 + 1 + 1);
    EXPECT_EQ(lines[0], block(0x0000, 0x00));
    EXPECT_EQ(lines[1], block(0x0010, 0x01));
    EXPECT_EQ(lines[2], block(0x0030, 0x03));  // the erased block at 0x20 is left out
    EXPECT_EQ(std::count(lines.begin(), lines.end(), ":020000040001F9"), 1);
    EXPECT_EQ(lines[4094], block(0xFFF0, 4095 % 255));
    EXPECT_EQ(lines[4095], ":020000040001F9");
    EXPECT_EQ(lines[4096], block(0x0000, 4096 % 255));
    EXPECT_EQ(lines[lines.size() - 2], block(0xFFF0, 8191 % 255));
    EXPECT_EQ(lines.back(), kEnd);
}

TEST(HexSave, SaveThenLoadGivesTheImagesBack)
{
    // A fixed seed keeps the images the same on every run.
    std::mt19937 random(7);
    Images original(131072, 4096);
    for (std::size_t a = 0; a < kFlashImageBytes; ++a)
        original.flash[a] = (a / 16) % 5 == 0 ? 0xFF : static_cast<std::uint8_t>(random());
    for (std::size_t a = 0; a < kEepromImageBytes; ++a)
        original.eeprom[a] = static_cast<std::uint8_t>(random());
    for (unsigned i = 0; i < kConfigBytes; ++i) {
        original.config[i] = static_cast<std::uint8_t>(random());
        // Two of every three configuration bytes are flagged.
        original.configWrite[i] = i % 3 != 0;
    }
    const std::string saved = Pic18HexImage(original.View()).Save({true, true, true});

    Images loaded(131072, 4096);
    ASSERT_EQ(LoadText(loaded, saved), HexLoadStatus::Loaded);
    // The whole vectors are compared, guard tails included, so this also checks that the loader
    // wrote nothing past the images.
    EXPECT_EQ(loaded.flash, original.flash);
    EXPECT_EQ(loaded.eeprom, original.eeprom);
    EXPECT_EQ(loaded.configWrite, original.configWrite);
    for (unsigned i = 0; i < kConfigBytes; ++i)
        EXPECT_EQ(loaded.config[i], original.configWrite[i] ? original.config[i] : 0xFF) << i;
}

}  // namespace
