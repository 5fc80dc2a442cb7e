// File > Open and File > Save: the dialogs and messages around the HEX
// address map of Pic18HexImage.
#include "pic18/LumtrakFrm.h"

#include "CommonTexts.h"
#include "HexReportDlg.h"
#include "HexWriter.h"
#include "pic18/Pic18HexImage.h"
#include "SaveOptionDlg.h"
#include "Services.h"
#include "pic18/Texts.h"

#include <wx/filedlg.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

namespace {

constexpr long kHexDialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX;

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
    SetTitle(texts::kMainTitle);

    // The file is read into images of its own: a load that fails leaves the
    // window's images, and so its views, as they were.
    Pic18ScratchImages scratch;
    Pic18HexImage image(scratch.View(chip->GetFlashSize(), chip->GetEEPROMSize()));
    image.Blank();
    HexLineReader reader;
    if (!reader.Open(path)) {
        wxLogError("%s", texts::kCannotOpenHex);
        return;
    }
    const HexLoadStatus status = image.Load(reader);
    if (status == HexLoadStatus::InvalidLine) {
        wxLogError("%s", texts::kInvalidHexLine);
        return;
    }
    if (status == HexLoadStatus::AbnormalEnd) {
        wxLogError("%s", texts::kAbnormalHexEnd);
        return;
    }
    scratch.CopyTo(ImagesOf(*this, *chip));
    RefreshFlashGrid();
    RefreshEEPROMGrid();
    RefreshConfigList(false);

    CHexReportDlg report(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                         kHexDialogStyle);
    report.m_flashFound = image.Found().flash;
    report.m_eepromFound = image.Found().eeprom;
    report.m_configFound = image.Found().config;
    report.ShowModal();
    SetTitle(wxString::Format(texts::kLoadedTitleFormat, path));
    if (image.DataBeyondChip())
        services::ShowMessage(commontexts::kDataBeyondChip, commontexts::kDataBeyondChipCaption,
                              wxOK | wxCENTRE | wxICON_EXCLAMATION, this);
}

void LumtrakFrm::FilesaveClick(wxCommandEvent&)
{
    CPIC18FChip* chip = SelectedChip();
    if (chip == nullptr)
        return;
    CSaveOptionDlg options(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                           kHexDialogStyle);
    if (options.ShowModal() != wxID_OK)
        return;
    if (!options.m_saveFlash && !options.m_saveEEPROM && !options.m_saveConfig && !options.m_saveID) {
        services::ShowMessage(texts::kNoDataSaved, texts::kNoDataSavedCaption,
                              wxOK | wxCENTRE | wxICON_EXCLAMATION);
        return;
    }
    if (WxSaveFileDialog->ShowModal() != wxID_OK)
        return;

    HexSaveChoice choice;
    choice.flash = options.m_saveFlash;
    choice.eeprom = options.m_saveEEPROM;
    choice.config = options.m_saveConfig;
    // ID locations have no image: choosing them writes nothing.
    const Pic18HexImage image(ImagesOf(*this, *chip));
    if (!image.SaveFile(WxSaveFileDialog->GetPath(), choice)) {
        services::ShowMessage(texts::kCannotWriteFile, texts::kCannotWriteFileCaption,
                              wxOK | wxCENTRE | wxICON_HAND);
        return;
    }
    services::ShowMessage(texts::kFileSaved, texts::kFileSavedCaption, wxOK | wxCENTRE);
}

int LumtrakFrm::AllBlank(const std::uint8_t* block)
{
    return hexwriter::IsBlankBlock(block) ? 1 : 0;
}
