// HEX files that no one here wrote: small PIC18F programs assembled by gpasm
// load into the images exactly as srec_cat and python's intelhex read them,
// and the files Ostrel saves are accepted by both and hold the same bytes.
#include <gtest/gtest.h>

#include "pic18/LumtrakFrm.h"
#include "HexToolsSupport.h"
#include "Pic18TestPrograms.h"
#include "pic18/Pic18HexImage.h"
#include "TestSupport.h"

#include <wx/utils.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace hextools;

// Python program run with the file, the flash size and the EEPROM size. It prints three lines: the
// flash bytes from 0, the EEPROM bytes from 0xF00000 (an empty line when the size is 0), and 14
// configuration bytes from 0x300000, each as two hex digits or "--" when the file has no byte at
// that address.
const char kIntelHexReader[] = R"(import sys
from intelhex import IntelHex
ih = IntelHex(sys.argv[1])
flash, eeprom = int(sys.argv[2]), int(sys.argv[3])
print(bytes(ih.tobinarray(start=0, size=flash)).hex())
print(bytes(ih.tobinarray(start=0xF00000, size=eeprom)).hex() if eeprom else '')
present = set(ih.addresses())
print(''.join('%02x' % ih[0x300000 + i] if 0x300000 + i in present else '--' for i in range(14)))
)";

struct IntelHexView
{
    Bytes flash, eeprom;
    std::string config;  // lower-case hex; "--" for a configuration byte not in the file
};

// Reads two characters per byte. An odd trailing character is dropped, and empty text gives an
// empty vector, as for the EEPROM line of a chip without EEPROM.
Bytes FromHexText(const std::string& text)
{
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(text.substr(i, 2), nullptr, 16)));
    return bytes;
}

// Lower-case digits match the script's output, so the texts compare directly.
std::string HexText(const std::uint8_t* bytes, std::size_t count)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 15];
    }
    return text;
}

class HexInterop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An assert in SetUp ends the test before its body when a tool is missing.
        ASSERT_EQ(MissingTools(), "");
        std::ofstream(m_dir.Path() / "read.py") << kIntelHexReader;
    }

    fs::path Assemble(const std::string& name, const std::string& processor, const std::string& source)
    {
        return hextools::Assemble(m_dir.Path(), name, processor, source);
    }

    IntelHexView ReadWithIntelHex(const fs::path& file, unsigned flash, unsigned eeprom)
    {
        const CommandResult r = RunCommand(Python() + " '" + (m_dir.Path() / "read.py").string() + "' '" + file.string() +
                                    "' " + std::to_string(flash) + " " + std::to_string(eeprom));
        EXPECT_EQ(r.status, 0) << "intelhex refused " << file;
        IntelHexView view;
        // Output without two line feeds returns an empty view, which the callers' size asserts
        // then reject.
        std::size_t first = r.output.find('\n'), second = r.output.find('\n', first + 1);
        if (first == std::string::npos || second == std::string::npos)
            return view;
        view.flash = FromHexText(r.output.substr(0, first));
        view.eeprom = FromHexText(r.output.substr(first + 1, second - first - 1));
        // 28 characters are the 14 configuration entries of two characters each.
        view.config = r.output.substr(second + 1, 28);
        return view;
    }

    ScopedTempDir m_dir{"ostrel-interop-"};
};

// These images have no guard bytes. The buffers are the full image sizes, and the chip sizes are
// passed on through View.
struct Images
{
    Bytes flash = Bytes(kFlashImageBytes, kBlankByte);
    Bytes eeprom = Bytes(kEepromImageBytes, kBlankByte);
    Bytes config = Bytes(kConfigBytes, kBlankByte);
    Bytes configWrite = Bytes(kConfigBytes, 0);
    unsigned flashSize, eepromSize;

    Images(unsigned flashBytes, unsigned eepromBytes) : flashSize(flashBytes), eepromSize(eepromBytes) {}
    Pic18Images View()
    {
        return {flash.data(), eeprom.data(), config.data(), configWrite.data(), flashSize, eepromSize};
    }
    // Mirrors the script's third line: a flagged byte as two hex digits and an unflagged one as
    // "--". Comparing the two checks the write flags against the addresses intelhex found in the
    // file.
    std::string ConfigText() const
    {
        std::string text;
        for (unsigned i = 0; i < kConfigBytes; ++i)
            text += configWrite[i] ? HexText(&config[i], 1) : "--";
        return text;
    }
};

