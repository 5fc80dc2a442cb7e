// The PIC16 HEX address map: what a load stores where, and the lines a save
// writes, checked against the given golden lines.
#include <gtest/gtest.h>

#include "HexFileReader.h"
#include "pic16/Pic16HexImage.h"

#include <vector>

namespace {

struct Images
{
    // Both buffers are sized for the whole address map, not for a chip; the sizes handed to View
    // decide how much of them a load may fill.
    std::vector<std::uint8_t> flash = std::vector<std::uint8_t>(kFlashImageBytes, 0);
    std::vector<std::uint8_t> eeprom = std::vector<std::uint8_t>(kEepromImageBytes, 0);
    // Hands out raw pointers into the two vectors, which are never resized, so the pointers stay
    // valid for the fixture's life.
    Pic16Images View(unsigned flashSize, unsigned eepromSize)
    {
        return {flash.data(), eeprom.data(), flashSize, eepromSize};
    }
};

class Pic16HexImageTest : public ::testing::Test
{
protected:
    // Loads the text for a chip with the given sizes.
    HexLoadStatus Load(const std::string& text, unsigned flashSize = 4096, unsigned eepromSize = 128)
    {
        // Each Load builds a fresh image over the same buffers, so the Found flags of one load
        // never carry into the next; Blank then refills both buffers before any record is read.
        image = std::make_unique<Pic16HexImage>(images.View(flashSize, eepromSize));
        image->Blank();
        HexLineReader reader;
        reader.SetText(text);
        return image->Load(reader);
    }

    // Flash words are stored low byte first: the bytes FF 3F read back as 0x3FFF.
    unsigned Word(unsigned index) const { return images.flash[2 * index] | (images.flash[2 * index + 1] << 8); }

    // Declared before image, so image, which holds pointers into these buffers, is destroyed
    // first.
    Images images;
    std::unique_ptr<Pic16HexImage> image;
};

const char kEnd[] = ":00000001FF\n";

TEST_F(Pic16HexImageTest, ConfigurationRecordGivesTheWordAndNothingElse)
{
    // The record puts the two bytes 7A 3F at byte address 0x400E; read low byte first they give
    // the word 0x3F7A.
    ASSERT_EQ(Load(std::string(":02400E007A3FF7\n") + kEnd), HexLoadStatus::Loaded);
    EXPECT_TRUE(image->Found().config);
    EXPECT_FALSE(image->Found().flash);
    EXPECT_FALSE(image->Found().eeprom);
    EXPECT_EQ(image->ConfigWord(), 0x3F7A);
    // 2048 words are the 4096 bytes of the default flash size, all left at the blank 0x3FFF.
    for (unsigned w = 0; w < 2048; ++w)
        ASSERT_EQ(Word(w), 0x3FFFu) << w;
    // The last bytes of both buffers lie beyond the 4096 and 128 bytes the chip uses, yet are
    // blanked too: flash to 0x3F high bytes, EEPROM to 0xFF.
    EXPECT_EQ(images.flash[kFlashImageBytes - 1], 0x3F) << "the whole image is blanked";
    EXPECT_EQ(images.eeprom[kEepromImageBytes - 1], 0xFF);
}

TEST_F(Pic16HexImageTest, WhiteSpaceAfterARecordIsNoFault)
{
    for (const char* ending : {" \n", "\r\r\n", "\t\n"}) {
        SCOPED_TRACE(ending);
        ASSERT_EQ(Load(std::string(":02400E007A3FF7") + ending + kEnd), HexLoadStatus::Loaded);
        EXPECT_EQ(image->ConfigWord(), 0x3F7A);
    }
    // Any non-blank character after the checksum makes the whole line invalid.
    EXPECT_EQ(Load(std::string(":02400E007A3FF7x\n") + kEnd), HexLoadStatus::InvalidLine);
}

TEST_F(Pic16HexImageTest, RecordsAreStoredByTheMap)
{
    // EEPROM byte n sits at map address 0x4200 + 2n, so 0x4300 is index 128, one past a 128-byte
    // chip, and is neither stored nor counted as found.
    const struct
    {
        const char* what;
        std::string record;
        bool flash, eeprom, config;
    } cases[] = {
        {"ID and configuration words in one record", ":104000000102030405060708090A0B0C0D0E0F1068\n", false, false,
         false},
        {"EEPROM index 128 on a 128-byte chip", ":10430000010002000300040005000600070008008A\n", false, false, false},
        {"a configuration record one byte short", ":01400E007A37\n", false, false, false},
        {"EEPROM bytes 01 to 08", ":10420000010002000300040005000600070008008A\n", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Load(c.record + kEnd), HexLoadStatus::Loaded);
        EXPECT_EQ(image->Found().flash, c.flash);
        EXPECT_EQ(image->Found().eeprom, c.eeprom);
        EXPECT_EQ(image->Found().config, c.config);
    }
    // The last one stored the low bytes only.
    EXPECT_EQ(std::vector<std::uint8_t>(images.eeprom.begin(), images.eeprom.begin() + 9),
              (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 0xFF}));

