// File > Open, File > Reload File and File > Save of the PIC16 window: the
// shared steps around the address map of Pic16HexImage, and the
// configuration word that lives as the text of WxEditConfig.
#include "pic16/LumtrakFrm.h"

#include "NumberParse.h"
#include "HexWriter.h"
#include "Services.h"
#include "pic16/LumtrakTexts.h"
#include "pic16/Pic16HexImage.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

Pic16Images ImagesOf(LumtrakFrm& frame, const CPIC16Chip& chip)
{
    return Pic16Images{frame.m_flash, frame.m_eeprom, chip.GetFlashSize(), chip.GetEEPROMSize()};
}

constexpr std::size_t kEepromBlockBytes = 8;
constexpr std::size_t kFlashBlockWords = 8;

}  // namespace

void LumtrakFrm::OnFileOpen(wxCommandEvent&)
{
    if (SelectedChip() == nullptr)
        return;
    if (WxOpenFileDialog->ShowModal() != wxID_OK)
        return;
    const wxString path = WxOpenFileDialog->GetPath();
    // A load that fails leaves the earlier file's data in use, and the title
    // that names it.
    if (!LoadHexFile(path))
        return;
    SetTitle(wxString::Format(lumtraktexts::kLoadedTitleFormat, path));
    m_hexPath = path;
}

void LumtrakFrm::FilereloadClick(wxCommandEvent&)
{
    if (!m_hexPath.empty())
        LoadHexFile(m_hexPath);
}

bool LumtrakFrm::LoadHexFile(const wxString& path)
{
    CPIC16Chip* chip = SelectedChip();
    if (chip == nullptr)
        return false;
    // The file is read into images of its own: a load that fails leaves the
    // window's images, its views and the configuration word as they were.
    Pic16ScratchImages scratch;
    Pic16HexImage image(scratch.View(chip->GetFlashSize(), chip->GetEEPROMSize()));
    image.Blank();
    if (!ReadHexFile(path, [&image](HexLineReader& reader) { return image.Load(reader); }))
        return false;
    scratch.CopyTo(ImagesOf(*this, *chip));
    // The file defines the word as it defines the images: one without a
    // configuration record leaves the box empty, so that no word of an
    // earlier file is saved or written as if it were this file's.
    WxEditConfig->ChangeValue(image.Found().config
                                  ? wxString::Format(lumtraktexts::kConfigWordFormat, image.ConfigWord())
                                  : wxString());
    RefreshFlashGrid();
    RefreshEEPROMGrid();

    ShowHexReport(image.Found());
    KeepLoadedExtent(image.Extent());
    return true;
}

void LumtrakFrm::FilesaveClick(wxCommandEvent&)
{
    CPIC16Chip* chip = SelectedChip();
    if (chip == nullptr)
        return;
    HexSaveChoice choice;
    wxString path;
    if (!AskWhatToSave(&choice, &path))
        return;

    HexFileWriter file;
    if (!file.Open(path)) {
        ReportSave(false);
        return;
    }
    // The configuration word as its box reads; the file goes without it when
    // the box holds no hexadecimal number.
    unsigned long word = 0;
    const bool wordValid = ParseWholeUnsigned(WxEditConfig->GetValue(), 16, &word);
    if (choice.config && !wordValid)
        services::ShowMessage(lumtraktexts::kInvalidConfigWordSaved, lumtraktexts::kInvalidValueCaption,
                              wxOK | wxCENTRE | wxICON_EXCLAMATION);
    const std::uint16_t configWord = static_cast<std::uint16_t>(word);
    Pic16HexImage(ImagesOf(*this, *chip)).Write(file, choice, wordValid ? &configWord : nullptr);
    ReportSave(file.Close());
}

int LumtrakFrm::AllBlank(const std::uint8_t* block)
{
    return std::all_of(block, block + kEepromBlockBytes, [](std::uint8_t b) { return b == kBlankByte; }) ? 1 : 0;
}

int LumtrakFrm::AllBlankFlash(const std::uint8_t* block)
{
    return IsBlankFlashBlock(block, 2 * kFlashBlockWords, kPic16BlankWord) ? 1 : 0;
}
