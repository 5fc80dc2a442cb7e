// The parts of the HEX benchmarks both programs share: a scratch folder,
// timing of repeated runs, and srec_cat reading and writing the same file.
#pragma once

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace hexbench {

constexpr int kRuns = 50;
constexpr int kToolRuns = 10;

using Clock = std::chrono::steady_clock;

inline double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Mean time of a step run `runs` times; negative when a run failed.
template <class Step>
double MeanMs(int runs, Step step)
{
    Clock::duration total{};
    for (int i = 0; i < runs; ++i) {
        const Clock::time_point start = Clock::now();
        if (!step())
            return -1;
        total += Clock::now() - start;
    }
    return Milliseconds(total) / runs;
}

// A folder of its own beneath the given one (or the system's temporary folder).
inline std::string ScratchFolder(int argc, char** argv)
{
    const std::string dir = (argc > 1 ? std::string(argv[1]) : wxFileName::GetTempDir().ToStdString()) +
                            "/hex-benchmark-" + std::to_string(wxGetProcessId());
    wxMkdir(dir);
    return dir;
}

// srec_cat reading the file and writing a copy; negative when it failed.
inline double SrecCatMs(const std::string& file, const std::string& copy)
{
    // Sections may come out of address order, as both programs write them.
    const std::string tool = "srec_cat -disable-sequence-warnings '" + file + "' -intel -o '" + copy + "' -intel";
    return MeanMs(kToolRuns, [&] { return std::system(tool.c_str()) == 0; });
}

inline void Report(const char* program, const std::string& file, double loadMs, double saveMs, double toolMs)
{
    std::printf("file: %s, %lld bytes\n", file.c_str(), static_cast<long long>(wxFileName::GetSize(file).GetValue()));
    std::printf("%s load:                 %8.2f ms\n", program, loadMs);
    std::printf("%s save:                 %8.2f ms\n", program, saveMs);
    std::printf("%s load + save:          %8.2f ms\n", program, loadMs + saveMs);
    std::printf("srec_cat read + write:       %8.2f ms\n", toolMs);
}

}  // namespace hexbench
