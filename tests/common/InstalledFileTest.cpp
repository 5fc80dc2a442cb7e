/*
 * Tests the SHA-256 file digest and the installed-file check built on it. FileSHA is compared with
 * the sha256sum tool at sizes around 16384 bytes and with the standard digest of no bytes. On
 * failure it must leave its output area untouched and log nothing. CheckInstalledFile is run
 * against a frame that counts close requests, with message boxes captured. A missing file and a
 * changed file each give one error box and one close request, in call order, while a matching file
 * gives neither.
 */
#include <gtest/gtest.h>

#include "CommonTexts.h"
#include "InstalledFileCheck.h"
#include "TestSupport.h"
#include "file_sha.h"

#include <wx/app.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A folder of its own for each test, removed afterwards.
class TempFolder
{
public:
    // m_path is built from m_dir, which is declared first and so exists by then.
    TempFolder() : m_dir("tolvan-installed-"), m_path(m_dir.Path().string()) {}
    wxString File(const wxString& name) const { return m_path + "/" + name; }
    const wxString& Path() const { return m_path; }

    wxString Write(const wxString& name, const std::string& content) const
    {
        const wxString path = File(name);
        wxFile file(path, wxFile::write);
        // Writes raw bytes, so the content may hold zero bytes.
        file.Write(content.data(), content.size());
        return path;
    }

private:
    ScopedTempDir m_dir;
    wxString m_path;
};

// The standard tool's digest of the file, for comparison.
std::string Sha256sum(const wxString& path)
{
    // Single quotes keep spaces and other shell characters in the path as one argument.
    const std::string command = "sha256sum '" + path.ToStdString() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return std::string();
    char out[128] = {};
    const size_t got = fread(out, 1, sizeof out - 1, pipe);
    pclose(pipe);
    // The tool prints 64 hex characters before the file name, and everything after them is cut
    // off. A failed pipe returns an empty string, which matches no digest.
    return std::string(out, got).substr(0, 64);
}

std::string Pattern(std::size_t size)
{
    std::string content(size, '\0');
    // Each byte depends on its position. Adding i/256 stops the run repeating every 256 bytes: i =
    // 2 gives 262 & 0xFF = 6, and i = 256 gives 33537 & 0xFF = 1.
    for (std::size_t i = 0; i < size; ++i)
        content[i] = static_cast<char>((i * 131 + i / 256) & 0xFF);
    return content;
}

std::string Digest(const wxString& path)
{
    char digest[kSHA256TextSize];
    // Filled with 'x' so a digest that is not written, or written without its terminator, shows in
    // the result.
    std::memset(digest, 'x', sizeof digest);
    if (!FileSHA(path, digest))
        return "(failed)";
    // Index 64 follows the 64 hex characters and must hold the terminator.
    if (digest[64] != '\0')
        return "(not terminated)";
    return digest;
}

}  // namespace

TEST(FileSHA, MatchesTheStandardDigestAroundTheBlockSize)
{
    TempFolder folder;
    // The sizes straddle 16384, so the reads end just before, on and after a block boundary, and
    // one size runs over several blocks.
    const std::size_t sizes[] = {0, 1, 16383, 16384, 16385, 3 * 16384 + 7};
    for (std::size_t size : sizes) {
        const wxString path = folder.Write(wxString::Format("f%zu.bin", size), Pattern(size));
        EXPECT_EQ(Digest(path), Sha256sum(path)) << size << " bytes";
    }
    EXPECT_EQ(Digest(folder.Write("empty", "")),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(FileSHA, AFileThatCannotBeOpenedOrReadLeavesTheAreaUntouchedAndLogsNothing)
{
    TempFolder folder;
    LogCapture log;
    char digest[kSHA256TextSize];
    std::memset(digest, 'x', sizeof digest);
    EXPECT_FALSE(FileSHA(folder.File("missing.bmp"), digest));
    // A folder opens but cannot be read: a failure too, reported by nobody but the caller.
    EXPECT_FALSE(FileSHA(folder.Path(), digest));
    // Both failures must leave every byte of the area as 'x'.
    EXPECT_EQ(std::string(digest, sizeof digest), std::string(sizeof digest, 'x'));
    EXPECT_TRUE(log.Lines().empty());
}

namespace {

// Stands in for a main window: records close requests and stays alive.
class CloseCounter : public wxFrame
{
public:
    CloseCounter() : wxFrame(nullptr, wxID_ANY, "main")
    {
        // The handler neither skips nor destroys, so the frame stays open after each request.
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
            ++closes;
            // forced becomes true if any request could not be vetoed.
            forced = forced || !event.CanVeto();
        });
    }
    int closes = 0;
    bool forced = false;
};

}  // namespace

TEST(CheckInstalledFile, MissingAndChangedFilesGiveTheirBoxesInOrder)
{
    TempFolder folder;
    const std::string content = Pattern(20000);
    const wxString good = folder.Write("good.bmp", content);
    // The extra byte changes the digest. The percent signs check that the path appears in the box
    // text as given.
    const wxString changed = folder.Write("changed%s.bmp", content + "!");
    const wxString expected = Sha256sum(good);
    const wxString missing = folder.File("missing%d.bmp");

    MessageBoxScript boxes;
    LogCapture log;
    CloseCounter* frame = new CloseCounter;

    // A matching file shows no box and makes no close request.
    CheckInstalledFile(frame, good, expected);
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(frame->closes, 0);

    CheckInstalledFile(frame, missing, expected);
    CheckInstalledFile(frame, changed, expected);

    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].text, "File: " + missing + " NOT found! Application Cannot Run!");
    EXPECT_EQ(boxes.Shown()[0].caption, commontexts::kFileNotFoundCaption);
    EXPECT_EQ(boxes.Shown()[1].text,
              "File: " + changed + " is Tampered! Application is NO longer trusted!");
    EXPECT_EQ(boxes.Shown()[1].caption, commontexts::kFileTamperedCaption);
    for (const ShownMessage& box : boxes.Shown()) {
        EXPECT_EQ(box.style, wxOK | wxICON_ERROR);
        // Every box is shown without a parent window.
        EXPECT_EQ(box.parent, nullptr);
    }
    EXPECT_EQ(frame->closes, 2);
    EXPECT_FALSE(frame->forced);
    EXPECT_TRUE(log.Lines().empty());
    frame->Destroy();
}

TEST(CheckInstalledFile, EmptyFilesUpperCaseDigestsAndBackslashPaths)
{
    TempFolder folder;
    const wxString empty = folder.Write("empty.htm", "");
    const wxString picture = folder.Write("logo.bmp", Pattern(100));
    const wxString lower = Sha256sum(picture);

    MessageBoxScript boxes;
    CloseCounter* frame = new CloseCounter;

    // An empty file is hashed like any other and does not match a shipped digest.
    CheckInstalledFile(frame, empty, lower);
    // The comparison is exact: an upper-case expectation never matches.
    CheckInstalledFile(frame, picture, lower.Upper());
    // A path written with backslashes opens with forward slashes and matches.
    wxString backslashed = picture;
    backslashed.Replace("/", "\\");
    // Only the first two calls fail, so two boxes and two close requests are expected.
    CheckInstalledFile(frame, backslashed, lower);

    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].caption, commontexts::kFileTamperedCaption);
    EXPECT_EQ(boxes.Shown()[1].caption, commontexts::kFileTamperedCaption);
    EXPECT_EQ(frame->closes, 2);
    frame->Destroy();
}
