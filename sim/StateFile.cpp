// The state file in which interactive runs keep chip memory between runs.
// Plain text, one section per chip name, so that a user who swaps chips in
// the simulated socket finds each chip as it was left:
//
//   TOLVANSIM-STATE 1
//   CHIP PIC18F4550
//   FLASH 32768
//   <32 bytes a line, as hexadecimal digits>
//   EEPROM 256
//   ...
//   CONFIG 14
//   ID 8
//   END
//
// The regions are those the chip's target gives (a PIC16 keeps its program
// words two bytes each, low byte first, and its configuration word and ID
// words the same way).
#include "SimulatorImpl.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tolvansim {
namespace {

constexpr char kHeader[] = "TOLVANSIM-STATE 1";
constexpr std::size_t kBytesPerLine = 32;

struct Section
{
    std::string chip;
    std::vector<std::string> lines;  // everything between CHIP and END
};

bool ReadSections(const std::string& path, std::vector<Section>* sections)
{
    std::ifstream file(path);
    if (!file)
        return false;
    std::string line;
    if (!std::getline(file, line) || line != kHeader)
        return false;
    Section* current = nullptr;
    while (std::getline(file, line)) {
        if (line.rfind("CHIP ", 0) == 0) {
            sections->push_back(Section{line.substr(5), {}});
            current = &sections->back();
        } else if (line == "END") {
            current = nullptr;
        } else if (current) {
            current->lines.push_back(line);
        }
    }
    return true;
}

void WriteRegion(std::ostream& out, const char* name, const std::uint8_t* bytes, std::size_t count)
{
    out << name << ' ' << count << '\n';
    char digits[3];
    for (std::size_t i = 0; i < count; ++i) {
        std::snprintf(digits, sizeof digits, "%02X", bytes[i]);
        out << digits;
        if (i % kBytesPerLine == kBytesPerLine - 1 || i + 1 == count)
            out << '\n';
    }
}

// Reads "NAME count" and its hexadecimal lines; the count must match the chip.
bool ReadRegion(const std::vector<std::string>& lines, std::size_t* at, const char* name,
                std::uint8_t* bytes, std::size_t count)
{
    if (*at >= lines.size())
        return false;
    std::istringstream head(lines[(*at)++]);
    std::string word;
    std::size_t stored = 0;
    if (!(head >> word >> stored) || word != name || stored != count)
        return false;
    std::size_t filled = 0;
    while (filled < count && *at < lines.size()) {
        const std::string& line = lines[(*at)++];
        for (std::size_t i = 0; i + 1 < line.size() && filled < count; i += 2) {
            unsigned value = 0;
            if (std::sscanf(line.c_str() + i, "%2X", &value) != 1)
                return false;
            bytes[filled++] = static_cast<std::uint8_t>(value);
        }
    }
    return filled == count;
}

// Replaces the chip's section of the file, keeping the other chips' sections.
bool SaveChip(const std::string& path, const Target& chip)
{
    std::vector<Section> sections;
    ReadSections(path, &sections);  // a missing file has no other chips to keep
    std::ostringstream out;
    out << kHeader << '\n';
    for (const Section& section : sections) {
        if (section.chip == chip.Spec().name)
            continue;
        out << "CHIP " << section.chip << '\n';
        for (const std::string& line : section.lines)
            out << line << '\n';
        out << "END\n";
    }
    out << "CHIP " << chip.Spec().name << '\n';
    for (const MemoryRegion& region : chip.Regions())
        WriteRegion(out, region.name.c_str(), region.bytes.data(), region.bytes.size());
    out << "END\n";

    // Write a new file and move it over the old one, so that a failed write
    // never leaves a half state behind.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream file(temporary, std::ios::trunc);
        if (!(file << out.str()) || !file.flush())
            return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

}  // namespace

bool Simulator::LoadState(const std::string& path)
{
    if (m_impl->devices.empty())
        return false;
    Target* chip = Chip(0);
    if (!chip)
        return false;
    std::vector<Section> sections;
    if (!ReadSections(path, &sections))
        return false;
    for (const Section& section : sections) {
        if (section.chip != chip->Spec().name)
            continue;
        // Read into copies, so that a damaged section leaves the chip as it was.
        std::vector<MemoryRegion> regions = chip->Regions();
        std::size_t at = 0;
        for (MemoryRegion& region : regions)
            if (!ReadRegion(section.lines, &at, region.name.c_str(), region.bytes.data(), region.bytes.size()))
                return false;
        chip->Restore(regions);
        return true;
    }
    return false;
}

bool Simulator::SaveState(const std::string& path) const
{
    if (m_impl->devices.empty() || !m_impl->devices.front()->firmware.target)
        return false;
    return SaveChip(path, *m_impl->devices.front()->firmware.target);
}

void Simulator::UseStateFile(const std::string& path)
{
    m_impl->statePath = path;
    std::error_code error;
    if (std::filesystem::exists(path, error))
        LoadState(path);
}

void Simulator::Impl::SaveStateIfChanged()
{
    if (statePath.empty() || devices.empty())
        return;
    ProgrammerFirmware& firmware = devices.front()->firmware;
    if (!firmware.memoryChanged || !firmware.target)
        return;
    // Not through Simulator::Instance(): this also runs while it is destroyed.
    if (SaveChip(statePath, *firmware.target))
        firmware.memoryChanged = false;
    else
        std::fprintf(stderr, "tolvansim: cannot save the chip's memory to %s\n", statePath.c_str());
}

}  // namespace tolvansim
