// The PIC16 link's sequences against the simulated PIC16 chip: what ends up
// in the chip's memory, compared byte for byte.
#include "Pic16LinkFixture.h"

#include <numeric>

using tolvansim::Pic16Target;

namespace {

// Command codes handed to the link's write calls as their bpo and endp arguments, the wait per
// cycle handed as the second argument, and the bytes moved per buffer transfer for flash and for
// EEPROM.
constexpr unsigned kBeginEraseProgram = 0x08;
constexpr unsigned kBeginProgramOnly = 0x18;
constexpr unsigned kEndProgramming = 0x17;
constexpr unsigned kProgrammingTimeMs = 4;
constexpr int kBlockBytes = 64;
constexpr int kEepromBlockBytes = 32;

// Program words 0x0000, 0x0001, ... as the program's flash image holds them.
std::vector<std::uint8_t> CountingImage(std::size_t bytes)
{
    // Word n is n * 0x0123 through kPic16WordMask, stored low byte first: word 2 is 0x0246 before
    // the mask, giving bytes 0x46 then 0x02. Neighbouring words differ, so a block landing at the
    // wrong address shows up.
    std::vector<std::uint8_t> image(bytes);
    for (std::size_t i = 0; i < bytes; i += 2) {
        const auto word = static_cast<std::uint16_t>((i / 2 * 0x0123) & tolvan::kPic16WordMask);
        image[i] = static_cast<std::uint8_t>(word & 0xFF);
        image[i + 1] = static_cast<std::uint8_t>(word >> 8);
    }
    return image;
}

}  // namespace

class Pic16ChipTest : public Pic16LinkTest
{
protected:
    // The task engine's flash write: blocks of 64 bytes from the start.
    void WriteFlashImage(const std::vector<std::uint8_t>& image, unsigned bpo = kBeginEraseProgram,
                         unsigned endp = 0, unsigned endProg = 0)
    {
        // Re-entering programming resets the chip's address counter to 0, as the last test shows,
        // so the first block lands at word 0. Each block goes into the programmer's buffer, then
        // one WriteFlash programs it at the chip's current position.
        link.ReEnterProgramming();
        ASSERT_NE(link.SetBufferSize(8), 0);
        for (std::size_t at = 0; at < image.size(); at += kBlockBytes) {
            ASSERT_EQ(link.WriteBuffer(image.data() + at, kBlockBytes), 1);
            ASSERT_EQ(link.WriteFlash(bpo, kProgrammingTimeMs, endp, endProg), 1);
        }
    }

    std::vector<std::uint8_t> ReadFlashImage(std::size_t bytes)
    {
        // Each ReadFlash fills the programmer's buffer with the next 64 bytes of the chip, and
        // ReadBuffer copies them out. EXPECT rather than ASSERT lets a failed step still return
        // the image for comparison.
        std::vector<std::uint8_t> image(bytes);
        link.ReEnterProgramming();
        for (std::size_t at = 0; at < bytes; at += kBlockBytes) {
            EXPECT_EQ(link.ReadFlash(), 1);
            EXPECT_EQ(link.ReadBuffer(image.data() + at), 1);
        }
        return image;
    }

    std::vector<std::uint8_t> ReadEepromImage(std::size_t bytes)
    {
        // The EEPROM is read in the same 64-byte steps as flash, although it is written 32 bytes
        // at a time.
        std::vector<std::uint8_t> image(bytes);
        link.ReEnterProgramming();
        for (std::size_t at = 0; at < bytes; at += kBlockBytes) {
            EXPECT_EQ(link.ReadEEPROM(), 1);
            EXPECT_EQ(link.ReadBuffer(image.data() + at), 1);
        }
        return image;
    }

    // Memory with something in every region, protection as asked.
    void Fill(bool protectFlash, bool protectEeprom)
    {
        // Every region gets a value that differs from blank: flash the counting image, EEPROM
        // 0x5A, each ID word 0x0123, config 0x3F72. Protection is set last, over the filled
        // memory.
        Pic16Target& chip = Chip();
        chip.Flash() = CountingImage(chip.Flash().size());
        std::fill(chip.Eeprom().begin(), chip.Eeprom().end(), 0x5A);
        chip.IdWords().fill(0x0123);
        chip.ConfigWord() = 0x3F72;
        chip.Protect(protectFlash, protectEeprom);
    }

