// Lumtrak's Abort, answered Yes at any step of a Write All, stops the task
// before the next step that erases, writes or reads the chip; Escape or the
// close box on a question answers No. All through the real dialog on the
// simulated programmer, with the device's waits served as on hardware.
#include "Pic16TaskFixture.h"

#include "TolvanUsb.h"

#include <wx/dialog.h>

#include <algorithm>
#include <memory>

namespace {

using tolvansim::Pic16Target;

class AbortTest : public Pic16TaskTest
{
protected:
    // A chip that holds a program, data and a configuration word of its own,
    // other than the images and the word to be written.
    Pic16Target& InsertChipWithItsOwnProgram(const std::string& name = "PIC16F877A")
    {
        Pic16Target& target = Insert(name);
        for (std::uint32_t word = 0; word < spec.flashBytes / 2; ++word)
            target.SetWord(word, static_cast<std::uint16_t>((word * 5 + 1) & 0x3FFF));
        std::fill(target.Eeprom().begin(), target.Eeprom().end(), 0x5A);
        target.ConfigWord() = kChipsOwnWord;
        FillImages();
        configWord = kWordToWrite;
        return target;
    }

    // The texts of the boxes shown since the first count.
    std::vector<wxString> BoxesSince(std::size_t first) const
    {
        const std::vector<wxString> texts = boxes.Texts();
        return std::vector<wxString>(texts.begin() + static_cast<long>(first), texts.end());
    }

