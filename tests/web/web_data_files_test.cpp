// The machine-readable files: CSV fields, data.json values and PGN game records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <regex>

#include "reports/web/csv_text.h"
#include "reports/web/pgn_records.h"
#include "tournament/standings.h"
#include "web_fixture.h"

namespace {

using WebDataFilesTest = WebFixture;

// A semicolon is the separator here, so a comma or an apostrophe does not bring quotes, while a
// lone carriage return counts as a line end. An empty text stays an empty field and does not
// become a pair of quotes.
TEST(CsvTextTest, OnlyFieldsWithSeparatorsQuotesOrLineEndsAreQuoted)
{
    // Ab"c has four characters and its field seven: the inner quote is doubled and one quote is
    // added at each end.
    EXPECT_EQ(CsvQuote("Ab\"c"), "\"Ab\"\"c\"");
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"2350", "2350"}, {"", ""}, {"a;b", "\"a;b\""}, {"say \"x\"", "\"say \"\"x\"\"\""},
        {"line\nend", "\"line\nend\""}, {"cr\r", "\"cr\r\""}, {"a,b 'c'", "a,b 'c'"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(CsvField(entry.text), entry.field) << entry.text;
}

TEST_F(WebDataFilesTest, PairingsCsvMarksForfeitsAndListsByesWithTheirKind)
{
    BuildSixPlayers();
    PublishSite();
    const std::string round1 = SiteFile("rnd01/pairings.csv");
    // The leading and trailing "\r\n" pin the match to one whole row, so an extra or missing field
    // at either end fails. The forfeit shows only in the F after the result.
    EXPECT_NE(round1.find("\r\n3;3;20000;\"Moreau, Paul\";2105;0.0;1-0F;0.0;0;\"Petit, Lea\";;6\r\n"), std::string::npos)
        << round1;
    const std::string round2 = SiteFile("rnd02/pairings.csv");
    // A bye row keeps the twelve fields of a game row. The table is "-", and the kind of bye
    // stands in the tenth field, where a game row has the opponent's name.
    EXPECT_NE(round2.find("\r\n-;4;;\"Novak, Ida\";1980;0.0;1;;;pairing allocated bye;;\r\n"), std::string::npos)
        << round2;
    EXPECT_NE(round2.find("\r\n-;6;;\"Petit, Lea\";0;0.0;0;;;bye;;\r\n"), std::string::npos) << round2;
}

TEST_F(WebDataFilesTest, TeamScoresReadAsMatchPointsWithBoardPoints)
{
    BuildSixTeams();
    PublishSite();
    // The CSV puts both scores in one field, match points first and board points in parentheses.
    // data.json keeps them apart, as "score" and "subscore".
    EXPECT_NE(SiteFile("rnd03/pairings.csv").find(";3 (5.0);0-1;3 (4.5);"), std::string::npos);
    const std::string json = SiteFile("data.json");
    // The comma right after the 3 shows that match points are written as a whole number, not as
    // 3.0.
    EXPECT_NE(json.find("\"score\":3,\"sonneborn_berger\":"), std::string::npos);
    EXPECT_NE(json.find("\"subscore\":4.5"), std::string::npos);
}

TEST_F(WebDataFilesTest, JsonDefinesGenderTiebreakKeysAndOptionalMembers)
{
    BuildSixPlayers();
    Player(5).SetSex('?');
    // The order is cleared first so that no tie-break set by the fixture adds a key to the
    // expected list.
    std::fill(std::begin(g_RankingOrder), std::end(g_RankingOrder), 0);
    g_RankingOrder[0] = TIEBREAK_BUCHHOLZ;
    // Neither 99 nor the 0 left in slot 2 gives a key, and neither ends the list: slot 3 is still
    // read. "score" comes first without standing in the order.
    g_RankingOrder[1] = 99;
    g_RankingOrder[3] = TIEBREAK_MUTUAL_RESULT;
    sWebSite site = SiteSettings();
    site.options.playerFlags = 0;
    PublishSite(site);
    const std::string json = SiteFile("data.json");
    EXPECT_NE(json.find("\"tiebreaks\":[\"score\",\"buchholz\",\"mutual_result_top\"]"), std::string::npos) << json;
    // Members are written in alphabetical order, so these three are neighbours and can be matched
    // as one piece of text. The sex '?' set above comes out as an empty string.
    EXPECT_NE(json.find("\"gender\":\"\",\"id\":\"\",\"name\":\"Petit, Lea\""), std::string::npos);
    // With the option off the member is left out altogether, not written as an empty value.
    EXPECT_EQ(json.find("\"flags\""), std::string::npos);
    EXPECT_NE(json.find("\"updated_at\":\"2024-05-01T18:30:00Z\""), std::string::npos);
    EXPECT_NE(json.find("{\"black\":6,\"black_points\":0.0,\"forfeit\":true,\"table\":3,\"white\":3,\"white_points\":1.0}"),
              std::string::npos);
    EXPECT_NE(json.find("{\"pairing_allocated\":true,\"player\":4,\"score\":1.0}"), std::string::npos);
    // No top-score mutual result for a player below the top score.
    EXPECT_NE(json.find("\"color_balance\":1,\"player\":6,"), std::string::npos);
}

TEST_F(WebDataFilesTest, JsonNumbersPrintInTheirShortestExactForm)
{
    BuildNumberedPlayers(40);
    // The ratings run from 1601 to 1874 in steps of 7, so that averages over them do not all come
    // out whole.
    for (int k = 0; k < 40; ++k)
        Player(k).SetRating(1601 + 7 * k);
    PublishSite();
    const std::string json = SiteFile("data.json");
    // Four or more digits after a point would betray binary rounding noise, such as
    // 0.30000000000000004 for 0.1 + 0.2.
    const std::regex longFraction("\\.\\d{4,}");
    EXPECT_FALSE(std::regex_search(json, longFraction)) << json.substr(0, 2000);
    // These two make sure that fractions are present at all; a file of whole numbers would pass
    // the check above without proving anything.
    EXPECT_TRUE(std::regex_search(json, std::regex("\"average_rating_cut\":\\d+\\.[1-9]")));
    EXPECT_TRUE(std::regex_search(json, std::regex("\"w_we\":-?0\\.\\d\\d")));
}

class PgnRecordsTest : public WebFixture {
protected:
    void SetUp() override
    {
        WebFixture::SetUp();
        BuildSixPlayers();
    }
    // Takes a zero-based round and builds the text anew on each call, so a test can change the
    // tournament and call again. The entry with the empty code is there to show that a tournament
    // without a federation does not pick up its name.
    std::string Round(int r) const { return PgnRecords(tournament, r, {{"FRA", "France"}, {"", "Empty"}}); }
};

TEST_F(PgnRecordsTest, DateTagsFollowWhatIsKnown)
{
    EXPECT_NE(Round(0).find("[Date \"????.??.??\"]\n"), std::string::npos);
    // A start date alone vouches for the year only; month and day stay unknown until the round has
    // its own date.
    tournament.m_StartDate.Set(2024, 3, 12);
    EXPECT_NE(Round(0).find("[Date \"2024.??.??\"]\n"), std::string::npos);
    tournament.SetRoundDate(0, 2024, 3, 13);
    EXPECT_NE(Round(0).find("[Date \"2024.03.13\"]\n"), std::string::npos);
}

TEST_F(PgnRecordsTest, ResultsAreOnlyTheFourPgnTokens)
{
    const std::string round1 = Round(0);
    // The token appears twice, in the tag and as the game's whole move text, with an empty line
    // between them. Matching both at once shows that they agree.
    EXPECT_NE(round1.find("[Result \"1-0\"]\n\n1-0\n\n"), std::string::npos);
    EXPECT_NE(round1.find("[Result \"1/2-1/2\"]\n\n1/2-1/2\n\n"), std::string::npos);
    // The forfeit and a game not played yet.
    EXPECT_NE(round1.find("[White \"Moreau, Paul\"]"), std::string::npos);
    EXPECT_NE(round1.find("[Result \"*\"]\n\n*\n\n"), std::string::npos);
    // A win stored with GAME_NONE must still read as "*": the kind of game decides before the
    // result code does.
    Player(0).SetResult(2, RESULT_WIN, GAME_NONE, true);
    EXPECT_NE(Round(2).find("[White \"Lindqvist, Sara\"]"), std::string::npos);
    // Equal positions mean that the first Result tag of the round is the "*". The White check
    // above is needed because without a game both searches would return npos and compare equal.
    EXPECT_EQ(Round(2).find("[Result \"*\"]"), Round(2).find("[Result \""));
}

TEST_F(PgnRecordsTest, TeamMatchesReadAsTheMatchResult)
{
    // SetUp has already built the six players; they must go before the teams are added.
    ResetTournament();
    BuildSixTeams();
    // 2.5-1.5, 2-2 and a forfeit; then 1.5-2.5.
    const std::string round1 = Round(0);
    const std::size_t first = round1.find("[Result \"1-0\"]");
    const std::size_t second = round1.find("[Result \"1/2-1/2\"]");
    const std::size_t third = round1.find("[Result \"*\"]");
    EXPECT_NE(first, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    // Needed beside the order checks: npos is the largest size_t, so a missing "*" would still
    // satisfy second < third.
    EXPECT_NE(third, std::string::npos);
    EXPECT_NE(Round(2).find("[White \"Knights United\"]"), std::string::npos);
    EXPECT_NE(Round(2).find("[Result \"0-1\"]\n\n0-1\n\n"), std::string::npos);
}

TEST_F(PgnRecordsTest, TagsOfPlayersAndSite)
{
    const std::string round3 = Round(2);
    // Unrated and untitled: no Elo and no Title tag, an empty FideId.
    EXPECT_NE(round3.find("[White \"Petit, Lea\"]\n[WhiteFideId \"\"]\n[WhiteFed \"FRA\"]\n"), std::string::npos);
    EXPECT_NE(round3.find("[Site \"Lyon, France\"]"), std::string::npos);
    // The code is looked up without regard to case, so "fra" also finds France. A code that is not
    // in the table is printed as it stands.
    std::snprintf(tournament.m_Federation, sizeof tournament.m_Federation, "fra");
    EXPECT_NE(Round(2).find("[Site \"Lyon, France\"]"), std::string::npos);
    std::snprintf(tournament.m_Federation, sizeof tournament.m_Federation, "XYZ");
    EXPECT_NE(Round(2).find("[Site \"Lyon, XYZ\"]"), std::string::npos);
    std::snprintf(tournament.m_Federation, sizeof tournament.m_Federation, "%s", "");
    EXPECT_NE(Round(2).find("[Site \"Lyon, \"]"), std::string::npos);
    // The quote and the backslash each get a backslash in front, and the line feed becomes a
    // space, so the tag stays on one line.
    Player(5).SetName("Pe\"t\\it\nX");
    EXPECT_NE(Round(2).find("[White \"Pe\\\"t\\\\it X\"]\n"), std::string::npos);
}

TEST_F(PgnRecordsTest, AFileThatCannotBeWrittenIsReported)
{
    // The parent folder does not exist and is not created for the caller; the failure comes back
    // as false.
    EXPECT_FALSE(WritePgnFile(m_Scratch.Path() / "missing" / "round.pgn", tournament, 0, {}));
    const std::filesystem::path path = m_Scratch.Path() / "round.pgn";
    ASSERT_TRUE(WritePgnFile(path, tournament, 0, {}));
    // The 24 bytes are the 21 of the Event tag, the line end and the bracket of the next tag. The
    // file has "\r\n" where PgnRecords returns "\n".
    EXPECT_EQ(ReadFileBytes(path).substr(0, 24), "[Event \"Spring Open\"]\r\n[");
}

TEST_F(WebDataFilesTest, ARoundFileOfFewerThanTwoPlayersIsEmpty)
{
    AddPlayer("Alone", 2000);
    g_RoundCount = 3;
    // A lone player can only have a bye, so the round is paired but holds no game. The file is
    // still created, with no bytes in it.
    Bye(0, 0, GAME_PAB, PAB_SCORE_WIN);
    g_RoundsPaired = 1;
    g_CurrentRound = 1;
    PublishSite();
    EXPECT_TRUE(std::filesystem::exists(m_Site / "rnd01/rnd_01.pgn"));
    EXPECT_EQ(SiteFile("rnd01/rnd_01.pgn"), "");
}

}  // namespace
