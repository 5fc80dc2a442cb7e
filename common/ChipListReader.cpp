/*
 * Walks a chip-list XML file and hands its content to the caller's hooks: for each CHIP under the
 * root it calls beginChip, then applyElement for each element child, then endChip. The hooks keep
 * the working record and the list; this code only checks the file's structure and reports
 * failures, stopping at the first bad node.
 */
#include "ChipListReader.h"

#include "Services.h"

#include <wx/filename.h>

namespace chiplist {

bool Read(const wxString& path, const Reader& reader)
{
    wxXmlDocument document;
    bool loaded = false;
    {
        // The failure is reported in our own words below, not the parser's.
        wxLogNull quiet;
        // Checking existence first means the parser is never asked to open a path that is not a
        // file.
        loaded = wxFileName::FileExists(path) && document.Load(path, "UTF-8");
    }
    if (!loaded || !document.GetRoot()) {
        if (reader.loadFailure == LoadFailure::Boxed)
            services::ShowMessage(commontexts::kCannotLoadChips, commontexts::kCaptionMessage, wxOK | wxCENTRE);
        else
            wxLogMessage("%s", commontexts::kCannotLoadChips);
        return false;
    }

    const wxXmlNode* root = document.GetRoot();
    if (root->GetName() != commontexts::kChipListRoot) {
        wxLogMessage("%s", commontexts::kInvalidChipsFile);
        return false;
    }

    for (const wxXmlNode* node = root->GetChildren(); node; node = node->GetNext()) {
        // Any root child other than a CHIP element stops the read with false; records already
        // passed to endChip remain.
        if (node->GetType() != wxXML_ELEMENT_NODE || node->GetName() != commontexts::kChipElement) {
            wxLogMessage("%s", commontexts::kCannotFindChipNode);
            return false;
        }
        // beginChip may be left empty, but applyElement and endChip are called without a check and
        // must be set.
        if (reader.beginChip)
            reader.beginChip();
        for (const wxXmlNode* element = node->GetChildren(); element; element = element->GetNext()) {
            if (element->GetType() != wxXML_ELEMENT_NODE)
                continue;
            // The first text or CDATA child, untrimmed.
            reader.applyElement(*element, element->GetNodeContent());
        }
        reader.endChip();
    }
    return true;
}

}  // namespace chiplist
