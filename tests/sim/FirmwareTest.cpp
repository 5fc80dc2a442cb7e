// The programmer's firmware and the PIC18F target behind it, seen through
// the vendor requests.
#include "SimHarness.h"

#include <numeric>

using tolvansim::Pic18Target;

TEST_F(SimTest, AnswersTheBufferAndIdentificationRequests)
{
    usb_dev_handle* h = OpenProgrammerWith(nullptr);
    std::vector<std::uint8_t> reply;
    EXPECT_EQ(In(h, tolvan::REQ_IDENTIFY, 0, 0, 8, &reply), 8);
    // The reply ends in a zero byte, so the string stops after seven characters.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(reply.data())), "CTVLNPG");

    // Only 8, 16, 32 and 64 are accepted. The size is stored even when it is rejected: after 24,
    // for example, the reply is 0 but WriteBlockSize reads 24.
    const struct { int size; int reply; } sizes[] = {{8, 1}, {16, 1}, {32, 1}, {64, 1}, {0, 0}, {24, 0}, {128, 0}};
    for (const auto& c : sizes) {
        EXPECT_EQ(Byte(h, tolvan::REQ_SET_BUFFER_SIZE, c.size), c.reply) << c.size;
        EXPECT_EQ(sim.WriteBlockSize(), c.size);
    }

    std::vector<std::uint8_t> bytes(64);
    // The buffer holds 1 through 64, so each byte shows its own position.
    std::iota(bytes.begin(), bytes.end(), 1);
    EXPECT_EQ(Out(h, bytes), 64);
    // Bytes 2 to 63 keep 3 to 64 from the earlier write, because only the first two are
    // overwritten.
    EXPECT_EQ(Out(h, {0xA0, 0xA1}), 2);  // fills from the start again
    const auto buffer = Buffer(h);
    EXPECT_EQ(buffer[0], 0xA0);
    EXPECT_EQ(buffer[1], 0xA1);
    EXPECT_EQ(buffer[2], 3);
    EXPECT_EQ(buffer[63], 64);
    EXPECT_EQ(Byte(h, tolvan::REQ_RESET_BUFFER), 1);

    // 65 bytes is one more than the 64-byte buffer holds, so the transfer stalls.
    EXPECT_EQ(Out(h, std::vector<std::uint8_t>(65)), tolvansim::kErrorStall);
    // A request in the wrong direction, and one the firmware does not know, stall.
    EXPECT_EQ(usb_control_msg(h, tolvan::kVendorOut, tolvan::REQ_RESET_BUFFER, 0, 0, nullptr, 0, 100),
              tolvansim::kErrorStall);
    // Request 20 is unknown; Byte turns the stall result into -1000 + kErrorStall.
    EXPECT_EQ(Byte(h, 20), -1000 + tolvansim::kErrorStall);
    // No data stage: 0 bytes transferred.
    EXPECT_EQ(PowerOn(h), 0);
}

TEST_F(SimTest, TableReadsFollowTheTablePointer)
{
    tolvansim::ChipSpec spec;
    ASSERT_TRUE(tolvansim::LookupChip("PIC18F4550", &spec));
    // Overriding the device ID makes its two bytes recognizable: 0x3FFFFE gives the low byte 0x34,
    // and 0x3FFFFF gives the high byte 0x12.
    spec.deviceId = 0x1234;
    sim.AddProgrammer();
    // The changed spec is inserted directly, because OpenProgrammerWith looks a chip up by name
    // and would get the table's ID.
    Pic18Target& chip = sim.InsertPic18(spec);
    usb_dev_handle* h = usb_open(Enumerate().front());
    chip.Flash()[0x1234] = 0x5A;
    chip.Flash()[0x1235] = 0x6B;
    // Configuration byte 3 is read at 0x300003, and ID location 7 at 0x200007.
    chip.Config()[3] = 0x1E;
    chip.IdLocations()[7] = 0x77;

    EXPECT_EQ(TableRead(h, 0x3FFFFE), 0) << "an unpowered chip answers nothing";
    PowerOn(h);
    // PowerOn sends select 2 by default, and the chip records it.
    EXPECT_EQ(chip.VppSelect(), 2);
    EXPECT_EQ(TableRead(h, 0x3FFFFE), 0x34);
    EXPECT_EQ(TableRead(h, 0x3FFFFF), 0x12);
    EXPECT_EQ(TableRead(h, 0x300003), 0x1E);
    EXPECT_EQ(TableRead(h, 0x200007), 0x77);
    EXPECT_EQ(TableRead(h, 0x001234), 0x5A);
    // TBLRD*+ moved on to the next byte.
    EXPECT_EQ(Byte(h, tolvan::REQ_READ, 0, tolvan::kIcspTableReadPostInc), 0x6B);
    EXPECT_EQ(chip.TablePointer(), 0x1236u);
    // 0x100000 lies in none of the regions read above, so it reads 0.
    EXPECT_EQ(TableRead(h, 0x100000), 0) << "unimplemented memory";

    PowerOff(h);
    EXPECT_FALSE(chip.Powered());
    EXPECT_EQ(TableRead(h, 0x3FFFFE), 0);
}

