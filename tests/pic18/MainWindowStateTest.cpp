// The main window's state and life: the registry values, the chip fallback,
// the programmer poll, the EEPROM menu items and the installed-file check.
#include "MainWindowFixture.h"
#include "TolvanUsb.h"

#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include <array>
#include <fstream>

using mainwindowtest::MainWindowFixture;
using mainwindowtest::RegistryFile;
using mainwindowtest::RegistryLines;
using mainwindowtest::WriteRegistry;

namespace {

// Adds helpers for reading chip marks, menu enabling and sending commands to the frame that the
// fixture created.
class MainWindowStateTest : public MainWindowFixture
{
protected:
    bool ChipChecked(int index) const
    {
        // Chip items have consecutive ids from ID_CHIP_FIRST in list order, so index 2 is the
        // third chip, PIC18F2410.
        return m_frame->GetMenuBar()->IsChecked(LumtrakFrm::ID_CHIP_FIRST + index);
    }

    bool Enabled(int id)
    {
        // Sends the same update-UI event a menu sends before it opens, and reads back what the
        // frame's handler decided.
        wxUpdateUIEvent update(id);
        m_frame->ProcessWindowEvent(update);
        // Fails when no handler set the state, so an id the frame ignores cannot pass as enabled
        // by default.
        EXPECT_TRUE(update.GetSetEnabled()) << id;
        return update.GetEnabled();
    }

    // Delivers a menu command to the frame, as a user choice would.
    void Choose(int id) { windowtest::SendCommand(m_frame, id); }
};

// --- Registry ---

TEST_F(MainWindowStateTest, FirstRunShowsTheFirstChipInZifModeAndWritesNothingUntilClosed)
{
    Create();
    EXPECT_TRUE(ChipChecked(0));
    EXPECT_EQ("Chip:PIC18F2455", StatusField(1));
    EXPECT_EQ("Mode: ZIF Socket", StatusField(2));
    // With no registry file the frame starts in ZIF mode and on the first chip.
    EXPECT_EQ(MODE_ZIF, m_frame->m_mode);

    // Choosing a chip and a mode writes nothing yet.
    Choose(LumtrakFrm::ID_CHIP_FIRST + 2);
    Choose(LumtrakFrm::ID_MODE_ICSP);
    // Choices stay in memory; the registry file does not exist until the window closes.
    EXPECT_FALSE(wxFileExists(RegistryFile()));

    CloseNow();
    const std::vector<wxString> lines = RegistryLines();
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), "[State]"));
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), "SelectedChip=2"));
    // Mode 0 is ICSP and 1 is ZIF; the chip is stored as its index in the list.
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), "Mode=0"));
}

TEST_F(MainWindowStateTest, ChipAndModeSurviveARestart)
{
    Create();
    Choose(LumtrakFrm::ID_CHIP_FIRST + 2);
    Choose(LumtrakFrm::ID_MODE_ICSP);
    CloseNow();

    // A second frame reads the file the first one wrote on closing.
    Create();
    EXPECT_EQ(2, m_frame->m_selectedChip);
    EXPECT_TRUE(ChipChecked(2));
    EXPECT_FALSE(ChipChecked(0));
    EXPECT_EQ("Chip:PIC18F2410", StatusField(1));
    EXPECT_EQ(MODE_ICSP, m_frame->m_mode);
    EXPECT_EQ("Mode: ICSP", StatusField(2));
    // The radio marks come from the update-UI handlers, so menus must be updated before reading
    // them.
    m_frame->GetMenuBar()->UpdateMenus();
    EXPECT_TRUE(m_frame->GetMenuBar()->IsChecked(LumtrakFrm::ID_MODE_ICSP));
    EXPECT_FALSE(m_frame->GetMenuBar()->IsChecked(LumtrakFrm::ID_MODE_ZIFSOCKET));
}

