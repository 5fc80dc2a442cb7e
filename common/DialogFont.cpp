#include "DialogFont.h"

#include <wx/fontenum.h>

wxString DialogFaceName()
{
    static const wxString face = [] {
        static const char* const kCandidates[] = {"Tahoma", "Liberation Sans", "Arial",
                                                  "Nimbus Sans", "FreeSans"};
        for (const char* candidate : kCandidates)
            if (wxFontEnumerator::IsValidFacename(candidate))
                return wxString(candidate);
        return wxString();  // the toolkit's own swiss face
    }();
    return face;
}
