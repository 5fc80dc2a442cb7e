#include "wxImageCtrl.h"

#include "CommonTexts.h"
#include "Maker.h"
#include "Services.h"

#include <wx/dcclient.h>
#include <wx/log.h>

namespace {
// Where the error text is drawn while no picture is loaded.
constexpr int kTextX = 16;
constexpr int kTextY = 16;
// A picture larger than the control starts this far in from the edge.
constexpr int kOverflowInset = 3;
}  // namespace

wxImageCtrl::wxImageCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position,
                         const wxSize& size)
    : wxPanel(parent, id, position, size, wxNO_BORDER), m_noImage(true)
{
    Bind(wxEVT_PAINT, &wxImageCtrl::OnPaint, this);
    Bind(wxEVT_SIZE, &wxImageCtrl::OnSize, this);
    Bind(wxEVT_MOVE, &wxImageCtrl::OnMove, this);
    Bind(wxEVT_LEFT_DOWN, &wxImageCtrl::OnMouseLDown, this);
}

wxImageCtrl::~wxImageCtrl() {}

void wxImageCtrl::SetImage(const wxString& path)
{
    // Paths are written with backslashes; the file system here wants slashes.
    wxString openPath = path;
    openPath.Replace("\\", "/");

    bool loaded;
    {
        wxLogNull quiet;  // our own two lines say what went wrong
        loaded = m_image.LoadFile(openPath, wxBITMAP_TYPE_BMP);
    }
    m_noImage = !loaded;
    if (!loaded) {
        wxLogError("%s", commontexts::kPictureLoadFailed);
        wxLogError("%s", path);
    }
    Refresh(true);
}

wxPoint wxImageCtrl::PictureOrigin(const wxSize& control, const wxSize& picture)
{
    int x = control.GetWidth() / 2 - picture.GetWidth() / 2;
    int y = control.GetHeight() / 2 - picture.GetHeight() / 2;
    if (x < 0)
        x = kOverflowInset;
    if (y < 0)
        y = kOverflowInset;
    return wxPoint(x, y);
}

void wxImageCtrl::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Draw(dc, GetSize());
}

void wxImageCtrl::Draw(wxDC& dc, const wxSize& size)
{
    // The toolkit does not always erase a panel's background; without this a
    // resized control would keep its old picture beside the new one.
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    if (m_noImage) {
        dc.DrawText(commontexts::kPictureMissing, kTextX, kTextY);
        return;
    }
    dc.DrawBitmap(m_image, PictureOrigin(size, m_image.GetSize()), false);
}

void wxImageCtrl::OnSize(wxSizeEvent&) { Refresh(true); }

void wxImageCtrl::OnMove(wxMoveEvent&) { Refresh(true); }

void wxImageCtrl::OnMouseLDown(wxMouseEvent&) { services::OpenInBrowser(maker::kWebSite); }