TEST_F(MainWindowStateTest, StoredValuesAreReadAsTheyAreOrFallBackToTheFirstChip)
{
    const struct
    {
        // Registry contents written before the frame is built; chip is the index expected after
        // loading and mode the value expected in m_mode.
        const char* stored;
        int chip;
        int mode;
        const char* modeText;
    } cases[] = {
        {"[State]\nSelectedChip=1\nMode=1\n", 1, 1, "Mode: ZIF Socket"},
        {"[State]\nSelectedChip=3\nMode=0\n", 0, 0, "Mode: ICSP"},      // one past the list
        {"[State]\nSelectedChip=700\n", 0, 1, "Mode: ZIF Socket"},     // far past it, mode missing
        {"[State]\nSelectedChip=-1\nMode=7\n", 0, 7, "Mode: ICSP"},     // any mode but 1 is ICSP
        {"[State]\nSelectedChip=junk\nMode=0\n", 0, 0, "Mode: ICSP"},   // not a number
    };
    // Names by index, used to build the expected chip status text.
    const char* const names[] = {"PIC18F2455", "PIC18F4550", "PIC18F2410"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Written before Create, so construction reads this case's values.
        WriteRegistry(c.stored);
        Create();
        // An index outside 0 to 2 or one that is not a number falls back to 0: 3 is one past the
        // three chips, and -1 is below them.
        EXPECT_EQ(c.chip, m_frame->m_selectedChip);
        EXPECT_TRUE(ChipChecked(c.chip));
        EXPECT_EQ(wxString("Chip:") + names[c.chip], StatusField(1));
        // The mode is kept as stored, even 7; the text shows ZIF only for 1, and a missing mode
        // gives 1.
        EXPECT_EQ(c.mode, m_frame->m_mode);
        EXPECT_EQ(c.modeText, StatusField(2));
        // The views were sized for the chip shown, not for the stored index.
        EXPECT_EQ(static_cast<int>(m_frame->SelectedChip()->GetFlashSize() / 16),
                  m_frame->WxFlashGrid->GetNumberRows());
        // Destroys this case's frame so the next case builds a fresh one from its own file.
        DestroyNow();
    }
}

// --- Buffers ---

TEST_F(MainWindowStateTest, BuffersStartBlankWithNoConfigurationByteFlagged)
{
    Create();
    // Flash, EEPROM and config buffers start as 0xFF, the erased value.
    EXPECT_TRUE(std::all_of(std::begin(m_frame->m_flash), std::end(m_frame->m_flash),
                            [](std::uint8_t b) { return b == 0xFF; }));
    EXPECT_TRUE(std::all_of(std::begin(m_frame->m_eeprom), std::end(m_frame->m_eeprom),
                            [](std::uint8_t b) { return b == 0xFF; }));
    EXPECT_TRUE(std::all_of(std::begin(m_frame->m_config), std::end(m_frame->m_config),
                            [](std::uint8_t b) { return b == 0xFF; }));
    // No config byte is marked for writing at start.
    EXPECT_TRUE(std::all_of(std::begin(m_frame->m_configWrite), std::end(m_frame->m_configWrite),
                            [](std::uint8_t b) { return b == 0; }));
}

// --- EEPROM menu items ---

TEST_F(MainWindowStateTest, EepromItemsFollowTheSelectedChipAndTheRestOfTheRangeStaysEnabled)
{
    Create();
    const struct
    {
        // Chip index and whether its EEPROM items should be enabled; the third chip has an EEPROM
        // size of 0.
        int chip;
        bool eeprom;
    } chips[] = {{0, true}, {2, false}, {1, true}};
    // Going 0, then 2, then 1 checks that the items are disabled and then enabled again.
    for (const auto& c : chips) {
        SCOPED_TRACE(c.chip);
        Choose(LumtrakFrm::ID_CHIP_FIRST + c.chip);
        EXPECT_EQ(c.eeprom, Enabled(LumtrakFrm::ID_READ_EEPROM));
        EXPECT_EQ(c.eeprom, Enabled(LumtrakFrm::ID_WRITE_EEPROM));
        // Everything else from 1036 to 1049, ID items and unused ids included.
        for (int id = LumtrakFrm::ID_UPDATE_UI_FIRST; id <= LumtrakFrm::ID_UPDATE_UI_LAST; ++id) {
            // Every other id in the update range must be handled and enabled, whatever chip is
            // selected.
            if (id != LumtrakFrm::ID_READ_EEPROM && id != LumtrakFrm::ID_WRITE_EEPROM) {
                EXPECT_TRUE(Enabled(id)) << id;
            }
        }
    }
}

// --- Poll ---

