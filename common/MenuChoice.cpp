/*
 * Checks a radio item, then clears wxGTK's own record of that check.
 */
#include "MenuChoice.h"

#include <wx/menuitem.h>

void MarkChosenRadioItem(wxMenuItem* item)
{
    item->Check(true);
#ifdef __WXGTK__
    item->wxMenuItemBase::Check(false);
#endif
}
