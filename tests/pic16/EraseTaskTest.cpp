// The PIC16 engine's erase and configuration phases against the simulated
// programmer: which erase sequence each phase sends with which of the chip
// record's modes, the settling waits around them, and that a step that does
// not go through, or an erase that leaves a memory protected, fails the task
// before anything is written.
#include "Pic16TaskFixture.h"

#include "TolvanUsb.h"

#include <algorithm>

namespace {

using tolvansim::Pic16Target;
using Commands = std::vector<int>;

// ICSP command codes as requests 28 and 30 carry them.
// Load Configuration and seven increments: on to the configuration word.
const Commands kToConfigWord = {0, 6, 6, 6, 6, 6, 6, 6};
// Setup1, Setup2, begin, Setup1, Setup2.
const Commands kCodeProtectDisable = {1, 7, 8, 1, 7};
const Commands kFlashBulkWithExtra = {2, 9, 8};
const Commands kFlashProtectOff = Join({{2}, kCodeProtectDisable});
const Commands kEepromBulkWithExtra = {11, 8};
const Commands kEepromProtectOff = Join({{3}, kCodeProtectDisable});
const Commands kChipProtectOff = Join({kToConfigWord, kCodeProtectDisable});

const Row kFlashStillProtected{'E', "Flash Memory is Still Code Protected, Erase Failed !"};
const Row kEepromStillProtected{'E', "EEPROM Memory is Still Code Protected, Erase Failed !"};

class EraseTask : public Pic16TaskTest
{
protected:
    // The ICSP commands of the task's serial requests (28 and 30), in order.
    static Commands SerialCommands()
    {
        Commands commands;
        for (const tolvansim::TransferRecord& r : Sim().Log())
            if (r.request == tolvan::REQ_P16_SERIAL_WRITE || r.request == tolvan::REQ_P16_SERIAL_CMD)
                commands.push_back(r.value);
        return commands;
    }

