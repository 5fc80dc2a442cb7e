// Test entry point: starts the toolkit (the test command runs us under Xvfb)
// and then runs the GoogleTest suites on the GUI thread.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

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
