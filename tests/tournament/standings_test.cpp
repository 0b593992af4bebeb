/*
 * Checks how players are put in order and how that order is stored: the standings by score and
 * ranking order, the comparison functions beneath them, the rating list, the ranks per round, and
 * the table numbers. Tests set g_RankingOrder, the scoring system and the results, then compare
 * the returned list of positions with a literal one. The pairing comparisons are different, as
 * they read the g_Sort arrays, which the test fills itself. Two small tests at the end cover the
 * tiebreak names and the parsing of typed titles.
 */
#include "tournament/standings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/tournament_fixture.h"
#include "tournament/sort_arrays.h"

namespace {

class StandingsTest : public TournamentFixture {
protected:
    // Clears the whole array first, so that a short list is followed by zeros and not by codes of
    // an earlier case. The list may not be longer than g_RankingOrder.
    static void SetRankingOrder(const std::vector<int>& codes)
    {
        std::fill(std::begin(g_RankingOrder), std::end(g_RankingOrder), 0);
        std::copy(codes.begin(), codes.end(), g_RankingOrder);
    }
    // The ranks stored under number k, in list order, so entry i belongs to Player(i).
    std::vector<int> Ranks(int k)
    {
        std::vector<int> ranks;
        for (int i = 0; i < g_PlayerCount; ++i)
            ranks.push_back(Player(i).GetRank(k));
        return ranks;
    }
    std::vector<int> Tables(int r)
    {
        std::vector<int> tables;
        for (int i = 0; i < g_PlayerCount; ++i)
            tables.push_back(Player(i).GetTable(r));
        return tables;
    }
};

std::string Describe(const std::vector<int>& codes)
{
    std::string text = "order";
    for (const int code : codes)
        text += " " + std::to_string(code);
    return text;
}

TEST_F(StandingsTest, RankingOrderSplitsEqualScores)
{
    BuildSampleTournament();
    // Players 0, 2 and 4 share the top score; 1 and 3 follow on lower scores.
    struct sCase {
        std::vector<int> order;
        std::vector<int> standings;
    };
    // The score always comes first and list position last, so the empty order gives 0, 2, 4. With
    // code 4 the progressive scores 16, 10 and 12 of players 0, 2 and 4 give 0, 4, 2.
    const sCase cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {0, 2, 4, 1, 3}},
        {{}, {0, 2, 4, 1, 3}},
        {{2, 3, 4}, {2, 0, 4, 1, 3}},   // equal Buchholz, Sonneborn-Berger, then progressive
        {{4}, {0, 4, 2, 1, 3}},
        {{5}, {2, 4, 0, 1, 3}},         // "alpha" before "Beta" before "Zeta"
        {{6}, {2, 0, 4, 1, 3}},
        {{7}, {2, 4, 0, 1, 3}},
        {{8}, {0, 4, 2, 1, 3}},         // fewer whites first
        {{8, 9}, {4, 0, 2, 1, 3}},
        {{10}, {2, 4, 0, 1, 3}},
        {{11, 8}, {0, 4, 2, 1, 3}},
        {{12, 10}, {2, 4, 0, 1, 3}},
        {{13, -1, 0, 4}, {0, 4, 2, 1, 3}},  // unknown codes and empty slots are skipped
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(Describe(c.order));
        SetRankingOrder(c.order);
        EXPECT_EQ(tournament.SortByRanking(), c.standings);
    }
}

