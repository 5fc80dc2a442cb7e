// The steps of File > Open and File > Save that both main windows take
// around their own address maps: reading the file and reporting how that
// went, the report dialog, the save options and the boxes after a save.
#include "ProgrammerFrame.h"

#include "CommonTexts.h"
#include "HexReportDlg.h"
#include "SaveOptionDlg.h"
#include "Services.h"
#include "TaskBits.h"

#include <wx/filedlg.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

namespace {

constexpr long kHexDialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX;

}  // namespace

bool ProgrammerFrame::ReadHexFile(const wxString& path, const std::function<HexLoadStatus(HexLineReader&)>& load)
{
    HexLineReader reader;
    if (!reader.Open(path)) {
        wxLogError("%s", commontexts::kCannotOpenHex);
        return false;
    }
    switch (load(reader)) {
    case HexLoadStatus::Loaded:
        return true;
    case HexLoadStatus::InvalidLine:
        wxLogError("%s", commontexts::kInvalidHexLine);
        return false;
    case HexLoadStatus::AbnormalEnd:
        wxLogError("%s", commontexts::kAbnormalHexEnd);
        return false;
    }
    return false;
}

void ProgrammerFrame::ShowHexReport(const HexFound& found)
{
    CHexReportDlg report(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, kHexDialogStyle);
    report.m_flashFound = found.flash;
    report.m_eepromFound = found.eeprom;
    report.m_configFound = found.config;
    report.ShowModal();
}

void ProgrammerFrame::KeepLoadedExtent(const HexExtent& extent)
{
    m_loadedExtent = extent;
    ChipFacts chip;
    if (!SelectedChipFacts(&chip))
        return;
    m_loadedKept = HexExtent{chip.flashBytes, chip.eepromBytes};
    WarnAboutLoadedFile(chip);
}

void ProgrammerFrame::ForgetLoadedData(int imagesRead)
{
    if (imagesRead & TASK_READ_FLASH)
        m_loadedExtent.flashEnd = 0;
    if (imagesRead & TASK_READ_EEPROM)
        m_loadedExtent.eepromEnd = 0;
}

void ProgrammerFrame::WarnAboutLoadedFile(const ChipFacts& chip)
{
    // The file's own extent, not the images': what a read left there is no
    // file's data, and what a load dropped is still the file's.
    const char* warning = nullptr;
    if (m_loadedExtent.PassesChip(chip.flashBytes, chip.eepromBytes))
        warning = commontexts::kDataBeyondChip;
    else if (m_loadedExtent.PassesChip(m_loadedKept.flashEnd, m_loadedKept.eepromEnd))
        warning = commontexts::kLoadFileAgain;
    if (warning)
        services::ShowMessage(warning, commontexts::kDataBeyondChipCaption, wxOK | wxCENTRE | wxICON_EXCLAMATION,
                              this);
}

bool ProgrammerFrame::AskWhatToSave(HexSaveChoice* choice, wxString* path)
{
    CSaveOptionDlg options(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, kHexDialogStyle);
    if (options.ShowModal() != wxID_OK)
        return false;
    if (!options.m_saveFlash && !options.m_saveEEPROM && !options.m_saveConfig && !options.m_saveID) {
        services::ShowMessage(commontexts::kNoDataSaved, commontexts::kNoDataSavedCaption,
                              wxOK | wxCENTRE | wxICON_EXCLAMATION);
        return false;
    }
    if (WxSaveFileDialog->ShowModal() != wxID_OK)
        return false;
    // ID locations have no image: choosing them writes nothing.
    choice->flash = options.m_saveFlash;
    choice->eeprom = options.m_saveEEPROM;
    choice->config = options.m_saveConfig;
    *path = WxSaveFileDialog->GetPath();
    return true;
}

void ProgrammerFrame::ReportSave(bool written)
{
    if (written)
        services::ShowMessage(commontexts::kFileSaved, commontexts::kFileSavedCaption, wxOK | wxCENTRE);
    else
        services::ShowMessage(commontexts::kCannotWriteFile, commontexts::kCannotWriteFileCaption,
                              wxOK | wxCENTRE | wxICON_HAND);
}
