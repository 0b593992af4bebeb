// The published site of the report tournaments, byte for byte.
#include "web_fixture.h"
#include "web_golden.h"

namespace {

const char* const kGoldenFiles[] = {
    "index.html",          "menu.html",           "rnd01/pairings.html", "rnd02/pairings.html",
    "rnd03/pairings.html", "rnd01/ranking.html",  "rnd02/ranking.html",  "rnd03/ranking.html",
    "players/p001.html",   "players/p004.html",   "special/crosstable.html", "special/bestfemale.html",
    "fed/FRA.html",        "flag/_20.html",       "rnd02/pairings.csv",  "rnd03/pairings.csv",
    "rnd03/ranking.csv",   "data.json",           "rnd01/rnd_01.pgn",    "rnd02/rnd_02.pgn",
};

class WebGoldenTest : public WebFixture {
protected:
    // Publishes once, then compares each listed file with its golden copy in the given folder. The
    // tournament must be complete before the call, because the settings and pages are taken from
    // it here.
    void ExpectGoldenSite(const std::string& folder)
    {
        PublishSite();
        for (const char* file : kGoldenFiles) {
            SCOPED_TRACE(file);
            // The team site is not compared for flag and federation pages, so that golden folder
            // needs no such files.
            if (folder == "teams" && (std::string(file).starts_with("flag/") || std::string(file).starts_with("fed/")))
                continue;
            ExpectMatchesWebGolden(folder + "/" + file, SiteFile(file));
        }
    }
};

TEST_F(WebGoldenTest, SixPlayers)
{
    BuildSixPlayers();
    AddDatesAndFlags();
    ExpectGoldenSite("six_players");
}

TEST_F(WebGoldenTest, SixPlayersThreeOneZero)
{
    BuildSixPlayers();
    AddDatesAndFlags();
    // Set after the players are built and before publishing, so the same results are shown under
    // the other scoring.
    tournament.m_ScoringSystem = SCORING_3_1_0;
    ExpectGoldenSite("three_one_zero");
}

TEST_F(WebGoldenTest, SixTeams)
{
    BuildSixTeams();
    tournament.SetRoundDate(0, 2024, 4, 27);
    ExpectGoldenSite("teams");
}

}  // namespace
