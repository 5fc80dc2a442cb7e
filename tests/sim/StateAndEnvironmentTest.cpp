/*
 * Tests the chip state file, chip lookup and setup from environment variables. SaveState writes
 * one section per chip name into a shared file. LoadState reads back only the section that matches
 * the inserted chip's name, and fails on a missing file or section and on a damaged section,
 * leaving the chip unchanged in each case. UseStateFile loads the file at once, and the later
 * writes then happen when the chip is powered off or the handle is closed. Chip specs come from a
 * chips.xml file or from the built-in table, and ConfigureFromEnvironment combines the lookup, the
 * state file, latency and plugging.
 */
#include "SimHarness.h"
#include "TestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Puts a PIC18 chip in the socket; each test calls it again to swap chips, after which Pic18
// refers to the new one. ASSERT_TRUE only returns from this helper when the lookup fails.
void Insert(tolvansim::Simulator& sim, const char* name)
{
    tolvansim::ChipSpec spec;
    ASSERT_TRUE(tolvansim::LookupChip(name, &spec));
    sim.InsertPic18(spec);
}

}  // namespace

TEST_F(SimTest, StateFileKeepsEachChipsMemory)
{
    const ScopedTempDir dir("tolvansim-state-");
    const std::string path = (dir.Path() / "chip.state").string();
    sim.AddProgrammer();
    // With an empty socket there is nothing to save.
    EXPECT_FALSE(sim.SaveState(path)) << "no chip in the socket";

    Insert(sim, "PIC18F4550");
    auto& a = *sim.Pic18();
    a.Flash()[0] = 0x01;
    // Index 32767 is the last byte of the 32 KB flash, as EEPROM 255 and configuration 13 are the
    // last of theirs.
    a.Flash()[32767] = 0x02;
    a.Eeprom()[255] = 0x03;
    a.Config()[13] = 0x04;
    a.IdLocations()[0] = 0x05;
    ASSERT_TRUE(sim.SaveState(path));

    // Saving a second chip keeps the first one's section, as the loads below show.
    Insert(sim, "PIC18F452");  // another chip in the same file
    sim.Pic18()->Flash()[1] = 0x11;
    ASSERT_TRUE(sim.SaveState(path));

    Insert(sim, "PIC18F4550");
    ASSERT_TRUE(sim.LoadState(path));
    auto& b = *sim.Pic18();
    EXPECT_EQ(b.Flash()[0], 0x01);
    // Byte 1 is blank, so the PIC18F452's write did not leak into the PIC18F4550's section.
    EXPECT_EQ(b.Flash()[1], 0xFF);
    EXPECT_EQ(b.Flash()[32767], 0x02);
    EXPECT_EQ(b.Eeprom()[255], 0x03);
    EXPECT_EQ(b.Config()[13], 0x04);
    EXPECT_EQ(b.IdLocations()[0], 0x05);

    Insert(sim, "PIC18F452");
    ASSERT_TRUE(sim.LoadState(path));
    EXPECT_EQ(sim.Pic18()->Flash()[1], 0x11);

    Insert(sim, "PIC18F2550");
    EXPECT_FALSE(sim.LoadState(path)) << "no section for this chip";
    EXPECT_FALSE(sim.LoadState(path + ".missing"));

    // A damaged section leaves the chip as it was.
    std::ofstream(path, std::ios::trunc) << "TOLVANSIM-STATE 1\nCHIP PIC18F2550\nFLASH 32768\n00FF\nEND\n";
    sim.Pic18()->Flash()[0] = 0x77;
    EXPECT_FALSE(sim.LoadState(path));
    EXPECT_EQ(sim.Pic18()->Flash()[0], 0x77);
}