    // Neither protects anything.
    static constexpr std::uint16_t kChipsOwnWord = 0x3F7A;
    static constexpr std::uint16_t kWordToWrite = 0x3F72;
    // Power-off: the target leaves programming mode.
    static constexpr int kEnd = tolvan::REQ_P16_END;
    // The rest of a re-entry under way once Enter has gone out: Vdd, then Vpp.
    static constexpr int kVdd = tolvan::REQ_P16_VDD_HIGH;
    static constexpr int kVpp = tolvan::REQ_P16_VPP_HIGH;
};

// Abort is clicked at the first turn of the event loop at which the log's
// last row is lastRow (and the last request sent is the one named, when one
// is), and the question answered Yes. From then on only what was already
// under way goes out, then the power-off: no erase, no block, no
// configuration word read or written.
TEST_F(AbortTest, AConfirmedAbortStopsTheTaskBeforeTheNextStepThatTouchesTheChip)
{
    // The last request sent: its number (0: any) and ICSP command (-1: any).
    struct Sent
    {
        int request;
        int command;
    };
    constexpr Sent kAny{0, -1};
    constexpr Sent kEnter{tolvan::REQ_P16_ENTER, -1};
    enum Kept { kNothing = 0, kFlash = 1, kEeprom = 2, kBoth = 3 };
    struct Case
    {
        const char* what;
        const char* chipName;
        int task;
        const char* lastRow;
        Sent lastSent;
        Rows lastRowsBeforePowerOff;
        std::vector<int> sentAfterTheAnswer;
        std::size_t blocksWritten;
        int kept;  // the memories that still hold what they held
    };
    const Row aborted{'W', "Aborted By User"};
    const unsigned fullWriteBlocks = 16384 / 64 + 256 / 32;
    const Case cases[] = {
        {"in the wait after power-on", "PIC16F877A", kWriteAll, "Device Powered On", kAny,
         {{'S', "Device Powered On"}, aborted}, {kEnd}, 0, kBoth},
        {"in the security test's re-entry before the flash erase", "PIC16F877A", kWriteAll,
         "Testing Chip Secuirity ...", kEnter,
         {{'M', "Testing Chip Secuirity ..."}, aborted}, {kVdd, kVpp, kEnd}, 0, kBoth},
        {"in the waits before the flash erase", "PIC16F877A", kWriteAll, "Erase Mode = 0", kAny,
         {{'M', "Erasing Flash Memory ..."}, {'M', "Erase Mode = 0"}, aborted}, {kEnd}, 0, kBoth},
        {"in the re-entry right before the flash erase", "PIC16F877A", kWriteAll, "Erase Mode = 0",
         {tolvan::REQ_P16_VPP_HIGH, -1},
         {{'M', "Erasing Flash Memory ..."}, {'M', "Erase Mode = 0"}, aborted}, {kEnd}, 0, kBoth},
        {"between the EEPROM erase and the flash write", "PIC16F877A", kWriteAll,
         "EEPROM Memory Erased Successfully", kAny,
         {{'S', "EEPROM Memory Erased Successfully"}, aborted}, {kEnd}, 0, kNothing},
        {"in the re-entry that begins the flash write", "PIC16F877A", kWriteAll, "Writing Flash Memory ...",
         kEnter, {{'M', "Writing Flash Memory ..."}, aborted}, {kVdd, kVpp, kEnd}, 0, kNothing},
        {"in the configuration write's re-entry", "PIC16F877A", kWriteAll,
         "Writing Configuration Memory ...[3F72]", kEnter,
         {{'M', "Writing Configuration Memory ...[3F72]"}, aborted}, {kVdd, kVpp, kEnd}, fullWriteBlocks,
         kNothing},
        {"in the configuration read's re-entry", "PIC16F877A", kReadAll, "Reading Configuration Memory ...",
         kEnter, {{'M', "Reading Configuration Memory ..."}, aborted}, {kVdd, kVpp, kEnd}, 0, kBoth},
        // A chip without chip erase: the forced erase is the flash's bulk
        // erase, then the EEPROM's.
        {"in the waits after the forced erase's flash erase", "PIC16F628A", TASK_FORCED_ERASE,
         "Erasing Chip (Forced) ...", {tolvan::REQ_P16_SERIAL_CMD, tolvan::CMD_BULK_ERASE_PM},
         {{'M', "Erasing Chip (Forced) ..."}, aborted}, {kEnd}, 0, kEeprom},
        // The simulated 84A: no chip erase, and a bulk erase that starts
        // only with Begin Programming.
        {"between the forced erase's flash bulk erase and its Begin Programming", "PIC16F84A",
         TASK_FORCED_ERASE, "Erasing Chip (Forced) ...", {tolvan::REQ_P16_SERIAL_CMD, tolvan::CMD_BULK_ERASE_PM},
         {{'M', "Erasing Chip (Forced) ..."}, aborted}, {kEnd}, 0, kBoth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sim().Reset();
        BlankImages();
        Pic16Target& target = InsertChipWithItsOwnProgram(c.chipName);
        const std::vector<std::uint8_t> flashBefore = target.Flash();
        const std::vector<std::uint8_t> eepromBefore = target.Eeprom();
        const std::size_t boxesBefore = boxes.Shown().size();
        boxes.Answer(wxYES);
        std::unique_ptr<AbortClickedWhen> abort;
        std::vector<int> sentAfterTheClick;
        const auto lastSentIs = [](Sent sent) {
            const auto& sentSoFar = Sim().Log();
            if (sent.request == 0)
                return true;
            return !sentSoFar.empty() && sentSoFar.back().request == sent.request &&
                   (sent.command < 0 || sentSoFar.back().value == sent.command);
        };

        const Pic16TaskResult result = Run(
            c.task, 1,
            [&](ProgressDlg& dlg) {
                TransfersTakeTime();
                abort = std::make_unique<AbortClickedWhen>(clock, dlg, [&](const Rows& rows) {
                    return LastRowIs(rows, c.lastRow) && lastSentIs(c.lastSent);
                });
            },
            [&](ProgressDlg&) {
                ASSERT_TRUE(abort->Clicked());
                sentAfterTheClick = abort->SentSince();
                abort.reset();
            });

        EXPECT_EQ(BoxesSince(boxesBefore), std::vector<wxString>{"Are you sure want to abort the Current Task?"});
        EXPECT_EQ(sentAfterTheClick, c.sentAfterTheAnswer);
        const Rows expectedEnd = Join({c.lastRowsBeforePowerOff, PowerOffRows(), FailureEnd()});
        ASSERT_GE(result.rows.size(), expectedEnd.size());
        EXPECT_EQ(Rows(result.rows.end() - static_cast<long>(expectedEnd.size()), result.rows.end()), expectedEnd);
        EXPECT_EQ(Sim().Count(tolvan::REQ_P16_WRITE_FLASH) + Sim().Count(tolvan::REQ_P16_WRITE_EEPROM),
                  c.blocksWritten);
        EXPECT_FALSE(target.Powered());
        EXPECT_FALSE(result.success);
        ExpectEndedWithTheGaugeFull(result);
        EXPECT_EQ(target.ConfigWord(), kChipsOwnWord) << "configuration word changed";
        EXPECT_EQ(result.configWord, kWordToWrite) << "a word was handed out";
        if (c.kept & kFlash) {
            EXPECT_TRUE(target.Flash() == flashBefore) << "flash changed";
        }
        if (c.kept & kEeprom) {
            EXPECT_TRUE(target.Eeprom() == eepromBefore) << "EEPROM changed";
        }
    }
}

// What a user does to close a question without answering it.
struct CloseWithoutAnswer
{
    const char* what;
    void (*act)(wxDialog& box);
};

const CloseWithoutAnswer kClosesWithoutAnswer[] = {
    {"Escape", [](wxDialog& box) { PressKeyAt(box, WXK_ESCAPE); }},
    {"the close box", [](wxDialog& box) { box.Close(); }},
};

// On the Abort question, shown before the task has begun: the task runs as
// if No had been answered, and the chip takes the images.
TEST_F(AbortTest, EscapeOnTheAbortQuestionLetsTheTaskRun)
{
    for (const CloseWithoutAnswer& close : kClosesWithoutAnswer) {
        SCOPED_TRACE(close.what);
        Sim().Reset();
        Pic16Target& target = InsertChipWithItsOwnProgram();
        configWord = 0x3F72;
        boxes.AnswerOnScreen(close.act);

        const Pic16TaskResult result = Run(kWriteAll, 1, [](ProgressDlg& dlg) { ClickAbort(dlg); });

        EXPECT_EQ(boxes.Texts().back(), "Are you sure want to abort the Current Task?");
        EXPECT_TRUE(result.success);
        EXPECT_EQ(result.rows.back(), (Row{'M', "Thankyou"}));
        ExpectChipHoldsImages(target);
        EXPECT_EQ(target.ConfigWord(), 0x3F72);
    }
}

// On the question before the erase of a code-protected flash, which would
// take the EEPROM with it: nothing is erased, and the task ends as a No ends
// it.
TEST_F(AbortTest, EscapeOnAnEraseQuestionErasesNothing)
{
    for (const CloseWithoutAnswer& close : kClosesWithoutAnswer) {
        SCOPED_TRACE(close.what);
        Sim().Reset();
        Pic16Target& target =
            Insert("PIC16F877A", [](tolvansim::ChipSpec& s) { s.hasChipErase = true; });
        target.SetWord(0, 0x1234);
        std::fill(target.Eeprom().begin(), target.Eeprom().end(), 0x5A);
        target.Protect(true, false);
        std::size_t sentBeforeTheAnswer = 0;
        const std::size_t boxesBefore = boxes.Shown().size();
        boxes.AnswerOnScreen([&](wxDialog& box) {
            sentBeforeTheAnswer = Sim().Log().size();
            close.act(box);
        });

        const Pic16TaskResult result = Run(TASK_ERASE_FLASH);

        EXPECT_EQ(BoxesSince(boxesBefore),
                  std::vector<wxString>{"EEPROM Memory will also be deleted along with Flash Memory\nContinue ?"});
        EXPECT_EQ(RequestsSince(sentBeforeTheAnswer), std::vector<int>{kEnd});
        EXPECT_EQ(Rows(result.rows.end() - 5, result.rows.end()),
                  Join({{{'W', "Aborted by user"}}, PowerOffRows(), FailureEnd()}));
        EXPECT_FALSE(result.success);
        EXPECT_EQ(target.Word(0), 0x1234);
        EXPECT_TRUE(target.ProgramProtected());
        EXPECT_TRUE(std::all_of(target.Eeprom().begin(), target.Eeprom().end(),
                                [](std::uint8_t b) { return b == 0x5A; }));
    }
}

}  // namespace