    // "Blank" means whatever a fresh target built from the same spec holds, so these checks follow
    // the simulator's idea of an erased chip.
    bool FlashBlank() { return Chip().Flash() == Pic16Target(Chip().Spec()).Flash(); }
    bool EepromBlank() { return Chip().Eeprom() == Pic16Target(Chip().Spec()).Eeprom(); }
};

TEST_F(Pic16ChipTest, FlashAndEepromBlocksWrittenReadBackAfterAReEntry)
{
    const std::vector<std::uint8_t> image = CountingImage(Chip().Flash().size());
    WriteFlashImage(image);
    // The chip's memory is compared directly first, so a read-back fault cannot hide a write
    // fault.
    EXPECT_EQ(Chip().Flash(), image);
    EXPECT_EQ(ReadFlashImage(image.size()), image);

    std::vector<std::uint8_t> eeprom(Chip().Eeprom().size());
    std::iota(eeprom.begin(), eeprom.end(), 7);
    // The EEPROM needs its own re-entry and 32-byte blocks. Its bytes count up from 7, so they
    // differ from both the flash and a blank chip.
    link.ReEnterProgramming();
    for (std::size_t at = 0; at < eeprom.size(); at += kEepromBlockBytes) {
        ASSERT_EQ(link.WriteBuffer(eeprom.data() + at, kEepromBlockBytes), 1);
        ASSERT_EQ(link.WriteEEPROM(kBeginEraseProgram, kProgrammingTimeMs, 0, 0), 1);
    }
    EXPECT_EQ(Chip().Eeprom(), eeprom);
    EXPECT_EQ(ReadEepromImage(eeprom.size()), eeprom);
    EXPECT_EQ(Chip().Flash(), image) << "the EEPROM has its own position";

    // Without a re-entry the positions run on past what was written.
    EXPECT_EQ(link.ReadFlash(), 1);
    EXPECT_EQ(sim.ProgrammerBuffer()[0], 0) << "past the end of program memory";
}

TEST_F(Pic16ChipTest, AProgramOnlyCycleCanOnlyClearBits)
{
    const std::vector<std::uint8_t> first = CountingImage(kBlockBytes);
    std::vector<std::uint8_t> second(kBlockBytes, 0x3C);
    WriteFlashImage(first);
    WriteFlashImage(second, kBeginProgramOnly);
    // A program-only cycle ANDs the new bits into the old ones: word 1's low byte 0x23 with 0x3C
    // gives 0x20, not 0x3C.
    for (int i = 0; i < kBlockBytes; ++i)
        ASSERT_EQ(Chip().Flash()[i], first[i] & 0x3C) << i;
    EXPECT_NE(ReadFlashImage(kBlockBytes), second) << "so a verify without an erase fails";

    // A begin-erase-program cycle clears the bits before programming, so the block now reads back
    // exactly.
    WriteFlashImage(second, kBeginEraseProgram);
    EXPECT_EQ(ReadFlashImage(kBlockBytes), second);
}

TEST_F(Pic16ChipTest, AChipThatNeedsTheEndCommandGetsItOnlyWhenAskedFor)
{
    tolvansim::ChipSpec spec = Spec("PIC16F877A");
    spec.endCommand = kEndProgramming;
    Insert(spec);
    const std::vector<std::uint8_t> image = CountingImage(kBlockBytes);

    // The end command is sent, but with endProg 0 the cycle never ends on this chip, so nothing is
    // programmed. ClearCommands then empties the log, so Commands() starts with the second write.
    WriteFlashImage(image, kBeginProgramOnly, kEndProgramming, 0);
    EXPECT_TRUE(FlashBlank()) << "no cycle ended";
    Chip().ClearCommands();
    WriteFlashImage(image, kBeginProgramOnly, kEndProgramming, 1);
    EXPECT_EQ(std::vector<std::uint8_t>(Chip().Flash().begin(), Chip().Flash().begin() + kBlockBytes), image);
    const std::vector<std::uint8_t> firstWord(Chip().Commands().begin(), Chip().Commands().begin() + 4);
    EXPECT_EQ(firstWord, (std::vector<std::uint8_t>{tolvan::CMD_LOAD_DATA_PM, kBeginProgramOnly, kEndProgramming,
                                                    tolvan::CMD_INC_ADDRESS}));
}

