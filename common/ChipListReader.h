// Reading Data/chips.xml into a chip list, for both programs. The file is a
// CHIPLIST root whose children are all CHIP elements; each CHIP's elements
// set values of one working record, which carries over from CHIP to CHIP
// (an element left out keeps the earlier chip's value), and the record is
// copied into the list after each CHIP. The reader knows the elements both
// programs' records have; a program's own elements go to its hook.
#pragma once

#include "CommonTexts.h"
#include "NumberParse.h"

#include <wx/log.h>
#include <wx/string.h>
#include <wx/xml/xml.h>

#include <functional>

namespace chiplist {

// How a chips.xml that cannot be loaded is reported: in the log or in a box.
enum class LoadFailure { Logged, Boxed };

struct Reader
{
    LoadFailure loadFailure = LoadFailure::Logged;
    // Called before each CHIP's elements: resets of values that do not carry over.
    std::function<void()> beginChip;
    // Called with each element of a CHIP (comments and text pass over it).
    std::function<void(const wxXmlNode& element, const wxString& text)> applyElement;
    // Called after each CHIP's elements: copies the working record into the list.
    std::function<void()> endChip;
};

// False when the file cannot be loaded or its structure is wrong (the chips
// read before a wrong node stay in the list).
bool Read(const wxString& path, const Reader& reader);

// The elements every chip record has. Plain sizes take their leading decimal
// number or 0; DEVID must be a whole hexadecimal number, or the record keeps
// its id and the error is logged. False for an element not known here.
template <class Chip>
bool ApplyCommonElement(const wxString& name, const wxString& text, Chip& chip)
{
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
            wxLogError("%s", commontexts::kInvalidDeviceId);
    } else if (name == "PWORDLEN") {
        chip.SetPWordLen(static_cast<unsigned>(LenientDecimal(text)));
    } else if (name == "BUFFER") {
        chip.SetBufferSize(static_cast<unsigned>(LenientDecimal(text)));
    } else if (name == "VPP") {
        chip.SetVpp(static_cast<unsigned>(LenientDecimal(text)));
    } else if (name == "PLACEMENT") {
        chip.m_placement = text;
    } else {
        return false;
    }
    return true;
}

}  // namespace chiplist