TEST_F(SimTest, StateFileIsSavedAtPowerOffAndOnClose)
{
    const ScopedTempDir dir("tolvansim-autosave-");
    const std::string path = (dir.Path() / "chip.state").string();
    usb_dev_handle* h = OpenProgrammerWith("PIC18F2550");
    sim.UseStateFile(path);
    PowerOn(h);
    Byte(h, tolvan::REQ_SET_BUFFER_SIZE, 32);
    Out(h, std::vector<std::uint8_t>(32, 0x3C));
    Byte(h, tolvan::REQ_WRITE_FLASH, 0x40, 0);
    // Flash writes alone do not save the file; the power-off does.
    EXPECT_FALSE(fs::exists(path));
    PowerOff(h);
    ASSERT_TRUE(fs::exists(path));

    // A new run with the same file finds the chip as it was left.
    sim.Reset();
    sim.AddProgrammer();
    Insert(sim, "PIC18F2550");
    // UseStateFile loads the existing file at once, with no LoadState call.
    sim.UseStateFile(path);
    EXPECT_EQ(sim.Pic18()->Flash()[0x40], 0x3C);

    h = usb_open(Enumerate().front());
    PowerOn(h);
    Byte(h, tolvan::REQ_CHIP_ERASE);
    // The handle is closed without a power-off, and the erased flash in the file shows that the
    // close saved it.
    usb_close(h);
    sim.Reset();
    sim.AddProgrammer();
    Insert(sim, "PIC18F2550");
    ASSERT_TRUE(sim.LoadState(path));
    EXPECT_EQ(sim.Pic18()->Flash()[0x40], 0xFF);
}

TEST_F(SimTest, FindsChipsInChipsXmlThenInTheBuiltInTable)
{
    const ScopedTempDir dir("tolvansim-chips-");
    const std::string xml = (dir.Path() / "chips.xml").string();
    // The chip in the XML comment must not be found. Custom leaves out EEPROM and BUFFER, so it
    // keeps the earlier entry's 256 and 32. Erasable has attributes, a tab before one, and a
    // FLASHX element ahead of FLASH.
    std::ofstream(xml) << "<?xml version=\"1.0\"?>\n<!-- <CHIP><NAME>Hidden</NAME></CHIP> -->\n<CHIPLIST>\n"
                          "<CHIP><NAME>PIC18F4550</NAME><FLASH>32768</FLASH><EEPROM>256</EEPROM>"
                          "<DEVID>0x090</DEVID><BUFFER>32</BUFFER></CHIP>\n"
                          "<CHIP><NAME>Custom</NAME><FLASH>16384</FLASH><DEVID>5C0</DEVID></CHIP>\n"
                          "<CHIP><NAME>Erasable</NAME><FLASHX>1</FLASHX><FLASH erasemode=\"1\">2048</FLASH>"
                          "<EEPROM\terasemode=\"2\">0</EEPROM></CHIP>\n"
                          "</CHIPLIST>\n";
    tolvansim::ChipSpec spec;
    ASSERT_TRUE(tolvansim::LookupChipInChipsXml(xml, "Custom", &spec));
    EXPECT_EQ(spec.flashBytes, 16384u);
    EXPECT_EQ(spec.eepromBytes, 256u) << "a left-out element keeps the earlier chip's value";
    // The DEVID is read as hex even without 0x and shifted left by 5: 0x5C0 << 5 = 0xB800.
    EXPECT_EQ(spec.deviceId, 0x5C0 << 5);
    EXPECT_EQ(spec.writeBlock, 32u);
    // Elements with attributes, past one whose name begins with the same letters.
    ASSERT_TRUE(tolvansim::LookupChipInChipsXml(xml, "Erasable", &spec));
    EXPECT_EQ(spec.flashBytes, 2048u);
    EXPECT_EQ(spec.eepromBytes, 0u);
    EXPECT_FALSE(tolvansim::LookupChipInChipsXml(xml, "Hidden", &spec));
    // A chip missing from the XML is not found there; this lookup does not fall back to the table.
    EXPECT_FALSE(tolvansim::LookupChipInChipsXml(xml, "PIC18F452", &spec));

    // Every named chip of the table with the facts of pic-devices.tsv.
    const struct { const char* name; std::uint16_t id; std::uint32_t flash, eeprom, block; } chips[] = {
        {"PIC18F4550", 0x1200, 32768, 256, 32}, {"PIC18F452", 0x0420, 32768, 256, 8},
        {"PIC18F2550", 0x1240, 32768, 256, 32}, {"PIC18F4520", 0x1080, 32768, 256, 32},
        {"PIC18F4620", 0x0C00, 65536, 1024, 64}, {"PIC18F2510", 0x1120, 32768, 0, 32},
        {"PIC18F8722", 0x1420, 131072, 1024, 64}, {"PIC18F1220", 0x07E0, 4096, 256, 8},
    };
    for (const auto& c : chips) {
        ASSERT_TRUE(tolvansim::LookupChip(c.name, &spec)) << c.name;
        EXPECT_EQ(spec.family, tolvansim::Family::PIC18F);
        EXPECT_EQ(spec.deviceId, c.id) << c.name;
        EXPECT_EQ(spec.flashBytes, c.flash) << c.name;
        EXPECT_EQ(spec.eepromBytes, c.eeprom) << c.name;
        EXPECT_EQ(spec.writeBlock, c.block) << c.name;
    }
    // A name in neither source fails.
    EXPECT_FALSE(tolvansim::LookupChip("PIC18F9999", &spec));
}

