// File > Open and File > Save of the PIC18F window: the shared steps around
// the address map of Pic18HexImage.
#include "pic18/LumtrakFrm.h"
#include "CommonTexts.h"

#include "HexWriter.h"
#include "pic18/Pic18HexImage.h"
#include "pic18/OstrelTexts.h"

#include <wx/filedlg.h>

namespace {

Pic18Images ImagesOf(LumtrakFrm& frame, const CPIC18FChip& chip)
{
    return Pic18Images{frame.m_flash,  frame.m_eeprom, frame.m_config, frame.m_configWrite,
                       chip.GetFlashSize(), chip.GetEEPROMSize()};
}

}  // namespace

void LumtrakFrm::OnFileOpen(wxCommandEvent&)
{
    CPIC18FChip* chip = SelectedChip();
    if (chip == nullptr)
        return;
    if (WxOpenFileDialog->ShowModal() != wxID_OK)
        return;
    const wxString path = WxOpenFileDialog->GetPath();

    // The file is read into images of its own: a load that fails leaves the
    // window's images, its views and the title that names their file as they were.
    Pic18ScratchImages scratch;
    Pic18HexImage image(scratch.View(chip->GetFlashSize(), chip->GetEEPROMSize()));
    image.Blank();
    if (!ReadHexFile(path, [&image](HexLineReader& reader) { return image.Load(reader); }))
        return;
    scratch.CopyTo(ImagesOf(*this, *chip));
    RefreshFlashGrid();
    RefreshEEPROMGrid();
    RefreshConfigList(false);

    ShowHexReport(image.Found());
    SetTitle(wxString::Format(commontexts::kLoadedTitleFormat, path));
    KeepLoadedExtent(image.Extent());
}

void LumtrakFrm::FilesaveClick(wxCommandEvent&)
{
    CPIC18FChip* chip = SelectedChip();
    if (chip == nullptr)
        return;
    HexSaveChoice choice;
    wxString path;
    if (!AskWhatToSave(&choice, &path))
        return;
    ReportSave(Pic18HexImage(ImagesOf(*this, *chip)).SaveFile(path, choice));
}

int LumtrakFrm::AllBlank(const std::uint8_t* block)
{
    return hexwriter::IsBlankBlock(block) ? 1 : 0;
}
