/*
 * Starts the whole application on a scratch documents folder and checks what one run leaves for
 * the next. The restart tests run a first CVexilApp in an inner block, end it with ExitInstance
 * and then start a second one on the same folder, so the folder is the link between the two that
 * the tests set up. The registration switches are tried on the real program in a process of its
 * own.
 */
#include <QMdiSubWindow>
#include <QProcess>
#include <QTest>

#include "app/core/commands/command_ids.h"
#include "app/frame/vexil_app.h"
#include "app_fixture.h"
#include "support/fixture_files.h"

namespace {

class StartUp : public AppFixture {
protected:
    // The documents folder has to exist before an application starts on it. The scratch folder
    // belongs to the base class, so it is ready when this constructor runs.
    StartUp() { std::filesystem::create_directories(Documents()); }
    std::filesystem::path Documents() const { return folder.Path() / "documents"; }
};

// The placement written on close is where the next start puts the window.
TEST_F(StartUp, WindowGeometrySurvivesARestart)
{
    const QRect placed(40, 50, 900, 640);
    {
        CVexilApp app(VEXIL_RESOURCE_DIR, Documents());
        ASSERT_TRUE(app.InitInstance({}));
        // A first start is maximized, so the window is made normal before it gets the geometry
        // that is to be stored.
        app.MainFrame().showNormal();
        app.MainFrame().setGeometry(placed);
        ASSERT_TRUE(app.MainFrame().close());
        // ExitInstance comes before the end of the block, so the first application has finished
        // and is destroyed before the second one starts.
        app.ExitInstance();
    }
    CVexilApp again(VEXIL_RESOURCE_DIR, Documents());
    ASSERT_TRUE(again.InitInstance({}));
    EXPECT_EQ(again.MainFrame().geometry(), placed);
    EXPECT_FALSE(again.MainFrame().isMaximized());
}

// Without a stored placement the window starts maximized.
TEST_F(StartUp, FirstStartIsMaximized)
{
    CVexilApp app(VEXIL_RESOURCE_DIR, Documents());
    ASSERT_TRUE(app.InitInstance({}));
    EXPECT_TRUE(app.MainFrame().windowState() & Qt::WindowMaximized);
    EXPECT_NE(app.Splash(), nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(Documents() / "Vantrel"));
}

// A file on the command line opens; the recent files and rating lists live to the next start.
TEST_F(StartUp, FileOnTheCommandLineOpens)
{
    const std::filesystem::path file = folder.Write("small.qvt", ReadFixture("qvt/small.qvt"));
    {
        CVexilApp app(VEXIL_RESOURCE_DIR, Documents());
        ASSERT_TRUE(app.InitInstance({StartAction::Run, file}));
        EXPECT_EQ(app.MainFrame().Document().GetPathName(), file);
        EXPECT_GT(g_PlayerCount, 0);
        ASSERT_NE(app.MainFrame().SlotWindow(SLOT_OVERVIEW), nullptr);
        app.MainFrame().showNormal();
        app.MainFrame().resize(1280, 800);
        Screenshot(app.MainFrame(), "main_window");
        app.Session().m_RatingLists.push_back({RLT_NATIONAL_CSV, "Club", "/lists/club.csv"});
        app.ExitInstance();
    }
    CVexilApp again(VEXIL_RESOURCE_DIR, Documents());
    // This start names no file, so the recent file is only listed; the menu command below is what
    // opens it.
    ASSERT_TRUE(again.InitInstance({}));
    ASSERT_EQ(again.MainFrame().Document().RecentFiles().size(), 1u);
    EXPECT_EQ(again.MainFrame().Document().RecentFiles()[0], file);
    EXPECT_EQ(again.Session().m_RatingLists.size(), 1u);
    again.MainFrame().RunCommand(ID_FILE_MRU_FILE1);
    EXPECT_EQ(again.MainFrame().Document().GetPathName(), file);
}

// The registration switches end the program at once, without a window.
TEST_F(StartUp, RegistrationSwitchesExitAtOnce)
{
    for (const char* argument : {"-RegServer", "/UNREGSERVER"}) {
        QProcess vexil;
        vexil.start(VEXIL_PROGRAM, {argument});
        // Nothing here would close a window, so a program that went on to show one would run into
        // the ten-second limit.
        ASSERT_TRUE(vexil.waitForFinished(10000)) << argument;
        EXPECT_EQ(vexil.exitStatus(), QProcess::NormalExit) << argument;
        EXPECT_EQ(vexil.exitCode(), 0) << argument;
    }
}

}  // namespace
