/*
 * Checks how a new player order is made and then turned into pairing numbers. PlayersInOrder only
 * returns an order, ApplyListOrder rearranges g_Players and the list positions, and
 * ReassignPairingNumbers afterwards makes the numbers follow the positions. Pairs are stored by
 * number, so that last step must also rewrite them to keep them on the same people. Forbidden
 * pairs hold the number plus one and forced pairs the plain number; g_Players starts at index 1
 * while Player(k) counts from 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/players/player_pairing_numbers.h"
#include "app/core/players/player_roster.h"
#include "support/tournament_fixture.h"

namespace {

class PairingNumbersTest : public TournamentFixture {};

TEST_F(PairingNumbersTest, ReassignAfterGoKeepsForcedAndForbiddenPairsOnTheSamePlayers)
{
    // Entered in an order unlike their ratings, and one removed to leave a gap.
    for (const int rating : {1500, 2300, 1800, 2100, 1900, 2000})
        AddPlayer("Rated " + std::to_string(rating), rating);
    // Removes the player rated 1900. The one rated 2000 moves up to position 4 but keeps pairing
    // number 5, so positions and numbers differ from here on.
    RemovePlayer(tournament, Player(4));
    // The pointers are taken after the removal, since Player(4) named somebody else before it.
    // They follow the person through all later reordering.
    CPlayer* const p1500 = &Player(0);
    CPlayer* const p2300 = &Player(1);
    CPlayer* const p1800 = &Player(2);
    CPlayer* const p2100 = &Player(3);
    CPlayer* const p2000 = &Player(4);
    tournament.m_ForbiddenPairs[0][0] = p1500->GetPairingNumber() + 1;
    tournament.m_ForbiddenPairs[0][1] = p2000->GetPairingNumber() + 1;
    tournament.m_ForbiddenPairs[1][0] = p2300->GetPairingNumber() + 1;
    tournament.m_ForbiddenPairs[1][1] = 77;  // names nobody and stays
    g_ForbiddenPairCount = 2;
    g_ForcedPairs[0] = {p1800->GetPairingNumber(), p2100->GetPairingNumber()};
    g_ForcedPairCount = 1;

    const std::vector<CPlayer*> order = PlayersInOrder(tournament, PAIRING_ORDER_RATING, {});
    EXPECT_EQ(order, (std::vector<CPlayer*>{p2300, p2100, p2000, p1800, p1500}));
    ApplyListOrder(tournament, order);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(g_Players[k + 1], order[k]);
        EXPECT_EQ(order[k]->GetListPosition(), k);
    }
    EXPECT_EQ(p2300->GetPairingNumber(), 1);  // Go leaves the numbers
    // The record freed by the removal stays in the slot behind the five players in use.
    EXPECT_STREQ(g_Players[6]->GetName(), "#006");
    EXPECT_EQ(g_Players[6]->GetListPosition(), 5);

    ReassignPairingNumbers(tournament);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(order[k]->GetPairingNumber(), k);
    // The player rated 1500 goes from number 0 to 4, so this entry changes from 1 to 5; the one
    // rated 2000 goes from 5 to 2, so its entry changes from 6 to 3.
    EXPECT_EQ(tournament.m_ForbiddenPairs[0][0], p1500->GetPairingNumber() + 1);
    EXPECT_EQ(tournament.m_ForbiddenPairs[0][1], p2000->GetPairingNumber() + 1);
    EXPECT_EQ(tournament.m_ForbiddenPairs[1][0], p2300->GetPairingNumber() + 1);
    EXPECT_EQ(tournament.m_ForbiddenPairs[1][1], 77);
    EXPECT_EQ(g_ForcedPairs[0].white, p1800->GetPairingNumber());
    EXPECT_EQ(g_ForcedPairs[0].black, p2100->GetPairingNumber());
    // The free record had number 4, which the player rated 1500 now holds, so it is renumbered too
    // and no number occurs twice.
    EXPECT_EQ(g_Players[6]->GetPairingNumber(), 5);
}

TEST_F(PairingNumbersTest, ManualAndRandomOrdersHoldEveryPlayerOnce)
{
    for (int k = 0; k < 6; ++k)
        AddPlayer("P" + std::to_string(k), 2000);
    std::vector<CPlayer*> rows(g_Players + 1, g_Players + 1 + g_PlayerCount);
    std::swap(rows[0], rows[5]);
    EXPECT_EQ(PlayersInOrder(tournament, PAIRING_ORDER_MANUAL, rows), rows);

    std::vector<CPlayer*> shuffled = PlayersInOrder(tournament, PAIRING_ORDER_RANDOM, rows);
    std::vector<CPlayer*> inUse(g_Players + 1, g_Players + 1 + g_PlayerCount);
    // A random order cannot be predicted, so both lists are sorted by pointer; equality then
    // proves that nobody is lost or doubled.
    std::sort(shuffled.begin(), shuffled.end());
    std::sort(inUse.begin(), inUse.end());
    EXPECT_EQ(shuffled, inUse);

    // An order that is not the players in use changes nothing.
    rows.pop_back();
    // After the swap rows[0] is the sixth player, so applying the shortened list would visibly
    // change this slot.
    const CPlayer* const first = g_Players[1];
    ApplyListOrder(tournament, rows);
    EXPECT_EQ(g_Players[1], first);
}

TEST_F(PairingNumbersTest, StrictFideLocksTheNumbersOfAnIndividualDutchTournamentAfterFourRounds)
{
    // The first three cases place the limit at four paired rounds; each of the others changes one
    // condition of the first case and so unlocks the numbers.
    const struct {
        int strict;
        int team;
        int buchholz;
        int paired;
        bool locked;
    } cases[] = {
        {1, 0, 0, 4, true}, {1, 0, 0, 5, true}, {1, 0, 0, 3, false}, {0, 0, 0, 4, false},
        {1, 1, 0, 4, false}, {1, 0, 1, 4, false},
    };
    for (const auto& c : cases) {
        tournament.m_StrictFide = c.strict;
        g_TeamTournament = c.team;
        g_BuchholzSystem = c.buchholz;
        g_RoundsPaired = c.paired;
        EXPECT_EQ(ArePairingNumbersLocked(tournament), c.locked)
            << c.strict << c.team << c.buchholz << " paired " << c.paired;
    }
    // The last case leaves g_BuchholzSystem at 1, and globals outlive the test.
    g_TeamTournament = 0;
    g_BuchholzSystem = 0;
}

}  // namespace
