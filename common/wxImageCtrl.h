// wxImageCtrl: a panel that shows one BMP picture centred in its area, an
// error text while no picture is loaded, and opens the maker's web site when
// clicked.
#pragma once

#include <wx/bitmap.h>
#include <wx/panel.h>

class wxDC;

class wxImageCtrl : public wxPanel
{
public:
    wxImageCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);
    virtual ~wxImageCtrl();

    void SetImage(const wxString& path);

    // Where OnPaint draws a picture of the given size in a control of the given size.
    static wxPoint PictureOrigin(const wxSize& control, const wxSize& picture);

    // Paints the control's content, as OnPaint does, on any device context.
    void Draw(wxDC& dc, const wxSize& size);

    bool HasImage() const { return !m_noImage; }
    const wxBitmap& Image() const { return m_image; }

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMove(wxMoveEvent& event);
    void OnMouseLDown(wxMouseEvent& event);

private:
    wxBitmap m_image;
    bool m_noImage;
};
