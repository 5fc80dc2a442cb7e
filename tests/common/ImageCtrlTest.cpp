/*
 * Tests the picture control: the rule that places a picture, what Draw paints onto a memory
 * bitmap, repainting after a resize or move, the error text and log lines for a picture that will
 * not load, and the web link a click opens. Each picture is written as a solid BMP file into a
 * temporary folder, so every painted pixel can be checked against one known colour. The fixture
 * gives each test a frame holding a panel, which becomes the control's parent. It destroys the
 * frame afterwards.
 */
#include <gtest/gtest.h>

#include "CommonTexts.h"
#include "Maker.h"
#include "TestSupport.h"
#include "wxImageCtrl.h"

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/utils.h>

#include <vector>

namespace {

const wxColour kPictureColour(200, 30, 40);

// A solid BMP file of the given size.
wxString WritePicture(const wxString& folder, int width, int height)
{
    wxImage image(width, height);
    // Fills every pixel with the one colour. BMP keeps the colour exactly, so IsPicture can test
    // for equality.
    image.SetRGB(wxRect(0, 0, width, height), kPictureColour.Red(), kPictureColour.Green(),
                 kPictureColour.Blue());
    // The size in the name keeps pictures of different sizes in one folder apart.
    const wxString path = folder + wxString::Format("/pic%dx%d.bmp", width, height);
    image.SaveFile(path, wxBITMAP_TYPE_BMP);
    return path;
}

// What the control paints at the given size, on a bitmap.
wxImage Painted(wxImageCtrl* control, const wxSize& size)
{
    wxBitmap bitmap(size);
    wxMemoryDC dc(bitmap);
    control->Draw(dc, size);
    // The bitmap is deselected before conversion, because a memory DC holds it while it is
    // selected.
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

unsigned long Rgb(const wxImage& image, int x, int y)
{
    // Packs a pixel as 0xRRGGBB, so white reads 0xFFFFFF and two pixels compare as one number.
    return (static_cast<unsigned long>(image.GetRed(x, y)) << 16) |
           (static_cast<unsigned long>(image.GetGreen(x, y)) << 8) | image.GetBlue(x, y);
}

bool IsPicture(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == kPictureColour.Red() &&
           image.GetGreen(x, y) == kPictureColour.Green() &&
           image.GetBlue(x, y) == kPictureColour.Blue();
}

class PictureFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "pictures", wxPoint(20, 20), wxSize(420, 320));
        // A frame stretches a lone child over its whole area; the panel keeps
        // the picture control at the size the test gives it.
        m_parent = new wxPanel(m_frame);
    }
    void TearDown() override
    {
        // Destroy only schedules a top-level window's deletion. Pending events are then processed
        // so the frame and its children are gone before the next test.
        m_frame->Destroy();
        ProcessPendingEvents();
    }

    ScopedTempDir m_dir{"imagectrl-"};
    // Declared after m_dir because members initialise in declaration order, and this one reads
    // m_dir's path.
    const wxString m_folder = m_dir.Path().string();
    wxFrame* m_frame = nullptr;
    wxPanel* m_parent = nullptr;
};

}  // namespace

