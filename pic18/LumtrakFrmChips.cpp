// Reading the PIC18F chip list from Data/chips.xml and building the Chip menu.
#include "pic18/LumtrakFrm.h"
#include "CommonTexts.h"

#include "ChipListReader.h"

bool LumtrakFrm::ReadChips()
{
    CPIC18FChip chip;  // carried from CHIP to CHIP: an element left out keeps the earlier value
    chiplist::Reader reader;
    reader.loadFailure = chiplist::LoadFailure::Logged;
    reader.applyElement = [&chip](const wxXmlNode& element, const wxString& text) {
        chiplist::ApplyCommonElement(element.GetName(), text, chip);  // PIC18F records have no others
    };
    reader.endChip = [this, &chip] { m_chips.Add(chip, 1); };
    if (!chiplist::Read(commontexts::kChipListPath, reader))
        return false;
    BuildChipMenu();
    return true;
}
