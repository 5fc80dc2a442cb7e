// The PIC18F task engine against the simulated programmer: what ends up in
// the simulated chip, byte for byte, and the rows the dialog logged.
#include "TaskEngineFixture.h"
#include "TolvanUsb.h"

#include <algorithm>
#include <memory>

namespace {

using tolvansim::Pic18Target;

// Every write phase in one task word; the engine runs the flagged phases in a fixed order, which
// kWriteAllPhases records row by row.
constexpr int kWriteAll = TASK_ERASE | TASK_WRITE_FLASH | TASK_WRITE_EEPROM | TASK_WRITE_CONFIG;
// Every read phase in one task word, as kReadAllPhases lists them.
constexpr int kReadAll = TASK_READ_FLASH | TASK_READ_EEPROM | TASK_READ_CONFIG;

// Rows a full write logs between the found chip and the power-off, in order. The StuckCells cases
// cut this list at a row count, so inserting a row here shifts those counts.
const Rows kWriteAllPhases = {
    {'M', "Erasing Chip ..."},
    {'S', "Chip Erased"},
    {'M', "Writing Flash ..."},
    {'M', "Setting Buffer Size ..."},
    {'M', "Buffer Size Set to 32 Bytes"},
    {'S', "Flash Memory Written Successfully"},
    {'M', "Verifying Flash Memory ..."},
    {'S', "Flash Memory Verification Success"},
    {'M', "Writing EEPROM ..."},
    {'S', "EEPROM Memory Written Successfully"},
    {'M', "Verifying EEPROM Memory ..."},
    {'S', "EEPROM Memory Verification Success."},
    {'S', "EEPROM Write Success"},
    {'M', "Erasing Configuration Memory ..."},
    {'S', "Config Memory Erase Success"},
    {'M', "Reading Configuration Memory ..."},
    {'M', "Configuration Memory Read Success"},
    {'M', "Writing Configuration Memory ..."},
    {'S', "Config Memory Write Success"},
    {'M', "Verifying Configuration Memory ..."},
    {'S', "Configuration Memory Write Success"},
};

// Rows of a full read, logged between the found chip and the power-off.
const Rows kReadAllPhases = {
    {'M', "Reading Flash Memory ..."},
    {'S', "Flash Memory Read Success"},
    {'M', "Reading EEPROM Memory ..."},
    {'S', "EEPROM Memory Read Success"},
    {'M', "Reading Configuration Memory ..."},
    {'M', "Configuration Memory Read Success"},
};

// The configuration bytes a configuration erase leaves on this chip type.
std::array<std::uint8_t, 14> ErasedConfig(const tolvansim::ChipSpec& spec)
{
    // Builds a separate target from the same spec and erases only its configuration, so the
    // reference values come without touching the chip in the socket.
    Pic18Target fresh(spec);
    fresh.EraseConfig();
    return fresh.Config();
}

// Adds the configuration flagging and the byte-for-byte chip check shared by the write tests.
class TaskEngine : public TaskEngineTest
{
protected:
    // Configuration values that a chip can take after an erase, all flagged.
    // The protection bytes (CONFIG5L on) stay erased, so the chip reads back.
    void FlagAllConfig()
    {
        const auto erased = ErasedConfig(spec);
        for (unsigned i = 0; i < 14; ++i) {
            // Bytes 0 to 7 are masked by a pattern that falls by 0x11 per byte: i=0 gives
            // erased[0] & 0xF7, i=1 gives erased[1] & 0xE6, i=7 gives erased[7] & 0x80. The AND
            // keeps every value reachable from the erased state, and each byte differs from its
            // erased value wherever the erased byte has a bit the mask clears. Bytes 8 to 13 keep
            // their erased values.
            config[i] = i < 8 ? erased[i] & static_cast<std::uint8_t>(0xF7 - i * 0x11) : erased[i];
            configWrite[i] = 1;
        }
    }