TEST_F(SimTest, ProgrammingClearsBitsAndEraseSetsEverythingBlank)
{
    // A block of 8 bytes matches this chip's write block size.
    usb_dev_handle* h = OpenProgrammerWith("PIC18F452");  // write block 8
    Pic18Target& chip = *sim.Pic18();
    PowerOn(h);

    EXPECT_EQ(WriteFlashBlock(h, 0x7FF8, {0xF0, 0x0F, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}), 1);
    EXPECT_EQ(WriteFlashBlock(h, 0x7FF8, {0x3C, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), 1);
    // The second write ANDs into the first: 0xF0 & 0x3C = 0x30. Bytes written as 0xFF keep 0x0F
    // and 0x00.
    EXPECT_EQ(chip.Flash()[0x7FF8], 0x30) << "programming only clears bits";
    EXPECT_EQ(chip.Flash()[0x7FF9], 0x0F);
    EXPECT_EQ(chip.Flash()[0x7FFF], 0x00);
    // 0x7FF8 - 0x7FC0 = 56, so the programmed bytes sit at indices 56 through 63 of the 64-byte
    // read.
    const auto block = ReadFlashBlock(h, 0x7FC0);
    EXPECT_EQ(block[56], 0x30);
    EXPECT_EQ(block[63], 0x00);
    // 0x8000 is the first address past the 32 KB flash.
    EXPECT_EQ(ReadFlashBlock(h, 0x8000)[0], 0) << "beyond the flash";

    // EEPROM cells are written, not programmed: bits come back.
    Out(h, {0x00, 0x55});
    EXPECT_EQ(Byte(h, tolvan::REQ_WRITE_EEPROM, 0x10, 2), 1);
    Out(h, {0xAA});
    // Writing 0xAA over 0x00 brings bits back, which programming flash cannot do; 0x11 keeps 0x55.
    EXPECT_EQ(Byte(h, tolvan::REQ_WRITE_EEPROM, 0x10, 1), 1);
    EXPECT_EQ(chip.Eeprom()[0x10], 0xAA);
    EXPECT_EQ(chip.Eeprom()[0x11], 0x55);
    // The buffer is filled with 0x11 first, so any byte the read does not load stays visible.
    Out(h, std::vector<std::uint8_t>(64, 0x11));
    EXPECT_EQ(Byte(h, tolvan::REQ_READ_EEPROM, 0x10, 2), 1);
    const auto eeprom = Buffer(h);
    EXPECT_EQ(eeprom[0], 0xAA);
    EXPECT_EQ(eeprom[1], 0x55);
    EXPECT_EQ(eeprom[2], 0x11) << "only the count asked for is loaded";
    // A count of 65 is past the 64-byte buffer and is refused with reply 0.
    EXPECT_EQ(Byte(h, tolvan::REQ_READ_EEPROM, 0, 65), 0);

    std::vector<std::uint8_t> config(14, 0xFF);
    config[0] = 0x24;
    Out(h, config);
    EXPECT_EQ(Byte(h, tolvan::REQ_WRITE_CONFIG), 1);
    EXPECT_EQ(chip.Config()[0], 0x24);
    EXPECT_EQ(Byte(h, tolvan::REQ_ERASE_CONFIG), 1);
    EXPECT_EQ(chip.Config()[0], 0xFF);
    // The configuration is written again so the chip erase below must clear it too.
    Out(h, config);
    Byte(h, tolvan::REQ_WRITE_CONFIG);

    // A chip erase blanks flash, EEPROM and configuration to 0xFF.
    EXPECT_EQ(Byte(h, tolvan::REQ_CHIP_ERASE), 1);
    for (std::uint8_t b : chip.Flash())
        ASSERT_EQ(b, 0xFF);
    for (std::uint8_t b : chip.Eeprom())
        ASSERT_EQ(b, 0xFF);
    for (std::uint8_t b : chip.Config())
        ASSERT_EQ(b, 0xFF);
}

TEST_F(SimTest, FlashWriteNeedsAValidBlockSizeAndWritesThatMany)
{
    // 128 KB needs addresses above 0xFFFF, which go in the index as the high word.
    usb_dev_handle* h = OpenProgrammerWith("PIC18F8722");  // 128 KB
    Pic18Target& chip = *sim.Pic18();
    PowerOn(h);
    Out(h, std::vector<std::uint8_t>(64, 0x00));
    // No block size has been set since Reset, so the write is refused with 0.
    EXPECT_EQ(Byte(h, tolvan::REQ_WRITE_FLASH, 0, 0), 0) << "no block size set yet";
    Byte(h, tolvan::REQ_SET_BUFFER_SIZE, 16);
    // Value 0x0040 and index 0x0001 form 0x10040. With a block size of 16, bytes 0x10040 through
    // 0x1004F are written, and 0x1003F and 0x10050 stay blank.
    EXPECT_EQ(Byte(h, tolvan::REQ_WRITE_FLASH, 0x0040, 0x0001), 1);  // 0x10040
    EXPECT_EQ(chip.Flash()[0x1003F], 0xFF);
    EXPECT_EQ(chip.Flash()[0x10040], 0x00);
    EXPECT_EQ(chip.Flash()[0x1004F], 0x00);
    EXPECT_EQ(chip.Flash()[0x10050], 0xFF);
}

TEST_F(SimTest, CodeProtectedMemoryReadsAsZeros)
{
    usb_dev_handle* h = OpenProgrammerWith("PIC18F4550");  // 32 KB: quarters of 0x2000
    Pic18Target& chip = *sim.Pic18();
    std::fill(chip.Flash().begin(), chip.Flash().end(), 0x5A);
    std::fill(chip.Eeprom().begin(), chip.Eeprom().end(), 0x6B);
    PowerOn(h);

    // Each case clears one bit: in byte 9, 0xBF gives CPB; in byte 8, 0xFE, 0xFD and 0xF7 give
    // CP0, CP1 and CP3. zeroAt lies inside the protected region and readableAt lies outside it.
    const struct { unsigned index; std::uint8_t value; std::uint32_t zeroAt; std::uint32_t readableAt; } cases[] = {
        {9, 0xBF, 0x0000, 0x0800},  // CPB: boot block
        {8, 0xFE, 0x0800, 0x0000},  // CP0: 0x800-0x1FFF
        {8, 0xFE, 0x1FC0, 0x2000},
        {8, 0xFD, 0x2000, 0x1FC0},  // CP1
        {8, 0xF7, 0x7FC0, 0x5FC0},  // CP3
    };
    for (const auto& c : cases) {
        // Resetting to 0xFF before each case leaves only that case's bit cleared.
        chip.Config().fill(0xFF);
        chip.Config()[c.index] = c.value;
        EXPECT_EQ(ReadFlashBlock(h, c.zeroAt), std::vector<std::uint8_t>(64, 0)) << std::hex << c.zeroAt;
        // Protection covers table reads too, checked one byte into the region.
        EXPECT_EQ(TableRead(h, c.zeroAt + 1), 0) << std::hex << c.zeroAt;
        EXPECT_EQ(ReadFlashBlock(h, c.readableAt)[0], 0x5A) << std::hex << c.readableAt;
        // EEPROM stays readable because CPD is still unset.
        EXPECT_EQ(Byte(h, tolvan::REQ_READ_EEPROM, 0, 64), 1);
        EXPECT_EQ(Buffer(h)[0], 0x6B);
    }
    chip.Config().fill(0xFF);
    chip.Config()[9] = 0x7F;  // CPD
    EXPECT_EQ(Byte(h, tolvan::REQ_READ_EEPROM, 0, 64), 1);
    EXPECT_EQ(Buffer(h), std::vector<std::uint8_t>(64, 0));
    // Byte 9 at 0x300009 reads back with the CPD bit cleared.
    EXPECT_EQ(TableRead(h, 0x300009), 0x7F) << "configuration stays readable";

    // A bulk erase lifts the protection.
    Byte(h, tolvan::REQ_CHIP_ERASE);
    // The bulk erase set the configuration to 0xFF, so the protection is gone and the flash reads
    // blank.
    EXPECT_EQ(ReadFlashBlock(h, 0)[0], 0xFF);
}

TEST_F(SimTest, AnEmptySocketOrUnpoweredChipAnswersNothingUseful)
{
    for (const char* chip : {static_cast<const char*>(nullptr), "PIC18F2550"}) {
        // Reset is needed because OpenProgrammerWith adds a programmer and expects exactly one
        // device to enumerate.
        sim.Reset();
        usb_dev_handle* h = OpenProgrammerWith(chip);
        if (chip)
            std::fill(sim.Pic18()->Flash().begin(), sim.Pic18()->Flash().end(), 0x5A);
        else
            PowerOn(h);  // powering an empty socket changes nothing
        EXPECT_EQ(TableRead(h, 0x3FFFFE), 0);
        EXPECT_EQ(TableRead(h, 0x3FFFFF), 0);
        // The buffer is filled with 0x11, so the zeros that come back were written by the flash
        // read.
        Out(h, std::vector<std::uint8_t>(64, 0x11));
        EXPECT_EQ(Byte(h, tolvan::REQ_READ_FLASH, 0, 0), 1);
        EXPECT_EQ(Buffer(h), std::vector<std::uint8_t>(64, 0));
        // Writes are confirmed (the firmware cannot tell) and change nothing.
        Byte(h, tolvan::REQ_SET_BUFFER_SIZE, 32);
        Out(h, std::vector<std::uint8_t>(32, 0));
        EXPECT_EQ(Byte(h, tolvan::REQ_WRITE_FLASH, 0, 0), 1);
        EXPECT_EQ(Byte(h, tolvan::REQ_CHIP_ERASE), 1);
        EXPECT_EQ(Byte(h, tolvan::REQ_WRITE_EEPROM, 0, 16), 1);
        EXPECT_EQ(Byte(h, tolvan::REQ_ERASE_CONFIG), 1);
        if (chip) {
            EXPECT_EQ(sim.Pic18()->Flash()[0], 0x5A);
            // EEPROM is still blank, so the 16-byte write from the buffer did not reach the
            // unpowered chip.
            EXPECT_EQ(sim.Pic18()->Eeprom()[0], 0xFF);
        }
    }
}

TEST_F(SimTest, StuckCellsKeepTheirValue)
{
    usb_dev_handle* h = OpenProgrammerWith("PIC18F1220");
    Pic18Target& chip = *sim.Pic18();
    // Stuck cells hold their values through erase and write, in flash, EEPROM and configuration.
    chip.StickFlashByte(0x10, 0x00);
    chip.StickEepromByte(3, 0x42);
    chip.StickConfigByte(1, 0x08);
    PowerOn(h);
    Byte(h, tolvan::REQ_CHIP_ERASE);
    EXPECT_EQ(chip.Flash()[0x10], 0x00);
    EXPECT_EQ(chip.Eeprom()[3], 0x42);
    EXPECT_EQ(chip.Config()[1], 0x08);
    Out(h, std::vector<std::uint8_t>(16, 0x99));
    // The 16 bytes of 0x99 cover cells 0 to 15: cell 2 takes the value, and stuck cell 3 keeps
    // 0x42.
    Byte(h, tolvan::REQ_WRITE_EEPROM, 0, 16);
    EXPECT_EQ(chip.Eeprom()[2], 0x99);
    EXPECT_EQ(chip.Eeprom()[3], 0x42);
    Byte(h, tolvan::REQ_ERASE_CONFIG);
    EXPECT_EQ(chip.Config()[1], 0x08);
    // A read through the firmware sees the stuck value too.
    EXPECT_EQ(ReadFlashBlock(h, 0)[0x10], 0x00);
}

TEST_F(SimTest, Pic16RequestsReachOnlyAPic16Chip)
{
    for (const char* chip : {static_cast<const char*>(nullptr), "PIC18F2550"}) {
        SCOPED_TRACE(chip ? chip : "empty socket");
        sim.Reset();
        usb_dev_handle* h = OpenProgrammerWith(chip);
        EnterPic16(h);
        // With no PIC16 chip, the serial read returns status 1 and a field of zero.
        EXPECT_EQ(SerialRead(h, tolvan::CMD_READ_DATA_PM), (std::vector<std::uint8_t>{1, 0, 0}));
        EXPECT_EQ(Byte(h, tolvan::REQ_P16_SERIAL_CMD, tolvan::CMD_CHIP_ERASE), 1);
        EXPECT_EQ(Byte(h, tolvan::REQ_P16_READ_FLASH), 1);
        EXPECT_EQ(Buffer(h), std::vector<std::uint8_t>(64, 0));
        if (chip) {
            // The PIC16 entry requests do not power a PIC18 chip.
            EXPECT_FALSE(sim.Pic18()->Powered());
        }
    }

    // A PIC16 chip takes nothing from the PIC18F requests.
    sim.Reset();
    usb_dev_handle* h = OpenProgrammerWith("PIC16F628A");
    sim.Pic16()->SetWord(0, 0x2805);
    PowerOn(h);
    // The PIC18 table read gets nothing from a PIC16 chip.
    EXPECT_EQ(TableRead(h, 0x3FFFFE), 0);
    EXPECT_EQ(Byte(h, tolvan::REQ_CHIP_ERASE), 1);
    // A PIC18 chip erase leaves the PIC16 word as it was and does not power the chip.
    EXPECT_EQ(sim.Pic16()->Word(0), 0x2805);
    EXPECT_FALSE(sim.Pic16()->Powered());
    // Requests between the PIC16 set's numbers that the firmware lacks stall.
    EXPECT_EQ(Byte(h, 24), -1000 + tolvansim::kErrorStall);
    EXPECT_EQ(Byte(h, 27), -1000 + tolvansim::kErrorStall);
}

TEST_F(SimTest, Pic16BlockWritesTakeTheChipsBufferSizes)
{
    usb_dev_handle* h = OpenProgrammerWith("PIC16F628A");
    EnterPic16(h);
    Out(h, std::vector<std::uint8_t>(64, 0x00));
    // No block size has been set since Reset, so the PIC16 write is refused.
    EXPECT_EQ(Byte(h, tolvan::REQ_P16_WRITE_FLASH, 0x08, 0), 0) << "no write-block size yet";
    // For PIC16 chips the accepted sizes are 2, 4, 8 and 64; 6, 1 and 0 are refused.
    const struct { int size; int reply; } sizes[] = {{2, 1}, {4, 1}, {8, 1}, {64, 1}, {6, 0}, {1, 0}, {0, 0}};
    for (const auto& c : sizes)
        EXPECT_EQ(Byte(h, tolvan::REQ_SET_BUFFER_SIZE, c.size), c.reply) << c.size;
    Byte(h, tolvan::REQ_SET_BUFFER_SIZE, 2);
    // Words are taken low byte first: 0x05, 0x28 becomes 0x2805.
    Out(h, {0x05, 0x28, 0xFF, 0x3F});
    EXPECT_EQ(Byte(h, tolvan::REQ_P16_WRITE_FLASH, 0x08, 0), 1);
    EXPECT_EQ(sim.Pic16()->Word(0), 0x2805);
    EXPECT_EQ(sim.Pic16()->Word(1), 0x3FFF);
    Out(h, {0x06, 0x28});
    EXPECT_EQ(Byte(h, tolvan::REQ_P16_WRITE_FLASH, 0x08, 0), 1);
    // The second write starts where the first stopped, at word 2, instead of at word 0.
    EXPECT_EQ(sim.Pic16()->Word(2), 0x2806) << "the running position moved on by the bytes written";
}

TEST_F(SimTest, Pic16StuckCellsKeepTheirValue)
{
    usb_dev_handle* h = OpenProgrammerWith("PIC16F877A");
    tolvansim::Pic16Target& chip = *sim.Pic16();
    // These PIC16 stuck cells survive all three erase commands; the unstuck word 4 erases to
    // 0x3FFF.
    chip.StickWord(3, 0x0000);
    chip.StickEepromByte(1, 0x42);
    EnterPic16(h);
    Byte(h, tolvan::REQ_P16_SERIAL_CMD, tolvan::CMD_CHIP_ERASE);
    Byte(h, tolvan::REQ_P16_SERIAL_CMD, tolvan::CMD_BULK_ERASE_PM);
    Byte(h, tolvan::REQ_P16_SERIAL_CMD, tolvan::CMD_BULK_ERASE_DM);
    EXPECT_EQ(chip.Word(3), 0x0000);
    EXPECT_EQ(chip.Word(4), 0x3FFF);
    EXPECT_EQ(chip.Eeprom()[1], 0x42);
    Out(h, {0x11, 0x22, 0x33});
    // The buffer's three bytes go to cells 0 to 2; stuck cell 1 keeps 0x42.
    Byte(h, tolvan::REQ_P16_WRITE_EEPROM, 0x08, 0);
    EXPECT_EQ(chip.Eeprom()[0], 0x11);
    EXPECT_EQ(chip.Eeprom()[1], 0x42);
    EXPECT_EQ(chip.Eeprom()[2], 0x33);
}