TEST_F(StandingsTest, ThreeOneZeroScoringOrdersByItsOwnPoints)
{
    // Two draws against a win and a loss: equal on 1-1/2-0, behind on 3-1-0.
    AddPlayer("Draws");
    AddPlayer("Win and loss");
    // Both players have 2 half-points, so list order decides. With 3-1-0 the doubled points are 4
    // against 6 and the second player moves ahead.
    Results(0, {RESULT_DRAW, RESULT_DRAW});
    Results(1, {RESULT_WIN, RESULT_LOSS});
    g_CurrentRound = 2;
    SetRankingOrder({});
    EXPECT_EQ(tournament.SortByRanking(), (std::vector<int>{0, 1}));
    tournament.m_ScoringSystem = SCORING_3_1_0;
    EXPECT_EQ(tournament.SortByRanking(), (std::vector<int>{1, 0}));

    // Empties the list, so that the sample players take the positions from 0 that the expected
    // lists refer to.
    g_PlayerCount = 0;
    BuildSampleTournament();
    SetRankingOrder({4});
    EXPECT_EQ(tournament.SortByRanking(), (std::vector<int>{0, 4, 2, 1, 3}));
    SetRankingOrder({12, 4});
    EXPECT_EQ(tournament.SortByRanking(), (std::vector<int>{2, 0, 4, 1, 3}));
}

TEST_F(StandingsTest, EqualProgressiveScoresGoRoundByRound)
{
    for (int k = 0; k < 4; ++k)
        AddPlayer("Player " + std::to_string(k));
    // The running totals are 2, 2, 2, 4 here and 0, 2, 4, 4 for the others. Both add up to 10, so
    // the order must come from the single rounds, where player 0 is behind after round 3. The
    // other three are equal throughout and keep list order.
    Results(0, {2, 0, 0, 2});
    Results(1, {0, 2, 2, 0});
    // Player 2 joined in round 2: the round without a result adds no points.
    Results(2, {2, 2, 2, 0});
    // The result 2 stays stored but the game type says there was none; counting it would raise the
    // progressive score above 10.
    Player(2).SetResult(0, 2, GAME_NONE, false);
    Results(3, {0, 2, 2, 0});
    Player(3).SetResult(0, RESULT_LOSS, GAME_BYE, false);
    g_CurrentRound = 4;
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(Player(i).ProgressiveScore(4), 10) << i;
    SetRankingOrder({TIEBREAK_PROGRESSIVE});
    EXPECT_EQ(tournament.SortByRanking(), (std::vector<int>{1, 2, 3, 0}));
}

TEST_F(StandingsTest, TeamBoardPointsComeBeforeTheRankingOrder)
{
    BuildTeamTournament();
    // Players 0 and 3 are equal on score 3 and board points 9, so they are the only pair the
    // rating can split. Player 4 stays ahead of player 2 on board points, 9 against 8.
    SetRankingOrder({TIEBREAK_RATING});
    EXPECT_EQ(tournament.SortByRanking(), (std::vector<int>{3, 0, 4, 2, 1, 5}));
    SetRankingOrder({});
    EXPECT_EQ(tournament.SortByRanking(), (std::vector<int>{0, 3, 4, 2, 1, 5}));
}

TEST_F(StandingsTest, ScoreComparisonsOfThePairing)
{
    struct sCase {
        const char* what;
        bool team;
        int score[2], boardPoints[2], buchholz[2], sonnebornBerger[2];
        // Positive means that position 1 comes after position 0. This comparison stops at score
        // and, for teams, board points, then falls back on list position, hence 1 in the Buchholz
        // case where the other gives -1.
        int bySortScore;  // sign of comparing position 1 with position 0
        int byTiebreaks;
    };
    const sCase cases[] = {
        {"score", false, {4, 2}, {0, 9}, {0, 9}, {0, 9}, 1, 1},
        {"board points, individual", false, {4, 4}, {7, 9}, {0, 0}, {0, 0}, 1, 1},
        {"board points, team", true, {4, 4}, {7, 9}, {0, 0}, {0, 0}, -1, -1},
        {"Buchholz", false, {4, 4}, {0, 0}, {8, 9}, {0, 0}, 1, -1},
        {"Sonneborn-Berger", false, {4, 4}, {0, 0}, {9, 9}, {3, 5}, 1, -1},
        {"all equal", false, {4, 4}, {0, 0}, {9, 9}, {5, 5}, 1, 1},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        g_TeamTournament = c.team ? 1 : 0;
        for (int i = 0; i < 2; ++i) {
            g_SortScore[i] = c.score[i];
            g_SortBoardPoints[i] = c.boardPoints[i];
            g_SortBuchholz[i] = c.buchholz[i];
            g_SortSonnebornBerger[i] = c.sonnebornBerger[i];
        }
        EXPECT_EQ(CompareSortScore(1, 0) > 0 ? 1 : -1, c.bySortScore);
        EXPECT_EQ(CompareSortScoreTiebreaks(1, 0) > 0 ? 1 : -1, c.byTiebreaks);
        // Swapping the arguments must flip the sign, which a sort needs to give a consistent
        // order.
        EXPECT_EQ(-CompareSortScoreTiebreaks(0, 1) > 0 ? 1 : -1, c.byTiebreaks);
        // A position compared with itself is the only tie, since list position separates the rest.
        EXPECT_EQ(CompareSortScore(1, 1), 0);
    }
}

