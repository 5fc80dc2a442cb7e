// The memory views of both main windows: the flash and EEPROM grids, the
// configuration list and its byte editor, and how they follow a change of
// the selected chip.
#include "ProgrammerFrame.h"

#include "CommonTexts.h"
#include "MenuChoice.h"
#include "NumberParse.h"
#include "Services.h"
#include "wxImageCtrl.h"

#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

constexpr int kGridColumns = ProgrammerFrame::kGridColumns;

constexpr int kFlashBytesPerRow = 16;
constexpr int kEEPROMBytesPerRow = 8;
constexpr int kFlashWordsPerRow = 8;
// A chip without EEPROM still gets a grid, of this many bytes, on a disabled page.
constexpr unsigned kNoEEPROMGridBytes = 256;
constexpr int kMaxByteValue = 0xFF;
// The configuration value box while its text cannot be a byte.
const wxColour kInvalidValueColour(255, 0, 0);

// The grids never show more rows than the images hold, whatever a chip record says.
constexpr int kMaxFlashRows = kFlashImageBytes / kFlashBytesPerRow;
constexpr int kMaxEEPROMRows = kEepromImageBytes / kEEPROMBytesPerRow;

// Upper-case hexadecimal text of a value with a fixed number of digits: the
// same text as "%02X"/"%04X", made without the printf machinery because a
// flash refresh writes 65536 cells.
wxString HexText(unsigned value, int digits)
{
    static const char kDigits[] = "0123456789ABCDEF";
    char text[8];
    for (int i = digits - 1; i >= 0; --i) {
        text[i] = kDigits[value & 0xF];
        value >>= 4;
    }
    return wxString::FromAscii(text, digits);
}

wxString FlashWordText(unsigned word) { return HexText(word, 4); }
wxString ByteText(unsigned byte) { return HexText(byte, 2); }

// The grids show fixed layouts: no dragging or resizing of any kind.
void FixGridLayout(wxGrid* grid)
{
    grid->EnableDragCell(false);
    grid->EnableDragColMove(false);
    grid->EnableDragColSize(false);
    grid->EnableDragGridSize(false);
    grid->EnableDragRowSize(false);
}

// Sets the number of rows, adding or deleting at the end; never below zero.
void SetRowCount(wxGrid* grid, int rows)
{
    const int current = grid->GetNumberRows();
    if (rows < current)
        grid->DeleteRows(rows, current - rows);
    else if (rows > current)
        grid->AppendRows(rows - current);
}

// Labels rows [first, last) with the address of their first byte.
void LabelRows(wxGrid* grid, int first, int last, int bytesPerRow)
{
    for (int row = first; row < last; ++row)
        grid->SetRowLabelValue(row, wxString::Format(commontexts::kGridAddressFormat, row * bytesPerRow));
}

// Labels rows [first, last) and fills every cell with the blank text.
void LabelAndBlankRows(wxGrid* grid, int first, int last, int bytesPerRow, const wxString& blank)
{
    LabelRows(grid, first, last, bytesPerRow);
    for (int row = first; row < last; ++row)
        for (int column = 0; column < kGridColumns; ++column)
            grid->SetCellValue(row, column, blank);
}

// Rows [first, last) of the flash grid show the image's words there.
void ShowFlashRows(wxGrid* grid, const std::uint8_t* flash, int first, int last)
{
    for (int row = first; row < last; ++row) {
        for (int column = 0; column < kGridColumns; ++column) {
            const unsigned address = row * kFlashBytesPerRow + 2 * column;
            grid->SetCellValue(row, column, FlashWordText(flash[address] | (flash[address + 1] << 8)));
        }
    }
}

// Rows [first, last) of the EEPROM grid show the image's bytes there.
void ShowEEPROMRows(wxGrid* grid, const std::uint8_t* eeprom, int first, int last)
{
    for (int row = first; row < last; ++row)
        for (int column = 0; column < kGridColumns; ++column)
            grid->SetCellValue(row, column, ByteText(eeprom[row * kEEPROMBytesPerRow + column]));
}

