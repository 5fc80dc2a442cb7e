// Radio items of a menu whose every pick must reach its handler, also a pick
// of the item already checked (the Chip menu: each pick asks for a new look
// at the socket).
#pragma once

class wxMenuItem;

// Shows the mark on the chosen item. wxGTK reports a pick only when it
// changes its own record of the mark, so that record is kept unchecked: the
// next pick of this item counts as a change too. The menu still shows the
// mark, and IsChecked still reads it from GTK.
void MarkChosenRadioItem(wxMenuItem* item);
