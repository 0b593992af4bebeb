/*
 * Checks how players enter and leave the roster, which is a fixed pool of records reached through
 * g_Players. The first g_PlayerCount slots from index 1 are in use and the free records follow, so
 * adding takes the next record and removing moves one behind the players in use. List positions
 * close up after a removal, but pairing numbers stay with their records. AddRefusal and
 * RemovalRefusal only answer whether a step is allowed; the caller carries it out separately.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/core/players/player_roster.h"
#include "support/tournament_fixture.h"

namespace {

class PlayerRosterTest : public TournamentFixture {
protected:
    // Names count from 1 while pairing numbers count from 0, so "Player 5" has number 4 and
    // appears as #5 in messages.
    void AddNumbered(int count)
    {
        for (int k = 0; k < count; ++k)
            AddPlayer("Player " + std::to_string(k + 1), 2000 - k);
    }
    // Takes the numbers as stored, counted from 1, and appends behind the pairs already counted.
    void Forbid(int a, int b)
    {
        tournament.m_ForbiddenPairs[g_ForbiddenPairCount][0] = a;
        tournament.m_ForbiddenPairs[g_ForbiddenPairCount][1] = b;
        ++g_ForbiddenPairCount;
    }
};

TEST_F(PlayerRosterTest, LateEntrantGetsZeroPointByesInThePairedRounds)
{
    AddNumbered(4);
    g_RoundCount = 5;
    Play(0, 0, 1, RESULT_WIN);
    Play(0, 2, 3, RESULT_DRAW);
    Play(1, 1, 2, RESULT_WIN);
    Play(1, 3, 0, RESULT_LOSS);
    // TakeFreeRecord reads this count to decide which rounds are past, so it has to be right
    // before the call.
    g_RoundsPaired = 2;

    CPlayer* const late = TakeFreeRecord();
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(g_PlayerCount, 5);
    EXPECT_EQ(late, g_Players[5]);
    EXPECT_EQ(late->GetListPosition(), 4);
    for (const int r : {0, 1}) {
        EXPECT_FALSE(late->CanBePaired(r)) << r;
        EXPECT_EQ(late->GetGameType(r), GAME_BYE) << r;
        EXPECT_EQ(late->GetResultCode(r), RESULT_LOSS) << r;
        EXPECT_EQ(late->GetFloat(r), FLOAT_NONE) << r;
        EXPECT_EQ(late->GetColor(r), COLOR_NONE) << r;
        EXPECT_EQ(late->GetOpponent(r), nullptr) << r;
    }
    EXPECT_TRUE(late->CanBePaired(2));
    EXPECT_EQ(late->GetGameType(2), GAME_NONE);
    EXPECT_EQ(late->Score(2), 0);
}

TEST_F(PlayerRosterTest, DuplicateIdsAndAFullPoolAreRefused)
{
    AddPlayer("Stored").SetId(" 123 ");
    AddPlayer("No id");
    AddPlayer("Long id").SetId("1234567890");
    // Ids compare as they would be stored: cut to their first word of 9 characters.
    const struct {
        const char* typed;
        bool refused;
    } cases[] = {{"123", true},        {" 123 ", true},       {"1234", false},      {"", false},
                 {"   ", false},       {"12", false},         {"123 45", true},     {"1234567890", true},
                 {"1234567891", true}, {"123456789", true},   {"12345678", false},  {"  12345678", false}};
    // Both functions must agree while the pool has room. "123 45" is cut to "123" and "1234567891"
    // to "123456789", so both meet a stored id; a blank text never does, although one player has
    // no id.
    for (const auto& c : cases) {
        EXPECT_EQ(IsIdInUse(c.typed), c.refused) << '"' << c.typed << '"';
        EXPECT_EQ(AddRefusal(c.typed).has_value(), c.refused) << '"' << c.typed << '"';
    }
    EXPECT_EQ(AddRefusal("123"), DUPLICATE_ID_MESSAGE);

    while (g_PlayerCount < MAX_PLAYERS)
        ASSERT_NE(TakeFreeRecord(), nullptr);
    // "999" is not in use, so the refusal can only come from the full pool.
    EXPECT_EQ(AddRefusal("999"), POOL_FULL_MESSAGE);
    EXPECT_EQ(TakeFreeRecord(), nullptr);
    EXPECT_EQ(g_PlayerCount, MAX_PLAYERS);
}

TEST_F(PlayerRosterTest, RemovingKeepsTheOtherNumbersAndAllForbiddenPairsOfThePlayerGo)
{
    AddNumbered(10);
    CPlayer& fifth = Player(4);
    const int fifthIndex = fifth.GetIndex();
    // Gives the record an absence and a rank, so that the checks below can tell a cleared record
    // from an untouched one.
    fifth.SetAbsent(6, true);
    fifth.SetRank(3, 7);
    // Three of the five pairs name #5, on either side, and all must go; the other two must
    // survive.
    Forbid(5, 1);
    Forbid(2, 5);
    Forbid(3, 4);
    Forbid(5, 9);
    Forbid(6, 7);

    ASSERT_EQ(RemovalRefusal(tournament, fifth), std::nullopt);
    EXPECT_EQ(RemovalQuestion(fifth), "Do you want to remove #5 (Player 5)?");
    RemovePlayer(tournament, fifth);

    ASSERT_EQ(g_PlayerCount, 9);
    for (int position = 0; position < 9; ++position) {
        EXPECT_EQ(Player(position).GetListPosition(), position);
        // Positions run on without a gap, but numbers do not: position 4 now holds number 5.
        EXPECT_EQ(Player(position).GetPairingNumber(), position < 4 ? position : position + 1);
    }
    EXPECT_EQ(g_Players[10], &fifth);
    EXPECT_EQ(fifth.GetPairingNumber(), 4);
    EXPECT_EQ(fifth.GetIndex(), fifthIndex);
    EXPECT_FALSE(fifth.IsAbsent(6));
    EXPECT_EQ(fifth.GetRank(3), 0);

    // The pairs 3-4 and 6-7 move up to places 0 and 1 in their old order, and the vacated places
    // are zeroed.
    ASSERT_EQ(g_ForbiddenPairCount, 2);
    EXPECT_EQ(tournament.m_ForbiddenPairs[0][0], 3);
    EXPECT_EQ(tournament.m_ForbiddenPairs[0][1], 4);
    EXPECT_EQ(tournament.m_ForbiddenPairs[1][0], 6);
    EXPECT_EQ(tournament.m_ForbiddenPairs[1][1], 7);
    EXPECT_EQ(tournament.m_ForbiddenPairs[2][0], 0);
    EXPECT_EQ(tournament.m_ForbiddenPairs[4][1], 0);

    // The next player fills the gap and starts clean.
    CPlayer* const added = TakeFreeRecord();
    ASSERT_EQ(added, &fifth);
    // The reused record brings back its number 4 although it stands last in the list, at position
    // 9.
    EXPECT_EQ(added->GetPairingNumber(), 4);
    EXPECT_EQ(added->GetListPosition(), 9);
    EXPECT_FALSE(added->IsAbsent(6));
}

TEST_F(PlayerRosterTest, PlayersWithGamesOrALastBoardInUseStay)
{
    AddNumbered(4);
    // A pairing without a result is already enough for the refusal.
    Pair(0, 0, 1);
    g_RoundsPaired = 1;
    EXPECT_EQ(RemovalRefusal(tournament, Player(0)),
              "Player #1 (Player 1) cannot be removed\nbecause he/she has already played a game!");
    EXPECT_EQ(RemovalRefusal(tournament, Player(2)), std::nullopt);

    // Player 3 was removable a moment ago; a game on table 2, the last one, now gives its own
    // refusal text.
    Pair(0, 2, 3);
    Player(2).SetTable(0, 2);
    Player(3).SetTable(0, 2);
    EXPECT_EQ(RemovalRefusal(tournament, Player(2)),
              "Player #3 (Player 3) cannot be removed\nbecause a game is present on the last board of the "
              "tournament. Please move the game and try again.");
}

TEST_F(PlayerRosterTest, RemovedPlayerLeavesOpponentLinksOfTheOthersIntact)
{
    AddNumbered(5);
    Play(0, 0, 1, RESULT_WIN);
    Play(0, 3, 4, RESULT_DRAW);
    g_RoundsPaired = 1;
    RemovePlayer(tournament, Player(2));
    // The former positions 3 and 4 have become 2 and 3, and each must still point to the same
    // person as before.
    EXPECT_EQ(Player(2).GetOpponent(0), &Player(3));
    EXPECT_EQ(Player(3).GetOpponent(0), &Player(2));
    EXPECT_EQ(Player(0).GetOpponent(0), &Player(1));
}

}  // namespace