// The images are blanked before loading. A failed Open is reported, but the load is still
// attempted.
HexLoadStatus LoadFile(Images& images, const fs::path& file)
{
    HexLineReader reader;
    EXPECT_TRUE(reader.Open(file.string()));
    Pic18HexImage image(images.View());
    image.Blank();
    return image.Load(reader);
}

TEST_F(HexInterop, AssembledFilesLoadAsTheReferenceToolsReadThem)
{
    for (const Pic18TestProgram& p : kPic18TestPrograms) {
        SCOPED_TRACE(p.name);
        const fs::path file = Assemble(p.name, p.processor, p.source);
        Images images(p.flashSize, p.eepromSize);
        ASSERT_EQ(LoadFile(images, file), HexLoadStatus::Loaded);

        // srec_cat's reading of the flash range, with its own fill, is the reference for the bytes
        // the loader left blank.
        const Bytes flash = SrecRegion(file, 0, p.flashSize);
        ASSERT_EQ(flash.size(), p.flashSize);
        EXPECT_EQ(Difference(flash, images.flash), "");
        if (p.eepromSize) {
            const Bytes eeprom = SrecRegion(file, Pic18HexImage::kEepromBase, p.eepromSize);
            ASSERT_EQ(eeprom.size(), p.eepromSize);
            EXPECT_EQ(Difference(eeprom, images.eeprom), "");
        }
        const IntelHexView view = ReadWithIntelHex(file, p.flashSize, p.eepromSize);
        ASSERT_EQ(view.flash.size(), p.flashSize);
        ASSERT_EQ(view.eeprom.size(), p.eepromSize);
        EXPECT_EQ(Difference(view.flash, images.flash), "");
        EXPECT_EQ(Difference(view.eeprom, images.eeprom), "");
        EXPECT_EQ(view.config, images.ConfigText());
        // Makes sure the "--" path of the comparison is actually exercised.
        EXPECT_NE(view.config.find("--"), std::string::npos) << "the programs leave configuration gaps";
    }
}

TEST_F(HexInterop, SavedFilesAreReadBackByTheToolsAndByOstrel)
{
    for (const Pic18TestProgram& p : kPic18TestPrograms) {
        SCOPED_TRACE(p.name);
        Images loaded(p.flashSize, p.eepromSize);
        ASSERT_EQ(LoadFile(loaded, Assemble(p.name, p.processor, p.source)), HexLoadStatus::Loaded);

        const fs::path saved = m_dir.Path() / (std::string(p.name) + "-saved.hex");
        // Written in binary mode so the saver's CRLF line ends reach the file unchanged.
        std::ofstream(saved, std::ios::binary) << Pic18HexImage(loaded.View()).Save({true, true, true});

        const Bytes flash = SrecRegion(saved, 0, p.flashSize);
        ASSERT_EQ(flash.size(), p.flashSize);
        EXPECT_EQ(Difference(flash, loaded.flash), "");
        const IntelHexView view = ReadWithIntelHex(saved, p.flashSize, p.eepromSize);
        ASSERT_EQ(view.flash.size(), p.flashSize);
        ASSERT_EQ(view.eeprom.size(), p.eepromSize);
        EXPECT_EQ(Difference(view.flash, loaded.flash), "");
        EXPECT_EQ(Difference(view.eeprom, loaded.eeprom), "");
        EXPECT_EQ(view.config, loaded.ConfigText());

        // Loading the saved file into fresh images must reproduce all four buffers, write flags
        // included.
        Images again(p.flashSize, p.eepromSize);
        ASSERT_EQ(LoadFile(again, saved), HexLoadStatus::Loaded);
        EXPECT_EQ(again.flash, loaded.flash);
        EXPECT_EQ(again.eeprom, loaded.eeprom);
        EXPECT_EQ(again.config, loaded.config);
        EXPECT_EQ(again.configWrite, loaded.configWrite);
    }
}

}  // namespace
