// The PIC16 task engine against the simulated programmer: what ends up in the
// simulated chip, byte for byte, the requests on the wire, and the rows, the
// banner and the success flag the dialog leaves.
#include "Pic16TaskFixture.h"

#include "Services.h"

#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>

#include <algorithm>

namespace {

using tolvansim::Pic16Target;

// CP and CPD set: nothing protected, so the chip reads back after the write.
constexpr std::int32_t kOpenConfigWord = 0x3F72;

Rows WriteAllRows(const std::string& configHex)
{
    return {{'M', "Testing Chip Secuirity ..."},
            {'M', "Flash Memory is Not Code Protected"},
            {'M', "EEPROM (Data) Memory is Not Code Protected"},
            {'M', "Erasing Flash Memory ..."},
            {'M', "Erase Mode = 0"},
            {'S', "Flash Memory Erased Successfully"},
            {'M', "Testing Chip Secuirity ..."},
            {'M', "EEPROM Memory is Not Code Protected"},
            {'M', "Erasing EEPROM Memory ..."},
            {'M', "Erase Mode = 0"},
            {'S', "EEPROM Memory Erased Successfully"},
            {'M', "Writing Flash Memory ..."},
            {'M', "Setting Buffer Size ..."},
            {'M', "Buffer Size Set to 8 Bytes"},
            {'S', "Flash Memory Write Success"},
            {'M', "Verifying Flash Memory ..."},
            {'S', "Flash Memory Verification Success"},
            {'M', "Writing EEPROM Memory ..."},
            {'S', "EEPROM Memory Write Success"},
            {'M', "Verifying EEPROM Memory ..."},
            {'S', "EEPROM Memory Verification Success"},
            {'M', "Writing Configuration Memory ...[" + configHex + "]"},
            {'M', "Configuration Memory Write Success"}};
}

const Rows kReadAllRows = {
    {'M', "Reading Flash ..."},
    {'S', "Flash Memory Read Success"},
    {'M', "Reading EEPROM Memory ..."},
    {'S', "EEPROM Memory Read Success"},
    {'M', "Reading Configuration Memory ..."},
    {'M', "Configuration Memory Read Success"},
};

class TaskEngine : public Pic16TaskTest
{
};

// A full 2 KiB chip with 128 bytes of EEPROM: every block goes out in
// order, each memory walked from a fresh entry into programming mode.
TEST_F(TaskEngine, WriteAllSendsEveryBlockInOrderAndLeavesTheChipEqualToTheImages)
{
    Pic16Target& target = Insert("PIC16F627A");
    ASSERT_EQ(spec.flashBytes, 2048u);
    ASSERT_EQ(spec.eepromBytes, 128u);
    FillImages();
    configWord = kOpenConfigWord;

    const Pic16TaskResult result =
        Run(kWriteAll, 1, [](ProgressDlg& dlg) { dlg.Show(); },
            [](ProgressDlg& dlg) {
                EXPECT_TRUE(SaveScreenshot(&dlg, "lumtrak-progress-write-all.png"));
                dlg.Hide();
            });

    ExpectChipHoldsImages(target);
    EXPECT_EQ(target.ConfigWord(), kOpenConfigWord);
    EXPECT_FALSE(target.Powered());

    const std::vector<std::string> flashErase = {"28", "30"};  // load blank word, bulk erase
    const std::vector<std::string> eepromErase = {"30"};
    const std::vector<std::string> configWrite =
        Join({kReEnter, {"28"}, Repeat(7, {"30"}), {"28", "30"}});
    EXPECT_EQ(Wire(), Join({{"9"}, kEnter,
                           kReadConfigWord, kReEnter, flashErase,
                           kReadConfigWord, kReEnter, eepromErase,
                           kReEnter, {"10"}, Repeat(32, {"13", "11[64]", "25"}),
                           kReEnter, Repeat(32, {"26", "13", "12"}),
                           kReEnter, Repeat(4, {"13", "11[32]", "31"}),
                           kReEnter, Repeat(2, {"32", "13", "12"}),
                           configWrite, {"23"}}));
    ASSERT_EQ(Sim().LogOf(10).size(), 1u);
    EXPECT_EQ(Sim().LogOf(10)[0].value, 8);
    // Begin-programming command and time, end command and flag, as packed.
    EXPECT_EQ(Sim().LogOf(25)[0].value, 0x0408);
    EXPECT_EQ(Sim().LogOf(25)[0].index, 0x0017);
    EXPECT_EQ(Sim().LogOf(33)[0].value, 1);  // ZIF: the chip's own select

    EXPECT_EQ(result.rows, Join({Opening(), WriteAllRows("3F72"), PowerOffRows(),
                                 SuccessEnd()}));
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.label, "S U C C E S S");
    EXPECT_EQ(result.labelColour, *wxBLUE);
    EXPECT_EQ(result.gaugeRange, 2);
    EXPECT_EQ(result.gaugeValue, 2);
    EXPECT_EQ(result.percent, "100 %");
    EXPECT_TRUE(result.closeEnabled);
    EXPECT_FALSE(result.abortEnabled);
    EXPECT_FALSE(result.clockRunning);
    EXPECT_TRUE(boxes.Shown().empty());
}

