#include "DialogFont.h"

#include <wx/fontenum.h>

namespace {

struct FaceCandidate
{
    const char* family;  // as the font enumerator lists it
    const char* face;    // what the font is asked for
};

// DejaVu's condensed face is listed under its family only; DejaVu Sans itself
// is a good deal wider than Tahoma and runs rows and labels off their places.
const FaceCandidate kCandidates[] = {
    {"Tahoma", "Tahoma"},           {"Liberation Sans", "Liberation Sans"},
    {"Arial", "Arial"},             {"Nimbus Sans", "Nimbus Sans"},
    {"FreeSans", "FreeSans"},       {"DejaVu Sans", "DejaVu Sans Condensed"},
};

}  // namespace

wxString DialogFaceName()
{
    static const wxString face = [] {
        for (const FaceCandidate& candidate : kCandidates)
            if (wxFontEnumerator::IsValidFacename(candidate.family))
                return wxString(candidate.face);
        return wxString();  // the toolkit's own swiss face
    }();
    return face;
}
