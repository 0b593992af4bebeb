/*
 * Checks the values behind a tournament summary: points per result, dates, ranking order, fixed
 * pairings and the caption for the round shown. The tests set the tournament object and the global
 * settings directly and then call free functions that read both, so a setting has to be in place
 * before the call. Rounds and players are indexed from zero in the data, while the resulting texts
 * count from one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixture.h"
#include "reports/tournament_view_fields.h"
#include "tournament/standings.h"

namespace {

class TournamentViewFieldsTest : public ReportFixture {};

TEST_F(TournamentViewFieldsTest, PointsPerResultByScoringAndTeamMode)
{
    BuildSixPlayers();
    sTournamentViewFields fields = TournamentViewFields(tournament, "Swiss", "France");
    EXPECT_EQ(fields.win + " " + fields.draw + " " + fields.loss, "1 0.5 0");
    tournament.m_ScoringSystem = SCORING_3_1_0;
    fields = TournamentViewFields(tournament, "Swiss", "France");
    EXPECT_EQ(fields.win + " " + fields.draw + " " + fields.loss, "3 1 0");
    // The 3-1-0 scoring is still set here, so getting 2 1 0 shows that team mode overrides the
    // scoring system.
    g_TeamTournament = 1;
    fields = TournamentViewFields(tournament, "Swiss", "France");
    EXPECT_EQ(fields.win + " " + fields.draw + " " + fields.loss, "2 1 0");
    EXPECT_EQ(fields.name, "Spring Open");
    EXPECT_EQ(fields.place, "Lyon");
    EXPECT_EQ(fields.federation, "FRA");
    EXPECT_EQ(fields.country, "France");
    EXPECT_EQ(fields.pairingType, "Swiss");
    EXPECT_EQ(fields.players, 6);
    EXPECT_EQ(fields.rounds, 4);
    EXPECT_EQ(fields.firstTable, 1);
}

TEST_F(TournamentViewFieldsTest, AStartDateWithoutAnEndDate)
{
    // Only the start date is set: month and day are padded to two digits, and the unset end date
    // has to give an empty text.
    tournament.m_StartDate.Set(2026, 3, 7);
    const sTournamentViewFields fields = TournamentViewFields(tournament, "", "");
    EXPECT_EQ(fields.startDate, "2026-03-07");
    EXPECT_EQ(fields.endDate, "");
}

TEST_F(TournamentViewFieldsTest, RankingOrderStopsAtItsFirstEmptyEntry)
{
    std::fill(std::begin(g_RankingOrder), std::end(g_RankingOrder), 0);
    g_RankingOrder[0] = TIEBREAK_RATING;
    g_RankingOrder[1] = TIEBREAK_BUCHHOLZ;
    // Slot 2 stays 0 and ends the list, so this entry in slot 3 must not reach the text.
    g_RankingOrder[3] = TIEBREAK_SONNEBORN_BERGER;
    EXPECT_EQ(RankingOrderText(), std::string(TiebreakName(TIEBREAK_RATING)) + ", " + TiebreakName(TIEBREAK_BUCHHOLZ));
}

TEST_F(TournamentViewFieldsTest, FixedPairingsInTheirThreeGroups)
{
    BuildSixPlayers();
    g_ForbiddenPairCount = 2;
    // Forbidden pairs hold player numbers, not indexes: 1 and 3 mean Player(0) and Player(2).
    tournament.m_ForbiddenPairs[0][0] = 1;
    tournament.m_ForbiddenPairs[0][1] = 3;
    tournament.m_ForbiddenPairs[1][0] = 2;
    tournament.m_ForbiddenPairs[1][1] = 99;  // no player has this number
    Player(4).SetAbsent(3, true);            // absent in the round shown, no opponent
    Player(0).SetAbsent(3, true);            // absent, but given an opponent there
    // This opponent in round index 3 keeps Player(0) out of the absent group, although his absence
    // is set for that round too.
    Pair(3, 0, 1);
    Player(2).SetResult(1, RESULT_DRAW, GAME_ADJOURNED, true);  // Moreau had white in round 2
    // The order of the rows is part of the check: forbidden, absent, adjourned. The unknown number
    // 99 keeps its row with an empty opponent name, and the adjourned game appears once, from
    // White's side, with round index 1 written as rnd 2.
    std::vector<sFixedPairingRow> expected = {
        {"Kowalski, Jan", "Moreau, Paul", "1 - 3", "forbidden"},
        {"Lindqvist, Sara", "", "2 - 99", "forbidden"},
        {"Okafor, Ben", "", "5", "absent"},
        {"Moreau, Paul", "Kowalski, Jan", "3 - 1", "adjourned rnd 2"},
    };
    const std::vector<sFixedPairingRow> rows = FixedPairingRows(tournament);
    // The loop below indexes expected by the size of rows, so a difference in size has to end the
    // test here.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(rows[k].name, expected[k].name);
        EXPECT_EQ(rows[k].opponent, expected[k].opponent);
        EXPECT_EQ(rows[k].numbers, expected[k].numbers);
        EXPECT_EQ(rows[k].status, expected[k].status);
    }
}

TEST_F(TournamentViewFieldsTest, RoundBox)
{
    g_RoundCount = 5;
    g_RoundsPaired = 3;
    g_CurrentRound = 2;
    // With three rounds paired, index 2 is the latest of them and shows as 3. Index 0 below is an
    // earlier round, so its caption is plain "round".
    EXPECT_EQ(RoundBoxText().caption, "current round");
    EXPECT_EQ(RoundBoxText().number, "3");
    g_CurrentRound = 0;
    EXPECT_EQ(RoundBoxText().caption, "round");
    EXPECT_EQ(RoundBoxText().number, "1");
    // Five rounds have the indexes 0 to 4, so index 5 means that all of them are over.
    g_CurrentRound = 5;
    EXPECT_TRUE(RoundBoxText().final);
    EXPECT_EQ(RoundBoxText().caption, "final");
    // After the last of 64 rounds the round shown lies past the round arrays.
    g_RoundCount = MAX_ROUNDS;
    g_CurrentRound = MAX_ROUNDS;
    EXPECT_TRUE(RoundBoxText().final);
    EXPECT_NO_FATAL_FAILURE(FixedPairingRows(tournament));
}

}  // namespace
