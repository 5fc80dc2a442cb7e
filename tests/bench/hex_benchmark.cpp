// Time of a HEX load and a HEX save of a full image (128 KiB of flash, the
// EEPROM and the configuration bytes of a PIC18F8722), through the code
// File > Open and File > Save run, next to srec_cat reading and writing the
// same file. Run once by scripts/test.sh, or by hand; not a ctest test.
#include "HexBenchSupport.h"
#include "pic18/Pic18HexImage.h"

#include <wx/init.h>

#include <random>
#include <vector>

namespace {

constexpr unsigned kFlashBytes = 131072;
constexpr unsigned kEepromBytes = 1024;

struct Images
{
    std::vector<std::uint8_t> flash = std::vector<std::uint8_t>(kFlashImageBytes, kBlankByte);
    std::vector<std::uint8_t> eeprom = std::vector<std::uint8_t>(kEepromImageBytes, kBlankByte);
    std::vector<std::uint8_t> config = std::vector<std::uint8_t>(kConfigBytes, kBlankByte);
    std::vector<std::uint8_t> configWrite = std::vector<std::uint8_t>(kConfigBytes, 0);
    Pic18Images View()
    {
        return {flash.data(), eeprom.data(), config.data(), configWrite.data(), kFlashBytes, kEepromBytes};
    }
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
    for (std::uint8_t& b : source.flash)
        b = static_cast<std::uint8_t>(random() % 255);
    for (unsigned a = 0; a < kEepromBytes; ++a)
        source.eeprom[a] = static_cast<std::uint8_t>(random() % 255);
    for (unsigned i = 0; i < kConfigBytes; ++i) {
        source.config[i] = static_cast<std::uint8_t>(random());
        source.configWrite[i] = 1;
    }
    const HexSaveChoice all{true, true, true};
    const Pic18HexImage sourceImage(source.View());
    const double saveMs = hexbench::MeanMs(hexbench::kRuns, [&] { return sourceImage.SaveFile(file, all); });

    Images loaded;
    const double loadMs = hexbench::MeanMs(hexbench::kRuns, [&] {
        Pic18HexImage image(loaded.View());
        image.Blank();
        HexLineReader reader;
        return reader.Open(file) && image.Load(reader) == HexLoadStatus::Loaded;
    });
    if (saveMs < 0 || loadMs < 0 || loaded.flash != source.flash || loaded.eeprom != source.eeprom ||
        loaded.config != source.config) {
        std::fprintf(stderr, "the file could not be written or did not load back the saved images\n");
        return 1;
    }
    const double toolMs = hexbench::SrecCatMs(file, copy);
    if (toolMs < 0) {
        std::fprintf(stderr, "srec_cat failed (package srecord)\n");
        return 1;
    }
    hexbench::Report("Ostrel", file, loadMs, saveMs, toolMs);

    wxRemoveFile(file);
    wxRemoveFile(copy);
    wxRmdir(dir);
    return 0;
}
