// Time of a HEX load and a HEX save of a full image (128 KiB of flash, the
// EEPROM and the configuration bytes of a PIC18F8722), through the code
// File > Open and File > Save run, next to srec_cat reading and writing the
// same file. Run by hand; not a test.
#include "pic18/LumtrakFrm.h"
#include "pic18/Pic18HexImage.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr unsigned kFlashBytes = 131072;
constexpr unsigned kEepromBytes = 1024;
constexpr int kRuns = 50;
constexpr int kToolRuns = 10;

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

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
    const std::string dir = (argc > 1 ? std::string(argv[1]) : wxFileName::GetTempDir().ToStdString()) +
                            "/hex-benchmark-" + std::to_string(wxGetProcessId());
    wxMkdir(dir);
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

    Clock::duration saving{};
    for (int i = 0; i < kRuns; ++i) {
        const Clock::time_point start = Clock::now();
        if (!sourceImage.SaveFile(file, all)) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
        saving += Clock::now() - start;
    }

    Images loaded;
    Clock::duration loading{};
    for (int i = 0; i < kRuns; ++i) {
        const Clock::time_point start = Clock::now();
        Pic18HexImage image(loaded.View());
        image.Blank();
        HexLineReader reader;
        if (!reader.Open(file) || image.Load(reader) != HexLoadStatus::Loaded) {
            std::fprintf(stderr, "cannot load %s\n", file.c_str());
            return 1;
        }
        loading += Clock::now() - start;
    }
    if (loaded.flash != source.flash || loaded.eeprom != source.eeprom || loaded.config != source.config) {
        std::fprintf(stderr, "the loaded images differ from the saved ones\n");
        return 1;
    }

    // Our sections come flash, EEPROM, configuration: not in address order.
    const std::string tool =
        "srec_cat -disable-sequence-warnings '" + file + "' -intel -o '" + copy + "' -intel";
    Clock::duration toolTime{};
    for (int i = 0; i < kToolRuns; ++i) {
        const Clock::time_point start = Clock::now();
        if (std::system(tool.c_str()) != 0) {
            std::fprintf(stderr, "srec_cat failed (package srecord)\n");
            return 1;
        }
        toolTime += Clock::now() - start;
    }

    std::printf("file: %s, %lld bytes\n", file.c_str(), static_cast<long long>(wxFileName::GetSize(file).GetValue()));
    std::printf("Ostrel load:                 %8.2f ms\n", Milliseconds(loading) / kRuns);
    std::printf("Ostrel save:                 %8.2f ms\n", Milliseconds(saving) / kRuns);
    std::printf("Ostrel load + save:          %8.2f ms\n", (Milliseconds(loading) + Milliseconds(saving)) / kRuns);
    std::printf("srec_cat read + write:       %8.2f ms\n", Milliseconds(toolTime) / kToolRuns);

    wxRemoveFile(file);
    wxRemoveFile(copy);
    wxRmdir(dir);
    return 0;
}