TEST_F(MainWindowStateTest, PollOpensOnOneTickAndIdentifiesOnTheNext)
{
    // Shared simulated device; AddProgrammer makes one programmer available to the frame's link.
    tolvansim::Simulator& sim = tolvansim::Simulator::Instance();
    sim.AddProgrammer();
    Create();

    // The first tick only opens the link: one handle is open, no identify request has been sent,
    // and the label is still disconnected.
    Tick();
    EXPECT_TRUE(m_frame->m_prog.IsConnected());
    EXPECT_EQ(0u, sim.Count(tolvan::REQ_IDENTIFY));
    EXPECT_EQ(1, sim.OpenHandles());
    EXPECT_EQ("-- NOT CONNECTED --", m_frame->WxStaticProg->GetLabel());

    // The second tick identifies the programmer and shows its name.
    Tick();
    EXPECT_EQ(1u, sim.Count(tolvan::REQ_IDENTIFY));
    EXPECT_EQ("Corvane Tolvan - PIC", m_frame->WxStaticProg->GetLabel());

    // Each later tick identifies again, so the request count grows by one per tick; a working link
    // shows no box.
    Tick();
    EXPECT_EQ(2u, sim.Count(tolvan::REQ_IDENTIFY));
    EXPECT_EQ("Corvane Tolvan - PIC", m_frame->WxStaticProg->GetLabel());
    EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(MainWindowStateTest, UnpluggingIsNoticedWithinOneTickAndPluggingBackBringsTheNameBack)
{
    tolvansim::Simulator& sim = tolvansim::Simulator::Instance();
    sim.AddProgrammer();
    Create();
    Tick();
    Tick();
    ASSERT_EQ("Corvane Tolvan - PIC", m_frame->WxStaticProg->GetLabel());

    sim.Unplug();
    Tick();
    // One tick is enough to notice the unplug: the label resets and the handle is closed.
    EXPECT_EQ("-- NOT CONNECTED --", m_frame->WxStaticProg->GetLabel());
    EXPECT_FALSE(m_frame->m_prog.IsConnected());
    EXPECT_EQ(0, sim.OpenHandles());
    // While unplugged, later ticks leave the link closed.
    Tick();
    EXPECT_FALSE(m_frame->m_prog.IsConnected());

    sim.Plug();
    // Plugging back takes two ticks again: one opens, the next identifies.
    Tick();
    Tick();
    EXPECT_EQ("Corvane Tolvan - PIC", m_frame->WxStaticProg->GetLabel());
    EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(MainWindowStateTest, AWrongIdentificationOpensAndClosesOnAlternateTicks)
{
    tolvansim::Simulator& sim = tolvansim::Simulator::Instance();
    sim.AddProgrammer();
    // A reply the frame does not accept as its programmer.
    sim.SetIdentificationReply({'C', 'T', 'V', 'L', 'N', 'P', 'X', '\0'});
    Create();
    for (int tick = 1; tick <= 6; ++tick) {
        SCOPED_TRACE(tick);
        Tick();
        // Odd ticks open the link; even ticks identify, reject the reply and close it again, so
        // the request count is tick/2: tick 5 gives 2.
        const bool opened = tick % 2 == 1;
        EXPECT_EQ(opened, m_frame->m_prog.IsConnected());
        EXPECT_EQ(opened ? 1 : 0, sim.OpenHandles());
        EXPECT_EQ(static_cast<size_t>(tick / 2), sim.Count(tolvan::REQ_IDENTIFY));
        // The name is never shown, and the failures show no box.
        EXPECT_EQ("-- NOT CONNECTED --", m_frame->WxStaticProg->GetLabel());
    }
    EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(MainWindowStateTest, ClosingStopsThePollAndClosesTheLink)
{
    tolvansim::Simulator& sim = tolvansim::Simulator::Instance();
    sim.AddProgrammer();
    Create();
    // Started so the test can check that closing stops it.
    m_frame->WxTimer1->Start(LumtrakFrm::kPollIntervalMs);
    Tick();
    ASSERT_EQ(1, sim.OpenHandles());

    LumtrakFrm* frame = m_frame;
    // Close(false) runs the frame's close handler, which here stops the timer and closes the open
    // handle.
    frame->Close(false);
    EXPECT_FALSE(frame->WxTimer1->IsRunning());
    EXPECT_EQ(0, sim.OpenHandles());
    // Completes the deferred destruction that the close started.
    FinishDestruction();
}

TEST_F(MainWindowStateTest, FileExitClosesTheWindowAndSavesTheState)
{
    Create();
    Choose(LumtrakFrm::ID_MODE_ICSP);
    Choose(LumtrakFrm::ID_FILE_EXIT);
    // File > Exit closes the frame, and the mode chosen before it is saved.
    FinishDestruction();
    const std::vector<wxString> lines = RegistryLines();
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), "Mode=0"));
}

// --- Installed files ---