    // Compares over the chip's lengths only, so image bytes past the chip's end are not checked
    // here.
    void ExpectChipHoldsImages(Pic18Target& target)
    {
        // std::equal walks the chip's range and reads the same number of image bytes. The image
        // vectors are sized to the largest chip, so they are never shorter.
        EXPECT_TRUE(std::equal(target.Flash().begin(), target.Flash().end(), flash.begin()));
        EXPECT_TRUE(std::equal(target.Eeprom().begin(), target.Eeprom().end(), eeprom.begin()));
        EXPECT_TRUE(std::equal(target.Config().begin(), target.Config().end(), config.begin()));
    }
};

// A full write of the sparse image, checked three ways: chip contents, request counts and the
// pauses on the virtual clock.
TEST_F(TaskEngine, WriteAllOfASparseImageProgramsExactlyTheImages)
{
    Pic18Target& target = Insert("PIC18F4550");
    FillSparseImages();
    FlagAllConfig();

    // Shown while the task runs, as under ShowModal; the picture is of its end.
    const TransferTimeline timeline(clock);
    // prepare shows the dialog before the timer fires. finished saves the screenshot after the
    // task ends and hides the dialog again, so it does not outlive the stack-allocated dialog in
    // Run.
    const TaskResult result = Run(kWriteAll, 1, [](ProgressDlg& dlg) { dlg.Show(); },
                                  [](ProgressDlg& dlg) {
                                      EXPECT_TRUE(SaveScreenshot(&dlg, "progress-write-all.png"));
                                      dlg.Hide();
                                  });

    // The whole log: detection and power-up, every write phase, then the three power-off rows.
    EXPECT_EQ(result.rows, Join({Opening("PIC18F4550"), kWriteAllPhases, PoweredOff()}));
    ExpectChipHoldsImages(target);
    // Blank blocks send nothing; the verify reads the whole flash.
    EXPECT_EQ(Sim().Count(tolvan::REQ_WRITE_FLASH), UsedBlocks(spec.flashBytes, 32));
    // One flash write per 32-byte block that holds a non-0xFF byte, so blank blocks cost nothing.
    // For example, bytes 0x1230..0x124F straddle the blocks at 0x1220 and 0x1240 and add two
    // writes. The verify reads the whole flash in 64-byte requests, blank or not.
    EXPECT_EQ(Sim().Count(tolvan::REQ_READ_FLASH), spec.flashBytes / 64);
    // EEPROM is written in 16-byte requests and read back in 64-byte ones, with no skipping of
    // blank blocks.
    EXPECT_EQ(Sim().Count(tolvan::REQ_WRITE_EEPROM), spec.eepromBytes / 16);
    EXPECT_EQ(Sim().Count(tolvan::REQ_READ_EEPROM), spec.eepromBytes / 64);
    // The buffer size is sent once per write, with the chip record's 32.
    ASSERT_EQ(Sim().LogOf(tolvan::REQ_SET_BUFFER_SIZE).size(), 1u);
    EXPECT_EQ(Sim().LogOf(tolvan::REQ_SET_BUFFER_SIZE)[0].value, 32);
    ASSERT_EQ(Sim().LogOf(tolvan::REQ_START).size(), 1u);
    // Compare IcspModePowersWithSelectTwo, where the start request carries 2.
    EXPECT_EQ(Sim().LogOf(tolvan::REQ_START)[0].value, 1);  // ZIF: the chip's own select
    EXPECT_FALSE(target.Powered());

    // Half a second after power-on, before the device id is read, and half
    // a second before the chip erase.
    const std::vector<std::string> entries = timeline.Entries();
    // A '+' entry on the timeline is a pause. Each pause is kept together with its neighbours,
    // giving the triple "before +ms after". The loop starts at 1 and stops one short of the end so
    // both neighbours exist.
    std::vector<std::string> pauses;
    for (std::size_t i = 1; i + 1 < entries.size(); ++i)
        if (entries[i][0] == '+')
            pauses.push_back(entries[i - 1] + " " + entries[i] + " " + entries[i + 1]);
    // Exactly two 500 ms pauses are expected, so an added or dropped pause fails here.
    EXPECT_EQ(pauses, (std::vector<std::string>{"5 +500 8", "7 +500 15"}));
    EXPECT_TRUE(boxes.Shown().empty());
    // At the end the gauge value has reached its range, and the dialog is back to idle with Close
    // enabled and Abort disabled.
    EXPECT_EQ(result.gaugeRange, 56);
    EXPECT_EQ(result.gaugeValue, 56);
    EXPECT_EQ(result.label, "Idle");
    EXPECT_EQ(result.percent, "100 %");
    EXPECT_TRUE(result.closeEnabled);
    EXPECT_FALSE(result.abortEnabled);
    EXPECT_FALSE(result.clockRunning);
    EXPECT_TRUE(result.taskEnded);
}

// The first run writes the images; the second, with images and flags zeroed, must read them all
// back.
TEST_F(TaskEngine, ReadAllAfterWriteAllGivesTheImagesBack)
{
    Insert("PIC18F4550");
    FillSparseImages();
    FlagAllConfig();
    // A write that ends in "Thankyou" is the precondition; that row is also the last row of every
    // failure path, so it only shows the task ended.
    ASSERT_EQ(Run(kWriteAll).rows.back(), (Row{'M', "Thankyou"}));
    const auto writtenFlash = flash;
    const auto writtenEeprom = eeprom;
    const auto writtenConfig = config;

    // Zeroing differs from the 0xFF blank state, so any byte the read leaves untouched shows up as
    // a mismatch.
    std::fill(flash.begin(), flash.end(), 0x00);
    std::fill(eeprom.begin(), eeprom.end(), 0x00);
    config.fill(0x00);
    configWrite.fill(0);
    const TaskResult result = Run(kReadAll);

    EXPECT_EQ(result.rows, Join({Opening("PIC18F4550"), kReadAllPhases, PoweredOff()}));
    // Zeroed past the chip's end too, yet equal to the written image there (0xFF from SetUp), so
    // the read refills the image's unused tail with 0xFF.
    EXPECT_EQ(flash, writtenFlash);  // past the chip's end the image reads blank
    EXPECT_EQ(eeprom, writtenEeprom);
    EXPECT_EQ(config, writtenConfig);
    // A configuration read marks every byte as to be written, so the read image can be written
    // back as is.
    EXPECT_TRUE(std::all_of(configWrite.begin(), configWrite.end(), [](auto f) { return f == 1; }));
    EXPECT_EQ(result.percent, "100 %");
}

// A 128 KiB chip with 64-byte write blocks: the whole image, both ends.
TEST_F(TaskEngine, LargestChipIsWrittenAndReadToItsLastByte)
{
    // PIC18F8722 is looked up as the 128 KiB chip with 64-byte write blocks, so the flash image is
    // used to its last byte.
    Pic18Target& target = Insert("PIC18F8722");
    // (a >> 8) ^ a mixes the page number into each byte, so a block landing at the wrong 256-byte
    // page would differ.
    for (unsigned a = 0; a < spec.flashBytes; ++a)
        flash[a] = static_cast<std::uint8_t>((a >> 8) ^ a);
    for (unsigned a = 0; a < spec.eepromBytes; ++a)
        eeprom[a] = static_cast<std::uint8_t>(~a);

    Run(TASK_ERASE | TASK_WRITE_FLASH | TASK_WRITE_EEPROM);
    EXPECT_TRUE(std::equal(target.Flash().begin(), target.Flash().end(), flash.begin()));
    EXPECT_TRUE(std::equal(target.Eeprom().begin(), target.Eeprom().end(), eeprom.begin()));
    // With every block non-blank, the write count is the block count, one per 64 bytes here.
    EXPECT_EQ(Sim().Count(tolvan::REQ_WRITE_FLASH), spec.flashBytes / 64);

    const auto written = flash;
    std::fill(flash.begin(), flash.end(), 0);
    Run(TASK_READ_FLASH);
    EXPECT_EQ(flash, written);
}

// The chip starts with configuration 0x00 and only bytes 0, 5 and 13 are flagged.
TEST_F(TaskEngine, ConfigWriteChangesOnlyFlaggedBytes)
{
    Pic18Target& target = Insert("PIC18F4550");
    const auto erased = ErasedConfig(spec);
    for (unsigned i = 0; i < 14; ++i) {
        target.Config()[i] = 0x00;     // what the chip held before
        config[i] = 0x00;              // unflagged image bytes must not be written
    }
    const unsigned flagged[] = {0, 5, 13};
    for (unsigned i : flagged) {
        // For example, byte 0 is written as erased[0] & 0x5A.
        config[i] = erased[i] & 0x5A;
        configWrite[i] = 1;
    }

    const TaskResult result = Run(TASK_WRITE_CONFIG);

    for (unsigned i = 0; i < 14; ++i) {
        const bool isFlagged = std::find(std::begin(flagged), std::end(flagged), i) != std::end(flagged);
        // Unflagged bytes must read as erased, not as the chip's earlier 0x00 nor the image's
        // 0x00. The task erases the configuration and writes back only the flagged bytes.
        EXPECT_EQ(target.Config()[i], isFlagged ? config[i] : erased[i]) << "byte " << i;
    }
    EXPECT_EQ(result.rows.back(), (Row{'M', "Thankyou"}));
    EXPECT_EQ(result.gaugeValue, 56);
}

// Distinct values 0x10..0x1D in the chip's 14 configuration bytes show that each lands at its own
// index.
TEST_F(TaskEngine, ConfigReadSetsEveryByteAndFlag)
{
    Pic18Target& target = Insert("PIC18F4550");
    for (unsigned i = 0; i < 14; ++i)
        target.Config()[i] = static_cast<std::uint8_t>(0x10 + i);

    const TaskResult result = Run(TASK_READ_CONFIG);

    for (unsigned i = 0; i < 14; ++i) {
        EXPECT_EQ(config[i], 0x10 + i) << i;
        EXPECT_EQ(configWrite[i], 1) << i;
    }
    // The gauge counts one step per configuration byte.
    EXPECT_EQ(result.gaugeRange, 14);
    EXPECT_EQ(result.gaugeValue, 14);
    // A configuration read leaves the flash blank.
    EXPECT_TRUE(std::equal(target.Flash().begin(), target.Flash().end(),
                           std::vector<std::uint8_t>(spec.flashBytes, 0xFF).begin()));
}

// With task word 0 the engine still detects, powers up, finds the chip and powers off, sending no
// memory requests and exactly one end request.
TEST_F(TaskEngine, EmptyTaskStillChecksProgrammerChipAndPower)
{
    Insert("PIC18F4550");
    const TaskResult result = Run(0);
    EXPECT_EQ(result.rows, Join({Opening("PIC18F4550"), PoweredOff()}));
    for (int request : {tolvan::REQ_WRITE_BUFFER, tolvan::REQ_WRITE_FLASH, tolvan::REQ_CHIP_ERASE, tolvan::REQ_READ_FLASH,
                        tolvan::REQ_WRITE_EEPROM, tolvan::REQ_READ_EEPROM, tolvan::REQ_WRITE_CONFIG,
                        tolvan::REQ_ERASE_CONFIG})
        EXPECT_EQ(Sim().Count(request), 0u) << request;
    EXPECT_EQ(Sim().Count(tolvan::REQ_END), 1u);
}

TEST_F(TaskEngine, IcspModePowersWithSelectTwo)
{
    Insert("PIC18F4550");
    // Vpp 0 in the record, together with mode 0, selects ICSP: the power-up rows change to select
    // 2 without the ZIF row.
    chip.SetVpp(0);
    const TaskResult result = Run(0, /*mode=*/0);
    EXPECT_EQ(result.rows, Join({Opening("PIC18F4550", 2, false), PoweredOff()}));
    ASSERT_EQ(Sim().LogOf(tolvan::REQ_START).size(), 1u);
    EXPECT_EQ(Sim().LogOf(tolvan::REQ_START)[0].value, 2);
}

TEST_F(TaskEngine, ChipWithoutEepromRunsNoEepromBlock)
{
    // PIC18F2410 has no EEPROM, so the EEPROM phases run on zero bytes.
    Insert("PIC18F2410");
    ASSERT_EQ(spec.eepromBytes, 0u);
    const TaskResult result = Run(TASK_WRITE_EEPROM | TASK_READ_EEPROM);
    // The phase rows are still logged as successes although no EEPROM request is sent and the
    // gauge range is 0.
    EXPECT_EQ(result.rows, Join({Opening("PIC18F2410"),
                                 {{'M', "Writing EEPROM ..."},
                                  {'S', "EEPROM Memory Written Successfully"},
                                  {'M', "Verifying EEPROM Memory ..."},
                                  {'S', "EEPROM Memory Verification Success."},
                                  {'S', "EEPROM Write Success"},
                                  {'M', "Reading EEPROM Memory ..."},
                                  {'S', "EEPROM Memory Read Success"}},
                                 PoweredOff()}));
    EXPECT_EQ(Sim().Count(tolvan::REQ_WRITE_EEPROM) + Sim().Count(tolvan::REQ_READ_EEPROM), 0u);
    EXPECT_EQ(result.gaugeRange, 0);
}

// Every fault ends through power-off (or, before power-on, at the end) with
// the rows that say what went wrong.
TEST_F(TaskEngine, NoProgrammerEndsAtOnce)
{
    // A programmer is added and then unplugged, and the record is built from the still-empty spec.
    // Detection fails before the record is used, so the log stays empty.
    Sim().AddProgrammer();
    Sim().Unplug();
    chip = RecordOf(spec);
    const TaskResult result = Run(kWriteAll);
    EXPECT_EQ(result.rows, (Rows{{'M', "Detecting Programmer ..."},
                                 {'E', "No Valid Programmer Detected On System !"},
                                 {'M', "Connect Corvane Tolvan PIC on USB Port and Try Again"},
                                 {'M', "Thankyou"}}));
    EXPECT_TRUE(Sim().Log().empty());
    EXPECT_TRUE(result.closeEnabled);
    EXPECT_TRUE(boxes.Shown().empty());
    // The gauge was never set, so the label still shows the initial 00 %.
    EXPECT_EQ(result.percent, "00 %");  // the untouched gauge's, in the clock's format
}

TEST_F(TaskEngine, PowerOnFailureEndsWithoutPowerOff)
{
    Insert("PIC18F4550");
    // Fails the first request with code 5. Power-on is where the engine stops: there is no
    // power-off (no end request) and no settling pause on the clock.
    Sim().FailRequest(5, 1);
    const TaskResult result = Run(kWriteAll);
    EXPECT_EQ(result.rows, Join({{{'M', "Detecting Programmer ..."},
                                  {'S', "Found Corvane Tolvan - PIC"},
                                  {'M', "Powering On ..."},
                                  {'M', "ZIF Socket Mode"},
                                  {'M', "Vpp Select = 1"}},
                                 NotResponding(),
                                 {{'M', "Thankyou"}}}));
    EXPECT_EQ(result.label, "Error !");
    EXPECT_EQ(Sim().Count(tolvan::REQ_END), 0u);
    EXPECT_TRUE(clock.Sleeps().empty());
}

// Each bad record stops the task after "Powering On ..." and before any start request.
TEST_F(TaskEngine, ChipRecordErrorsStopBeforePowerOn)
{
    struct Case
    {
        const char* what;
        std::function<void(CPIC18FChip&)> spoil;
        const char* frameworkError;  // or nullptr for an error row
    };
    // 131072 + 64 and 8192 exceed the image sizes kFlashImage and kEepromImage. 32768 - 16 and 100
    // fit but are not whole blocks. All four give the same error row; the Vpp case instead reports
    // through the framework log and adds no row.
    const Case cases[] = {
        {"Vpp select 3", [](CPIC18FChip& c) { c.SetVpp(3); }, "Invalid Vpp Select in Chip"},
        {"flash beyond the image", [](CPIC18FChip& c) { c.SetFlashSize(131072 + 64); }, nullptr},
        {"flash not whole blocks", [](CPIC18FChip& c) { c.SetFlashSize(32768 - 16); }, nullptr},
        {"EEPROM beyond the image", [](CPIC18FChip& c) { c.SetEEPROMSize(8192); }, nullptr},
        {"EEPROM not whole blocks", [](CPIC18FChip& c) { c.SetEEPROMSize(100); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh simulator, a cleared log and a fresh chip record, so no
        // spoiled record leaks into the next case.
        Sim().Reset();
        log.Clear();
        Insert("PIC18F4550");
        c.spoil(chip);
        // Mode 0 with the record's Vpp 1. The power-up row list ends at "Powering On ..." for
        // every case, so the checks run before any mode or select rows.
        const TaskResult result = Run(kWriteAll | kReadAll, /*mode=*/0);

        Rows expected = {{'M', "Detecting Programmer ..."},
                         {'S', "Found Corvane Tolvan - PIC"},
                         {'M', "Powering On ..."}};
        if (c.frameworkError)
            EXPECT_TRUE(log.Contains(wxLOG_Error, c.frameworkError));
        else
            expected.push_back({'E', "Invalid Flash/EEPROM Size for Chip. Pls Check XML File."});
        expected.push_back({'M', "Thankyou"});
        EXPECT_EQ(result.rows, expected);
        EXPECT_EQ(Sim().Count(tolvan::REQ_START), 0u);
    }
}

TEST_F(TaskEngine, NoChipAndWrongChipPowerOff)
{
    Insert("PIC18F4550");
    Sim().RemoveChip();
    // The last opening row names the found chip. Dropping it gives the rows up to detection, so
    // the name passed here does not matter.
    const Rows opening = Opening("x");
    const Rows untilDetection(opening.begin(), opening.end() - 1);
    TaskResult result = Run(kWriteAll);
    EXPECT_EQ(result.rows, Join({untilDetection,
                                 {{'E', "No Chip Detected in ZIF Socket or ICSP Port"}},
                                 PoweredOff()}));

    Sim().Reset();
    Insert("PIC18F2550");
    // The record asks for PIC18F4550, with its id in the same shifted form RecordOf uses, while a
    // PIC18F2550 sits in the socket. Detection reports the wrong chip and names the expected one.
    chip.SetName("PIC18F4550");
    chip.SetDevID(0x1200 >> 5);
    result = Run(kWriteAll);
    EXPECT_EQ(result.rows, Join({untilDetection,
                                 {{'W', "Incorrect Chip Found"},
                                  {'M', "Please Insert/Connect a PIC18F4550"}},
                                 PoweredOff()}));
    // Neither the empty socket nor the wrong chip reaches the erase.
    EXPECT_EQ(Sim().Count(tolvan::REQ_CHIP_ERASE), 0u);
}

TEST_F(TaskEngine, InvalidWriteBlockStopsAfterTheErase)
{
    Insert("PIC18F4550");
    // A write block of 12 is rejected only when the flash write begins, so the erase has already
    // run.
    chip.SetBufferSize(12);
    FillSparseImages();
    const TaskResult result = Run(TASK_ERASE | TASK_WRITE_FLASH);
    EXPECT_EQ(result.rows, Join({Opening("PIC18F4550"),
                                 {{'M', "Erasing Chip ..."}, {'S', "Chip Erased"}},
                                 PoweredOff()}));
    // The error goes to the framework log, not to the dialog rows.
    EXPECT_TRUE(log.Contains(wxLOG_Error, "Invalid Write Buffer Size for Chip. Pls Check XML File."));
    EXPECT_EQ(Sim().Count(tolvan::REQ_CHIP_ERASE), 1u);
    EXPECT_EQ(Sim().Count(tolvan::REQ_SET_BUFFER_SIZE) + Sim().Count(tolvan::REQ_WRITE_FLASH), 0u);
}

TEST_F(TaskEngine, StuckCellsAreReportedAtTheirAddress)
{
    struct Case
    {
        const char* what;
        std::function<void(Pic18Target&)> stick;
        Rows failure;
        // For example, 7 keeps rows 0 to 6 of kWriteAllPhases, ending at "Verifying Flash Memory
        // ...". 11 ends at "Verifying EEPROM Memory ...". 20 ends at "Verifying Configuration
        // Memory ...".
        std::size_t successRowsBefore;  // rows of kWriteAllPhases logged before the failure
    };
    // Flash and EEPROM mismatches print the address as seven hex digits, so 0x1234 becomes
    // "0001234". The configuration mismatch prints kConfigBase + 3 as 0x00300003.
    const Case cases[] = {
        {"flash", [](Pic18Target& t) { t.StickFlashByte(0x1234, 0x00); },
         {{'E', "Mismatch at Location 0001234"}, {'E', "TASK FAILED. PLEASE RETRY"}}, 7},
        {"EEPROM", [](Pic18Target& t) { t.StickEepromByte(0x21, 0x00); },
         {{'E', "Mismatch at Location 0000021"}, {'E', "TASK FAILED. PLEASE RETRY"}}, 11},
        {"configuration", [](Pic18Target& t) { t.StickConfigByte(3, 0x00); },
         {{'E', "Verification Failed at address = 0x00300003"}}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sim().Reset();
        Pic18Target& target = Insert("PIC18F4550");
        FillSparseImages();
        FlagAllConfig();
        // The stuck value 0x00 must differ from what is written, or the verify would pass. The
        // same reason sets eeprom[0x21] to 0x40 on the next line.
        ASSERT_NE(config[3], 0x00);
        eeprom[0x21] = 0x40;
        c.stick(target);

        const TaskResult result = Run(kWriteAll);
        EXPECT_EQ(result.rows,
                  Join({Opening("PIC18F4550"),
                        Rows(kWriteAllPhases.begin(), kWriteAllPhases.begin() + c.successRowsBefore),
                        c.failure, PoweredOff()}));
    }
}

TEST_F(TaskEngine, TransferFailureMidWriteShowsTheBoxAndPowersOff)
{
    Pic18Target& target = Insert("PIC18F4550");
    std::fill(flash.begin(), flash.begin() + spec.flashBytes, 0x3C);
    // Fails the fifth request with code 14. The count of 5 flash writes below shows this is the
    // fifth block: blocks 0 to 3 keep 0x3C and block 4, at offset 128, stays erased.
    Sim().FailRequest(14, 5);

    const TaskResult result = Run(TASK_ERASE | TASK_WRITE_FLASH);

    EXPECT_EQ(result.rows, Join({Opening("PIC18F4550"),
                                 {{'M', "Erasing Chip ..."},
                                  {'S', "Chip Erased"},
                                  {'M', "Writing Flash ..."},
                                  {'M', "Setting Buffer Size ..."},
                                  {'M', "Buffer Size Set to 32 Bytes"}},
                                 NotResponding(), PoweredOff()}));
    // A transfer failure during a write also shows a message box, and the engine still powers off.
    EXPECT_EQ(boxes.Texts(), std::vector<wxString>{"USB Error !!!"});
    EXPECT_EQ(Sim().Count(tolvan::REQ_WRITE_FLASH), 5u);
    EXPECT_EQ(Sim().Count(tolvan::REQ_READ_FLASH), 0u);
    EXPECT_EQ(target.Flash()[3 * 32], 0x3C);  // the fifth block failed
    EXPECT_EQ(target.Flash()[4 * 32], 0xFF);
    EXPECT_FALSE(target.Powered());
}

TEST_F(TaskEngine, UnplugMidTaskFailsThePowerOffToo)
{
    Insert("PIC18F4550");
    std::fill(flash.begin(), flash.begin() + spec.flashBytes, 0x3C);
    Sim().ClearLog();
    // The unplug is counted from the cleared log, so it lands during the flash write.
    Sim().UnplugAtTransfer(80);

    const TaskResult result = Run(TASK_ERASE | TASK_WRITE_FLASH);

    const Rows& rows = result.rows;
    ASSERT_GE(rows.size(), 6u);
    // The last six rows hold two not-responding blocks, one for the failed step and one for the
    // failed power-off, so each block is two rows. Only "Thankyou" follows the second.
    EXPECT_EQ(Rows(rows.end() - 6, rows.end()),
              Join({NotResponding(),
                    {{'M', "Programmer is Shutting Down ..."}},
                    NotResponding(),
                    {{'M', "Thankyou"}}}));
    EXPECT_EQ(std::count(rows.begin(), rows.end(), Row{'S', "Flash Memory Written Successfully"}), 0);
    EXPECT_TRUE(result.closeEnabled);
}

// Failed buffer and configuration reads are failures: nothing is reported
// as read, and configuration bytes that did not arrive are never written.
TEST_F(TaskEngine, FailedReadsAreNeverTakenAsData)
{
    // forbiddenRequest 0 means no request is checked for absence.
    struct Case
    {
        const char* what;
        int task;
        int request;
        int nth;
        Rows phaseRows;  // rows of the phase before the failure
        int forbiddenRequest;
    };
    const Case cases[] = {
        {"flash read buffer", TASK_READ_FLASH, tolvan::REQ_READ_BUFFER, 3, {{'M', "Reading Flash Memory ..."}}, 0},
        {"EEPROM verify buffer", TASK_WRITE_EEPROM, tolvan::REQ_READ_BUFFER, 2,
         {{'M', "Writing EEPROM ..."},
          {'S', "EEPROM Memory Written Successfully"},
          {'M', "Verifying EEPROM Memory ..."}}, 0},
        {"configuration read", TASK_READ_CONFIG, tolvan::REQ_READ, 4, {{'M', "Reading Configuration Memory ..."}}, 0},
        {"configuration read-back before the merge", TASK_WRITE_CONFIG, tolvan::REQ_READ, 2,
         {{'M', "Erasing Configuration Memory ..."},
          {'S', "Config Memory Erase Success"},
          {'M', "Reading Configuration Memory ..."}}, tolvan::REQ_WRITE_CONFIG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sim().Reset();
        Insert("PIC18F4550");
        Sim().ClearLog();
        // Requests 7 counted from after chip detection.
        Sim().FailRequest(c.request, c.request == tolvan::REQ_READ ? c.nth + 2 : c.nth);
        const TaskResult result = Run(c.task);
        EXPECT_EQ(result.rows, Join({Opening("PIC18F4550"), c.phaseRows, NotResponding(), PoweredOff()}));
        if (c.forbiddenRequest) {
            // The write-config case must send no configuration write once the read-back has
            // failed.
            EXPECT_EQ(Sim().Count(c.forbiddenRequest), 0u);
        }
    }
}

// Abort confirmed before the work timer has started the task: the start
// waits for the answer rather than running the whole task under the open
// question. Yes ends the task before it touches the programmer; No lets it
// begin right after, and the chip is written.
TEST_F(TaskEngine, AnAbortAnsweredBeforeTheStartIsNotLost)
{
    // The same run is done once for each answer to the abort question.
    for (const int answer : {wxYES, wxNO}) {
        SCOPED_TRACE(answer == wxYES ? "Yes" : "No");
        Sim().Reset();
        Pic18Target& target = Insert("PIC18F4550");
        // Set on the chip, not the image, so it shows whether the chip was written:
        // FillSparseImages writes 0x5A's address in the image to 0x01.
        target.Flash()[0] = 0x5A;
        FillSparseImages();
        FlagAllConfig();
        std::size_t sentBefore = 0;
        std::size_t sentUnderTheQuestion = 0;

        const TaskResult result = Run(kWriteAll, 1, [&](ProgressDlg& dlg) {
            sentBefore = Sim().Log().size();
            // Returns how many requests went out while the question was open; this must be none,
            // for both answers.
            sentUnderTheQuestion = AnswerAbortBeforeTheStart(dlg, boxes, answer);
        });

        EXPECT_EQ(sentUnderTheQuestion, 0u);
        EXPECT_EQ(boxes.Texts().back(), "Are you sure want to abort the Current Task?");
        if (answer == wxYES) {
            // Yes sends nothing at all, logs only the abort and "Thankyou", and leaves the label
            // at Idle, not Error.
            EXPECT_EQ(Sim().Log().size(), sentBefore);
            EXPECT_EQ(result.rows, (Rows{{'W', "Aborted By User"}, {'M', "Thankyou"}}));
            EXPECT_EQ(result.label, "Idle");
            EXPECT_EQ(target.Flash()[0], 0x5A);
            EXPECT_FALSE(target.Powered());
        } else {
            EXPECT_EQ(result.rows, Join({Opening("PIC18F4550"), kWriteAllPhases, PoweredOff()}));
            ExpectChipHoldsImages(target);
        }
        ExpectEndedWithTheGaugeFull(result);
    }
}

// Abort clicked at the first turn of the event loop at which the log's last
// row is lastRow, and the question answered Yes: from then on nothing but
// the power-off is sent, so no erase and no block follows the answer.
TEST_F(TaskEngine, AConfirmedAbortStopsTheTaskBeforeTheNextStepThatTouchesTheChip)
{
    struct Case
    {
        const char* what;
        Row lastRow;
        bool chipUntouched;
    };
    const Case cases[] = {
        {"in the settling wait after power-on", {'S', "Device Powered On"}, true},
        {"in the settling wait before the chip erase", {'M', "Erasing Chip ..."}, true},
        {"between the flash verify and the EEPROM write", {'M', "Writing EEPROM ..."}, false},
        {"between the configuration erase and its write", {'S', "Config Memory Erase Success"}, false},
    };
    // Only the first two cases come before the chip erase, so only they can require the chip
    // unchanged. The later ones have already erased or written it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sim().Reset();
        Pic18Target& target = Insert("PIC18F4550");
        std::fill(target.Flash().begin(), target.Flash().end(), 0x5A);
        std::fill(target.Eeprom().begin(), target.Eeprom().end(), 0xA5);
        const std::vector<std::uint8_t> flashBefore = target.Flash();
        const std::vector<std::uint8_t> eepromBefore = target.Eeprom();
        FillSparseImages();
        FlagAllConfig();
        boxes.Answer(wxYES);
        std::unique_ptr<AbortClickedWhen> abort;
        std::vector<int> sentAfterTheClick;

        const TaskResult result = Run(
            kWriteAll, 1,
            [&](ProgressDlg& dlg) {
                // The predicate runs on each turn of the event loop. The click fires the first
                // time the log's last row equals c.lastRow.
                abort = std::make_unique<AbortClickedWhen>(
                    clock, dlg, [&](const Rows& rows) { return !rows.empty() && rows.back() == c.lastRow; });
            },
            [&](ProgressDlg&) {
                ASSERT_TRUE(abort->Clicked());
                sentAfterTheClick = abort->SentSince();
                abort.reset();
            });

        // After the click the only request sent is the end request, so the step that was pending
        // never reaches the chip.
        EXPECT_EQ(sentAfterTheClick, std::vector<int>{tolvan::REQ_END});
        ASSERT_GE(result.rows.size(), 5u);
        // The five rows are the row the click waited for, the abort row and the three power-off
        // rows.
        EXPECT_EQ(Rows(result.rows.end() - 5, result.rows.end()),
                  Join({{c.lastRow, {'W', "Aborted By User"}}, PoweredOff()}));
        EXPECT_FALSE(target.Powered());
        ExpectEndedWithTheGaugeFull(result);
        if (c.chipUntouched) {
            EXPECT_TRUE(target.Flash() == flashBefore) << "flash changed";
            EXPECT_TRUE(target.Eeprom() == eepromBefore) << "EEPROM changed";
        }
    }
}

// A click on Abort arrives through the native event loop inside one of the
// engine's yields between two blocks (as the clock's ticks do); it takes
// effect there: the blocks written before it stay, no further block is
// written, the gauge jumps to full, then power-off.
TEST_F(TaskEngine, AbortClickedDuringTheWriteStopsBeforeTheNextBlock)
{
    Pic18Target& target = Insert("PIC18F4550");
    // A 0x00 image makes every block non-blank, so each block is sent and the write is long enough
    // to be interrupted.
    std::fill(flash.begin(), flash.begin() + spec.flashBytes, 0x00);
    boxes.Answer(wxYES);

    wxTimer clickSoon;
    std::size_t writesWhenClicked = 0;
    const TaskResult result = Run(TASK_ERASE | TASK_WRITE_FLASH, 1, [&](ProgressDlg& dlg) {
        clickSoon.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            writesWhenClicked = Sim().Count(tolvan::REQ_WRITE_FLASH);
            ClickAbort(dlg);
        });
        // The simulator calls a copy of the callback: the count lives out here.
        // From the click on, transfers take time, as on hardware: real time
        // for the click's timer, the test clock's for the engine, so that the
        // next yield comes during the write.
        Sim().OnTransfer([&](const tolvansim::TransferRecord& record, std::size_t) {
            // On the third flash write, a 1 ms one-shot timer is armed for the click. From then on
            // transfers take 1 ms of real time, so the timer can expire while the write is still
            // going.
            if (record.request == tolvan::REQ_WRITE_FLASH && Sim().Count(tolvan::REQ_WRITE_FLASH) == 3) {
                Sim().SetLatencyMs(1);
                clickSoon.StartOnce(1);
            }
            // The engine paces its yields on the virtual clock. Advancing it during each transfer
            // while the click is pending, and after it, brings a yield before the write ends.
            if (clickSoon.IsRunning() || writesWhenClicked > 0)
                clock.Advance(1);
        });
    });

    EXPECT_EQ(result.rows, Join({Opening("PIC18F4550"),
                                 {{'M', "Erasing Chip ..."},
                                  {'S', "Chip Erased"},
                                  {'M', "Writing Flash ..."},
                                  {'M', "Setting Buffer Size ..."},
                                  {'M', "Buffer Size Set to 32 Bytes"},
                                  {'W', "Aborted By User"}},
                                 PoweredOff()}));
    EXPECT_EQ(boxes.Texts(), std::vector<wxString>{"Are you sure want to abort the Current Task?"});
    ASSERT_GE(writesWhenClicked, 3u);
    const std::size_t written = Sim().Count(tolvan::REQ_WRITE_FLASH);
    // No block is written after the click: the count at the click is the final count, and it stays
    // below the chip's block total.
    EXPECT_EQ(written, writesWhenClicked);
    EXPECT_LT(written, spec.flashBytes / 32);
    // The last written block holds the image's 0x00 and the next block is still erased.
    EXPECT_EQ(target.Flash()[(written - 1) * 32], 0x00);
    EXPECT_EQ(target.Flash()[written * 32], 0xFF);
    // For a flash-only task the gauge range is the flash size in bytes. An abort sets the value
    // straight to the range.
    EXPECT_EQ(result.gaugeRange, static_cast<int>(spec.flashBytes));
    EXPECT_EQ(result.gaugeValue, static_cast<int>(spec.flashBytes));
    EXPECT_EQ(result.label, "Idle");
}

}  // namespace