TEST(wxImageCtrl, PictureOriginCentresAndFallsBackToThree)
{
    // Each axis is placed by itself. A 100-wide picture in a 200-wide control gives (200-100)/2 =
    // 50, and 100 in 101 gives 0. A picture one pixel larger than the control still gets 0, two or
    // more pixels larger gets 3, and so does an empty control.
    const struct { wxSize control, picture; wxPoint origin; } cases[] = {
        {{200, 100}, {100, 50}, {50, 25}},
        {{101, 101}, {100, 50}, {0, 25}},
        {{200, 100}, {200, 100}, {0, 0}},
        {{200, 100}, {201, 101}, {0, 0}},    // one pixel larger than an even size: still 0
        {{200, 100}, {202, 102}, {3, 3}},
        {{200, 100}, {300, 50}, {3, 25}},
        {{200, 100}, {100, 300}, {50, 3}},
        {{200, 100}, {300, 300}, {3, 3}},
        {{0, 0}, {16, 16}, {3, 3}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wxImageCtrl::PictureOrigin(c.control, c.picture), c.origin)
            << c.control.x << "x" << c.control.y << " / " << c.picture.x << "x" << c.picture.y;
}

TEST_F(PictureFolder, DrawsThePictureCentredOnACleanBackground)
{
    wxImageCtrl* control = new wxImageCtrl(m_parent, 4000, wxPoint(0, 0), wxSize(200, 100));
    control->SetBackgroundColour(*wxWHITE);
    control->SetImage(WritePicture(m_folder, 100, 50));
    ASSERT_TRUE(control->HasImage());

    wxImage shown = Painted(control, wxSize(200, 100));
    // A 100x50 picture centred in 200x100 covers x 50 to 149 and y 25 to 74. These four checks are
    // its corners and the pixels just outside them.
    EXPECT_TRUE(IsPicture(shown, 50, 25));
    EXPECT_TRUE(IsPicture(shown, 149, 74));
    EXPECT_FALSE(IsPicture(shown, 49, 25));
    EXPECT_FALSE(IsPicture(shown, 150, 74));
    EXPECT_EQ(Rgb(shown, 0, 0), 0xFFFFFFul);

    // Larger than the control: starts at 3,3 and is cut off.
    control->SetImage(WritePicture(m_folder, 400, 400));
    // Drawn at 300x150 rather than the control's own size. The 400x400 picture starts at 3,3 and
    // runs past the right and bottom edges.
    shown = Painted(control, wxSize(300, 150));
    EXPECT_TRUE(IsPicture(shown, 3, 3));
    EXPECT_TRUE(IsPicture(shown, 299, 149));
    EXPECT_FALSE(IsPicture(shown, 2, 2));
}

TEST_F(PictureFolder, ResizingOrMovingRepaintsAtTheNewCentre)
{
    wxImageCtrl* control = new wxImageCtrl(m_parent, 4000, wxPoint(0, 0), wxSize(200, 100));
    control->SetImage(WritePicture(m_folder, 100, 50));
    m_frame->Show();
    ASSERT_TRUE(WaitUntil([&] { return control->IsShownOnScreen(); }, kToolkitPatienceMs));

    int paints = 0;
    wxSize paintedAt;
    // event.Skip lets the control's own paint handler still run after the count.
    control->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        ++paints;
        paintedAt = control->GetSize();
        event.Skip();
    });
    control->SetSize(300, 150);
    EXPECT_TRUE(WaitUntil([&] { return paints >= 1 && paintedAt == wxSize(300, 150); }, kToolkitPatienceMs));
    EXPECT_EQ(paintedAt, wxSize(300, 150));
    const wxImage shown = Painted(control, paintedAt);
    // At 300x150 the 100x50 picture moves to (300-100)/2 = 100 and (150-50)/2 = 50.
    EXPECT_TRUE(IsPicture(shown, 100, 50));
    EXPECT_FALSE(IsPicture(shown, 99, 50));
    EXPECT_FALSE(IsPicture(shown, 50, 25));  // nothing left where it was

    paints = 0;
    control->Move(10, 10);
    EXPECT_TRUE(WaitUntil([&] { return paints >= 1; }, kToolkitPatienceMs));
}

TEST_F(PictureFolder, AMissingPictureShowsTheErrorTextAndLogsThePathAsGiven)
{
    wxImageCtrl* control = new wxImageCtrl(m_parent, 4000, wxPoint(0, 0), wxSize(200, 100));
    EXPECT_FALSE(control->HasImage());
    m_frame->Show();

    LogCapture log;
    // The percent signs and the backslash check that the path reaches the log as given, not
    // treated as a format.
    const wxString missing = m_folder + "/%s%d%%\\missing.bmp";
    control->SetImage(missing);
    EXPECT_FALSE(control->HasImage());
    // Two error lines are expected: the common load-failure text, then the path itself.
    EXPECT_EQ(log.Texts(wxLOG_Error),
              (std::vector<wxString>{commontexts::kPictureLoadFailed, missing}));

    // A later load replaces the text; a failed one brings it back.
    control->SetImage(WritePicture(m_folder, 20, 20));
    EXPECT_TRUE(control->HasImage());
    EXPECT_EQ(control->Image().GetSize(), wxSize(20, 20));
    control->SetImage(m_folder + "/missing.bmp");
    EXPECT_FALSE(control->HasImage());

    // The error text is drawn from 16,16: something there differs from the
    // background, and nothing above it does.
    const wxImage shown = Painted(control, wxSize(200, 100));
    bool textDrawn = false;
    // Searches rows 16 to 31 and columns 16 to 119 for any pixel unlike the bottom-right corner,
    // which stands for the background.
    for (int y = 16; y < 32 && !textDrawn; ++y)
        for (int x = 16; x < 120 && !textDrawn; ++x)
            textDrawn = Rgb(shown, x, y) != Rgb(shown, 199, 99);
    EXPECT_TRUE(textDrawn);
    // Row 10 lies above where the text starts, so every pixel there must match the background.
    for (int x = 0; x < 200; ++x)
        EXPECT_EQ(Rgb(shown, x, 10), Rgb(shown, 199, 99)) << x;
}

TEST_F(PictureFolder, BackslashPathsOpenWithForwardSlashes)
{
    wxImageCtrl* control = new wxImageCtrl(m_parent, 4000, wxPoint(0, 0), wxSize(200, 100));
    wxString path = WritePicture(m_folder, 30, 10);
    // Turns every separator into a backslash. The load must still succeed with no log line.
    path.Replace("/", "\\");
    LogCapture log;
    control->SetImage(path);
    EXPECT_TRUE(control->HasImage());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PictureFolder, AClickOpensTheMakersWebSite)
{
    wxImageCtrl* control = new wxImageCtrl(m_parent, 4001, wxPoint(0, 0), wxSize(200, 100));
    BrowserCapture browser;
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetEventObject(control);
    click.SetId(control->GetId());
    // The click goes straight to the control's event handler. The only URL captured must be the
    // maker's web site.
    control->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(browser.Urls(), std::vector<wxString>{maker::kWebSite});
}