TEST_F(SimTest, ConfiguresItselfFromTheEnvironment)
{
    const ScopedTempDir dir("tolvansim-environment-");
    const std::string state = (dir.Path() / "chip.state").string();
    ::setenv("TOLVAN_SIM_CHIP", "PIC18F4620", 1);
    ::setenv("TOLVAN_SIM_STATE", state.c_str(), 1);
    ::setenv("TOLVAN_SIM_LATENCY_MS", "0", 1);
    ::unsetenv("TOLVAN_SIM_PLUGGED");
    sim.ConfigureFromEnvironment();
    ASSERT_NE(sim.Pic18(), nullptr);
    EXPECT_EQ(sim.Pic18()->Spec().flashBytes, 65536u);
    sim.Pic18()->Flash()[5] = 0x12;
    // Saving to the path TOLVAN_SIM_STATE names lets the next ConfigureFromEnvironment load it.
    ASSERT_TRUE(sim.SaveState(state));

    sim.ConfigureFromEnvironment();  // the next run
    EXPECT_EQ(sim.Pic18()->Flash()[5], 0x12);

    ::setenv("TOLVAN_SIM_CHIP", "NoSuchChip", 1);
    // An unknown chip name leaves the programmer plugged with an empty socket.
    sim.ConfigureFromEnvironment();
    EXPECT_TRUE(sim.IsPlugged());
    EXPECT_EQ(sim.Pic18(), nullptr);

    ::setenv("TOLVAN_SIM_PLUGGED", "0", 1);
    sim.ConfigureFromEnvironment();
    // A value of "0" leaves no device to enumerate.
    EXPECT_TRUE(Enumerate().empty());

    // The variables are unset so they do not reach later tests.
    for (const char* name : {"TOLVAN_SIM_CHIP", "TOLVAN_SIM_STATE", "TOLVAN_SIM_LATENCY_MS", "TOLVAN_SIM_PLUGGED"})
        ::unsetenv(name);
}

TEST_F(SimTest, APic16ChipIsSavedWhenPoweredOffByAnyRequest)
{
    const ScopedTempDir dir("tolvansim-pic16-state-");
    const std::string path = (dir.Path() / "chip.state").string();
    usb_dev_handle* h = OpenProgrammerWith("PIC16F628A");
    sim.UseStateFile(path);
    // A negative field sends a bare serial command; otherwise the field goes in the index of a
    // serial write.
    auto command = [h](int cmd, int field) {
        Byte(h, field < 0 ? tolvan::REQ_P16_SERIAL_CMD : tolvan::REQ_P16_SERIAL_WRITE, cmd, field < 0 ? 0 : field);
    };

    EnterPic16(h);
    command(tolvan::CMD_LOAD_DATA_PM, tolvan::Pic16Field(0x2805));
    command(tolvan::CMD_BEGIN_PROG, -1);
    EXPECT_FALSE(fs::exists(path));
    // Entering again powers the chip off, and that power-off writes the file.
    EnterPic16(h);  // entering again powers the chip off first
    ASSERT_TRUE(fs::exists(path));

    command(tolvan::CMD_LOAD_CONFIG, 0);
    // Seven address increments go from where LOAD_CONFIG starts to the word ConfigWord reads back
    // as 0x3F72.
    for (int i = 0; i < 7; ++i)
        command(tolvan::CMD_INC_ADDRESS, -1);
    command(tolvan::CMD_LOAD_DATA_PM, tolvan::Pic16Field(0x3F72));
    command(tolvan::CMD_BEGIN_PROG, -1);
    // Changed directly, this EEPROM byte reaches the file only through the save done by
    // REQ_P16_END.
    sim.Pic16()->Eeprom()[127] = 0x5A;
    Byte(h, tolvan::REQ_P16_END);  // request 23 saves it too

    sim.Reset();
    OpenProgrammerWith("PIC16F628A");
    sim.UseStateFile(path);
    EXPECT_EQ(sim.Pic16()->Word(0), 0x2805);
    EXPECT_EQ(sim.Pic16()->Word(1), 0x3FFF);
    EXPECT_EQ(sim.Pic16()->ConfigWord(), 0x3F72);
    EXPECT_EQ(sim.Pic16()->Eeprom()[127], 0x5A);

    // A chip of another name finds no section of its own.
    Insert(sim, "PIC18F452");
    // The file holds only the PIC16F628A's section.
    EXPECT_FALSE(sim.LoadState(path));
}