// Read All after Write All gives back the images and the word; for the
// largest chip the image past the chip keeps what it held.
TEST_F(TaskEngine, ReadAllAfterWriteAllGivesBackTheImagesAndTheWord)
{
    for (const char* name : {"PIC16F627A", "PIC16F877A"}) {
        SCOPED_TRACE(name);
        Sim().Reset();
        BlankImages();
        Pic16Target& target = Insert(name);
        FillImages();
        configWord = 0x3F3A;
        ASSERT_TRUE(Run(kWriteAll).success);
        ExpectChipHoldsImages(target);
        EXPECT_EQ(target.ConfigWord(), 0x3F3A);

        const auto written = flash;
        const auto writtenEeprom = eeprom;
        std::fill(flash.begin(), flash.begin() + spec.flashBytes, 0x00);
        std::fill(eeprom.begin(), eeprom.begin() + spec.eepromBytes, 0x00);
        flash[spec.flashBytes] = 0x5A;  // past the chip: left alone
        configWord = 0;
        const Pic16TaskResult result = Run(kReadAll);

        EXPECT_EQ(result.rows, Join({Opening(), kReadAllRows, PowerOffRows(), SuccessEnd()}));
        EXPECT_TRUE(std::equal(flash.begin(), flash.begin() + spec.flashBytes, written.begin()));
        EXPECT_EQ(flash[spec.flashBytes], 0x5A);
        EXPECT_EQ(eeprom, writtenEeprom);
        EXPECT_EQ(result.configWord, 0x3F3A);
        EXPECT_TRUE(result.success);
    }
}

TEST_F(TaskEngine, EmptyTaskPowersTheChipForASecondAndSucceeds)
{
    Insert("PIC16F877A");
    const TransferTimeline timeline(clock);
    const Pic16TaskResult result = Run(0, /*mode=*/0);
    EXPECT_EQ(result.rows, Join({Opening(2, false), PowerOffRows(), SuccessEnd()}));
    EXPECT_EQ(Wire(), Join({{"9"}, kEnter, {"23"}}));
    // Half a second after each power request, then the engine's second.
    EXPECT_EQ(timeline.Entries(), (std::vector<std::string>{"9", "22", "+500", "34", "+500", "33", "+1500", "23"}));
    EXPECT_EQ(Sim().LogOf(33)[0].value, 2);  // ICSP: always select 2
    EXPECT_TRUE(result.success);
}

// Every phase bit at once: the phases run in their fixed order, each memory
// read back after it was written.
TEST_F(TaskEngine, PhasesRunInTheirFixedOrder)
{
    Pic16Target& target = Insert("PIC16F627A");
    FillImages();
    target.ConfigWord() = 0x3F7A;
    const Rows writeAll = WriteAllRows("3F7A");
    const auto from = [&](std::size_t first, std::size_t last) {
        return Rows(writeAll.begin() + first, writeAll.begin() + last);
    };

    const Pic16TaskResult result = Run(kWriteAll | kReadAll | TASK_FORCED_ERASE);

    EXPECT_EQ(result.rows,
              Join({Opening(), from(0, 11),
                    {{'M', "Erasing Chip (Forced) ..."}, {'S', "Chip Erased Successfully"}},
                    from(11, 17), Rows(kReadAllRows.begin(), kReadAllRows.begin() + 4),
                    from(17, 21), Rows(kReadAllRows.begin() + 4, kReadAllRows.end()),
                    from(21, 23), PowerOffRows(), SuccessEnd()}));
    ExpectChipHoldsImages(target);
    EXPECT_EQ(result.configWord, 0x3F7A);  // read before the write, which writes it back
    EXPECT_EQ(target.ConfigWord(), 0x3F7A);
}

// A chip without EEPROM given every EEPROM bit: no block is moved, the
// phases still report, and the clock shows a gauge of range 0 as 0 %.
TEST_F(TaskEngine, ChipWithoutEepromRunsNoEepromBlock)
{
    Insert("PIC16F610");
    ASSERT_EQ(spec.eepromBytes, 0u);
    wxString percentAfterTick;
    const Pic16TaskResult result =
        Run(TASK_ERASE_EEPROM | TASK_WRITE_EEPROM | TASK_READ_EEPROM, 1, {}, [&](ProgressDlg& dlg) {
            wxTimerEvent tick(*dlg.WxTimer2);
            dlg.WxTimer2Timer(tick);
            percentAfterTick = dlg.WxStaticPercent->GetLabel();
        });
    EXPECT_EQ(result.rows, Join({Opening(),
                                 {{'M', "Testing Chip Secuirity ..."},
                                  {'M', "EEPROM Memory is Not Code Protected"},
                                  {'M', "Erasing EEPROM Memory ..."},
                                  {'M', "Erase Mode = 0"},
                                  {'S', "EEPROM Memory Erased Successfully"},
                                  {'M', "Reading EEPROM Memory ..."},
                                  {'S', "EEPROM Memory Read Success"},
                                  {'M', "Writing EEPROM Memory ..."},
                                  {'S', "EEPROM Memory Write Success"},
                                  {'M', "Verifying EEPROM Memory ..."},
                                  {'S', "EEPROM Memory Verification Success"}},
                                 PowerOffRows(), SuccessEnd()}));
    EXPECT_EQ(Sim().Count(31) + Sim().Count(32) + Sim().Count(11), 0u);
    EXPECT_EQ(result.gaugeRange, 0);
    EXPECT_EQ(percentAfterTick, "00 %");
}

