// A code-protected PIC16F628A, as the shipped chip list describes it, erased
// through the real window's commands: an erase whose sequence the chip
// refuses ends in the failure banner with the row that says why, and leaves
// the chip's program as it was; nothing is written over it.
#include "WindowFixture.h"
#include "pic16/LumtrakFrm.h"

#include <wx/textctrl.h>

#include <algorithm>

namespace {

constexpr std::uint16_t kFlashProtectedWord = 0x1F50;  // CP on, CPD off
const std::string kStillProtected = "Flash Memory is Still Code Protected, Erase Failed !";
const std::string kFailureBanner = "T A S K   F A I L E D !   P L E A S E   R E T R Y   A G A I N";

class ProtectedChipTest : public windowtest::WindowFixture<LumtrakFrm>
{
protected:
    ProtectedChipTest() : WindowFixture(windowtest::InstalledChipList()) {}

    // The window with the named chip picked and in the socket, ICSP mode,
    // the link open.
    tolvansim::Pic16Target& CreateWith(const wxString& name)
    {
        CreateWindow();
        for (std::size_t i = 0; i < m_frame->m_chips.GetCount(); ++i) {
            wxString listed;
            m_frame->m_chips[i].GetName(listed);
            if (listed == name)
                Command(LumtrakFrm::ID_CHIP_FIRST + static_cast<int>(i));
        }
        tolvansim::ChipSpec spec;
        EXPECT_TRUE(tolvansim::LookupChip(name.ToStdString(), &spec));
        Sim().AddProgrammer();
        tolvansim::Pic16Target& chip = Sim().InsertPic16(spec);
        EXPECT_TRUE(m_frame->m_prog.Open());
        Command(LumtrakFrm::ID_MODE_ICSP);
        return chip;
    }
};

TEST_F(ProtectedChipTest, EveryEraseOfAProtectedPic16F628AThatDoesNotTakeEndsInTheFailureBanner)
{
    tolvansim::Pic16Target& chip = CreateWith("PIC16F628A");
    for (std::uint32_t word = 0; word < chip.Flash().size() / 2; ++word)
        chip.SetWord(word, 0x2800 | (word & 0x7FF));
    chip.ConfigWord() = kFlashProtectedWord;
    const std::vector<std::uint8_t> program = chip.Flash();
    m_frame->WxEditConfig->ChangeValue("3F72");

    const struct
    {
        const char* what;
        int id;
    } commands[] = {
        {"Erase > Chip Erase", LumtrakFrm::ID_ERASE_CHIPERASE},
        {"Erase > Forced Chip Erase", LumtrakFrm::ID_ERASE_FORCED},
        {"Write > All", LumtrakFrm::ID_WRITE_ALL},
        {"Erase > Flash", LumtrakFrm::ID_ERASE_FLASH},
        {"Write > Flash", LumtrakFrm::ID_WRITE_FLASH},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.what);
        Sim().ClearLog();
        const windowtest::DialogRun run = RunCommand(command.id);

        ASSERT_TRUE(run.ended);
        ASSERT_GE(run.rows.size(), 2u);
        EXPECT_NE(std::find(run.rows.begin(), run.rows.end(), kStillProtected), run.rows.end());
        EXPECT_EQ(run.rows[run.rows.size() - 2], kFailureBanner);
        EXPECT_TRUE(std::none_of(run.rows.begin(), run.rows.end(),
                                 [](const std::string& row) { return row.find("Erased Successfully") != row.npos; }));
        EXPECT_EQ(Sim().Count(25) + Sim().Count(31), 0u) << "nothing is written over a protected chip";
        EXPECT_EQ(chip.ConfigWord(), kFlashProtectedWord);
        EXPECT_EQ(chip.Flash(), program);
        EXPECT_FALSE(chip.Powered());
    }
}

}  // namespace