TEST_F(Pic16ChipTest, ConfigurationWordRoundTrips)
{
    // 0x3FFF is among the words, so writing the blank value must round-trip too.
    for (std::int32_t word : {0x3F72, 0x1FFF, 0x3EFF, 0x3FFF}) {
        link.WriteConfig(word);
        EXPECT_EQ(Chip().ConfigWord(), word);
        EXPECT_EQ(link.ReadConfig(), word);
    }
    EXPECT_EQ(Chip().IdWords()[0], Pic16Target::kBlankWord) << "only the word at 0x2007 was written";
    EXPECT_TRUE(FlashBlank());
}

TEST_F(Pic16ChipTest, ProtectedMemoryReadsZeroButTheConfigurationWordStaysReadable)
{
    // The configuration word reads back as written, while the first block of flash and of EEPROM
    // reads as all zeros.
    Fill(true, true);
    EXPECT_EQ(link.ReadConfig(), Chip().ConfigWord());
    EXPECT_EQ(ReadFlashImage(kBlockBytes), std::vector<std::uint8_t>(kBlockBytes, 0));
    EXPECT_EQ(ReadEepromImage(kBlockBytes), std::vector<std::uint8_t>(kBlockBytes, 0));
}

TEST_F(Pic16ChipTest, EachEraseLeavesTheMemoryItNamesBlank)
{
    // Each case sets the chip's erase features, the protection, the erase call and the result
    // expected per memory. eraseNeedsBegin makes a bulk erase do nothing unless the first argument
    // is true. A second argument of 1 erases protected memory as well. ChipErase(1) clears
    // everything even on a chip without chip erase.
    enum Expect { Kept, Blank };
    const struct
    {
        const char* name;
        bool chipErase, eraseNeedsBegin, protectFlash, protectEeprom;
        std::function<void(CPIC16Prog&)> erase;
        Expect flash, eeprom, config;
    } cases[] = {
        {"flash bulk", false, false, false, false, [](CPIC16Prog& l) { l.EraseFlash(false, 0); }, Blank, Kept, Kept},
        {"flash bulk, protected", false, false, true, false, [](CPIC16Prog& l) { l.EraseFlash(false, 0); }, Kept,
         Kept, Kept},
        {"flash bulk without the extra command", false, true, false, false,
         [](CPIC16Prog& l) { l.EraseFlash(false, 0); }, Kept, Kept, Kept},
        {"flash bulk with the extra command", false, true, false, false, [](CPIC16Prog& l) { l.EraseFlash(true, 0); },
         Blank, Kept, Kept},
        {"flash protect off", false, false, true, false, [](CPIC16Prog& l) { l.EraseFlash(false, 1); }, Blank, Kept,
         Kept},
        {"EEPROM bulk", false, false, false, false, [](CPIC16Prog& l) { l.EraseEEPROM(false, 0); }, Kept, Blank,
         Kept},
        {"EEPROM bulk, protected", false, false, false, true, [](CPIC16Prog& l) { l.EraseEEPROM(false, 0); }, Kept,
         Kept, Kept},
        {"EEPROM bulk with the extra command", false, true, false, false,
         [](CPIC16Prog& l) { l.EraseEEPROM(true, 0); }, Kept, Blank, Kept},
        {"EEPROM protect off", false, false, false, true, [](CPIC16Prog& l) { l.EraseEEPROM(false, 1); }, Kept,
         Blank, Kept},
        {"chip erase", true, false, true, true, [](CPIC16Prog& l) { l.ChipErase(0); }, Blank, Blank, Blank},
        {"chip erase on a chip without it", false, false, true, true, [](CPIC16Prog& l) { l.ChipErase(0); }, Kept,
         Kept, Kept},
        {"protect off at the configuration word", false, false, true, true, [](CPIC16Prog& l) { l.ChipErase(1); },
         Blank, Blank, Blank},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case inserts a new chip built from its own spec, so no case sees what an earlier
        // case erased.
        tolvansim::ChipSpec spec = Spec("PIC16F877A");
        spec.hasChipErase = c.chipErase;
        spec.eraseNeedsBegin = c.eraseNeedsBegin;
        Insert(spec);
        Fill(c.protectFlash, c.protectEeprom);
        const std::uint16_t config = Chip().ConfigWord();
        link.ReEnterProgramming();
        c.erase(link);

        EXPECT_EQ(FlashBlank(), c.flash == Blank);
        // Kept flash must still equal the counting image exactly, not merely differ from blank.
        if (c.flash == Kept) {
            EXPECT_EQ(Chip().Flash(), CountingImage(Chip().Flash().size()));
        }
        EXPECT_EQ(EepromBlank(), c.eeprom == Blank);
        if (c.eeprom == Kept) {
            EXPECT_EQ(Chip().Eeprom()[0], 0x5A);
        }
        // A blank configuration also means the ID words are cleared; ID word 3 stands for them.
        if (c.config == Blank) {
            EXPECT_EQ(Chip().ConfigWord(), Pic16Target::kBlankWord);
            EXPECT_EQ(Chip().IdWords()[3], Pic16Target::kBlankWord);
        }
        // The protection of an erased memory is lifted; the rest stays as it was.
        EXPECT_EQ(Chip().ProgramProtected(), c.protectFlash && c.flash == Kept);
        EXPECT_EQ(Chip().DataProtected(), c.protectEeprom && c.eeprom == Kept);
        // The configuration word is compared only when no memory was erased, since some erases
        // also clear it.
        if (c.config == Kept && c.flash == Kept && c.eeprom == Kept) {
            EXPECT_EQ(Chip().ConfigWord(), config);
        }
    }
}

