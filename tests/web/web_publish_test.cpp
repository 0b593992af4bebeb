// What a publishing run writes, by the state of the tournament and the web options.
#include <gtest/gtest.h>

#include <regex>

#include "reports/web/site_folder.h"
#include "reports/web/web_publisher.h"
#include "support/message_recorder.h"
#include "web_fixture.h"

namespace {

// Goes on one character after each hit, so overlapping matches count too: "aa" occurs twice in
// "aaa".
std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

using WebPublishTest = WebFixture;

TEST_F(WebPublishTest, BeforeAnyRoundIsPairedTheSiteListsThePlayers)
{
    BuildSixPlayers();
    // Slots of g_Players start at 1, rounds at 0. Pairings and both counters are taken back
    // together, so that the tournament looks as if no round had been paired.
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        for (int r = 0; r < 3; ++r)
            g_Players[slot]->ClearPairing(r);
    g_RoundsPaired = 0;
    g_CurrentRound = 0;
    PublishSite();

    const std::string ranking = SiteFile("rnd01/ranking.html");
    // Without a round the list still goes to rnd01/ranking.html, under another title and without
    // the columns that need results.
    EXPECT_NE(ranking.find("<title>Players</title>"), std::string::npos);
    EXPECT_EQ(ranking.find("<th>Score</th>"), std::string::npos);
    EXPECT_EQ(ranking.find("<th>TPR</th>"), std::string::npos);
    EXPECT_EQ(Count(ranking, "<tr class="), 6u);
    const std::string menu = SiteFile("menu.html");
    EXPECT_NE(menu.find("<td>-</td>"), std::string::npos);
    // The menu's only line has "-" in place of pairings and a 0 that leads to the list of players;
    // the start page opens the same file.
    EXPECT_NE(menu.find("<td><a href='rnd01/ranking.html' target='frmVexil' >0</a></td>"), std::string::npos);
    EXPECT_NE(SiteFile("index.html").find("src='rnd01/ranking.html'"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(m_Site / "rnd01/pairings.html"));
    EXPECT_FALSE(std::filesystem::exists(m_Site / "rnd01/pairings.csv"));
    EXPECT_FALSE(std::filesystem::exists(m_Site / "rnd01/rnd_01.pgn"));
    EXPECT_NE(SiteFile("data.json").find("\"rounds\":[]"), std::string::npos);
    // Round rows open with "<tr><td>". There are none yet, but the totals row is written all the
    // same.
    EXPECT_EQ(Count(SiteFile("players/p001.html"), "<tr><td>"), 0u);
    EXPECT_NE(SiteFile("players/p001.html").find("<b>Total</b>"), std::string::npos);
}

TEST_F(WebPublishTest, ARoundFolderWaitsForTheNextRoundOnlyWhileThereIsOne)
{
    BuildSixPlayers();
    PublishSite();
    // Three rounds are paired and more are planned, so the folder of the fourth is already made.
    EXPECT_TRUE(std::filesystem::is_directory(m_Site / "rnd04"));
    // Publishing does not clear the folder, so rnd04 from the first run would otherwise still be
    // there and spoil the check below.
    std::filesystem::remove_all(m_Site);
    g_RoundCount = 3;  // all rounds paired: "final"
    PublishSite();
    EXPECT_TRUE(std::filesystem::exists(m_Site / "rnd03/ranking.html"));
    EXPECT_FALSE(std::filesystem::exists(m_Site / "rnd04"));
    EXPECT_NE(SiteFile("rnd03/ranking.html").find("<title>Final</title>"), std::string::npos);
}

TEST_F(WebPublishTest, TheStartPageFollowsTheOptionAndTheRoundShown)
{
    const struct {
        int startPage;
        int crossTable;
        int currentRound;
        const char* frame;
    } cases[] = {
        {0, 1, 2, "rnd03/pairings.html"},     {0, 1, 3, "rnd03/ranking.html"},
        {1, 1, 2, "rnd03/ranking.html"},      {2, 1, 2, "special/crosstable.html"},
        {2, 0, 2, "rnd03/ranking.html"},      {7, 1, 2, "rnd03/pairings.html"},
    };
    BuildSixPlayers();
    for (const auto& entry : cases) {
        g_CurrentRound = entry.currentRound;
        sWebSite site = SiteSettings();
        site.options.startPage = entry.startPage;
        site.options.crossTable = entry.crossTable;
        // The runs share one site folder, so each case also shows that index.html is written anew.
        PublishSite(site);
        EXPECT_NE(SiteFile("index.html").find(std::string("name='frmVexil' src='") + entry.frame + "'"),
                  std::string::npos)
            << entry.startPage << " " << entry.currentRound;
    }
}

TEST_F(WebPublishTest, AStyleSheetAndARoundFileOncePublishedAreNeverReplaced)
{
    BuildSixPlayers();
    PublishSite();
    const std::string firstPgn = SiteFile("rnd03/rnd_03.pgn");
    ASSERT_NE(firstPgn.find("[Result \"0-1\"]"), std::string::npos);

    // This turns the published 0-1 into a 1-0, so that an old file and a new one can be told
    // apart.
    Player(1).SetResult(2, RESULT_WIN, GAME_NORMAL, true);
    sWebSite site = SiteSettings();
    site.styleSheet = m_Scratch.Write("other.css", "body { color: red; }");
    PublishSite(site);
    // The shipped sheet of the first run stays although the second names another one; the file
    // already in the site wins.
    EXPECT_EQ(SiteFile("vexil.css"), ReadFileBytes(ResourcePath("vexil.css")));
    EXPECT_EQ(SiteFile("rnd03/rnd_03.pgn"), firstPgn);

    // Deleting the file is what lets a corrected result out: a missing round file is written from
    // the current data.
    std::filesystem::remove(m_Site / "rnd03/rnd_03.pgn");
    PublishSite(site);
    EXPECT_NE(SiteFile("rnd03/rnd_03.pgn").find("[Result \"1-0\"]"), std::string::npos);
}

TEST_F(WebPublishTest, OnlyARegularCssFileIsCopiedAsTheStyleSheet)
{
    BuildSixPlayers();
    // A wrong extension, a folder and a missing file. Each leaves the site without a style sheet,
    // but the run itself goes on.
    for (const std::filesystem::path& source :
         {m_Scratch.Write("style.txt", "body {}"), m_Scratch.Path(), m_Scratch.Path() / "missing.css"}) {
        sWebSite site = SiteSettings();
        site.styleSheet = source;
        PublishSite(site);
        EXPECT_FALSE(std::filesystem::exists(m_Site / "vexil.css")) << source;
    }
    sWebSite site = SiteSettings();
    // The accepted file has to come last, because a sheet once copied would stay and hide the
    // refusals. The extension is compared without regard to case, and the copy gets the fixed name
    // vexil.css.
    site.styleSheet = m_Scratch.Write("Upper.CSS", "body {}");
    PublishSite(site);
    EXPECT_EQ(SiteFile("vexil.css"), "body {}");
}

TEST_F(WebPublishTest, AnIndexThatCannotBeCreatedStopsTheRunWithAMessage)
{
    BuildSixPlayers();
    // A folder with the name of the file makes creating index.html fail, whatever rights the test
    // runs with.
    std::filesystem::create_directories(m_Site / "index.html");
    // Must exist before the run so that the message is recorded; comparing the whole list shows
    // that it is the only one.
    const CMessageRecorder messages;
    PublishSite();
    const std::string path = (m_Site / "index.html").string();
    EXPECT_EQ(messages.Messages(),
              (std::vector<sShownMessage>{{"Could not create " + path + "\n\nWebsite has not been created.",
                                           platform::MessageIcon::Error}}));
    // The style sheet is copied before the index is tried, and nothing is written after the
    // failure.
    EXPECT_EQ(SiteFiles(), (std::vector<std::string>{"vexil.css"}));
}

TEST_F(WebPublishTest, ALanguageSectionGivesThePagesItsCaptions)
{
    BuildSixPlayers();
    sWebSite site = SiteSettings();
    site.language = "Deutsch";
    PublishSite(site);
    EXPECT_NE(SiteFile("rnd02/pairings.html").find("<title>Paarungen Runde 2</title>"), std::string::npos);
    // The page holds the sharp s as the single byte DF of Windows-1252, not as two bytes of UTF-8.
    EXPECT_NE(SiteFile("rnd02/pairings.html").find("<th>Wei\xDF</th>"), std::string::npos);
    EXPECT_NE(SiteFile("rnd03/ranking.csv").find(";\"Novak, Ida\";;1.0;CZE;W;"), std::string::npos);
}

TEST_F(WebPublishTest, TheEnglishDefaultNeverReadsTheCaptionFile)
{
    BuildSixPlayers();
    sWebSite site = SiteSettings();
    // One section carries the name of the default language and the other an empty name. If either
    // were looked up, the heading would read "Read" or "Empty" instead of "Pairings".
    site.captionFile = m_Scratch.Write("captions.ini", "[Default (English)]\r\nPairings=Read\r\n[]\r\nPairings=Empty\r\n");
    for (const char* language : {WEB_DEFAULT_LANGUAGE, ""}) {
        site.language = language;
        PublishSite(site);
        EXPECT_NE(SiteFile("menu.html").find("<th>Pairings</th>"), std::string::npos) << language;
    }
}

TEST_F(WebPublishTest, TheCrossTableShowsTheLeadingPlayersByRank)
{
    BuildSixPlayers();
    // Nobody, some of the six, and more than there are: the size is capped at the number of
    // players, so 99 shows 6.
    for (const int size : {0, 3, 99}) {
        sWebSite site = SiteSettings();
        site.options.crossTableSize = size;
        PublishSite(site);
        const std::string page = SiteFile("special/crosstable.html");
        const std::size_t shown = std::min(size, 6);
        EXPECT_EQ(Count(page, "<tr class="), shown) << size;
        // The crossed-out cell is the one where a player would meet himself, so there is one to
        // each row. Rows, crosses and score headings must therefore agree.
        EXPECT_EQ(Count(page, "CrossTableCrossCell"), shown) << size;
        EXPECT_EQ(Count(page, "<th class='score'>"), shown) << size;
    }
}

TEST_F(WebPublishTest, PlayersWhoMeetTwiceGetTwoResultsInOneCrossTableCell)
{
    AddPlayer("First", 2000);
    AddPlayer("Second", 1900);
    g_RoundCount = 2;
    PlayAt(0, 1, 0, 1, RESULT_WIN);
    // The same two players meet again with their places swapped.
    PlayAt(1, 1, 1, 0, RESULT_DRAW);
    g_RoundsPaired = 2;
    g_CurrentRound = 2;
    PublishSite();
    const std::string page = SiteFile("special/crosstable.html");
    // Both links sit in one cell in the order of the rounds, the win before the draw. The blank
    // before the name remains because the player has no title to stand in front of it.
    EXPECT_NE(page.find("<td class='score'><a href='../players/p002.html' title=' Second'>1</a>"
                        "<a href='../players/p002.html' title=' Second'>&frac12;</a>&nbsp;</td>"),
              std::string::npos)
        << page;
    EXPECT_NE(SiteFile("rnd02/ranking.html").find("<title>Final</title>"), std::string::npos);
}

TEST_F(WebPublishTest, TheTotalsRowSpansTheColumnsOfThePlayerPage)
{
    BuildSixPlayers();
    const std::regex heading("<th>");
    const std::regex span("<td colspan=(\\d+)>");
    // Each of the three options can add or remove columns, so all eight combinations are published
    // and the two rows compared.
    for (const int flags : {0, 1})
        for (const int federation : {0, 1})
            for (const int floats : {0, 1}) {
                sWebSite site = SiteSettings();
                site.options.flags = flags;
                site.options.federation = federation;
                site.options.floats = floats;
                PublishSite(site);
                const std::string page = SiteFile("players/p002.html");
                const std::size_t table = page.find("<table class='player'");
                // Cuts from the start of the player table to the end of its first row, so that
                // only the headings of that row are counted.
                const std::string rounds = page.substr(table, page.find("</tr>", table) - table);
                // Steps back 40 characters so that the opening tag of the Total cell, with its
                // colspan, is part of the text searched.
                const std::string totals = page.substr(page.find("<b>Total</b>") - 40);
                std::size_t columns = 5;  // the five values of the totals row
                // The spans fill the places without a total. Added to the five value cells they
                // must give the number of headings, or the totals would stand under the wrong
                // columns.
                for (auto match = std::sregex_iterator(totals.begin(), totals.end(), span);
                     match != std::sregex_iterator(); ++match)
                    columns += std::stoul((*match)[1]);
                const auto headings = static_cast<std::size_t>(
                    std::distance(std::sregex_iterator(rounds.begin(), rounds.end(), heading), std::sregex_iterator()));
                EXPECT_EQ(columns, headings) << flags << federation << floats;
            }
}

TEST_F(WebPublishTest, PlayerFlagsWithoutTheFlagMenuShowOnlyInTheTables)
{
    BuildSixPlayers();
    AddDatesAndFlags();
    sWebSite site = SiteSettings();
    site.options.playerFlags = 1;
    // This option governs the menu, the pages by flag and the player page; playerFlags governs the
    // column in the tables. Here only the second is on.
    site.options.flags = 0;
    PublishSite(site);
    EXPECT_NE(SiteFile("rnd02/pairings.html").find("<th>Flags</th>"), std::string::npos);
    EXPECT_NE(SiteFile("rnd03/ranking.html").find("<td>AB</td>"), std::string::npos);
    EXPECT_EQ(SiteFile("players/p001.html").find("Flags"), std::string::npos);
    EXPECT_EQ(SiteFile("menu.html").find("selecter2"), std::string::npos);
    // The flag folder is made in any case; it merely stays empty.
    EXPECT_TRUE(std::filesystem::is_empty(m_Site / "flag"));
}

TEST_F(WebPublishTest, OneFederationHasItsPageButNoSelector)
{
    BuildSixPlayers();
    for (int i = 0; i < 6; ++i)
        Player(i).SetFederation("FRA");
    PublishSite();
    EXPECT_TRUE(std::filesystem::exists(m_Site / "fed/FRA.html"));
    // A choice of one is no choice, so the menu drops the selector, yet the page exists and lists
    // all six players.
    EXPECT_EQ(SiteFile("menu.html").find("selecter1"), std::string::npos);
    EXPECT_EQ(Count(SiteFile("fed/FRA.html"), "<tr class="), 6u);
}

TEST_F(WebPublishTest, SixtyFourPairedRoundsStayInsideThePerRoundArrays)
{
    AddPlayer("First", 2000);
    AddPlayer("Second", 1900);
    g_RoundCount = MAX_ROUNDS;
    // The two players meet in each round and change places by its parity: 0 and 1 in the first, 1
    // and 0 in the second.
    for (int r = 0; r < MAX_ROUNDS; ++r)
        PlayAt(r, 1, r % 2, 1 - r % 2, RESULT_DRAW);
    g_RoundsPaired = MAX_ROUNDS;
    g_CurrentRound = MAX_ROUNDS;
    PublishSite();
    // The last possible round is paired, so no folder may be made for a round beyond the limit.
    EXPECT_FALSE(std::filesystem::exists(m_Site / "rnd65"));
    EXPECT_NE(SiteFile("rnd64/ranking.html").find("<title>Final</title>"), std::string::npos);
    EXPECT_NE(SiteFile("rnd64/rnd_64.pgn").find("[Round \"64\"]"), std::string::npos);
    EXPECT_EQ(Count(SiteFile("players/p001.html"), "<tr><td>"), 64u);
    // Each of the 64 draws appears twice, once in the row of either player.
    EXPECT_EQ(Count(SiteFile("special/crosstable.html"), "&frac12;</a>"), 128u);
}

}  // namespace
