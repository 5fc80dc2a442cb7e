// Time of a HEX load and a HEX save of a full PIC16F877A image (16 KiB of
// flash, 256 bytes of EEPROM, the configuration word), through the code
// File > Open and File > Save run, next to srec_cat reading and writing the
// same file. Run once by scripts/test.sh, or by hand; not a ctest test.
#include "HexBenchSupport.h"
#include "pic16/Pic16HexImage.h"

#include <wx/init.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr unsigned kFlashBytes = 16384;
constexpr unsigned kEepromBytes = 256;

struct Images
{
    std::vector<std::uint8_t> flash = std::vector<std::uint8_t>(kFlashImageBytes, 0);
    std::vector<std::uint8_t> eeprom = std::vector<std::uint8_t>(kEepromImageBytes, 0);
    Pic16Images View() { return {flash.data(), eeprom.data(), kFlashBytes, kEepromBytes}; }
};

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer toolkit(argc, argv);
    const std::string dir = hexbench::ScratchFolder(argc, argv);
    const std::string file = dir + "/full.hex";
    const std::string copy = dir + "/copy.hex";

    // Every block in use, so that every record is written and read.
    Images source;
    std::mt19937 random(1);
    for (unsigned a = 0; a < kFlashBytes; a += 2) {
        source.flash[a] = static_cast<std::uint8_t>(random());
        source.flash[a + 1] = static_cast<std::uint8_t>(random() % 0x3F);
    }
    for (unsigned a = 0; a < kEepromBytes; ++a)
        source.eeprom[a] = static_cast<std::uint8_t>(random() % 255);
    const std::uint16_t word = 0x3F7A;
    const HexSaveChoice all{true, true, true};
    const Pic16HexImage sourceImage(source.View());
    const double saveMs = hexbench::MeanMs(hexbench::kRuns, [&] { return sourceImage.SaveFile(file, all, &word); });

    Images loaded;
    bool wordBack = true;
    const double loadMs = hexbench::MeanMs(hexbench::kRuns, [&] {
        Pic16HexImage image(loaded.View());
        image.Blank();
        HexLineReader reader;
        const bool ok = reader.Open(file) && image.Load(reader) == HexLoadStatus::Loaded;
        wordBack = wordBack && image.ConfigWord() == word;
        return ok;
    });
    // A load blanks the whole images, so only the chip's part can match what was saved.
    const bool imagesBack =
        std::equal(source.flash.begin(), source.flash.begin() + kFlashBytes, loaded.flash.begin()) &&
        std::equal(source.eeprom.begin(), source.eeprom.begin() + kEepromBytes, loaded.eeprom.begin());
    if (saveMs < 0 || loadMs < 0 || !wordBack || !imagesBack) {
        std::fprintf(stderr, "the file could not be written or did not load back the saved images\n");
        return 1;
    }
    const double toolMs = hexbench::SrecCatMs(file, copy);
    if (toolMs < 0) {
        std::fprintf(stderr, "srec_cat failed (package srecord)\n");
        return 1;
    }
    hexbench::Report("Lumtrak", file, loadMs, saveMs, toolMs);

    wxRemoveFile(file);
    wxRemoveFile(copy);
    wxRmdir(dir);
    return 0;
}
