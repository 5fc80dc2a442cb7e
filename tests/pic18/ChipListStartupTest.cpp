// The program as a new user starts it, with the chip list it ships: every
// chip in the Chip menu, each one selectable with its views and placement
// picture, and the choice kept for the next start.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/ffile.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/xml/xml.h>

#include "WindowFixture.h"
#include "CommonTexts.h"
#include "pic18/LumtrakFrm.h"
#include "MainWindowFixture.h"
#include "TestSupport.h"
#include "pic18/OstrelTexts.h"
#include "wxImageCtrl.h"

namespace {

// The shipped list, read before the fixture moves into its private tree.
std::string ShippedChipList()
{
    wxFFile file(commontexts::kChipListPath, "rb");
    wxString content;
    if (file.IsOpened())
        file.ReadAll(&content, wxConvUTF8);
    return std::string(content.utf8_str());
}

// The CHIP names of the shipped list, read independently of the program's reader.
std::vector<wxString> ShippedChipNames()
{
    std::vector<wxString> names;
    wxXmlDocument document;
    if (!document.Load(commontexts::kChipListPath))
        return names;
    for (wxXmlNode* chip = document.GetRoot()->GetChildren(); chip; chip = chip->GetNext())
        for (wxXmlNode* element = chip->GetChildren(); element; element = element->GetNext())
            if (element->GetName() == "NAME")
                names.push_back(element->GetNodeContent());
    return names;
}

class ChipListStartupTest : public mainwindowtest::MainWindowFixture
{
protected:
    ChipListStartupTest() : MainWindowFixture(ShippedChipList()), m_names(ShippedChipNames()) {}

    wxMenu* ChipMenu() { return windowtest::ChipMenu(m_frame); }

    void SelectChip(size_t index)
    {
        windowtest::SendCommand(m_frame, LumtrakFrm::ID_CHIP_FIRST + static_cast<int>(index));
    }

    // The views match the chip: status, grid sizes, EEPROM page, picture.
    void ExpectViewsFor(size_t index)
    {
        const CPIC18FChip& chip = m_frame->m_chips[index];
        EXPECT_EQ("Chip:" + m_names[index], StatusField(1));
        EXPECT_EQ(static_cast<int>(chip.GetFlashSize() / 16), m_frame->WxFlashGrid->GetNumberRows());
        if (chip.GetEEPROMSize() != 0) {
            EXPECT_EQ(static_cast<int>(chip.GetEEPROMSize() / 8), m_frame->WxEEPROMGrid->GetNumberRows());
        }
        EXPECT_EQ(chip.GetEEPROMSize() != 0, m_frame->WxEEPROMPage->IsEnabled());
        EXPECT_TRUE(m_frame->WxZifImage->HasImage());
        EXPECT_TRUE(ChipMenu()->IsChecked(LumtrakFrm::ID_CHIP_FIRST + static_cast<int>(index)));
    }

    std::vector<wxString> m_names;
    LogCapture m_log;
};

TEST_F(ChipListStartupTest, EveryShippedChipIsListedAndSelectable)
{
    ASSERT_GE(m_names.size(), 3u);
    ASSERT_LE(m_names.size(), 101u);
    Create();

    ASSERT_EQ(m_names.size(), m_frame->m_chips.GetCount());
    wxMenu* menu = ChipMenu();
    ASSERT_EQ(m_names.size(), menu->GetMenuItemCount());
    for (size_t i = 0; i < m_names.size(); ++i)
        EXPECT_EQ(m_names[i], menu->FindItemByPosition(i)->GetItemLabel()) << i;

    // A first run shows the first chip.
    ExpectViewsFor(0);

    // Every chip can be chosen, from the last back to the first, and brings its views.
    for (size_t i = m_names.size(); i-- > 0;) {
        SCOPED_TRACE(m_names[i]);
        m_frame->WxConfirmPlacement->SetValue(true);
        SelectChip(i);
        ExpectViewsFor(i);
        EXPECT_FALSE(m_frame->WxConfirmPlacement->GetValue());
    }
    // Neither the list nor any of its placement pictures gave a complaint.
    EXPECT_TRUE(m_log.Texts(wxLOG_Error).empty());
    EXPECT_TRUE(m_log.Texts(wxLOG_Message).empty());
    EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(ChipListStartupTest, TheChosenChipSurvivesARestart)
{
    Create();
    SelectChip(2);
    ExpectViewsFor(2);
    m_frame->Show();
    m_frame->WxNotebook1->SetSelection(LumtrakFrm::kPlacementPageIndex);
    SaveScreenshot(m_frame, "chip-list-third-chip-placement.png");
    m_frame->WxNotebook1->SetSelection(0);
    SaveScreenshot(m_frame, "chip-list-third-chip-flash.png");
    CloseNow();

    Create();
    EXPECT_EQ(2, m_frame->m_selectedChip);
    ExpectViewsFor(2);
    EXPECT_FALSE(ChipMenu()->IsChecked(LumtrakFrm::ID_CHIP_FIRST));
}

}  // namespace
