#include <gtest/gtest.h>

#include <string>

#include "golden.h"
#include "report_fixture.h"

namespace {

class PlayerCardReport : public ReportFixture {
protected:
    // Every player's card, one after the other, as the card views print them.
    std::string WriteAllCards(bool includeCurrentRound)
    {
        ClearReport();
        for (int position = 0; position < g_PlayerCount; ++position)
            Player(position).WritePlayerCard(includeCurrentRound);
        return Report();
    }

    std::string WriteCard(int position, bool includeCurrentRound)
    {
        ClearReport();
        Player(position).WritePlayerCard(includeCurrentRound);
        return Report();
    }

    // Two players who meet in every one of count rounds, the first always white,
    // winning the odd rounds and drawing the even ones.
    void PlayRounds(int count)
    {
        AddPlayer("Marathon, Runner", 2000);
        AddPlayer("Steady, Opponent", 1900);
        g_RoundCount = count;
        for (int r = 0; r < count; ++r)
            PlayAt(r, 1, 0, 1, r % 2 == 0 ? RESULT_WIN : RESULT_DRAW);
        g_CurrentRound = count;
    }

    // The cell of round r (0-based) in a labelled row.
    static std::string CellOf(int line, int r) { return GetReportLine(line).substr(19 + 5 * r, 5); }
};

constexpr int kOpponentRow = 5;
constexpr int kColorBalanceRow = 8;
constexpr int kPairingTotalRow = 14;
constexpr int kBuchholzRow = 16;
constexpr int kSonnebornBergerRow = 17;

TEST_F(PlayerCardReport, SixPlayersMatchTheirGoldenFiles)
{
    BuildSixPlayers();
    ExpectMatchesGolden("six_players/player_cards.txt", WriteAllCards(false));
}

TEST_F(PlayerCardReport, ThreeOneZeroScoringMatchesItsGoldenFile)
{
    BuildSixPlayers();
    tournament.m_ScoringSystem = SCORING_3_1_0;
    ExpectMatchesGolden("six_players_3_1_0/player_cards.txt", WriteAllCards(false));
}

TEST_F(PlayerCardReport, TeamTournamentMatchesItsGoldenFile)
{
    BuildSixTeams();
    ExpectMatchesGolden("six_teams/player_cards.txt", WriteAllCards(false));
}

TEST_F(PlayerCardReport, CardsAreFiveCharactersPerColumnWithAtLeastFourteenColumns)
{
    struct sCase {
        int rounds;
        std::size_t width;
    };
    for (const sCase& test : {sCase{9, 90}, sCase{20, 120}, sCase{30, 170}}) {
        SCOPED_TRACE(test.rounds);
        ReportFixture::TearDown();
        g_PlayerCount = 0;
        PlayRounds(test.rounds);
        WriteCard(0, false);
        ASSERT_EQ(GetReportExtent().lines, 20);
        // Only the colour balance may run wider, once a colour reaches ten games.
        for (int line = 0; line < 19; ++line)
            if (line != kColorBalanceRow) {
                EXPECT_EQ(GetReportLine(line).size(), test.width) << line;
            }
        const int last = test.rounds - 1;
        EXPECT_EQ(CellOf(3, last), "  " + std::to_string(test.rounds).insert(0, test.rounds < 10 ? " " : "") + " ");
        EXPECT_EQ(CellOf(kOpponentRow, last), "   2 ");
        if (test.rounds < 14) {
            EXPECT_EQ(GetReportLine(kOpponentRow).substr(19 + 5 * test.rounds),
                      std::string(5 * (14 - test.rounds) + 1, ' '));
        }
    }
}

TEST_F(PlayerCardReport, HalfPointsShowTheHalfSignAndQuartersTheirSigns)
{
    PlayRounds(3);
    g_CurrentRound = 3;
    WriteCard(1, false);
    // The second player: 0, then 0.5, then 0.5 after three rounds.
    EXPECT_EQ(CellOf(kPairingTotalRow, 0), "  0  ");
    EXPECT_EQ(CellOf(kPairingTotalRow, 1), "   \xBD ");
    EXPECT_EQ(CellOf(kPairingTotalRow, 2), "   \xBD ");
    WriteCard(0, false);
    EXPECT_EQ(CellOf(kPairingTotalRow, 2), "  2\xBD ");
    // The opponent's half point counts once per round: 1.5 after three rounds.
    EXPECT_EQ(CellOf(kBuchholzRow, 2), "  1\xBD ");
    // Sonneborn-Berger after two rounds: the opponent's half point times a win and a draw.
    EXPECT_EQ(CellOf(kSonnebornBergerRow, 1), "   \xBE ");
}

TEST_F(PlayerCardReport, TenWhitesWidenTheColorBalanceCell)
{
    PlayRounds(10);
    WriteCard(0, false);
    EXPECT_EQ(GetReportLine(kColorBalanceRow).substr(19 + 5 * 9, 6), " 10/0 ");
}

TEST_F(PlayerCardReport, TheShownRoundIsAddedWhenAskedFor)
{
    BuildSixPlayers();
    g_CurrentRound = 2;
    WriteCard(0, true);
    EXPECT_EQ(CellOf(3, 2), "   3 ");
    EXPECT_EQ(CellOf(kOpponentRow, 2), "   2 ");
    WriteCard(0, false);
    EXPECT_EQ(CellOf(3, 2), std::string(5, ' '));

    g_CurrentRound = 3;
    WriteCard(0, true);
    EXPECT_EQ(CellOf(3, 3), "   4 ");
    EXPECT_EQ(CellOf(kOpponentRow, 3), std::string(5, ' ')) << "round 4 is not paired";
}

TEST_F(PlayerCardReport, ByesAndResultsByDefaultFillTheOpponentCell)
{
    AddPlayer("Bye Taker");
    g_RoundCount = 6;
    Bye(0, 0, GAME_PAB, PAB_SCORE_WIN);
    Bye(1, 0, GAME_BYE, RESULT_DRAW);
    Bye(2, 0, GAME_FORFEIT, RESULT_LOSS);
    Bye(3, 0, GAME_FORFEIT, RESULT_DRAW);
    Bye(4, 0, GAME_FORFEIT, RESULT_WIN);
    g_CurrentRound = 6;
    for (const int scoring : {SCORING_1_HALF_0, SCORING_3_1_0}) {
        SCOPED_TRACE(scoring);
        tournament.m_ScoringSystem = scoring;
        WriteCard(0, false);
        const char* const cells[] = {" Bye ", " Bye ", "  R0 ", "  R\xBD ", "  R1 ", "     "};
        for (int r = 0; r < 6; ++r)
            EXPECT_EQ(CellOf(kOpponentRow, r), cells[r]) << r;
    }
}

}  // namespace