TEST_F(StandingsTest, NameComparisonIsByteWise)
{
    AddPlayer("B");
    AddPlayer("a");
    AddPlayer("\xC4x");
    AddPlayer("a");
    // Capitals come before small letters, and bytes from 0x80 on come last, so they must be
    // compared as unsigned. Equal names fall back on list position, as with positions 1 and 3.
    EXPECT_LT(CompareByName(0, 1), 0);
    EXPECT_LT(CompareByName(1, 2), 0);
    EXPECT_GT(CompareByName(3, 1), 0);
    EXPECT_LT(CompareByName(1, 3), 0);
}

TEST_F(StandingsTest, RatingComparisonUsesTitleOrderThenName)
{
    // These references are kept while more players are added, so the fixture must not move players
    // in memory.
    CPlayer& higher = AddPlayer("z", 2100);
    CPlayer& master = AddPlayer("z", 2000);
    master.SetTitle(TITLE_FM);
    CPlayer& womanMaster = AddPlayer("a", 2000);
    womanMaster.SetTitle(TITLE_WIM);
    CPlayer& plain = AddPlayer("a", 2000);
    CPlayer& accented = AddPlayer("\xE9", 2000);
    CPlayer& twin = AddPlayer("a", 2000);
    EXPECT_LT(CompareByRating(&higher, &master), 0);
    EXPECT_LT(CompareByRating(&master, &womanMaster), 0);  // FM ranks before WIM
    EXPECT_LT(CompareByRating(&womanMaster, &plain), 0);
    EXPECT_LT(CompareByRating(&plain, &accented), 0);
    EXPECT_EQ(CompareByRating(&plain, &twin), 0);

    // The twins compare as equal, so the sort has to be stable to keep plain before twin.
    const std::vector<CPlayer*> expected = {&higher, &master, &womanMaster, &plain, &twin, &accented};
    EXPECT_EQ(tournament.SortByRating(), expected);
}

TEST_F(StandingsTest, ComputeRanksStoresTheStandingsAfterEveryRound)
{
    BuildSampleTournament();
    // Fills the slots with a value no rank can have, which shows below which ones ComputeRanks
    // left alone. Slot MAX_ROUNDS is included, because slot k is the rank after k rounds and slot
    // 0 the starting order.
    for (int i = 0; i < g_PlayerCount; ++i)
        for (int k = 0; k <= MAX_ROUNDS; ++k)
            Player(i).SetRank(k, 77);
    g_CurrentRound = 2;
    // Starts at slot 3 and goes on to the last round, leaving slots 2 and 5 at 77. Ranks are the
    // inverse of the standings: the order 0, 2, 4, 1, 3 is stored as 0, 3, 1, 4, 2.
    tournament.ComputeRanks(3);
    EXPECT_EQ(Ranks(2), std::vector<int>(5, 77));
    EXPECT_EQ(Ranks(3), (std::vector<int>{0, 1, 2, 4, 3}));
    EXPECT_EQ(Ranks(4), (std::vector<int>{0, 3, 1, 4, 2}));
    EXPECT_EQ(Ranks(5), std::vector<int>(5, 77));
    // The standings depend on g_CurrentRound, so it must have its old value again afterwards.
    EXPECT_EQ(g_CurrentRound, 2);

    g_RoundCount = 9;
    tournament.ComputeRanks(0);
    EXPECT_EQ(Ranks(0), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Ranks(1), (std::vector<int>{0, 4, 2, 3, 1}));
    EXPECT_EQ(Ranks(2), (std::vector<int>{0, 1, 3, 4, 2}));
    EXPECT_EQ(Ranks(9), (std::vector<int>{0, 3, 1, 4, 2}));
    EXPECT_EQ(Ranks(10), std::vector<int>(5, 77));
    EXPECT_EQ(g_CurrentRound, 2);
}

