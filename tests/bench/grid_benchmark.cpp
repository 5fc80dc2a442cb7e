// Times the flash grid of the largest chip (131072 bytes: 8192 rows, 65536
// cells): building it, resizing it on a chip change and refreshing it from
// the image, with and without the repaint that follows. Run it under Xvfb:
//   xvfb-run -a grid_benchmark
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "pic18/LumtrakFrm.h"
#include "Services.h"

namespace {

// Seven runs make the median the fourth sorted time, times[3].
constexpr int kRuns = 7;
constexpr unsigned kLargestFlash = 131072;
constexpr unsigned kSmallFlash = 4096;
// 131072 / 16 = 8192 rows. The check after the runs uses this to confirm the grid has the size
// being timed.
constexpr unsigned kFlashBytesPerRow = 16;

double Milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorting a copy leaves the caller's vector untouched. The median is taken at index size/2, and
// the worst is the last element.
void Report(const char* what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%-44s median %7.1f ms   worst %7.1f ms\n", what, times[times.size() / 2], times.back());
}

// The returned index is the chip's place in the frame's list, which Select turns into a menu ID.
int AddChip(LumtrakFrm* frame, const char* name, unsigned flash)
{
    CPIC18FChip chip;
    chip.SetName(name);
    chip.SetFlashSize(flash);
    chip.SetEEPROMSize(256);
    chip.m_placement = "Images/Placements/ZIF_BLANK.bmp";
    frame->m_chips.Add(chip);
    return static_cast<int>(frame->m_chips.GetCount()) - 1;
}

void Select(LumtrakFrm* frame, int index)
{
    // The chip is chosen as a menu click would choose it, so the frame's own handler does the grid
    // resize being timed.
    wxCommandEvent click(wxEVT_MENU, LumtrakFrm::ID_CHIP_FIRST + index);
    frame->ProcessWindowEvent(click);
}

void Repaint(wxGrid* grid)
{
    // Refresh only marks the grid for repainting; Update paints it now, inside the timed span.
    grid->Refresh();
    grid->Update();
}

}  // namespace

int main(int argc, char** argv)
{
    // A registry of its own, and the program's working tree for its installed files.
    const wxString home = wxFileName::CreateTempFileName("grid-benchmark-home");
    wxRemoveFile(home);
    wxFileName::Mkdir(home);
    wxSetEnv("HOME", home);
    wxSetWorkingDirectory(TOLVAN_BINARY_DIR "/ostrel");
    // Message boxes are printed and answered with wxOK, so no box waits for a user during a run.
    services::SetMessageHandler([](const wxString& text, const wxString&, long, wxWindow*) {
        std::fprintf(stderr, "box: %s\n", static_cast<const char*>(text.utf8_str()));
        return wxOK;
    });

    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start the toolkit (is DISPLAY set?)\n");
        return 2;
    }
    wxTheApp->CallOnInit();
    // Log lines (a picture that is missing, ...) go to the terminal, not into boxes.
    delete wxLog::SetActiveTarget(new wxLogStderr);

    LumtrakFrm* frame = new LumtrakFrm(nullptr);
    frame->Show();
    wxYield();
    wxGrid* grid = frame->WxFlashGrid;
    const int small = AddChip(frame, "SMALL", kSmallFlash);
    const int largest = AddChip(frame, "LARGEST", kLargestFlash);
    // The image gets a varying pattern truncated to a byte, e.g. i=20 gives 260, stored as 4.
    for (unsigned i = 0; i < kFlashImageBytes; ++i)
        frame->m_flash[i] = static_cast<std::uint8_t>(i * 13);

    std::vector<double> build, grow, shrink, refresh, refreshPainted;
    for (int run = 0; run < kRuns; ++run) {
        // The small chip is selected again after the build, so each grow measurement starts from
        // the 4096-byte size.
        Select(frame, small);
        build.push_back(Milliseconds([&] { frame->InitFlashGrid(kLargestFlash / 2); }));
        Select(frame, small);
        grow.push_back(Milliseconds([&] { Select(frame, largest); }));
        refresh.push_back(Milliseconds([&] { frame->RefreshFlashGrid(); }));
        refreshPainted.push_back(Milliseconds([&] {
            frame->RefreshFlashGrid();
            Repaint(grid);
        }));
        shrink.push_back(Milliseconds([&] { Select(frame, small); }));
        // Ending each run on the largest chip leaves the grid at the size that the row check below
        // expects.
        Select(frame, largest);
    }
    std::printf("flash grid of a %u-byte chip: %d rows, %d cells\n", kLargestFlash, grid->GetNumberRows(),
                grid->GetNumberRows() * grid->GetNumberCols());
    // Figures for a grid of another size would time something else.
    const bool sized = grid->GetNumberRows() == static_cast<int>(kLargestFlash / kFlashBytesPerRow);
    if (!sized)
        std::fprintf(stderr, "the flash grid does not have one row per %u bytes of the largest chip\n",
                     kFlashBytesPerRow);
    Report("build (InitFlashGrid)", build);
    Report("resize 4096 -> 131072 bytes (chip menu)", grow);
    Report("resize 131072 -> 4096 bytes (chip menu)", shrink);
    Report("refresh from the image", refresh);
    Report("refresh from the image and repaint", refreshPainted);
    std::fflush(stdout);

    frame->Destroy();
    wxYield();
    wxTheApp->OnExit();
    wxEntryCleanup();
    wxFileName::Rmdir(home, wxPATH_RMDIR_RECURSIVE);
    // The exit code is 1 when the grid did not have the expected row count, so the printed figures
    // are flagged as not comparable.
    return sized ? 0 : 1;
}