TEST_F(Pic16ChipTest, AVppFirstChipAnswersOnlyInItsOrder)
{
    tolvansim::ChipSpec spec = Spec("PIC16F877A");
    spec.vppFirst = true;
    Insert(spec).ConfigWord() = 0x3F72;

    // With m_vppFirst 0, this chip reads as 0 and ignores the write. With m_vppFirst 1 it answers,
    // and it records a Vpp select of 2.
    link.m_vppFirst = 0;
    EXPECT_EQ(link.ReadConfig(), 0) << "raised in the other order it answers nothing";
    link.WriteConfig(0x1234);
    EXPECT_EQ(Chip().ConfigWord(), 0x3F72);

    link.m_vppFirst = 1;
    EXPECT_EQ(link.ReadConfig(), 0x3F72);
    EXPECT_EQ(Chip().VppSelect(), 2);
}

TEST_F(Pic16ChipTest, DeviceIdAndIdWordsSitBehindLoadConfiguration)
{
    Chip().IdWords() = {0x0001, 0x0002, 0x0003, 0x0004};
    link.ReEnterProgramming();
    // Load configuration moves the address counter to 0x2000; seven increments later it stands at
    // 0x2007. Each read field carries the word shifted up one bit, hence the >> 1. The words read
    // are the four ID words, two zeros, then the device ID.
    link.SerialWrite(tolvan::CMD_LOAD_CONFIG, 0);
    std::vector<std::uint16_t> words;
    for (int i = 0; i < 7; ++i) {
        std::uint16_t field = 0;
        link.SerialRead(tolvan::CMD_READ_DATA_PM, &field);
        words.push_back(static_cast<std::uint16_t>(field >> 1));
        link.SerialCmdOnly(tolvan::CMD_INC_ADDRESS);
    }
    EXPECT_EQ(words, (std::vector<std::uint16_t>{1, 2, 3, 4, 0, 0, Chip().Spec().deviceId}));
    EXPECT_EQ(Chip().Address(), 0x2007u);
    link.ReEnterProgramming();
    EXPECT_EQ(Chip().Address(), 0u) << "entering resets the address counter";
}
