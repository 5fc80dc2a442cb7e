// Application start-up: the splash (when its picture loads), the pause of
// 2999 ms on the program's clock, and the main window made the top window.
#include "MainWindowFixture.h"

#include <wx/splash.h>

#include "pic18/LumtrakApp.h"

namespace {

class StartupTest : public mainwindowtest::MainWindowFixture
{
protected:
    // Runs the program's OnInit as the framework would, with its own
    // application object standing in for the test one meanwhile.
    bool RunOnInit()
    {
        wxAppConsole* testApp = wxApp::GetInstance();
        LumtrakFrmApp* app = new LumtrakFrmApp;
        wxApp::SetInstance(app);
        EXPECT_TRUE(app->OnInit());
        // The top window as set, even when it is already scheduled for deletion.
        for (wxWindow* window : wxTopLevelWindows)
            if (LumtrakFrm* frame = dynamic_cast<LumtrakFrm*>(window))
                m_frame = frame;
        if (m_frame && !wxTheApp->IsScheduledForDestruction(m_frame)) {
            EXPECT_EQ(m_frame, app->GetTopWindow());
        }
        EXPECT_EQ(0, app->OnExit());
        wxApp::SetInstance(testApp);
        delete app;
        wxApp::SetInstance(testApp);
        if (!m_frame)
            return false;
        m_frame->WxTimer1->Stop();
        return true;
    }

    static wxSplashScreen* FindSplash()
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (wxSplashScreen* splash = dynamic_cast<wxSplashScreen*>(window))
                return splash;
        return nullptr;
    }

    LogCapture m_log;  // the framework's own report of a picture that does not load
};

TEST_F(StartupTest, WithoutTheSplashPictureTheWindowStillOpensAfterThePauseAndTheCheckClosesIt)
{
    ASSERT_TRUE(wxRemoveFile("./Data/emulator.dll"));
    ASSERT_TRUE(RunOnInit());
    EXPECT_EQ(nullptr, FindSplash());
    EXPECT_EQ(std::vector<unsigned long>{2999}, m_clock.Sleeps());

    EXPECT_TRUE(m_frame->IsShown());
    EXPECT_EQ(1, m_frame->GetId());
    EXPECT_EQ("Corvane Tolvan - PIC [NO FILES LOADED]", m_frame->GetTitle());
    EXPECT_TRUE(m_frame->HasFlag(wxCAPTION | wxSYSTEM_MENU | wxRESIZE_BORDER | wxMINIMIZE_BOX | wxMAXIMIZE_BOX |
                                 wxCLOSE_BOX));
    EXPECT_FALSE(m_frame->HasFlag(wxCLIP_CHILDREN));

    ASSERT_EQ(1u, m_boxes.Shown().size());
    EXPECT_EQ("File: ./Data/emulator.dll NOT found! Application Cannot Run!", m_boxes.Shown()[0].text);
    EXPECT_EQ("Fetal Error !", m_boxes.Shown()[0].caption);
    FinishDestruction();
}

TEST_F(StartupTest, WithTheSplashPictureTheSplashShowsCentredAndOnTopThroughThePause)
{
    ASSERT_TRUE(RunOnInit());
    EXPECT_EQ(std::vector<unsigned long>{2999}, m_clock.Sleeps());
    wxSplashScreen* splash = FindSplash();
    ASSERT_NE(nullptr, splash);
    EXPECT_EQ(3000, splash->GetTimeout());
    EXPECT_EQ(wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT, splash->GetSplashStyle());
    EXPECT_TRUE(splash->HasFlag(wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR | wxSIMPLE_BORDER));
    EXPECT_TRUE(m_boxes.Shown().empty());
    EXPECT_TRUE(m_frame->IsShown());
    splash->Destroy();
    DestroyNow();
}

}  // namespace
