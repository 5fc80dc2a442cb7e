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
    // A PIC16F877A that holds a program and data of its own, other than the
    // images to be written.
    Pic16Target& InsertChipWithItsOwnProgram()
    {
        Pic16Target& target = Insert("PIC16F877A");
        for (std::uint32_t word = 0; word < spec.flashBytes / 2; ++word)
            target.SetWord(word, static_cast<std::uint16_t>((word * 5 + 1) & 0x3FFF));
        std::fill(target.Eeprom().begin(), target.Eeprom().end(), 0x5A);
        FillImages();
        return target;
    }

    // The texts of the boxes shown since the first count.
    std::vector<wxString> BoxesSince(std::size_t first) const
    {
        const std::vector<wxString> texts = boxes.Texts();
        return std::vector<wxString>(texts.begin() + static_cast<long>(first), texts.end());
    }

    // Power-off: the target leaves programming mode.
    static constexpr int kEnd = tolvan::REQ_P16_END;
};

// Abort is clicked at the first turn of the event loop at which the log's
// last row is lastRow (and the last request sent, when one is named, is
// lastRequest), and the question answered Yes. From then on only what was
// already under way goes out, then the power-off: no erase, no block.
TEST_F(AbortTest, AConfirmedAbortStopsTheTaskBeforeTheNextStepThatTouchesTheChip)
{
    struct Case
    {
        const char* what;
        const char* lastRow;
        int lastRequest;  // or 0: any
        Rows lastRowsBeforePowerOff;
        std::vector<int> sentAfterTheAnswer;
        bool chipUntouched;
    };
    const Row aborted{'W', "Aborted By User"};
    const Case cases[] = {
        {"in the wait after power-on", "Device Powered On", 0,
         {{'S', "Device Powered On"}, aborted}, {kEnd}, true},
        {"in the waits before the flash erase", "Erase Mode = 0", 0,
         {{'M', "Erasing Flash Memory ..."}, {'M', "Erase Mode = 0"}, aborted}, {kEnd}, true},
        {"in the re-entry right before the flash erase", "Erase Mode = 0", tolvan::REQ_P16_VPP_HIGH,
         {{'M', "Erasing Flash Memory ..."}, {'M', "Erase Mode = 0"}, aborted}, {kEnd}, true},
        {"between the EEPROM erase and the flash write", "EEPROM Memory Erased Successfully", 0,
         {{'S', "EEPROM Memory Erased Successfully"}, aborted}, {kEnd}, false},
        {"in the re-entry that begins the flash write", "Writing Flash Memory ...", tolvan::REQ_P16_ENTER,
         {{'M', "Writing Flash Memory ..."}, aborted},
         {tolvan::REQ_P16_VDD_HIGH, tolvan::REQ_P16_VPP_HIGH, kEnd}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sim().Reset();
        Pic16Target& target = InsertChipWithItsOwnProgram();
        const std::vector<std::uint8_t> flashBefore = target.Flash();
        const std::vector<std::uint8_t> eepromBefore = target.Eeprom();
        const std::size_t boxesBefore = boxes.Shown().size();
        boxes.Answer(wxYES);
        std::unique_ptr<AbortClickedWhen> abort;
        std::vector<int> sentAfterTheClick;

        const Pic16TaskResult result = Run(
            kWriteAll, 1,
            [&](ProgressDlg& dlg) {
                TransfersTakeTime();
                abort = std::make_unique<AbortClickedWhen>(clock, dlg, [&](const Rows& rows) {
                    return LastRowIs(rows, c.lastRow) &&
                           (c.lastRequest == 0 || (!Sim().Log().empty() && Sim().Log().back().request == c.lastRequest));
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
        EXPECT_EQ(Sim().Count(tolvan::REQ_P16_WRITE_FLASH) + Sim().Count(tolvan::REQ_P16_WRITE_EEPROM), 0u);
        EXPECT_FALSE(target.Powered());
        EXPECT_FALSE(result.success);
        ExpectEndedWithTheGaugeFull(result);
        if (c.chipUntouched) {
            EXPECT_TRUE(target.Flash() == flashBefore) << "flash changed";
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
