// Reading the chip list from Data/chips.xml and building the Chip menu.
#include "LumtrakFrm.h"

#include "NumberParse.h"
#include "Texts.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/xml/xml.h>

namespace {

// Applies one child element of a CHIP to the working record. Elements the
// record does not know, comments and text are passed over.
void ApplyChipElement(const wxXmlNode& element, CPIC18FChip& chip)
{
    if (element.GetType() != wxXML_ELEMENT_NODE)
        return;
    const wxString& name = element.GetName();
    const wxString text = element.GetNodeContent();  // first text or CDATA child, untrimmed

    if (name == "NAME") {
        chip.SetName(text);
    } else if (name == "FLASH") {
        chip.SetFlashSize(static_cast<unsigned>(LenientDecimal(text)));
    } else if (name == "EEPROM") {
        chip.SetEEPROMSize(static_cast<unsigned>(LenientDecimal(text)));
    } else if (name == "DEVID") {
        long id = 0;
        if (ParseWholeSigned(text, 16, &id))
            chip.SetDevID(static_cast<unsigned>(id));
        else
            wxLogError("%s", texts::kInvalidDeviceId);
    } else if (name == "PWORDLEN") {
        chip.SetPWordLen(static_cast<unsigned>(LenientDecimal(text)));
    } else if (name == "BUFFER") {
        chip.SetBufferSize(static_cast<unsigned>(LenientDecimal(text)));
    } else if (name == "VPP") {
        chip.SetVpp(static_cast<unsigned>(LenientDecimal(text)));
    } else if (name == "PLACEMENT") {
        chip.m_placement = text;
    }
}

}  // namespace

bool LumtrakFrm::ReadChips()
{
    CPIC18FChip chip;  // carried from CHIP to CHIP: an element left out keeps the earlier value
    wxXmlDocument document;
    bool loaded = false;
    {
        // The failure is reported in our own words below, not the parser's.
        wxLogNull quiet;
        loaded = wxFileName::FileExists(texts::kChipListPath) &&
                 document.Load(texts::kChipListPath, "UTF-8");
    }
    if (!loaded || !document.GetRoot()) {
        wxLogMessage("%s", texts::kCannotLoadChips);
        return false;
    }

    const wxXmlNode* root = document.GetRoot();
    if (root->GetName() != texts::kChipListRoot) {
        wxLogMessage("%s", texts::kInvalidChipsFile);
        return false;
    }

    for (const wxXmlNode* node = root->GetChildren(); node; node = node->GetNext()) {
        if (node->GetType() != wxXML_ELEMENT_NODE || node->GetName() != texts::kChipElement) {
            wxLogMessage("%s", texts::kCannotFindChipNode);
            return false;
        }
        for (const wxXmlNode* element = node->GetChildren(); element; element = element->GetNext())
            ApplyChipElement(*element, chip);
        m_chips.Add(chip, 1);
    }

    wxMenuBar* menuBar = GetMenuBar();
    const int chipMenuIndex = menuBar ? menuBar->FindMenu(texts::kMenuChip) : wxNOT_FOUND;
    if (chipMenuIndex == wxNOT_FOUND)
        return true;
    wxMenu* chipMenu = menuBar->GetMenu(chipMenuIndex);

    // Only ids 500 to 600 reach the chip handler; ids above them belong to
    // other commands, so chips past the last routed id get no item.
    const size_t routedChips = ID_CHIP_LAST - ID_CHIP_FIRST + 1;
    for (size_t i = 0; i < m_chips.GetCount() && i < routedChips; ++i) {
        const CPIC18FChip& listed = m_chips[i];
        wxString name;
        listed.GetName(name);
        const wxString help = wxString::Format(texts::kChipItemHelpFormat, name, listed.GetFlashSize(),
                                               listed.GetEEPROMSize(), listed.GetDevID());
        // The toolkit refuses a non-stock item without a label: a nameless chip shows a blank.
        const wxString label = name.empty() ? wxString(" ") : name;
        chipMenu->AppendRadioItem(ID_CHIP_FIRST + static_cast<int>(i), label, help);
    }
    return true;
}
