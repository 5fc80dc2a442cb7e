// One PIC18F chip type as Data/chips.xml describes it, and the chip list.
#pragma once

#include <wx/string.h>
#include <wx/dynarray.h>

// A plain holder for one chip type's facts. The getters return the stored values unchanged and the
// setters accept any value, so callers must do any range checks on sizes, ids or Vpp.
class CPIC18FChip
{
public:
    CPIC18FChip();

    // Copies the name into the caller's string instead of returning it.
    void GetName(wxString& name) const { name = m_name; }
    void SetName(const wxString& name) { m_name = name; }
    unsigned GetFlashSize() const { return m_flashSize; }
    void SetFlashSize(unsigned size) { m_flashSize = size; }
    unsigned GetEEPROMSize() const { return m_eepromSize; }
    void SetEEPROMSize(unsigned size) { m_eepromSize = size; }
    unsigned GetDevID() const { return m_devId; }
    void SetDevID(unsigned id) { m_devId = id; }
    unsigned GetBufferSize() const { return m_bufferSize; }
    void SetBufferSize(unsigned size) { m_bufferSize = size; }
    unsigned GetVpp() const { return m_vpp; }
    void SetVpp(unsigned vpp) { m_vpp = vpp; }
    unsigned GetPWordLen() const { return m_pWordLen; }
    void SetPWordLen(unsigned len) { m_pWordLen = len; }

    // Public, unlike the other fields, so callers read and write it directly without accessors.
    wxString m_placement;  // placement picture, relative to the working directory

private:
    wxString m_name;
    unsigned m_flashSize;
    unsigned m_eepromSize;
    unsigned m_devId;
    unsigned m_bufferSize;
    unsigned m_vpp;
    unsigned m_pWordLen;
};

// Declares an array that owns CPIC18FChip elements by value. Its member code comes from
// WX_DEFINE_OBJARRAY in the .cpp, which must be compiled once for the array to link.
WX_DECLARE_OBJARRAY(CPIC18FChip, CPIC18FArray);
