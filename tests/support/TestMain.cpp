// Test entry point: starts the toolkit (the test command runs us under Xvfb)
// and then runs the GoogleTest suites on the GUI thread.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace {

// A toolkit assertion is a fault in our use of it: fail the running test
// instead of showing the assertion dialog, which nobody answers under Xvfb.
void FailOnAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                  const wxString& message)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "wxWidgets assertion \"" << condition.utf8_str().data() << "\" in "
        << function.utf8_str().data() << ": " << message.utf8_str().data();
}

// GTK's GLib works out the user's config, cache and data folders from HOME
// once, on first use, which falls inside the first test that points HOME at a
// folder of its own; the toolkit then kept writing there after that test had
// removed it. Naming the folders up front keeps GLib on the real ones.
void PinToolkitUserFolders()
{
    const wxString home = wxGetHomeDir();
    const char* const folders[][2] = {
        {"XDG_CONFIG_HOME", "/.config"}, {"XDG_CACHE_HOME", "/.cache"}, {"XDG_DATA_HOME", "/.local/share"}};
    for (const auto& folder : folders)
        if (!wxGetEnv(folder[0], nullptr))
            wxSetEnv(folder[0], home + folder[1]);
}

class TestApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        // The GUI log would pop up modal boxes that nobody answers under Xvfb.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        return true;
    }
};
}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    wxSetAssertHandler(FailOnAssert);
    PinToolkitUserFolders();
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "cannot start the toolkit (is DISPLAY set?)\n");
        return 2;
    }
    wxTheApp->CallOnInit();
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
