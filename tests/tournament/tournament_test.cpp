/*
 * Checks the tournament object together with the g_ globals that hold part of its state. The tests
 * write members and globals directly, call the method under test, then read both back, so each one
 * must set every count the method depends on. Rounds and the numbers given to Player() start at 0,
 * while the slots of g_Players start at 1. The last test needs no tournament and looks only at
 * constant tables.
 */
#include "tournament/tournament.h"

#include <gtest/gtest.h>

#include "support/tournament_fixture.h"

namespace {

class TournamentTest : public TournamentFixture {};

TEST_F(TournamentTest, ResetRestoresTheDefaults)
{
    tournament.m_FirstTable = 11;
    tournament.m_PabScore = PAB_SCORE_DRAW;
    tournament.m_StrictFide = 0;
    tournament.m_WebLinkId = 1;
    tournament.m_WebCrossTableSize = 2;
    tournament.m_WebFlags = 0;
    tournament.m_WebPicture = 1;
    tournament.m_PairingAlgorithm = PAIRINGALGO_WEIGHTED_MATCHING;
    tournament.m_pBakuSplitPlayer = std::make_unique<CPlayer>(-1, &tournament, 2000, TITLE_NONE, "split");
    // Gives round 2 a date beforehand, so the later HasRoundDate(2) check shows that Reset dropped
    // it.
    tournament.SetRoundDate(2, 2026, 1, 1);
    std::snprintf(tournament.m_Name, sizeof tournament.m_Name, "Open");
    g_RoundCount = 5;
    g_PlayerCount = 4;
    g_TeamTournament = 1;
    g_BuchholzSystem = 1;
    g_BoardsPerMatch = 6;
    g_RankingOrder[0] = 7;
    g_ForcedPairCount = 2;

    tournament.Reset();

    EXPECT_EQ(g_RoundCount, 9);
    EXPECT_EQ(g_PlayerCount, 0);
    EXPECT_EQ(g_CurrentRound, 0);
    EXPECT_EQ(g_RoundsPaired, 0);
    EXPECT_EQ(g_TeamTournament, 0);
    EXPECT_EQ(g_BuchholzSystem, 0);
    EXPECT_EQ(tournament.m_FirstTable, 1);
    EXPECT_EQ(tournament.m_PabScore, PAB_SCORE_WIN);
    EXPECT_EQ(tournament.m_StrictFide, 1);
    EXPECT_EQ(tournament.m_WebLinkId, 0);
    EXPECT_EQ(tournament.m_WebCrossTableSize, 0);
    EXPECT_EQ(tournament.m_WebFlags, 1);
    EXPECT_EQ(tournament.m_WebPicture, 1);
    EXPECT_EQ(tournament.m_PairingAlgorithm, PAIRINGALGO_BBPPAIRINGS);
    EXPECT_EQ(tournament.m_FirstColor, FIRST_COLOR_RANDOM);
    EXPECT_EQ(tournament.m_ScoringSystem, SCORING_1_HALF_0);
    EXPECT_EQ(tournament.m_pBakuSplitPlayer, nullptr);
    EXPECT_FALSE(tournament.HasRoundDate(2));
    EXPECT_STREQ(tournament.GetName(), "");
    // Left alone by Reset.
    EXPECT_EQ(g_BoardsPerMatch, 6);
    EXPECT_EQ(g_RankingOrder[0], 7);
    EXPECT_EQ(g_ForcedPairCount, 2);
}

TEST_F(TournamentTest, PoolHoldsBlankRecords)
{
    for (int slot = 1; slot <= MAX_PLAYERS; ++slot) {
        ASSERT_NE(g_Players[slot], nullptr);
        // Slots run from 1 but list positions from 0, so slot 300 has position 299 and the name
        // "#300". Slot 0 stays null.
        EXPECT_EQ(g_Players[slot]->GetListPosition(), slot - 1);
        EXPECT_EQ(g_Players[slot]->GetTournament(), &tournament);
    }
    EXPECT_STREQ(g_Players[1]->GetName(), "#001");
    EXPECT_STREQ(g_Players[300]->GetName(), "#300");
    EXPECT_EQ(g_Players[0], nullptr);
}

TEST_F(TournamentTest, PairingAlgorithmCodes)
{
    // Codes 2, 5 and 6 are stored as given; 3, 0 and -1 fall back to 5.
    const std::pair<int, int> cases[] = {{2, 2}, {5, 5}, {6, 6}, {3, 5}, {0, 5}, {-1, 5}};
    for (const auto& [given, stored] : cases) {
        tournament.SetPairingAlgorithm(given);
        EXPECT_EQ(tournament.GetPairingAlgorithm(), stored);
    }
}

TEST_F(TournamentTest, RoundDatesGrowOnDemand)
{
    EXPECT_TRUE(tournament.SetRoundDate(5, 2026, 3, 1));
    // Index 5 needs six entries, and the five below it exist without a date.
    ASSERT_EQ(tournament.m_RoundDates.size(), 6u);
    for (int r = 0; r < 5; ++r)
        EXPECT_FALSE(tournament.HasRoundDate(r));
    EXPECT_TRUE(tournament.HasRoundDate(5));
    EXPECT_FALSE(tournament.HasRoundDate(7));
    EXPECT_EQ(tournament.FormatRoundDate(5, "%d.%m.%Y"), "01.03.2026");
    EXPECT_EQ(tournament.FormatRoundDate(9, "%d"), "");
    // February 30 is refused, yet the list has already grown to hold index 6, so its size becomes
    // 7.
    EXPECT_FALSE(tournament.SetRoundDate(6, 2026, 2, 30));
    EXPECT_EQ(tournament.m_RoundDates.size(), 7u);
    EXPECT_FALSE(tournament.SetRoundDate(-1, 2026, 3, 1));
    tournament.ClearRoundDate(5);
    EXPECT_FALSE(tournament.HasRoundDate(5));
    // Never more dates than rounds can exist.
    EXPECT_FALSE(tournament.SetRoundDate(MAX_ROUNDS, 2026, 3, 1));
    // Clearing past the end does nothing and adds no entries.
    tournament.ClearRoundDate(1000);
    EXPECT_EQ(tournament.m_RoundDates.size(), 7u);
    EXPECT_TRUE(tournament.SetRoundDateValue(MAX_ROUNDS - 1, CDate(2026, 4, 1)));
    EXPECT_EQ(tournament.GetRoundDate(MAX_ROUNDS - 1), CDate(2026, 4, 1));
}

TEST_F(TournamentTest, RoundRobinIsDerivedFromTheCounts)
{
    struct sCase {
        int players, rounds;
        bool roundRobin;
    };
    // An odd field needs as many rounds as players, an even one a round fewer, and playing
    // everything twice also counts: 7 players give 7 or 14 rounds, 8 players also 7 or 14.
    const sCase cases[] = {{7, 7, true},  {7, 14, true}, {8, 7, true},  {8, 14, true},
                           {8, 9, false}, {7, 6, false}, {2, 1, true},  {0, 9, false}};
    for (const auto& c : cases) {
        g_PlayerCount = c.players;
        g_RoundCount = c.rounds;
        EXPECT_EQ(tournament.IsRoundRobin(), c.roundRobin) << c.players << " players, " << c.rounds << " rounds";
    }
}

TEST_F(TournamentTest, ForbiddenPairsMatchEitherOrder)
{
    for (int k = 0; k < 8; ++k)
        AddPlayer("P");
    // The stored numbers are one above the Player() positions: 3 and 8 mean Player(2) and
    // Player(7).
    tournament.m_ForbiddenPairs[0][0] = 3;
    tournament.m_ForbiddenPairs[0][1] = 8;
    g_ForbiddenPairCount = 1;
    EXPECT_TRUE(tournament.IsForbiddenPair(Player(7), Player(2)));
    EXPECT_TRUE(tournament.IsForbiddenPair(Player(2), Player(7)));
    EXPECT_FALSE(tournament.IsForbiddenPair(Player(2), Player(6)));
    // The pair stays in the array; the count alone decides whether it is looked at.
    g_ForbiddenPairCount = 0;
    EXPECT_FALSE(tournament.IsForbiddenPair(Player(7), Player(2)));
}

TEST_F(TournamentTest, RoundQueries)
{
    for (int k = 0; k < 6; ++k)
        AddPlayer("P");
    Play(0, 0, 1, RESULT_WIN);
    Player(2).PairBoth(0, COLOR_WHITE, Player(3));
    // A game without a result counts once for each of its players, so one open game gives 2 and
    // two give 4.
    EXPECT_EQ(tournament.CountMissingResults(0), 2);
    EXPECT_TRUE(tournament.HasPlayersToPair(0));
    Player(4).PairBoth(0, COLOR_WHITE, Player(5));
    EXPECT_FALSE(tournament.HasPlayersToPair(0));
    EXPECT_EQ(tournament.CountMissingResults(0), 4);

    Player(0).SetTable(0, 1);
    Player(1).SetTable(0, 1);
    EXPECT_EQ(tournament.FindTableOpponent(&Player(0), 0), &Player(1));
    EXPECT_EQ(tournament.FindTableOpponent(&Player(2), 0), nullptr);
    EXPECT_EQ(tournament.FindTableOpponent(nullptr, 0), nullptr);

    Player(3).SetPairingNumber(0);
    Player(0).SetPairingNumber(3);
    // The argument counts from 1 and the answer is a slot: 1 means pairing number 0, now held by
    // Player(3) in slot 4. An unknown number gives slot 0.
    EXPECT_EQ(tournament.IndexFromPairingNumber(1), 4);
    EXPECT_EQ(tournament.IndexFromPairingNumber(99), 0);
}

TEST_F(TournamentTest, LastBoardCountsFromTheFirstTable)
{
    for (int k = 0; k < 6; ++k)
        AddPlayer("P");
    // Six players fill three boards, numbered 11 to 13 here, so table 3 is not the last one but 13
    // is.
    tournament.m_FirstTable = 11;
    Player(0).SetTable(2, 3);
    EXPECT_FALSE(tournament.IsLastBoardUsed());
    Player(0).SetTable(2, 13);
    EXPECT_TRUE(tournament.IsLastBoardUsedInRound(2));
    EXPECT_FALSE(tournament.IsLastBoardUsedInRound(1));
    EXPECT_TRUE(tournament.IsLastBoardUsed());
    // Without players there is no last board, even though table 13 is still stored.
    g_PlayerCount = 0;
    EXPECT_FALSE(tournament.IsLastBoardUsedInRound(2));
}

TEST_F(TournamentTest, ByePointsChangeOnlyPairedRounds)
{
    for (int k = 0; k < 3; ++k)
        AddPlayer("P");
    Bye(0, 2, GAME_PAB, 2);
    Bye(1, 2, GAME_PAB, 2);
    // Only round 0 is paired, so its bye drops from code 2 to 1, while round 1 keeps 2.
    g_RoundsPaired = 1;
    tournament.SetByePoints(PAB_SCORE_DRAW);
    EXPECT_EQ(Player(2).GetResultCode(0), 1);
    EXPECT_EQ(Player(2).GetGameType(0), GAME_PAB);
    EXPECT_EQ(Player(2).GetResultCode(1), 2);
}

TEST(Tables, CodeTables)
{
    EXPECT_STREQ(g_TitleNames[TITLE_WGM], "WGM");
    EXPECT_STREQ(g_TitleNames[TITLE_NONE], "");
    // Points are held in halves, so a win worth 3 is stored as 6.
    EXPECT_EQ(g_PointsTable[SCORING_3_1_0][RESULT_WIN], 6);
    // Each result has a single byte: in Latin-1, \xBD is the one-half sign and \xBC the
    // one-quarter sign.
    EXPECT_EQ(g_ResultChars[1], '\xBD');
    EXPECT_EQ(g_ResultChars[6], '3');
    EXPECT_EQ(g_ResultChars[13], '\xBC');
    EXPECT_EQ(g_ResultChars[18], '+');
    EXPECT_EQ(g_ResultChars[22], '1');
    EXPECT_EQ(g_ResultChars[28], ' ');
}

}  // namespace