// Follows a new chip size: rows that stay keep their texts, new rows show
// what the image holds there (what Save and the writes use). The change is
// the size difference in whole rows, truncated toward zero, and never leaves
// the image.
void ResizeForChip(wxGrid* grid, unsigned chipBytes, int bytesPerRow, int maxRows,
                   void (*showRows)(wxGrid*, const std::uint8_t*, int, int), const std::uint8_t* image)
{
    const int current = grid->GetNumberRows();
    const long long difference = static_cast<long long>(chipBytes) - static_cast<long long>(bytesPerRow) * current;
    const long long wanted = current + difference / bytesPerRow;
    const int rows = static_cast<int>(std::clamp<long long>(wanted, 0, maxRows));
    if (rows == current)
        return;
    wxGridUpdateLocker batch(grid);
    SetRowCount(grid, rows);
    LabelRows(grid, current, rows, bytesPerRow);
    showRows(grid, image, current, rows);
}

wxString ConfigName(unsigned index)
{
    const int number = static_cast<int>(index / 2 + 1);
    return wxString::Format(index % 2 == 0 ? commontexts::kConfigLowName : commontexts::kConfigHighName, number);
}

wxString ConfigLine(unsigned index, std::uint8_t value, bool showValue)
{
    const int number = static_cast<int>(index / 2 + 1);
    const bool low = index % 2 == 0;
    if (showValue)
        return wxString::Format(low ? commontexts::kConfigLowValue : commontexts::kConfigHighValue, number, value);
    return wxString::Format(low ? commontexts::kConfigLowUnchanged : commontexts::kConfigHighUnchanged, number);
}

bool IsHexDigit(wxUniChar c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// A value the box may hold: empty, or hexadecimal digits in the places the
// user has typed so far.
bool IsConfigValueTextValid(const wxString& text)
{
    if (text.empty())
        return true;
    if (!IsHexDigit(text[0]))
        return false;
    return text.length() != 2 || IsHexDigit(text[1]);
}

}  // namespace

void ProgrammerFrame::InitFlashGrid(unsigned words)
{
    const int rows = static_cast<int>(std::min<unsigned>(words / kFlashWordsPerRow, kMaxFlashRows));
    wxGridUpdateLocker batch(WxFlashGrid);
    FixGridLayout(WxFlashGrid);
    WxFlashGrid->EnableEditing(false);
    SetRowCount(WxFlashGrid, rows);
    for (int column = 0; column < kGridColumns; ++column)
        WxFlashGrid->SetColLabelValue(column, wxString::Format(commontexts::kFlashColumnFormat, 2 * column, 2 * column + 1));
    LabelAndBlankRows(WxFlashGrid, 0, rows, kFlashBytesPerRow, FlashWordText(m_profile.blankFlashWord));
}

void ProgrammerFrame::InitEEPROMGrid(unsigned bytes)
{
    if (bytes == 0) {
        WxEEPROMPage->Enable(false);
        bytes = kNoEEPROMGridBytes;
    }
    const int rows = static_cast<int>(std::min<unsigned>(bytes / kEEPROMBytesPerRow, kMaxEEPROMRows));
    wxGridUpdateLocker batch(WxEEPROMGrid);
    FixGridLayout(WxEEPROMGrid);
    SetRowCount(WxEEPROMGrid, rows);
    for (int column = 0; column < kGridColumns; ++column)
        WxEEPROMGrid->SetColLabelValue(column, wxString::Format(commontexts::kEEPROMColumnFormat, column));
    LabelAndBlankRows(WxEEPROMGrid, 0, rows, kEEPROMBytesPerRow, ByteText(kBlankByte));
}

void ProgrammerFrame::InitConfigTable()
{
    WxLBConf->Clear();
    wxArrayString lines;
    for (unsigned i = 0; i < kConfigBytes; ++i)
        lines.Add(ConfigLine(i, 0, false));
    WxLBConf->Append(lines);
    WxEditConf->SetMaxLength(2);
}

void ProgrammerFrame::RefreshFlashGrid()
{
    wxGridUpdateLocker batch(WxFlashGrid);
    ShowFlashRows(WxFlashGrid, m_flash, 0, std::min(WxFlashGrid->GetNumberRows(), kMaxFlashRows));
}

void ProgrammerFrame::RefreshEEPROMGrid()
{
    wxGridUpdateLocker batch(WxEEPROMGrid);
    ShowEEPROMRows(WxEEPROMGrid, m_eeprom, 0, std::min(WxEEPROMGrid->GetNumberRows(), kMaxEEPROMRows));
}

void ProgrammerFrame::RefreshConfigList(bool showEveryValue)
{
    wxArrayString lines;
    for (unsigned i = 0; i < kConfigBytes; ++i)
        lines.Add(ConfigLine(i, m_config[i], showEveryValue || m_configWrite[i] != 0));
    WxLBConf->Clear();
    WxLBConf->Append(lines);
}

