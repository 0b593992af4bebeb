// The site of a Swiss tournament played round by round with the own engine: the
// reviewer's copy of the site and its PGN files, and the checks that hold on any field.
#include <gtest/gtest.h>

#include <regex>

#include "outside_tools.h"
#include "support/artifacts.h"
#include "support/tournament_simulator.h"
#include "web_fixture.h"

namespace {

class WebPlayedTournamentTest : public WebFixture {
protected:
    void SetUp() override
    {
        WebFixture::SetUp();
        // The fixed seed makes the tournament repeatable. With 41 players, an odd number, somebody
        // is left without an opponent in each round.
        sSimulationSettings settings;
        settings.seed = 7;
        settings.players = 41;
        settings.rounds = 7;
        CTournamentSimulator(tournament, settings).PlayWithOwnEngine();
        // Table numbers are given once the rounds are played and before publishing, since the
        // pages and files are made from the tournament as it stands then.
        for (int r = 0; r < g_RoundsPaired; ++r)
            tournament.AssignTableNumbers(r);
        std::snprintf(tournament.m_Name, sizeof tournament.m_Name, "Road Open");
        std::snprintf(tournament.m_City, sizeof tournament.m_City, "Lyon");
        std::snprintf(tournament.m_Federation, sizeof tournament.m_Federation, "FRA");
        const char* const federations[] = {"FRA", "GER", "NED", "ESP"};
        for (int k = 0; k < g_PlayerCount; ++k) {
            // The four federations take turns, which gives the tool test its fed/GER.html.
            Player(k).SetFederation(federations[k % 4]);
            Player(k).SetSex(k % 3 == 0 ? 'F' : 'M');
            // The test for 5 comes first, so player 35, divisible by both, gets "J"; "S" is left
            // for 7, 14, 21 and 28.
            Player(k).SetFlags(k % 5 == 0 ? "J" : k % 7 == 0 ? "S" : "");
        }
        for (int r = 0; r < settings.rounds; ++r)
            tournament.SetRoundDate(r, 2024, 7, 1 + r);
        sWebSite site = SiteSettings();
        site.options.crossTableSize = 24;
        PublishSite(site);
        // The copy is made only when there is an artifacts folder. SetUp runs again for each test,
        // so files from the previous copy must be overwritten.
        if (const auto folder = ArtifactsFolder("web_played_tournament")) {
            std::filesystem::copy(m_Site, *folder / "QVTSite",
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
            for (const std::string& file : SiteFiles())
                if (file.ends_with(".pgn"))
                    KeepArtifact("web_played_tournament", m_Site / file);
        }
    }
};

TEST_F(WebPlayedTournamentTest, EveryRoundHasItsPagesAndFiles)
{
    // Stops here if the engine paired fewer rounds, since the loop below names seven folders.
    ASSERT_EQ(g_RoundsPaired, 7);
    for (int r = 1; r <= 7; ++r) {
        // The literal zero is enough because the rounds stay below ten.
        const std::string folder = "rnd0" + std::to_string(r) + "/";
        for (const char* file : {"pairings.html", "ranking.html", "pairings.csv", "ranking.csv"})
            EXPECT_TRUE(std::filesystem::is_regular_file(m_Site / (folder + file))) << folder << file;
        const std::string pgn = SiteFile(folder + "rnd_0" + std::to_string(r) + ".pgn");
        EXPECT_NE(pgn.find("[Round \"" + std::to_string(r) + "\"]"), std::string::npos);
    }
    // The last round is paired: no folder waits for another.
    EXPECT_FALSE(std::filesystem::exists(m_Site / "rnd08"));
    EXPECT_NE(SiteFile("rnd07/ranking.html").find("<title>Final</title>"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(m_Site / "players/p041.html"));
}

TEST_F(WebPlayedTournamentTest, ToolsReadTheSiteWithoutError)
{
    for (const char* page : {"index.html", "menu.html", "rnd07/pairings.html", "rnd07/ranking.html",
                             "players/p001.html", "special/crosstable.html", "fed/GER.html", "flag/J.html"}) {
        const sToolRun run = RunTool("/usr/bin/tidy -q -e -win1252 " + ShellQuoted(m_Site / page));
        // Tidy exits with 0 or 1 for a clean page or mere warnings and with 2 for errors. The
        // lower bound is needed because a run that never happened, with exit code -1, would pass
        // the check for less than 2.
        EXPECT_GE(run.exitCode, 0) << page;
        EXPECT_LT(run.exitCode, 2) << page << "\n" << run.output;
    }
    // The games go to /dev/null and -s drops the progress report, so whatever is left in the
    // output is a complaint.
    const sToolRun pgn = RunTool("/usr/games/pgn-extract -s -o /dev/null " + ShellQuoted(m_Site / "rnd07/rnd_07.pgn"));
    EXPECT_EQ(pgn.output, "");
    const std::string json = SiteFile("data.json");
    EXPECT_FALSE(std::regex_search(json, std::regex("\\.\\d{4,}")));
}

}  // namespace
