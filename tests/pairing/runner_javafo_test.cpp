/*
 * Checks how the JaVaFo runner starts java with the jar, hands over the tournament, enters the
 * returned pairs and reports failures. CFakeEngines supplies programs that give a scripted reply
 * and records the arguments and input they received. Run works on the fixture's shared tournament
 * and overwrites m_Stdout, so the captured text has to be checked before the next Run. The last
 * test uses CJavaLocation alone, with files in a scratch folder and an environment made up for
 * each case.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fake_engines.h"
#include "pairing/engine_result.h"
#include "pairing/java_location.h"
#include "pairing/javafo_runner.h"
#include "support/tournament_fixture.h"

namespace {

namespace fs = std::filesystem;

class JaVaFoRunnerTest : public TournamentFixture {
protected:
    void SetUp() override
    {
        // g_PlayerCount is read before each player is added, so the ratings fall by 100 in list
        // order: 2400, 2300, 2200, 2100.
        for (const char* name : {"Ann", "Bob", "Cid", "Dan"})
            AddPlayer(name, 2400 - 100 * g_PlayerCount);
        tournament.m_FirstColor = FIRST_COLOR_BLACK;
    }

    int Run()
    {
        CJaVaFoRunner runner(tournament);
        testing::internal::CaptureStdout();
        const int result = runner.Run(0, false);
        m_Stdout = testing::internal::GetCapturedStdout();
        return result;
    }

    CFakeEngines m_Engines;
    std::string m_Stdout;
};

TEST_F(JaVaFoRunnerTest, RunsTheJarWithJavaAndEntersItsPairs)
{
    const fs::path java = m_Engines.InstallJaVaFo();
    // The reply is a pair count followed by 1-based numbers, white first. "4 1" therefore becomes
    // Player(3) with white against Player(0), and "2 3" becomes Player(1) against Player(2).
    m_Engines.SetReply(java, "2\n4 1\n2 3\n");
    std::string engineForm;
    // The expected input has to be written before Run, because a successful run enters pairs into
    // the same tournament.
    tournament.WriteTrf(engineForm, 0, 0, true, false);

    EXPECT_EQ(Run(), ENGINE_OK);

    const std::vector<std::string> args = m_Engines.Arguments(java);
    ASSERT_EQ(args.size(), 7u);
    EXPECT_EQ(args[0], (m_Engines.JavaHome() / "bin" / "java").string());
    EXPECT_EQ(args[1], "-ea");
    EXPECT_EQ(args[2], "-jar");
    EXPECT_EQ(args[3], (m_Engines.Vantrel() / "javafo.jar").string());
    // Only the start of the temporary file names is compared, since the rest is not fixed by the
    // test.
    EXPECT_TRUE(args[4].starts_with((m_Engines.TempFolder() / "vxt").string())) << args[4];
    EXPECT_EQ(args[5], "-p");
    EXPECT_TRUE(args[6].starts_with((m_Engines.TempFolder() / "vxp").string())) << args[6];
    EXPECT_EQ(m_Engines.Input(java), engineForm);

    EXPECT_EQ(Player(3).GetOpponent(0), &Player(0));
    EXPECT_EQ(Player(3).GetColor(0), COLOR_WHITE);
    EXPECT_EQ(Player(0).GetColor(0), COLOR_BLACK);
    EXPECT_EQ(Player(1).GetOpponent(0), &Player(2));
    EXPECT_TRUE(m_Engines.TempFiles().empty());
    EXPECT_EQ(m_Stdout, "");
}

TEST_F(JaVaFoRunnerTest, TheJarIsFoundInTheCurrentFolderFirst)
{
    m_Engines.InstallJaVaFo();
    std::ofstream(m_Engines.WorkFolder() / "javafo.jar") << "another copy";

    CJaVaFoRunner runner(tournament);
    ASSERT_TRUE(runner.FindJar());
    EXPECT_EQ(runner.JarPath(), m_Engines.WorkFolder() / "javafo.jar");
}

TEST_F(JaVaFoRunnerTest, MissingJavaOrJarIsReportedBeforeAnyFileIsMade)
{
    EXPECT_EQ(Run(), ENGINE_NOT_FOUND);
    EXPECT_EQ(m_Stdout, "Java not found\n");

    m_Engines.InstallJaVaFo();
    // With java present and only the jar gone, the message changes. This shows that java is looked
    // for first and the jar second.
    fs::remove(m_Engines.Vantrel() / "javafo.jar");
    EXPECT_EQ(Run(), ENGINE_NOT_FOUND);
    EXPECT_EQ(m_Stdout, "Java JAR not found\n");

    EXPECT_TRUE(m_Engines.TempFiles().empty());
    EXPECT_TRUE(m_Engines.Journal().empty());
}

TEST_F(JaVaFoRunnerTest, AJavaThatWritesNoPairingFails)
{
    // No reply is set, so java can be started but leaves no pairing to open. The failure must
    // still remove the temporary files.
    m_Engines.InstallJaVaFo();

    EXPECT_EQ(Run(), ENGINE_FAILED);

    EXPECT_EQ(m_Stdout, "File not opened!\nProblem reading pairing\n");
    EXPECT_EQ(Player(0).GetOpponent(0), nullptr);
    EXPECT_TRUE(m_Engines.TempFiles().empty());
}

TEST(JavaLocation, TakesJavaHomeThenTheFirstExecutableJavaOnThePath)
{
    const CScratchFolder scratch;
    const auto makeJava = [&](const fs::path& relative, bool executable) {
        const fs::path path = scratch.Write(relative, "#!/bin/sh\n");
        fs::permissions(path, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
        return path;
    };
    // The spaces in "jdk home" and "tools dir" check that paths are used whole and not split at
    // blanks.
    const fs::path homeJava = makeJava("jdk home/bin/java", true);
    makeJava("broken home/bin/java", false);
    makeJava("plain/java", false);
    const fs::path pathJava = makeJava("tools dir/java", true);
    const std::string home = (scratch.Path() / "jdk home").string();
    const std::string brokenHome = (scratch.Path() / "broken home").string();
    const std::string path = (scratch.Path() / "nothing").string() + ":" + (scratch.Path() / "plain").string() + ":" +
                             (scratch.Path() / "tools dir").string();

    struct sCase {
        const char* label;
        std::optional<std::string> javaHome;
        std::optional<std::string> path;
        fs::path expectJava;
        fs::path expectHome;
    };
    // In the PATH cases the search passes "nothing", which does not exist, and "plain", whose java
    // lacks execute permission, before it reaches "tools dir". A java found through PATH leaves
    // the home empty, even if JAVA_HOME was set to a folder without a runnable java.
    const sCase cases[] = {
        {"JAVA_HOME wins", home, path, homeJava, home},
        {"JAVA_HOME without a runnable java", brokenHome, path, pathJava, {}},
        {"PATH alone", std::nullopt, path, pathJava, {}},
        {"nothing", std::nullopt, (scratch.Path() / "plain").string(), {}, {}},
        {"no PATH", std::string(), std::nullopt, {}, {}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::map<std::string, std::optional<std::string>> environment = {{"JAVA_HOME", c.javaHome},
                                                                               {"PATH", c.path}};
        CJavaLocation location;
        // The lookup uses at(), so asking for a variable other than JAVA_HOME or PATH would throw
        // and fail the test.
        const bool found = location.Find([&](const std::string& name) { return environment.at(name); });

        EXPECT_EQ(found, !c.expectJava.empty());
        EXPECT_EQ(location.IsFound(), found);
        EXPECT_EQ(location.GetJavaExe(), c.expectJava);
        EXPECT_EQ(location.GetJavaHome(), c.expectHome);
    }
}

}  // namespace