TEST_F(MainWindowStateTest, AMissingAndAChangedFileGiveTheirBoxesInListOrderAndCloseTheWindow)
{
    // Removing one installed file makes the check report it missing.
    ASSERT_TRUE(wxRemoveFile("./Data/commctrl.dll"));
    {
        // Appending one byte changes the file so that its check reports it changed; the stream
        // closes at the brace, before Create.
        std::ofstream help("./Help/Help.htm", std::ios::app | std::ios::binary);
        help << ' ';
    }
    Create();
    // Two boxes in list order: the missing file first, then the changed one.
    ASSERT_EQ(2u, m_boxes.Shown().size());
    EXPECT_EQ("File: ./Data/commctrl.dll NOT found! Application Cannot Run!", m_boxes.Shown()[0].text);
    EXPECT_EQ("Fetal Error !", m_boxes.Shown()[0].caption);
    EXPECT_EQ("File: ./Help/Help.htm is Tampered! Application is NO longer trusted!", m_boxes.Shown()[1].text);
    EXPECT_EQ("Security Error !", m_boxes.Shown()[1].caption);
    for (const ShownMessage& box : m_boxes.Shown()) {
        EXPECT_TRUE(box.style & wxICON_ERROR);
        // Each box uses an error icon and has no parent window.
        EXPECT_EQ(nullptr, box.parent);
    }

    // Construction still ran to its end; the window goes when the loop idles,
    // and still writes its state.
    EXPECT_EQ("Chip:PIC18F2455", StatusField(1));
    // The window is scheduled for destruction when the loop idles, not deleted during
    // construction.
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(m_frame));
    FinishDestruction();
    // The state is still written when the window goes.
    EXPECT_TRUE(wxFileExists(RegistryFile()));
}

TEST_F(MainWindowStateTest, UntouchedInstalledFilesShowNoBox)
{
    Create();
    EXPECT_TRUE(m_boxes.Shown().empty());
    // With all files intact the window stays and is not scheduled for destruction.
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(m_frame));
}

// --- No chips ---

class MainWindowWithoutChipsTest : public MainWindowFixture
{
protected:
    // A chip list with no chips at all.
    MainWindowWithoutChipsTest() : MainWindowFixture("<?xml version=\"1.0\"?>\n<CHIPLIST>\n</CHIPLIST>\n") {}
};

TEST_F(MainWindowWithoutChipsTest, AnEmptyChipListLeavesTheChipCommandsHarmless)
{
    // Any stored index is out of range with an empty list.
    WriteRegistry("[State]\nSelectedChip=4\nMode=0\n");
    Create();
    EXPECT_EQ(nullptr, m_frame->SelectedChip());
    // With no chip selected the status text is the bare prefix, and the chip menu is empty.
    EXPECT_EQ("Chip:", StatusField(1));
    EXPECT_EQ("Mode: ICSP", StatusField(2));
    EXPECT_EQ(0u, windowtest::ChipMenu(m_frame)->GetMenuItemCount());

    // The grids are set up all the same: no flash rows to edit, labelled
    // columns, and the EEPROM page disabled as for a chip without EEPROM.
    EXPECT_EQ(0, m_frame->WxFlashGrid->GetNumberRows());
    EXPECT_FALSE(m_frame->WxFlashGrid->IsEditable());
    EXPECT_EQ("00 - 01", m_frame->WxFlashGrid->GetColLabelValue(0));
    EXPECT_EQ("07", m_frame->WxEEPROMGrid->GetColLabelValue(7));
    EXPECT_FALSE(m_frame->WxEEPROMPage->IsEnabled());

    wxUpdateUIEvent readEeprom(LumtrakFrm::ID_READ_EEPROM);
    m_frame->ProcessWindowEvent(readEeprom);
    // The EEPROM items are disabled, as for a chip without EEPROM.
    EXPECT_FALSE(readEeprom.GetEnabled());

    // The chip commands do nothing: no box, no transfer, no dialog.
    tolvansim::Simulator::Instance().AddProgrammer();
    // Sent with a programmer present, so any transfer would show up in the simulator's log; the
    // log stays empty and no box is shown.
    for (int id : {int(LumtrakFrm::ID_TOOL_CHIPINFO), int(LumtrakFrm::ID_READ_ALL), int(LumtrakFrm::ID_WRITE_ALL),
                   int(LumtrakFrm::ID_ERASE_CHIPERASE)})
        windowtest::SendCommand(m_frame, id);
    EXPECT_TRUE(m_boxes.Shown().empty());
    EXPECT_TRUE(tolvansim::Simulator::Instance().Log().empty());
}

}  // namespace