    // A program in both memories of the chip, so that an erase shows.
    static void PresetProgram(Pic16Target& target)
    {
        for (std::uint32_t word = 0; word < target.Flash().size() / 2; ++word)
            target.SetWord(word, 0x1234);
        std::fill(target.Eeprom().begin(), target.Eeprom().end(), 0x42);
    }
};

// Each erase call gets the mode of the memory it erases and the record's
// erase-extra flag. The two records give the three modes different values,
// so a mode handed to the wrong call sends another sequence, or none.
TEST_F(EraseTask, EachEraseCallGetsItsOwnModeAndTheEraseExtraFlag)
{
    struct Modes
    {
        unsigned flash, eeprom, chip;
    };
    const Modes kBulkFlash{0, 1, 2};
    const Modes kProtectOffChip{2, 0, 1};
    const Modes kWithoutEeprom{0, 2, 2};
    struct Case
    {
        const char* what;
        Modes modes;
        bool chipErase;
        bool flashProtected, dataProtected;
        int task;
        Commands sent;
        Rows lastRows;  // the rows before power-off
        const char* target = "PIC16F877A";
    };
    const Case cases[] = {
        {"flash erase of an open chip", kBulkFlash, false, false, false, TASK_ERASE_FLASH,
         Join({kToConfigWord, kFlashBulkWithExtra}), {{'S', "Flash Memory Erased Successfully"}}},
        {"EEPROM erase of an open chip", kBulkFlash, false, false, false, TASK_ERASE_EEPROM,
         Join({kToConfigWord, kEepromProtectOff}), {{'S', "EEPROM Memory Erased Successfully"}}},
        {"protected flash, chip erase: then the EEPROM on its own", kProtectOffChip, true, true, false,
         TASK_ERASE_FLASH | TASK_ERASE_EEPROM,
         Join({kToConfigWord, kChipProtectOff, kToConfigWord, kToConfigWord, kEepromBulkWithExtra}),
         {{'S', "EEPROM Memory Erased Successfully"}}},
        // The flash's erase is all a chip without chip erase has for its
        // EEPROM, and it does not lift the EEPROM's protection.
        {"protected EEPROM without chip erase", kBulkFlash, false, false, true,
         TASK_ERASE_FLASH | TASK_ERASE_EEPROM,
         Join({kToConfigWord, kFlashBulkWithExtra, kToConfigWord, kFlashBulkWithExtra, kToConfigWord}),
         {{'M', "Erase Mode = 1"}, kEepromStillProtected}},
        {"protected EEPROM, chip erase: the flash on its own", kProtectOffChip, true, false, true,
         TASK_ERASE_FLASH | TASK_ERASE_EEPROM, Join({kToConfigWord, kToConfigWord, kChipProtectOff, kToConfigWord}),
         {{'S', "EEPROM Memory Erased Successfully"}}},
        // Without EEPROM bit 8 is no CPD: that it stays clear is no protection left.
        {"chip without EEPROM, bit 8 clear", kWithoutEeprom, false, false, true,
         TASK_ERASE_FLASH | TASK_ERASE_EEPROM,
         Join({kToConfigWord, kFlashBulkWithExtra, kToConfigWord, kFlashBulkWithExtra}),
         {{'S', "EEPROM Memory Erased Successfully"}}, "PIC16F716"},
        {"forced erase of a chip without EEPROM, bit 8 clear", kWithoutEeprom, false, false, true,
         TASK_FORCED_ERASE, Join({kFlashBulkWithExtra, kToConfigWord}), {{'S', "Chip Erased Successfully"}},
         "PIC16F716"},
        {"forced erase, chip erase mode 2", kBulkFlash, true, false, false, TASK_FORCED_ERASE,
         Join({kFlashBulkWithExtra, kEepromProtectOff, kToConfigWord}), {{'S', "Chip Erased Successfully"}}},
        {"forced erase, chip erase mode 1", kProtectOffChip, true, true, true, TASK_FORCED_ERASE,
         Join({kChipProtectOff, kEepromBulkWithExtra, kToConfigWord}), {{'S', "Chip Erased Successfully"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sim().Reset();
        Pic16Target& target = Insert(c.target, [&](tolvansim::ChipSpec& s) { s.hasChipErase = c.chipErase; });
        target.Protect(c.flashProtected, c.dataProtected);
        chip.m_flashEraseMode = c.modes.flash;
        chip.m_eepromEraseMode = c.modes.eeprom;
        chip.m_chipEraseMode = c.modes.chip;
        chip.m_chipErase = c.chipErase;
        chip.m_eraseExtra = true;

        const Pic16TaskResult result = Run(c.task);

        EXPECT_EQ(SerialCommands(), c.sent);
        const Rows& rows = result.rows;
        ASSERT_GE(rows.size(), c.lastRows.size() + 4);
        EXPECT_EQ(Rows(rows.end() - 4 - c.lastRows.size(), rows.end() - 4), c.lastRows);
        EXPECT_EQ(result.success, c.lastRows.back().kind == 'S');
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

// Half a second on either side of the re-entry before each erase, and
// before each configuration phase, on top of the link's own waits: the
// whole task as the chip sees it, every request and the time before it.
TEST_F(EraseTask, SettleWaitsAroundErasesAndBeforeTheConfigurationPhases)
{
    Insert("PIC16F877A");
    chip.m_chipErase = true;
    using Timeline = std::vector<std::string>;
    const Timeline enter = {"22", "+500", "34", "+500", "33", "+500"};
    const Timeline reEnter = Join({{"23", "+100"}, enter});
    const Timeline toConfigWord = Join({{"28"}, Repeat(7, {"30"})});
    const Timeline readWord = Join({reEnter, toConfigWord, {"29"}});
    const auto erase = [&](const Timeline& sequence) { return Join({{"+500"}, reEnter, {"+500"}, sequence}); };
    const Timeline flashBulk = {"28", "30", "+100", "+500"};
    const Timeline eepromBulk = {"30", "+8"};
    const Timeline chipEraseCommand = {"30", "+10"};
    const Timeline writeWord = Join({reEnter, toConfigWord, {"28", "30", "+20"}});

    const TransferTimeline timeline(clock);
    Run(TASK_ERASE_FLASH | TASK_ERASE_EEPROM | TASK_FORCED_ERASE | TASK_READ_CONFIG | TASK_WRITE_CONFIG);

    EXPECT_EQ(timeline.Entries(),
              TransferTimeline::Merged(Join({{"9"}, enter, {"+1000"},
                                             readWord, erase(flashBulk),                         // flash
                                             readWord, erase(eepromBulk),                        // EEPROM
                                             erase(Join({chipEraseCommand, flashBulk, eepromBulk})),  // forced,
                                             readWord,                                           // checked
                                             {"+500"}, readWord,                                 // read word
                                             {"+500"}, writeWord,                                // write word
                                             {"23"}})));
}

// One step of an erase or of the configuration write fails, on the wire
// (with the link's box) or unconfirmed by the programmer (without): the
// phase reports no success, the task goes through power-off to the failure
// banner, no block is written after a failed erase, and a configuration
// word whose load did not arrive is never programmed.
TEST_F(EraseTask, AStepThatDoesNotGoThroughFailsTheTaskBeforeAnythingIsWritten)
{
    constexpr int kSerialWrite = tolvan::REQ_P16_SERIAL_WRITE;
    constexpr int kSerialCmd = tolvan::REQ_P16_SERIAL_CMD;
    struct Case
    {
        const char* what;
        int task;
        int request;
        int nth;  // of that request's transfers in the task
        const char* lastRow;  // the phase's last row before the failure
        bool eraseFails;
        // Unless the failing step is the begin, which a programmer may have
        // carried out without confirming it.
        bool wordStaysErased = true;
    };
    const Case cases[] = {
        // Seven increments to read the word, then the bulk erase.
        {"flash erase's bulk erase", kWriteAll, kSerialCmd, 8, "Erase Mode = 0", true},
        {"flash erase's load", kWriteAll, kSerialWrite, 2, "Erase Mode = 0", true},
        {"EEPROM erase's bulk erase", kWriteAll, kSerialCmd, 16, "Erase Mode = 0", true},
        {"forced erase's chip erase", TASK_FORCED_ERASE | TASK_WRITE_FLASH, kSerialCmd, 1,
         "Erasing Chip (Forced) ...", true},
        {"configuration word's load", TASK_WRITE_CONFIG, kSerialWrite, 2, "Writing Configuration Memory ...[3F72]",
         false},
        {"configuration write's begin", TASK_WRITE_CONFIG, kSerialCmd, 8, "Writing Configuration Memory ...[3F72]",
         false, false},
        // The two word reads and the flash erase load first, then the write's Load Configuration.
        {"Write All's configuration word load", kWriteAll, kSerialWrite, 5,
         "Writing Configuration Memory ...[3F72]", false},
    };
    for (const Case& c : cases) {
        for (const bool transferFails : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (transferFails ? ", transfer failed" : ", not confirmed"));
            Sim().Reset();
            MessageBoxScript shown;
            Pic16Target& target = Insert("PIC16F877A");
            PresetProgram(target);
            FillImages();
            configWord = 0x3F72;
            if (transferFails)
                Sim().FailRequest(c.request, c.nth);
            else
                Sim().OverrideReplyByte(c.request, c.nth, 0);

            const Pic16TaskResult result = Run(c.task);

            const Rows& rows = result.rows;
            const Rows end = Join({NotRespondingRows(), PowerOffRows(), FailureEnd()});
            ASSERT_GT(rows.size(), end.size());
            EXPECT_EQ(Rows(rows.end() - end.size(), rows.end()), end);
            EXPECT_EQ(rows[rows.size() - end.size() - 1].text, c.lastRow);
            EXPECT_FALSE(result.success);
            EXPECT_EQ(shown.Shown().size(), transferFails ? 1u : 0u);
            if (c.wordStaysErased) {
                EXPECT_EQ(target.ConfigWord(), 0x3FFF) << "the erased word stays";
            }
            EXPECT_FALSE(target.Powered());
            if (c.eraseFails) {
                EXPECT_EQ(Sim().Count(tolvan::REQ_P16_WRITE_FLASH), 0u) << "no block after a failed erase";
                EXPECT_EQ(Sim().Count(tolvan::REQ_P16_WRITE_EEPROM), 0u);
            }
        }
    }
}

// An erase that leaves the memory it set out to clear protected reports it
// and fails, whatever the chip record's sequences are; a chip whose erase
// takes goes on as before.
TEST_F(EraseTask, AnEraseThatLeavesTheChipProtectedFails)
{
    struct Case
    {
        const char* what;
        bool chipKnowsChipErase;  // the simulated chip's side
        int task;
        Rows stillProtected;
        bool flashUnprotectedAfter;
    };
    const Case cases[] = {
        {"Chip Erase", false, TASK_ERASE_FLASH | TASK_ERASE_EEPROM, {kFlashStillProtected}, false},
        {"Forced Chip Erase", false, TASK_FORCED_ERASE, {kFlashStillProtected, kEepromStillProtected}, false},
        {"Write All", false, kWriteAll, {kFlashStillProtected}, false},
        {"Write All on a chip that takes the chip erase", true, kWriteAll, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sim().Reset();
        Pic16Target& target =
            Insert("PIC16F877A", [&](tolvansim::ChipSpec& s) { s.hasChipErase = c.chipKnowsChipErase; });
        PresetProgram(target);
        target.Protect(true, true);
        chip.m_chipErase = true;  // the record offers the Chip Erase command
        FillImages();
        configWord = 0x3F72;
        const std::vector<std::uint8_t> program = target.Flash();

        const Pic16TaskResult result = Run(c.task);

        EXPECT_EQ(result.success, c.stillProtected.empty());
        EXPECT_EQ(target.ProgramProtected(), !c.flashUnprotectedAfter);
        if (c.stillProtected.empty()) {
            ExpectChipHoldsImages(target);
            continue;
        }
        const Rows& rows = result.rows;
        const Rows end = Join({c.stillProtected, PowerOffRows(), FailureEnd()});
        ASSERT_GT(rows.size(), end.size());
        EXPECT_EQ(Rows(rows.end() - end.size(), rows.end()), end);
        EXPECT_EQ(target.Flash(), program);
        EXPECT_EQ(Sim().Count(tolvan::REQ_P16_WRITE_FLASH), 0u);
    }
}

// What each whole-chip erase clears: both memories always; the
// configuration word only where the chip erase runs, that is on a protected
// chip and in the forced erase of a chip that has one.
TEST_F(EraseTask, WhatEachChipEraseLeavesOfTheConfigurationWord)
{
    constexpr std::uint16_t kOwnWord = 0x3F7A;        // protects nothing
    constexpr std::uint16_t kProtectedWord = 0x1E7A;  // CP and CPD on
    struct Case
    {
        const char* what;
        const char* chipName;
        std::uint16_t wordBefore;
        int task;
        std::uint16_t wordAfter;
    };
    const Case cases[] = {
        {"Chip Erase of an unprotected chip", "PIC16F877A", kOwnWord, TASK_ERASE_FLASH | TASK_ERASE_EEPROM,
         kOwnWord},
        {"Chip Erase of a protected chip", "PIC16F877A", kProtectedWord, TASK_ERASE_FLASH | TASK_ERASE_EEPROM,
         0x3FFF},
        {"forced erase of a chip with chip erase", "PIC16F877A", kOwnWord, TASK_FORCED_ERASE, 0x3FFF},
        {"forced erase of a chip without", "PIC16F628A", kOwnWord, TASK_FORCED_ERASE, kOwnWord},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sim().Reset();
        Pic16Target& target = Insert(c.chipName);
        PresetProgram(target);
        target.ConfigWord() = c.wordBefore;

        EXPECT_TRUE(Run(c.task).success);
        EXPECT_EQ(target.ConfigWord(), c.wordAfter);
        for (std::uint32_t word = 0; word < target.Flash().size() / 2; ++word)
            ASSERT_EQ(target.Word(word), kPic16BlankWord) << "flash word " << word;
        EXPECT_TRUE(std::all_of(target.Eeprom().begin(), target.Eeprom().end(),
                                [](std::uint8_t b) { return b == kBlankByte; }))
            << "EEPROM not blank";
    }
}

// A stuck EEPROM cell: the verify names the EEPROM's own location.
TEST_F(EraseTask, EepromVerifyMismatchNamesTheEeprom)
{
    Pic16Target& target = Insert("PIC16F877A");
    FillImages();
    target.StickEepromByte(0x45, 0x00);
    ASSERT_NE(eeprom[0x45], 0x00);

    const Pic16TaskResult result = Run(TASK_WRITE_EEPROM);

    const std::string text = wxString::Format(
        "Mismatch at Location 0x00000045\n Chip Has the Value 0x00, but it should be 0x%02X",
        unsigned{eeprom[0x45]}).ToStdString();
    ASSERT_EQ(boxes.Texts(), std::vector<wxString>{text});
    EXPECT_EQ(result.rows, Join({Opening(),
                                 {{'M', "Writing EEPROM Memory ..."},
                                  {'S', "EEPROM Memory Write Success"},
                                  {'M', "Verifying EEPROM Memory ..."},
                                  {'E', "EEPROM Memory Verification Failed !"},
                                  {'E', text}},
                                 PowerOffRows(), FailureEnd()}));
    EXPECT_FALSE(result.success);
}

}  // namespace