TEST_F(SimTest, ReadsAPic16ChipListWithAttributes)
{
    const ScopedTempDir dir("tolvansim-pic16-chips-");
    const std::string xml = (dir.Path() / "chips.xml").string();
    // Neither DEVID carries 0x, and both are read as hex and shifted by 5: 0x71 gives 0x0E20, and
    // 0x87 gives 0x10E0. ENDPCMD is binary, 10111 = 0x17.
    std::ofstream(xml) << "<?xml version=\"1.0\"?>\n<CHIPLIST>\n"
                          "<CHIP><NAME>PIC16F877A</NAME><FLASH erasemode=\"1\">16384</FLASH>"
                          "<EEPROM erasemode=\"0\">256</EEPROM><DEVID>71</DEVID><BUFFER>16</BUFFER>"
                          "<VPPFIRST>NO</VPPFIRST><BPOCMD>11000</BPOCMD><ENDPCMD>10111</ENDPCMD>"
                          "<ENDPROG>YES</ENDPROG><CHIPERASE erasemode=\"0\">YES</CHIPERASE>"
                          "<ERASEEXTRA>NO</ERASEEXTRA></CHIP>\n"
                          "<CHIP><NAME>PIC16F676</NAME><FLASH>2048</FLASH><EEPROM>128</EEPROM>"
                          "<DEVID>0x87</DEVID><VPPFIRST>YES</VPPFIRST><ENDPROG>no</ENDPROG>"
                          "<CHIPERASE>NO</CHIPERASE><ERASEEXTRA>YES</ERASEEXTRA></CHIP>\n"
                          "</CHIPLIST>\n";
    tolvansim::ChipSpec spec;
    ASSERT_TRUE(tolvansim::LookupChipInChipsXml(xml, "PIC16F877A", &spec));
    EXPECT_EQ(spec.family, tolvansim::Family::PIC16);
    EXPECT_EQ(spec.flashBytes, 16384u);
    EXPECT_EQ(spec.eepromBytes, 256u);
    EXPECT_EQ(spec.deviceId, 0x0E20) << "the list leaves out the revision bits";
    EXPECT_FALSE(spec.vppFirst);
    EXPECT_TRUE(spec.hasChipErase);
    EXPECT_FALSE(spec.eraseNeedsBegin);
    EXPECT_EQ(spec.endCommand, 0x17);

    ASSERT_TRUE(tolvansim::LookupChipInChipsXml(xml, "PIC16F676", &spec));
    EXPECT_EQ(spec.deviceId, 0x10E0);
    EXPECT_TRUE(spec.vppFirst);
    EXPECT_FALSE(spec.hasChipErase);
    EXPECT_TRUE(spec.eraseNeedsBegin);
    // ENDPROG "no" is not exactly YES, so endCommand stays 0.
    EXPECT_EQ(spec.endCommand, 0) << "only exactly YES asks for the end command";

    // Taken from the working folder's chips.xml by the environment.
    const fs::path previous = fs::current_path();
    fs::create_directories(dir.Path() / "Data");
    fs::copy_file(xml, dir.Path() / "Data" / "chips.xml");
    // ConfigureFromEnvironment reads Data/chips.xml under the working folder, so the folder
    // changes only for that call and is then restored.
    fs::current_path(dir.Path());
    ::setenv("TOLVAN_SIM_CHIP", "PIC16F676", 1);
    sim.ConfigureFromEnvironment();
    ::unsetenv("TOLVAN_SIM_CHIP");
    fs::current_path(previous);
    ASSERT_NE(sim.Pic16(), nullptr);
    EXPECT_TRUE(sim.Pic16()->Spec().vppFirst);
    EXPECT_EQ(sim.Pic18(), nullptr);

    // Without the file, the built-in table has the chip.
    ::setenv("TOLVAN_SIM_CHIP", "PIC16F84A", 1);
    // Back in the first folder, PIC16F84A comes from the built-in table.
    sim.ConfigureFromEnvironment();
    ::unsetenv("TOLVAN_SIM_CHIP");
    ASSERT_NE(sim.Pic16(), nullptr);
    EXPECT_EQ(sim.Pic16()->Spec().deviceId, 0x0560);
    EXPECT_EQ(sim.Pic16()->Flash().size(), 2048u);
}