TEST_F(StandingsTest, TablesFollowTheScoresOfBothPlayers)
{
    for (int k = 0; k < 8; ++k)
        AddPlayer("Player " + std::to_string(k));
    const int scores[][2] = {{1, 1}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {2, 1}, {1, 0}, {2, 1}};
    for (int i = 0; i < 8; ++i)
        for (int r = 0; r < 2; ++r)
            Bye(r, i, GAME_BYE, scores[i][r]);
    // 2 v 2 on the lowest positions, then 2 v 3 (the lower score playing white), then 3 v 3;
    // player 6 is not paired and player 7 has the pairing-allocated bye.
    Pair(2, 0, 1);
    Pair(2, 3, 2);
    Pair(2, 4, 5);
    Bye(2, 7, GAME_PAB, PAB_SCORE_WIN);
    // Old table numbers on players without a game, which the assignment has to reset to 0.
    Player(6).SetTable(2, 9);
    Player(7).SetTable(2, 9);

    tournament.AssignTableNumbers(2);
    // Players 4 and 5 have 3 points each and get the first table, 3 against 2 comes next, and 2
    // against 2 last. Numbering starts at m_FirstTable, so 11 gives tables 11 to 13.
    EXPECT_EQ(Tables(2), (std::vector<int>{3, 3, 2, 2, 1, 1, 0, 0}));
    tournament.m_FirstTable = 11;
    tournament.AssignTableNumbers(2);
    EXPECT_EQ(Tables(2), (std::vector<int>{13, 13, 12, 12, 11, 11, 0, 0}));
}

TEST(TiebreakNames, ByCodeAndEmptyOutsideTheCodes)
{
    EXPECT_STREQ(TiebreakName(TIEBREAK_RATING), "rating");
    EXPECT_STREQ(TiebreakName(TIEBREAK_MUTUAL_RESULT), "Mutual result (top only)");
    // Codes outside the range give an empty string and not a null pointer, so the result can be
    // printed without a test.
    EXPECT_STREQ(TiebreakName(0), "");
    EXPECT_STREQ(TiebreakName(13), "");
}

TEST(ParseTitle, ReadsTheTypedAbbreviations)
{
    // Case does not matter and the final M may be left out, while a lone "m" means IM and "wm"
    // WIM. Blanks are not trimmed, so "gm " is no title.
    const std::pair<const char*, int> cases[] = {
        {"GM", TITLE_GM},   {"g", TITLE_GM},     {"Wgm", TITLE_WGM}, {"wg", TITLE_WGM},  {"wim", TITLE_WIM},
        {"WM", TITLE_WIM},  {"im", TITLE_IM},    {"m", TITLE_IM},    {"f", TITLE_FM},    {"fM", TITLE_FM},
        {"wf", TITLE_WFM},  {"wfm", TITLE_WFM},  {"NM", TITLE_NM},   {"n", TITLE_NM},    {"c", TITLE_CM},
        {"CM", TITLE_CM},   {"wc", TITLE_WCM},   {"WCM", TITLE_WCM}, {"wnm", TITLE_NONE}, {"gm ", TITLE_NONE},
        {" gm", TITLE_NONE}, {"", TITLE_NONE},   {"x", TITLE_NONE},
    };
    for (const auto& [text, title] : cases)
        EXPECT_EQ(CTournament::ParseTitle(text), title) << '"' << text << '"';
}

}  // namespace
