/*
 * Grows a control to at least its best size and keeps that as its minimum.
 */
#include "ControlSizing.h"

#include <wx/window.h>

void GrowToBestSize(wxWindow* control)
{
    wxSize size = control->GetSize();
    size.IncTo(control->GetBestSize());
    control->SetSize(size);
    control->SetMinSize(size);
}