// A chip that listens only when Vpp rises before Vdd: the record's flag
// reaches the link, every entry raises Vpp first, and the write takes.
TEST_F(TaskEngine, ChipDemandingVppFirstIsPoweredThatWay)
{
    Pic16Target& target = Insert("PIC16F627A", [](tolvansim::ChipSpec& s) { s.vppFirst = true; });
    FillImages();
    const Pic16TaskResult result = Run(TASK_WRITE_FLASH | TASK_WRITE_EEPROM);
    EXPECT_TRUE(result.success);
    ExpectChipHoldsImages(target);
    const std::vector<std::string> wire = Wire();
    ASSERT_GE(wire.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(wire.begin(), wire.begin() + 8),
              Join<std::string>({{"9"}, {"22", "33", "34"}, {"23", "22", "33", "34"}}));
    EXPECT_EQ(prog->m_vppFirst, 1);
    EXPECT_EQ(prog->m_vppSelect, 1);
}

// What the protection test, the questions and the answers lead to, from
// chips preset with programs in both memories.
TEST_F(TaskEngine, EraseMatrix)
{
    enum Erased { NOTHING, FLASH, EEPROM, BOTH };
    struct Case
    {
        const char* what;
        bool flashProtected;
        bool dataProtected;
        bool chipErase;
        unsigned flashEraseMode;
        int task;
        std::vector<int> answers;
        std::vector<std::string> questions;
        Rows protectionRows;  // from the security test up to the first erase row
        Erased erased;
        bool success;
    };
    const char* kEepromGoes = "EEPROM Memory will also be deleted along with Flash Memory\nContinue ?";
    const char* kDataGoes =
        "EEPROM Memory is protected, it will also be deleted along with Flash Memory\nContinue ?";
    const char* kFlashGoes = "Flash Memory will also be deleted along with EEPROM Memory\nContinue ?";
    const Row testing{'M', "Testing Chip Secuirity ..."};
    const Row aborted{'W', "Aborted by user"};
    const Row flashOpen{'M', "Flash Memory is Not Code Protected"};
    const Row dataOpen{'M', "EEPROM (Data) Memory is Not Code Protected"};
    const Rows flashAlone = {{'W', "Flash Memory is protected and cannot be erased alone"},
                             {'W', "EEPROM Memory will also be deleted along with Flash memory"}};
    const Row dataWithFlash{'W', "EEPROM is protected, it will also be deleted along with Flash memory"};
    const Rows eepromAlone = {{'W', "EEPROM Memory is protected and cannot be erased alone"},
                              {'W', "Flash Memory will also be deleted along with EEPROM memory"}};

    const Row erasingFlash{'M', "Erasing Flash Memory ..."};
    const Case cases[] = {
        {"open chip, flash", false, false, false, 0, TASK_ERASE_FLASH, {}, {},
         {testing, flashOpen, dataOpen, erasingFlash}, FLASH, true},
        {"open chip, EEPROM", false, false, true, 0, TASK_ERASE_EEPROM, {}, {},
         {testing, {'M', "EEPROM Memory is Not Code Protected"}}, EEPROM, true},
        {"flash protected, no chip erase: the flash's own code-protect disable", true, false, false,
         1, TASK_ERASE_FLASH, {}, {},
         {testing, {'W', "Flash Memory is code protected"}, dataOpen, erasingFlash}, FLASH, true},
        {"flash protected, chip erase, Yes", true, false, true, 0, TASK_ERASE_FLASH, {wxYES},
         {kEepromGoes}, Join({{testing}, flashAlone, {dataOpen}}), BOTH, true},
        {"flash protected, chip erase, No", true, false, true, 0, TASK_ERASE_FLASH, {wxNO},
         {kEepromGoes}, Join({{testing}, flashAlone, {aborted}}), NOTHING, false},
        {"both protected, chip erase, Yes twice", true, true, true, 0, TASK_ERASE_FLASH,
         {wxYES, wxYES}, {kEepromGoes, kDataGoes}, Join({{testing}, flashAlone, {dataWithFlash}}),
         BOTH, true},
        {"both protected, chip erase, Yes then No", true, true, true, 0, TASK_ERASE_FLASH,
         {wxYES, wxNO}, {kEepromGoes, kDataGoes},
         Join({{testing}, flashAlone, {dataWithFlash, aborted}}), NOTHING, false},
        {"both protected, chip erase, both memories named", true, true, true, 0,
         TASK_ERASE_FLASH | TASK_ERASE_EEPROM, {}, {}, {testing, erasingFlash}, BOTH, true},
        {"EEPROM protected, chip erase, EEPROM alone, No", false, true, true, 0, TASK_ERASE_EEPROM,
         {wxNO}, {kFlashGoes}, Join({{testing}, eepromAlone, {aborted}}), NOTHING, false},
        {"EEPROM protected, chip erase, EEPROM alone, Yes", false, true, true, 0, TASK_ERASE_EEPROM,
         {wxYES}, {kFlashGoes}, Join({{testing}, eepromAlone}), BOTH, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sim().Reset();
        Pic16Target& target =
            Insert("PIC16F877A", [&](tolvansim::ChipSpec& s) { s.hasChipErase = c.chipErase; });
        for (unsigned a = 0; a < spec.flashBytes; a += 2)
            target.SetWord(a / 2, 0x1234);
        std::fill(target.Eeprom().begin(), target.Eeprom().end(), 0x42);
        target.Protect(c.flashProtected, c.dataProtected);
        chip.m_flashEraseMode = c.flashEraseMode;
        MessageBoxScript answers;
        for (int answer : c.answers)
            answers.Answer(answer);

        const Pic16TaskResult result = Run(c.task);

        std::vector<std::string> asked;
        for (const wxString& text : answers.Texts())
            asked.push_back(text.ToStdString());
        EXPECT_EQ(asked, c.questions);
        for (const ShownMessage& shown : answers.Shown()) {
            EXPECT_EQ(shown.caption, "Confirm");
            EXPECT_TRUE(shown.style & wxYES_NO);
        }
        const Rows& rows = result.rows;
        const auto first = std::find(rows.begin(), rows.end(), c.protectionRows.front());
        ASSERT_NE(first, rows.end());
        EXPECT_EQ(Rows(first, first + std::min<std::ptrdiff_t>(c.protectionRows.size(), rows.end() - first)),
                  c.protectionRows);
        EXPECT_EQ(Rows(rows.end() - 4, rows.end()),
                  Join({PowerOffRows(), c.success ? SuccessEnd() : FailureEnd()}));
        EXPECT_EQ(result.success, c.success);

        const bool flashErased = std::all_of(target.Flash().begin(), target.Flash().end(),
                                             [&, i = 0](std::uint8_t b) mutable {
                                                 return b == ((i++ % 2) ? 0x3F : 0xFF);
                                             });
        const bool eepromErased = std::all_of(target.Eeprom().begin(), target.Eeprom().end(),
                                              [](std::uint8_t b) { return b == 0xFF; });
        EXPECT_EQ(flashErased, c.erased == FLASH || c.erased == BOTH);
        EXPECT_EQ(eepromErased, c.erased == EEPROM || c.erased == BOTH);
        if (!c.success) {
            // Only the configuration word's read went to the chip.
            for (const tolvansim::TransferRecord& r : Sim().LogOf(30))
                EXPECT_EQ(r.value, 6) << "serial command " << r.value;
            EXPECT_EQ(target.Word(0), 0x1234);
        }
    }
}

// A configuration word that could not be read counts as protecting both
// memories: the questions come before anything is wiped. The read fails
// either on the wire (with the link's box) or in the programmer's status
// byte, over a word that reads as unprotected.
TEST_F(TaskEngine, UnreadableConfigWordIsTakenAsProtected)
{
    const char* kQuestion = "EEPROM Memory will also be deleted along with Flash Memory\nContinue ?";
    struct Case
    {
        const char* what;
        std::function<void()> fail;
        std::vector<wxString> boxes;
    };
    const Case cases[] = {
        {"transfer failed", [] { Sim().FailRequest(29, 1); },
         {"CPIC16Prog::SerialRead() - USB Error !!!", kQuestion}},
        {"status not done", [] { Sim().OverrideReply(29, 1, {0x00, 0xFE, 0x7F}); }, {kQuestion}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sim().Reset();
        Pic16Target& target =
            Insert("PIC16F877A", [](tolvansim::ChipSpec& s) { s.hasChipErase = true; });
        target.SetWord(0, 0x1234);
        c.fail();
        MessageBoxScript answers;
        if (c.boxes.size() > 1)
            answers.Answer(wxOK);  // the link's box for the failed serial read
        answers.Answer(wxNO);

        const Pic16TaskResult result = Run(TASK_ERASE_FLASH);

        EXPECT_EQ(answers.Texts(), c.boxes);
        EXPECT_EQ(result.rows, Join({Opening(),
                                     {{'M', "Testing Chip Secuirity ..."},
                                      {'W', "Flash Memory is protected and cannot be erased alone"},
                                      {'W', "EEPROM Memory will also be deleted along with Flash memory"},
                                      {'W', "Aborted by user"}},
                                     PowerOffRows(), FailureEnd()}));
        EXPECT_EQ(target.Word(0), 0x1234);
        EXPECT_FALSE(result.success);
    }
}

// The forced erase runs every erase the chip knows without asking; the
// erase-extra flag of the record completes a chip's bulk erase. Only then is
// the configuration word read, to see that the erase took.
TEST_F(TaskEngine, ForcedEraseWipesTheChipWithoutAsking)
{
    struct Case
    {
        const char* what;
        bool chipErase;
        bool eraseNeedsBegin;
        bool protect;
        std::vector<std::string> serialCommands;  // requests 28 and 30 after the re-entry
    };
    const Case cases[] = {
        {"bulk erases needing the extra command", false, true, false, {"28", "30", "30", "30", "30"}},
        {"protected chip with chip erase", true, false, true, {"30", "28", "30", "30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sim().Reset();
        Pic16Target& target = Insert("PIC16F877A", [&](tolvansim::ChipSpec& s) {
            s.hasChipErase = c.chipErase;
            s.eraseNeedsBegin = c.eraseNeedsBegin;
        });
        target.SetWord(5, 0x0123);
        target.Eeprom()[7] = 0x00;
        target.Protect(c.protect, c.protect);

        const Pic16TaskResult result = Run(TASK_FORCED_ERASE);

        EXPECT_EQ(result.rows, Join({Opening(),
                                     {{'M', "Erasing Chip (Forced) ..."}, {'S', "Chip Erased Successfully"}},
                                     PowerOffRows(), SuccessEnd()}));
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_EQ(target.Word(5), 0x3FFF);
        EXPECT_EQ(target.Eeprom()[7], 0xFF);
        const std::vector<std::string> wire = Wire();
        EXPECT_EQ(std::vector<std::string>(wire.begin() + 8, wire.end() - 1),
                  Join({c.serialCommands, kReadConfigWord}));
    }
}

// Faults before power-on end at once: nothing is powered, nothing to power off.
TEST_F(TaskEngine, RefusalsBeforePowerOnEndWithoutPowerOff)
{
    struct Case
    {
        const char* what;
        std::int32_t mode;
        std::function<void(CPIC16Chip&)> spoil;
        const char* frameworkError;  // or nullptr for the error row
    };
    const Case cases[] = {
        {"Vpp select 3 in the ZIF socket", 1, [](CPIC16Chip& c) { c.SetVpp(3); },
         "Invalid Vpp Select in Chip"},
        {"Vpp select 3 on the ICSP header", 0, [](CPIC16Chip& c) { c.SetVpp(3); },
         "Invalid Vpp Select in Chip"},
        {"flash beyond the image", 1, [](CPIC16Chip& c) { c.SetFlashSize(131072 + 64); }, nullptr},
        {"flash not whole blocks", 1, [](CPIC16Chip& c) { c.SetFlashSize(2048 + 32); }, nullptr},
        {"EEPROM beyond the image", 1, [](CPIC16Chip& c) { c.SetEEPROMSize(8192); }, nullptr},
        {"EEPROM not whole blocks", 1, [](CPIC16Chip& c) { c.SetEEPROMSize(96); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sim().Reset();
        log.Clear();
        Insert("PIC16F877A");
        c.spoil(chip);
        const Pic16TaskResult result = Run(kWriteAll | kReadAll, c.mode);

        Rows expected = {{'M', "Detecting Programmer ..."},
                         {'S', "Found Corvane Tolvan - PIC"},
                         {'M', "Powering On ..."}};
        if (c.frameworkError)
            EXPECT_TRUE(log.Contains(wxLOG_Error, c.frameworkError));
        else
            expected.push_back({'E', "Invalid Flash/EEPROM Size for Chip. Pls Check XML File."});
        EXPECT_EQ(result.rows, Join({expected, FailureEnd()}));
        EXPECT_EQ(Wire(), std::vector<std::string>{"9"});
        EXPECT_FALSE(result.success);
        EXPECT_EQ(result.label, "E R R O R   ! ! !");
        EXPECT_EQ(result.labelColour, *wxRED);
    }

    // No programmer at all: nothing is sent.
    Sim().Reset();
    prog = std::make_unique<CPIC16Prog>();
    const Pic16TaskResult result = Run(kWriteAll);
    EXPECT_EQ(result.rows, Join({{{'M', "Detecting Programmer ..."},
                                  {'E', "No Valid Programmer Detected On System !"},
                                  {'M', "Connect Corvane Tolvan PIC on USB Port and Try Again"}},
                                 FailureEnd()}));
    EXPECT_TRUE(Sim().Log().empty());
    EXPECT_FALSE(result.success);
}

TEST_F(TaskEngine, FailedPowerOnIsNotFollowedByPowerOff)
{
    Insert("PIC16F877A");
    Sim().FailRequest(22, 1);
    const Pic16TaskResult result = Run(kWriteAll);
    EXPECT_EQ(result.rows, Join({PowerUpRows(1, true), NotRespondingRows(), FailureEnd()}));
    EXPECT_EQ(boxes.Texts(), (std::vector<wxString>{"CPIC16Prog::EnterProgramming(): USB Error !",
                                                    "RET Value: -5"}));
    EXPECT_EQ(Wire(), (std::vector<std::string>{"9", "22"}));
    EXPECT_FALSE(result.success);
}

// A failed power-off says so, but the task itself went through.
TEST_F(TaskEngine, FailedPowerOffKeepsTheSuccessBanner)
{
    Insert("PIC16F877A");
    Sim().FailRequest(23, 1);
    const Pic16TaskResult result = Run(0);
    EXPECT_EQ(result.rows, Join({Opening(), {{'M', "Programmer is Shutting Down ..."}},
                                 NotRespondingRows(), SuccessEnd()}));
    EXPECT_TRUE(result.success);
    EXPECT_TRUE(boxes.Shown().empty());
}

// A stuck cell at word 0x21: the third byte of the second block differs.
TEST_F(TaskEngine, VerifyMismatchShowsTheBoxThenTheRows)
{
    Pic16Target& target = Insert("PIC16F877A");
    FillImages();
    target.StickWord(0x21, 0x0000);
    ASSERT_NE(flash[0x42], 0x00);

    const Pic16TaskResult result = Run(TASK_WRITE_FLASH | TASK_WRITE_EEPROM);

    const wxString text = wxString::Format(
        "Mismatch at Location 0x00000042\n Chip Has the Value 0x00, but it should be 0x%02X",
        unsigned{flash[0x42]});
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, text);
    EXPECT_EQ(boxes.Shown()[0].caption, "Error");
    EXPECT_EQ(boxes.Shown()[0].style, wxOK | wxICON_ERROR);
    EXPECT_EQ(result.rows, Join({Opening(),
                                 {{'M', "Writing Flash Memory ..."},
                                  {'M', "Setting Buffer Size ..."},
                                  {'M', "Buffer Size Set to 8 Bytes"},
                                  {'S', "Flash Memory Write Success"},
                                  {'M', "Verifying Flash Memory ..."},
                                  {'E', "Flash Memory Verification Failed !"},
                                  {'E', text.ToStdString()}},
                                 PowerOffRows(), FailureEnd()}));
    EXPECT_EQ(Sim().Count(26), 2u);  // the verify stopped at the second block
    EXPECT_EQ(Sim().Count(31), 0u);  // and no later phase ran
    EXPECT_FALSE(result.success);
}

// Failed requests inside the block phases: the link's box, the rows, power
// off and the failure banner; a read never reports data that did not arrive.
TEST_F(TaskEngine, FailedBlockRequestsEndThroughPowerOff)
{
    struct Case
    {
        const char* what;
        int task;
        int request;
        int nth;
        std::vector<wxString> boxes;
        Rows phaseRows;  // the phase's rows before the failure
        std::size_t blocksRead;  // whole blocks that reached the image
        int result = tolvansim::kErrorIo;  // what the failing transfer returns
    };
    const Case cases[] = {
        {"buffer read in the middle of a flash read", TASK_READ_FLASH, 12, 3,
         {"CPIC16Prog::ReadBuffer - USB Error !!!"}, {{'M', "Reading Flash ..."}}, 2},
        // A reply without its bytes is no block either.
        {"empty buffer reply in the middle of a flash read", TASK_READ_FLASH, 12, 3, {},
         {{'M', "Reading Flash ..."}}, 2, 0},
        {"block read in the middle of an EEPROM read", TASK_READ_EEPROM, 32, 2,
         {"CPIC16Prog::ReadEEPROM() - USB Error !!!"}, {{'M', "Reading EEPROM Memory ..."}}, 1},
        {"buffer read of the EEPROM verify", TASK_WRITE_EEPROM, 12, 1,
         {"CPIC16Prog::ReadBuffer - USB Error !!!"},
         {{'M', "Writing EEPROM Memory ..."},
          {'S', "EEPROM Memory Write Success"},
          {'M', "Verifying EEPROM Memory ..."}}, 0},
        {"flash block write", TASK_WRITE_FLASH, 25, 5, {"CPIC16Prog::WriteFlash - USB Error !!!"},
         {{'M', "Writing Flash Memory ..."},
          {'M', "Setting Buffer Size ..."},
          {'M', "Buffer Size Set to 8 Bytes"}}, 0},
        {"write-block size", TASK_WRITE_FLASH, 10, 1, {"USB Error !!!"},
         {{'M', "Writing Flash Memory ..."}, {'M', "Setting Buffer Size ..."}}, 0},
        {"configuration word read", TASK_READ_CONFIG, 29, 1, {"CPIC16Prog::SerialRead() - USB Error !!!"},
         {{'M', "Reading Configuration Memory ..."}}, 0},
        // Without it the reads would start wherever the programmer stood.
        {"re-entry before the flash read", TASK_READ_FLASH, 22, 2,
         {"CPIC16Prog::EnterProgramming(): USB Error !", "RET Value: -5"},
         {{'M', "Reading Flash ..."}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sim().Reset();
        MessageBoxScript shown;
        Pic16Target& target = Insert("PIC16F877A");
        FillImages();
        std::copy(flash.begin(), flash.begin() + spec.flashBytes, target.Flash().begin());
        std::copy(eeprom.begin(), eeprom.begin() + spec.eepromBytes, target.Eeprom().begin());
        // A read's image starts out as something the chip does not hold.
        const bool read = c.task == TASK_READ_FLASH || c.task == TASK_READ_EEPROM;
        std::vector<std::uint8_t>& image = c.task == TASK_READ_EEPROM ? eeprom : flash;
        const std::vector<std::uint8_t> chipBytes = image;
        if (read)
            std::fill(image.begin(), image.end(), 0xEE);
        Sim().FailRequest(c.request, c.nth, c.result);
        configWord = 0x1111;

        const Pic16TaskResult result = Run(c.task);

        EXPECT_EQ(shown.Texts(), c.boxes);
        EXPECT_EQ(result.rows, Join({Opening(), c.phaseRows, NotRespondingRows(), PowerOffRows(),
                                     FailureEnd()}));
        EXPECT_FALSE(result.success);
        EXPECT_EQ(result.configWord, 0x1111);  // a word that never arrived is not handed out
        EXPECT_FALSE(target.Powered());
        if (read) {
            const std::size_t done = c.blocksRead * 64;
            EXPECT_TRUE(std::equal(image.begin(), image.begin() + done, chipBytes.begin()));
            EXPECT_TRUE(std::all_of(image.begin() + done, image.end(),
                                    [](std::uint8_t b) { return b == 0xEE; }));
        }
    }
}

// Unplugged during the flash write: the block fails, and so does power-off.
TEST_F(TaskEngine, UnpluggedMidTaskFailsThroughPowerOff)
{
    Insert("PIC16F877A");
    FillImages();
    Sim().UnplugAtTransfer(60);

    const Pic16TaskResult result = Run(TASK_WRITE_FLASH);

    const Rows& rows = result.rows;
    ASSERT_GE(rows.size(), 7u);
    EXPECT_EQ(Rows(rows.end() - 7, rows.end()),
              Join({NotRespondingRows(), {{'M', "Programmer is Shutting Down ..."}},
                    NotRespondingRows(), FailureEnd()}));
    EXPECT_EQ(std::count(rows.begin(), rows.end(), Row{'S', "Flash Memory Write Success"}), 0);
    EXPECT_FALSE(result.success);
    EXPECT_TRUE(result.closeEnabled);
}

// Abort confirmed while block k was going out: the loop ends after block k.
TEST_F(TaskEngine, AbortAfterBlockKEndsTheWriteThere)
{
    constexpr std::size_t k = 5;
    Pic16Target& target = Insert("PIC16F877A");
    FillImages();

    const Pic16TaskResult result = Run(TASK_WRITE_FLASH, 1, [&](ProgressDlg& dlg) {
        Sim().OnTransfer([&dlg](const tolvansim::TransferRecord& record, std::size_t) {
            if (record.request == 25 && Sim().Count(25) == k)
                dlg.m_abort = 1;
        });
    });

    EXPECT_EQ(result.rows, Join({Opening(),
                                 {{'M', "Writing Flash Memory ..."},
                                  {'M', "Setting Buffer Size ..."},
                                  {'M', "Buffer Size Set to 8 Bytes"},
                                  {'W', "Aborted By User"}},
                                 PowerOffRows(), FailureEnd()}));
    EXPECT_EQ(Sim().Count(25), k);
    EXPECT_TRUE(std::equal(flash.begin(), flash.begin() + k * 64, target.Flash().begin()));
    EXPECT_EQ(target.Word(k * 32), 0x3FFF);
    EXPECT_EQ(result.gaugeValue, static_cast<int>(spec.flashBytes));
    EXPECT_FALSE(result.success);
}

// Abort confirmed before the work timer has started the task: the start
// waits for the answer rather than running the whole task under the open
// question. Yes ends the task before it touches the programmer, as an
// aborted task ends; No lets it begin right after, and the chip is written.
TEST_F(TaskEngine, AnAbortAnsweredBeforeTheStartIsNotLost)
{
    for (const int answer : {wxYES, wxNO}) {
        SCOPED_TRACE(answer == wxYES ? "Yes" : "No");
        Sim().Reset();
        Pic16Target& target = Insert("PIC16F877A");
        target.SetWord(0, 0x1234);
        FillImages();
        std::size_t sentUnderTheQuestion = 0;

        const Pic16TaskResult result = Run(kWriteAll, 1, [&](ProgressDlg& dlg) {
            sentUnderTheQuestion = AnswerAbortBeforeTheStart(dlg, boxes, answer);
        });

        EXPECT_EQ(sentUnderTheQuestion, 0u);
        EXPECT_EQ(boxes.Texts().back(), "Are you sure want to abort the Current Task?");
        if (answer == wxYES) {
            EXPECT_TRUE(Sim().Log().empty()) << Sim().Log().size() << " requests";
            EXPECT_EQ(result.rows, Join({{{'W', "Aborted By User"}}, FailureEnd()}));
            EXPECT_FALSE(result.success);
            EXPECT_EQ(result.label, "E R R O R   ! ! !");
            EXPECT_EQ(target.Word(0), 0x1234);
            EXPECT_FALSE(target.Powered());
        } else {
            EXPECT_EQ(result.rows, Join({Opening(), WriteAllRows("3FFF"), PowerOffRows(), SuccessEnd()}));
            EXPECT_TRUE(result.success);
            ExpectChipHoldsImages(target);
        }
        ExpectEndedWithTheGaugeFull(result);
    }
}

// When the task ends, the percentage is the gauge's as it is left, in the
// clock's format, whatever a phase or the last tick wrote before.
TEST_F(TaskEngine, TheFinalPercentageIsTheGauges)
{
    struct Case
    {
        const char* what;
        int task;
        bool plugged;
        std::size_t abortAfterWrites;  // or 0: never
        const char* percent;
    };
    const Case cases[] = {
        {"Chip Erase", TASK_ERASE_FLASH | TASK_ERASE_EEPROM, true, 0, "100 %"},
        {"Read EEPROM", TASK_READ_EEPROM, true, 0, "100 %"},
        {"Write Flash aborted", TASK_WRITE_FLASH, true, 2, "100 %"},
        {"no programmer", kWriteAll, false, 0, "00 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sim().Reset();
        Insert("PIC16F877A");
        if (!c.plugged)
            Sim().Unplug();
        const Pic16TaskResult result = Run(c.task, 1, [&](ProgressDlg& dlg) {
            Sim().OnTransfer([&dlg, &c](const tolvansim::TransferRecord& record, std::size_t) {
                if (record.request == 25 && Sim().Count(25) == c.abortAfterWrites)
                    dlg.m_abort = 1;
            });
        });
        EXPECT_EQ(result.percent, c.percent) << result.gaugeValue << " of " << result.gaugeRange;
    }
}

// The erase question, pictured as it is asked over the dialog; No leaves
// the protected chip as it was.
TEST_F(TaskEngine, EraseQuestionIsAskedOverTheDialogBeforeAnythingIsWiped)
{
    Pic16Target& target =
        Insert("PIC16F877A", [](tolvansim::ChipSpec& s) { s.hasChipErase = true; });
    target.SetWord(0, 0x1234);
    target.Protect(true, false);

    std::vector<wxString> asked;
    bool pictured = false;
    const Pic16TaskResult result = Run(TASK_ERASE_FLASH, 1, [&](ProgressDlg& dlg) {
        dlg.Show();
        services::SetMessageHandler([&](const wxString& text, const wxString& caption, long style,
                                        wxWindow* parent) {
            asked.push_back(text);
            // The toolkit's own box, pictured from inside its modal loop and
            // answered No.
            wxGenericMessageDialog box(parent, text, caption, style);
            wxTimer answer;
            answer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
                pictured = SaveScreenshot(&box, "lumtrak-erase-question.png");
                box.EndModal(wxID_NO);
            });
            answer.StartOnce(100);
            return box.ShowModal() == wxID_NO ? wxNO : wxYES;
        });
    }, [](ProgressDlg& dlg) { dlg.Hide(); });
    services::SetMessageHandler(nullptr);

    EXPECT_TRUE(pictured);
    EXPECT_EQ(asked, std::vector<wxString>{
                         "EEPROM Memory will also be deleted along with Flash Memory\nContinue ?"});
    EXPECT_EQ(result.rows.back(), (Row{'M', "Thankyou"}));
    EXPECT_FALSE(result.success);
    EXPECT_EQ(target.Word(0), 0x1234);
    EXPECT_TRUE(target.ProgramProtected());
}

}  // namespace

namespace {

// As a device command runs it: the modal loop's work timer starts the engine
// through the event table, Close ends the loop, and the flag is read after.
TEST_F(Pic16TaskTest, ModalRunStartsTheTaskByItselfAndHandsBackTheWord)
{
    tolvansim::Pic16Target& target = Insert("PIC16F627A");
    target.ConfigWord() = 0x3F7A;

    ProgressDlg dialog(frame, wxID_ANY, "Title", wxDefaultPosition, wxDefaultSize,
                       wxCAPTION | wxMINIMIZE_BOX);
    dialog.m_prog = prog.get();
    dialog.m_chip = &chip;
    dialog.m_mode = 0;
    dialog.m_task = TASK_READ_CONFIG;

    EXPECT_EQ(RunModalToTheEnd(dialog), wxID_OK);
    EXPECT_TRUE(dialog.m_success);
    EXPECT_EQ(dialog.m_configWord, 0x3F7A);
    EXPECT_EQ(Sim().Count(29), 1u);
}

}  // namespace
