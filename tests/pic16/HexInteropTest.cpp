// PIC16 HEX files no one here wrote: programs assembled with gpasm load
// exactly as srec_cat and python's intelhex read them through the PIC16
// map, and the files Lumtrak saves hold the same bytes for both tools.
#include <gtest/gtest.h>

#include "HexToolsSupport.h"
#include "Pic16TestProgram.h"
#include "TestSupport.h"
#include "pic16/Pic16HexImage.h"

#include <fstream>

namespace {

using namespace hextools;

constexpr unsigned kFlashSize = kPic16ProgramFlashSize;
constexpr unsigned kEepromSize = kPic16ProgramEepromSize;


const char kConfigReader[] = R"(import sys
from intelhex import IntelHex
ih = IntelHex(sys.argv[1])
print('%04X' % (ih[0x400E] | ih[0x400F] << 8))
)";

// A region as srec_cat reads it; holes marked by reading it twice with two fills.
struct SrecView
{
    Bytes bytes;
    std::vector<bool> present;
};

SrecView SrecRead(const fs::path& file, std::uint32_t base, std::uint32_t size)
{
    const Bytes ff = SrecRegion(file, base, size);
    const CommandResult zero = RunCommand("srec_cat '" + file.string() + "' -intel -crop " + HexNumber(base) + " " +
                                          HexNumber(base + size) + " -offset -" + HexNumber(base) + " -fill 0x00 0 " +
                                          HexNumber(size) + " -o - -binary");
    SrecView view;
    view.bytes = ff;
    view.present.resize(ff.size());
    for (std::size_t i = 0; i < ff.size() && i < zero.output.size(); ++i)
        view.present[i] = ff[i] == static_cast<std::uint8_t>(zero.output[i]);
    return view;
}

// The flash image srec_cat's reading gives: words the file leaves out are 0x3FFF.
Bytes ExpectedFlash(const SrecView& view)
{
    Bytes flash = view.bytes;
    for (std::size_t i = 0; i < flash.size(); ++i)
        if (!view.present[i])
            flash[i] = i % 2 == 0 ? 0xFF : 0x3F;
    return flash;
}

// The EEPROM image: the low byte of each word from 0x4200, 0xFF where absent.
Bytes ExpectedEeprom(const SrecView& view)
{
    Bytes eeprom;
    for (std::size_t i = 0; i < view.bytes.size(); i += 2)
        eeprom.push_back(view.present[i] ? view.bytes[i] : 0xFF);
    return eeprom;
}

class Pic16HexInterop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(MissingTools(), "");
        std::ofstream(m_dir.Path() / "config.py") << kConfigReader;
    }

    std::string ConfigWithIntelHex(const fs::path& file)
    {
        const CommandResult r =
            RunCommand(Python() + " '" + (m_dir.Path() / "config.py").string() + "' '" + file.string() + "'");
        EXPECT_EQ(r.status, 0) << "intelhex refused " << file;
        return r.output.substr(0, 4);
    }

    // Checks a file against the images the map gives for it.
    void ExpectToolsAgree(const fs::path& file, const Bytes& flash, const Bytes& eeprom, std::uint16_t word)
    {
        EXPECT_EQ(Difference(ExpectedFlash(SrecRead(file, 0, kFlashSize)), flash), "");
        EXPECT_EQ(Difference(ExpectedEeprom(SrecRead(file, Pic16HexImage::kEepromBase, 2 * kEepromSize)), eeprom),
                  "");
        char text[8];
        std::snprintf(text, sizeof text, "%04X", word);
        EXPECT_EQ(ConfigWithIntelHex(file), text);
    }

    ScopedTempDir m_dir{"lumtrak-interop-"};
};

TEST_F(Pic16HexInterop, AnAssembledProgramLoadsAndSavesAsTheToolsReadIt)
{
    const fs::path file = Assemble(m_dir.Path(), "program", kPic16ProgramProcessor, kPic16Program);
    Bytes flash(kFlashImageBytes, 0), eeprom(kEepromImageBytes, 0);
    Pic16HexImage image({flash.data(), eeprom.data(), kFlashSize, kEepromSize});
    image.Blank();
    HexLineReader reader;
    ASSERT_TRUE(reader.Open(file.string()));
    ASSERT_EQ(image.Load(reader), HexLoadStatus::Loaded);
    EXPECT_TRUE(image.Found().flash && image.Found().eeprom && image.Found().config);
    flash.resize(kFlashSize);
    eeprom.resize(kEepromSize);
    ExpectToolsAgree(file, flash, eeprom, image.ConfigWord());

    HexSaveChoice all;
    all.flash = all.eeprom = all.config = true;
    const std::uint16_t word = image.ConfigWord();
    const fs::path saved = m_dir.Path() / "saved.hex";
    ASSERT_TRUE(image.SaveFile(saved.string(), all, &word));
    ExpectToolsAgree(saved, flash, eeprom, word);
}

}  // namespace
