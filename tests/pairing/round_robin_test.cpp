/*
 * Checks two pairing methods that need no outside engine: the round robin, and the first round of
 * the Buchholz type. Players are added with falling ratings, the tournament pairs directly, and
 * helpers turn the players' entries back into short texts or number lists to compare. Loops over
 * many field sizes reuse one fixture, so they clear the old players and the global counters by
 * hand before adding new ones. The round robin part looks at order, colours, tables and sitting
 * out; the Buchholz part at schemes, byes, forbidden pairs and a search that must give up in time.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/tournament_fixture.h"

namespace {

class RoundRobinTest : public TournamentFixture {
protected:
    // Adds to the players already there. Each rating is one lower than the one before, so list
    // order and strength agree.
    void AddPlayers(int count)
    {
        for (int k = 0; k < count; ++k)
            AddPlayer("P" + std::to_string(k + 1), 2000 - k);
    }
    // The round's pairs as "white-black" with 1-based positions, in table order.
    std::vector<std::string> Rows(int round) const
    {
        std::vector<std::pair<int, std::string>> rows;
        for (int slot = 1; slot <= g_PlayerCount; ++slot) {
            const CPlayer& player = *g_Players[slot];
            const CPlayer* const opponent = player.GetOpponent(round);
            // Taking White's side alone lists each game once and leaves out players who sit out.
            if (opponent != nullptr && player.GetColor(round) == COLOR_WHITE)
                rows.emplace_back(player.GetTable(round),
                                  std::to_string(slot) + "-" + std::to_string(opponent->GetListPosition() + 1));
        }
        // Sorts by table number first, as it is the first member of the pair; the text would
        // decide only between equal tables.
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> texts;
        for (const auto& row : rows)
            texts.push_back(row.second);
        return texts;
    }
};

// Player 6 keeps his place and changes colour each round, while his opponent moves three places on
// among the other five: 1, then 4, then 7 - 5 = 2.
TEST_F(RoundRobinTest, SixPlayersFollowTheBergerTable)
{
    AddPlayers(6);
    for (int round = 0; round < 3; ++round)
        tournament.PairRoundRobinRound(round);
    EXPECT_EQ(Rows(0), (std::vector<std::string>{"1-6", "2-5", "3-4"}));
    EXPECT_EQ(Rows(1), (std::vector<std::string>{"6-4", "5-3", "1-2"}));
    EXPECT_EQ(Rows(2), (std::vector<std::string>{"2-6", "3-1", "4-5"}));
    EXPECT_EQ(g_RoundsPaired, 3);
}

TEST_F(RoundRobinTest, EveryPairMeetsOncePerCycle)
{
    for (int players = 2; players <= 16; ++players) {
        SCOPED_TRACE(std::to_string(players) + " players");
        // Init has to run while g_PlayerCount still holds the old size; with the count zeroed
        // first the loop would clear nothing and old pairings would remain.
        for (int slot = 1; slot <= g_PlayerCount; ++slot)
            g_Players[slot]->Init(slot - 1);
        g_PlayerCount = 0;
        g_RoundsPaired = 0;
        AddPlayers(players);
        // An odd field is filled up to the next even number: 5 players need 5 + 1 - 1 = 5 rounds,
        // and 6 players need 6 + 0 - 1 = 5 as well.
        const int cycle = players + players % 2 - 1;
        for (int round = 0; round < 2 * cycle; ++round)
            tournament.PairRoundRobinRound(round);
        for (int c = 0; c < 2; ++c) {
            // Starts empty for each cycle, since the same pairs are meant to come back in the
            // second one.
            std::set<std::pair<int, int>> met;
            for (int round = c * cycle; round < (c + 1) * cycle; ++round) {
                int sitting = 0;
                for (int k = 0; k < players; ++k) {
                    const CPlayer* const opponent = Player(k).GetOpponent(round);
                    // Whoever sits out is entered as absent and has table 0, not a game against an
                    // empty place.
                    if (opponent == nullptr) {
                        ++sitting;
                        EXPECT_TRUE(Player(k).IsAbsent(round));
                        EXPECT_EQ(Player(k).GetTable(round), 0);
                        continue;
                    }
                    // Both sides must name each other and hold opposite colours, which are stored
                    // as values of opposite sign.
                    EXPECT_EQ(opponent->GetOpponent(round), &Player(k));
                    EXPECT_EQ(Player(k).GetColor(round), -opponent->GetColor(round));
                    // Enters each game once, from the player higher on the list. The insertion
                    // fails if the two have already met in this cycle.
                    if (k < opponent->GetListPosition()) {
                        EXPECT_TRUE(met.insert({k, opponent->GetListPosition()}).second) << "round " << round + 1;
                    }
                }
                EXPECT_EQ(sitting, players % 2);
            }
            // No repeats plus the full number means that everyone met everyone: 5 players give 5 *
            // 4 / 2 = 10 pairs.
            EXPECT_EQ(static_cast<int>(met.size()), players * (players - 1) / 2);
        }
        // The second cycle repeats the first with the colours swapped.
        for (int round = 0; round < cycle; ++round)
            for (int k = 0; k < players; ++k)
                EXPECT_EQ(Player(k).GetColor(round + cycle), -Player(k).GetColor(round));
        EXPECT_EQ(g_RoundsPaired, 2 * cycle);
    }
}

// With five players number 1 draws the empty sixth place and sits out. The games 2-5 and 3-4 must
// then get tables 1 and 2, without a gap for the missing one.
TEST_F(RoundRobinTest, TablesCountTheRealPairs)
{
    AddPlayers(5);
    tournament.PairRoundRobinRound(0);
    std::multiset<int> tables;
    for (int k = 0; k < 5; ++k)
        tables.insert(Player(k).GetTable(0));
    EXPECT_EQ(tables, (std::multiset<int>{0, 1, 1, 2, 2}));
    EXPECT_TRUE(Player(0).IsAbsent(0));
}

// Adds forbidden pairs and readers for round index 0 to the helpers above.
class BuchholzFirstRoundTest : public RoundRobinTest {
protected:
    // Takes 1-based player numbers and appends at the next free entry. The caller has to keep the
    // count below MAX_FORBIDDEN_PAIRS.
    void Forbid(int a, int b)
    {
        tournament.m_ForbiddenPairs[g_ForbiddenPairCount][0] = a;
        tournament.m_ForbiddenPairs[g_ForbiddenPairCount][1] = b;
        ++g_ForbiddenPairCount;
    }
    std::vector<int> Byes() const
    {
        std::vector<int> byes;
        for (int slot = 1; slot <= g_PlayerCount; ++slot)
            if (g_Players[slot]->HasPairingAllocatedBye(0))
                byes.push_back(slot);
        return byes;
    }
    // Puts the lower number first whatever the colours, unlike Rows, so each pair appears once and
    // in rising order.
    std::vector<std::string> Pairs() const
    {
        std::vector<std::string> pairs;
        for (int slot = 1; slot <= g_PlayerCount; ++slot) {
            const CPlayer* const opponent = g_Players[slot]->GetOpponent(0);
            if (opponent != nullptr && opponent->GetListPosition() + 1 > slot)
                pairs.push_back(std::to_string(slot) + "-" + std::to_string(opponent->GetListPosition() + 1));
        }
        return pairs;
    }
};

// Scheme 0 pairs neighbours and gives the bye to the last player; scheme 1 pairs the ends inwards
// and gives it to the first. With 1-2 forbidden, scheme 0 moves on to 1-3 and 2-4 and leaves 5-6
// alone.
TEST_F(BuchholzFirstRoundTest, SchemesAndByes)
{
    struct Case {
        int players;
        int scheme;
        std::vector<std::pair<int, int>> forbidden;
        std::vector<std::string> pairs;
        std::vector<int> byes;
    };
    const Case cases[] = {
        {7, 0, {}, {"1-2", "3-4", "5-6"}, {7}},
        {6, 0, {{1, 2}}, {"1-3", "2-4", "5-6"}, {}},
        {6, 1, {}, {"1-6", "2-5", "3-4"}, {}},
        {7, 1, {}, {"2-7", "3-6", "4-5"}, {1}},
        // The bye first given to 1 is withdrawn when 2 and 3 cannot meet.
        {3, 1, {{2, 3}}, {"1-3"}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + " players, scheme " + std::to_string(c.scheme));
        for (int slot = 1; slot <= g_PlayerCount; ++slot)
            g_Players[slot]->Init(slot - 1);
        g_PlayerCount = 0;
        g_ForbiddenPairCount = 0;
        AddPlayers(c.players);
        for (const auto& [a, b] : c.forbidden)
            Forbid(a, b);
        tournament.m_FirstRoundScheme = c.scheme;
        ASSERT_TRUE(tournament.PairFirstRoundBuchholz());
        EXPECT_EQ(Pairs(), c.pairs);
        EXPECT_EQ(Byes(), c.byes);
        // std::stoi stops at the hyphen, so "2-7" yields 2: the lower number of each pair must
        // have White.
        for (const std::string& pair : c.pairs)
            EXPECT_EQ(Player(std::stoi(pair) - 1).GetColor(0), COLOR_WHITE);
        for (const int bye : c.byes) {
            // The bye scores as a win and counts as a downfloat.
            EXPECT_EQ(Player(bye - 1).GetResultCode(0), PAB_SCORE_WIN);
            EXPECT_EQ(Player(bye - 1).GetFloat(0), FLOAT_DOWN);
        }
    }
}

// Runs both schemes on a field that cannot be paired. The search has to recognise this without
// trying all pairings of the others, and must leave neither pairs nor byes behind.
TEST_F(BuchholzFirstRoundTest, NoPairingFailsCleanlyAndQuickly)
{
    for (const int scheme : {0, 1}) {
        for (int slot = 1; slot <= g_PlayerCount; ++slot)
            g_Players[slot]->Init(slot - 1);
        g_PlayerCount = 0;
        g_ForbiddenPairCount = 0;
        // Player 40 may meet nobody, and 40 players leave no bye for him.
        AddPlayers(40);
        // Isolating player 40 takes 39 entries; the second condition keeps Forbid inside its
        // table.
        for (int k = 1; k < 40 && g_ForbiddenPairCount < MAX_FORBIDDEN_PAIRS; ++k)
            Forbid(40, k);
        tournament.m_FirstRoundScheme = scheme;
        EXPECT_FALSE(tournament.PairFirstRoundBuchholz());
        EXPECT_TRUE(Pairs().empty());
        EXPECT_TRUE(Byes().empty());
    }
}

TEST_F(BuchholzFirstRoundTest, SearchPrunesDeadEnds)
{
    // Player 1 may only meet player 30: an unpruned search would try every pairing
    // of the others first.
    AddPlayers(30);
    // Forbids 2 to 29. Scheme 0 would start with the neighbour 2, so the only possible opponent
    // comes last in its order.
    for (int k = 2; k < 30; ++k)
        Forbid(1, k);
    tournament.m_FirstRoundScheme = 0;
    ASSERT_TRUE(tournament.PairFirstRoundBuchholz());
    EXPECT_EQ(Player(0).GetOpponent(0), &Player(29));
    // The other 28 players make 14 pairs, and 1-30 is the fifteenth.
    EXPECT_EQ(Pairs().size(), 15u);
}

}  // namespace
