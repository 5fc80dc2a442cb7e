// The outside HEX tools the tests compare against: gpasm assembles PIC
// programs, srec_cat and python's intelhex read HEX files independently of
// our programs. A missing tool fails the test with a message naming its package.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace hextools {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

struct CommandResult
{
    int status = -1;
    std::string output;
};

inline CommandResult RunCommand(const std::string& command)
{
    CommandResult result;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 65536> chunk;
    std::size_t got;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
        result.output.append(chunk.data(), got);
    result.status = pclose(pipe);
    return result;
}

// Debian's intelhex lives with the system's python.
inline std::string Python()
{
    return fs::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
}

// Empty when every tool is there; otherwise what to install.
inline std::string MissingTools()
{
    std::string missing;
    if (RunCommand("command -v gpasm").status != 0)
        missing += "gpasm (package gputils) ";
    if (RunCommand("command -v srec_cat").status != 0)
        missing += "srec_cat (package srecord) ";
    if (RunCommand(Python() + " -c 'import intelhex'").status != 0)
        missing += "intelhex (package python3-intelhex) ";
    if (!missing.empty())
        missing += "missing: scripts/install-deps.sh installs them";
    return missing;
}

inline std::string HexNumber(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

// Assembles source for the processor (e.g. 18f4550) into dir/name.hex.
inline fs::path Assemble(const fs::path& dir, const std::string& name, const std::string& processor,
                         const std::string& source)
{
    const fs::path asmFile = dir / (name + ".asm");
    const fs::path hexFile = dir / (name + ".hex");
    std::ofstream(asmFile) << source;
    const CommandResult r = RunCommand("gpasm -w 2 -p " + processor + " -o '" + hexFile.string() + "' '" +
                                       asmFile.string() + "'");
    EXPECT_EQ(r.status, 0) << "gpasm failed on " << name;
    return hexFile;
}

// A region as srec_cat reads it, holes filled with the erased value.
inline Bytes SrecRegion(const fs::path& file, std::uint32_t base, std::uint32_t size)
{
    const CommandResult r = RunCommand("srec_cat '" + file.string() + "' -intel -crop " + HexNumber(base) +
                                       " " + HexNumber(base + size) + " -offset -" + HexNumber(base) +
                                       " -fill 0xFF 0 " + HexNumber(size) + " -o - -binary");
    EXPECT_EQ(r.status, 0) << "srec_cat refused " << file;
    return Bytes(r.output.begin(), r.output.end());
}

// Empty when the reference holds exactly the image's first bytes; otherwise
// where they first differ.
inline std::string Difference(const Bytes& reference, const std::uint8_t* image, std::size_t imageSize)
{
    if (reference.size() > imageSize)
        return "the reference is longer than the image";
    const auto mismatch = std::mismatch(reference.begin(), reference.end(), image);
    if (mismatch.first == reference.end())
        return "";
    char text[80];
    std::snprintf(text, sizeof text, "at 0x%zX the reference holds %02X, the image %02X",
                  static_cast<std::size_t>(mismatch.first - reference.begin()), *mismatch.first,
                  *mismatch.second);
    return text;
}

inline std::string Difference(const Bytes& reference, const Bytes& image)
{
    return Difference(reference, image.data(), image.size());
}

}  // namespace hextools