    // A record at 0x42F8 holds 4 of the chip's EEPROM bytes and 4 beyond.
    ASSERT_EQ(Load(std::string(":1042F800110022003300440055006600770088006A\n") + kEnd), HexLoadStatus::Loaded);
    // The record at 0x42F8 covers indices (0x42F8 - 0x4200) / 2 = 124 through 131; only 124 to 127
    // fit, and index 128 keeps the blank 0xFF.
    EXPECT_EQ(std::vector<std::uint8_t>(images.eeprom.begin() + 124, images.eeprom.begin() + 129),
              (std::vector<std::uint8_t>{0x11, 0x22, 0x33, 0x44, 0xFF})) << "nothing past the chip";

    // Flash stops below 0x4000 whatever the chip record says.
    ASSERT_EQ(Load(std::string(":02400E007A3FF7\n") + kEnd, 0x8000, 128), HexLoadStatus::Loaded);
    // The configuration word at 0x400E is still recognised because the flash part of the map is
    // capped at 0x4000 even for a 0x8000-byte request.
    EXPECT_TRUE(image->Found().config);
    EXPECT_EQ(image->FlashBytes(), 0x4000u);
}

// How far a file reaches is counted over the whole map, whatever the chip
// (here 4 KiB of flash, 128 bytes of EEPROM), in bytes of each image: an
// EEPROM byte is the low byte of its word.
TEST_F(Pic16HexImageTest, TheExtentIsTheFilesOwn)
{
    // Ends are one past the last byte: 0x2000 plus two bytes gives 0x2002, 0x3FF8 plus sixteen is
    // clipped to 0x4000, and a record from 0x4301 (high byte of 128, then word 129 whole) ends at
    // 130.
    const struct
    {
        const char* what;
        std::string records;
        std::uint32_t flashEnd, eepromEnd;
    } cases[] = {
        {"flash beyond the chip", ":02200000AABB79\n", 0x2002, 0},
        {"a record running past the map's flash", ":103FF80000000000000000000000000000000000B9\n", 0x4000, 0},
        {"a record without data", ":00300000D0\n", 0, 0},
        {"EEPROM word 128 whole", ":02430000112288\n", 0, 129},
        {"only the high byte of EEPROM word 128", ":0143010011AA\n", 0, 0},
        {"a record starting at a high byte", ":0343010011223353\n", 0, 130},
        {"ID and configuration words", ":104000000102030405060708090A0B0C0D0E0F1068\n:02400E007A3FF7\n", 0, 0},
        {"the largest of several", ":02000000AABB99\n:02100000AABB89\n:0142000011AC\n", 0x1002, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Load(c.records + kEnd), HexLoadStatus::Loaded);
        EXPECT_EQ(image->Extent().flashEnd, c.flashEnd);
        EXPECT_EQ(image->Extent().eepromEnd, c.eepromEnd);
    }
    // Flash byte 0x2000 lies beyond the 4 KiB chip, so it keeps its blank 0xFF while still
    // counting toward the extent.
    EXPECT_EQ(images.flash[0x2000], 0xFF) << "what lies beyond the chip is still not stored";
}