void ProgrammerFrame::OnSelectChip(wxCommandEvent& event)
{
    const int index = event.GetId() - ID_CHIP_FIRST;
    if (index < 0 || static_cast<std::size_t>(index) >= ChipCount())
        return;
    m_selectedChip = index;
    const ChipFacts chip = ChipAt(static_cast<std::size_t>(index));

    WxStatusBar1->SetStatusText(wxString::Format(commontexts::kStatusChip, chip.name), kStatusChipField);

    ResizeForChip(WxFlashGrid, chip.flashBytes, kFlashBytesPerRow, kMaxFlashRows, ShowFlashRows, m_flash);

    if (chip.eepromBytes != 0) {
        ResizeForChip(WxEEPROMGrid, chip.eepromBytes, kEEPROMBytesPerRow, kMaxEEPROMRows, ShowEEPROMRows, m_eeprom);
        WxEEPROMPage->Enable(true);
    } else {
        WxEEPROMPage->Enable(false);
    }

    // The picture control opens backslash paths from chips.xml with forward slashes.
    WxZifImage->SetImage(chip.placement);
    // Every pick, of the same chip too, needs a new look at the socket before
    // a device command in ZIF mode.
    WxConfirmPlacement->SetValue(false);

    // The menu moves its mark on a click; a selection sent otherwise moves it here.
    if (wxMenuBar* menuBar = GetMenuBar())
        if (wxMenuItem* item = menuBar->FindItem(event.GetId()); item && item->IsCheckable())
            MarkChosenRadioItem(item);

    // A file that does not reach this chip whole is not written whole: say
    // so now, not only after a write that drops part of it.
    WarnAboutLoadedFile(chip);
}

void ProgrammerFrame::WxEEPROMGridCellChange(wxGridEvent& event)
{
    // The table routes every grid's changes here; only the EEPROM grid's are edits of the image.
    if (event.GetEventObject() != WxEEPROMGrid)
        return;
    const int row = event.GetRow();
    const int column = event.GetCol();
    if (row < 0 || column < 0 || column >= kGridColumns || row >= kMaxEEPROMRows)
        return;
    const unsigned address = row * kEEPROMBytesPerRow + column;

    long value = 0;
    const wxString text = WxEEPROMGrid->GetCellValue(row, column);
    if (ParseWholeSigned(text, 16, &value) && static_cast<std::uint32_t>(value) <= kMaxByteValue) {
        // The cell keeps the text as typed.
        m_eeprom[address] = static_cast<std::uint8_t>(value);
        return;
    }
    services::ShowMessage(commontexts::kInvalidEEPROMValue, commontexts::kInvalidEEPROMValueCaption, wxOK | wxCENTRE, this);
    WxEEPROMGrid->SetCellValue(row, column, ByteText(m_eeprom[address]));
}

void ProgrammerFrame::WxLBConfSelected(wxCommandEvent& WXUNUSED(event))
{
    const int selection = WxLBConf->GetSelection();
    if (selection == wxNOT_FOUND || selection >= static_cast<int>(kConfigBytes))
        return;
    const unsigned index = static_cast<unsigned>(selection);
    WxStaticConf->SetLabel(ConfigName(index));
    // No text-change event: the box keeps the colour it had.
    WxEditConf->ChangeValue(wxString::Format(commontexts::kConfigValueFormat, m_config[index]));
    WxCheck1->SetValue(m_configWrite[index] != 0);
}

void ProgrammerFrame::WxEditConfUpdated(wxCommandEvent& WXUNUSED(event))
{
    const bool valid = IsConfigValueTextValid(WxEditConf->GetValue());
    WxEditConf->SetBackgroundColour(valid ? wxNullColour : kInvalidValueColour);
    WxEditConf->Refresh();
}

void ProgrammerFrame::WxBtnConfChangeClick(wxCommandEvent& WXUNUSED(event))
{
    unsigned long value = 0;
    const int selection = WxLBConf->GetSelection();
    if (!ParseWholeUnsigned(WxEditConf->GetValue(), 16, &value) || selection == wxNOT_FOUND ||
        selection >= static_cast<int>(kConfigBytes))
        return;
    const unsigned index = static_cast<unsigned>(selection);
    const bool write = WxCheck1->IsChecked();
    m_config[index] = static_cast<std::uint8_t>(value & 0xFF);
    m_configWrite[index] = write ? 1 : 0;
    WxLBConf->SetString(index, ConfigLine(index, m_config[index], write));
}