TEST_F(Pic16HexImageTest, SaveWritesTheGoldenLines)
{
    // A file holding only the end record leaves both images blank, so the first save below writes
    // no data lines at all.
    Load(kEnd);
    HexSaveChoice all;
    all.flash = all.eeprom = all.config = true;
    const std::uint16_t erased = 0x3FFF;
    EXPECT_EQ(image->Save(all, &erased), ":02400E00FF3F72\r\n:00000001FF\r\n") << "an erased image";

    for (std::uint8_t i = 0; i < 8; ++i) {
        images.eeprom[i] = static_cast<std::uint8_t>(i + 1);
        images.eeprom[8 + i] = static_cast<std::uint8_t>(i + 1);
    }
    // Flash is saved in 16-byte lines, and a line is written whole, blanks included, once any of
    // its words differs from 0x3FFF.
    images.flash[0x20] = 0xFF;
    images.flash[0x21] = 0xFF;  // a word 0xFFFF is not blank
    const std::uint16_t word = 0x3F7A;
    EXPECT_EQ(image->Save(all, &word),
              ":10002000FFFFFF3FFF3FFF3FFF3FFF3FFF3FFF3F20\r\n"
              ":10420000010002000300040005000600070008008A\r\n"
              ":10421000010002000300040005000600070008007A\r\n"
              ":02400E007A3FF7\r\n"
              ":00000001FF\r\n");
    HexSaveChoice flashOnly;
    flashOnly.flash = true;
    // A null word pointer drops the configuration record even when config is chosen.
    EXPECT_EQ(image->Save(all, nullptr).find(":02400E"), std::string::npos) << "no word, no record";
    EXPECT_EQ(image->Save(flashOnly, &word), ":10002000FFFFFF3FFF3FFF3FFF3FFF3FFF3FFF3F20\r\n:00000001FF\r\n");
}

TEST_F(Pic16HexImageTest, SavedFilesLoadBackTheSameImagesAndWord)
{
    // High bytes are masked to 0x3F so that every flash word stays within 14 bits.
    Load(kEnd, 2048, 64);
    for (unsigned a = 0; a < 2048; a += 2) {
        images.flash[a] = static_cast<std::uint8_t>(a * 3);
        images.flash[a + 1] = static_cast<std::uint8_t>((a / 2) & 0x3F);
    }
    for (unsigned e = 0; e < 64; e += 3)
        images.eeprom[e] = static_cast<std::uint8_t>(e);
    const std::vector<std::uint8_t> flash = images.flash, eeprom = images.eeprom;
    HexSaveChoice all;
    all.flash = all.eeprom = all.config = true;
    const std::uint16_t word = 0x0F31;
    const std::string text = image->Save(all, &word);
    // Every address fits in 16 bits, so the save needs no extended address records.
    EXPECT_EQ(text.find(":02000004"), std::string::npos) << "no type-04 records";

    // Zeroing first makes the comparison below show what the reload itself restored.
    std::fill(images.flash.begin(), images.flash.end(), 0);
    std::fill(images.eeprom.begin(), images.eeprom.end(), 0);
    ASSERT_EQ(Load(text, 2048, 64), HexLoadStatus::Loaded);
    EXPECT_TRUE(std::equal(flash.begin(), flash.begin() + 2048, images.flash.begin()));
    EXPECT_TRUE(std::equal(eeprom.begin(), eeprom.begin() + 64, images.eeprom.begin()));
    EXPECT_EQ(image->ConfigWord(), 0x0F31);
}

}  // namespace
