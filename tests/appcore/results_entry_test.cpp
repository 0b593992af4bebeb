// Results entered through the shortcuts and the custom line of the results dialog.
#include <gtest/gtest.h>

#include "app/core/results/results_entry.h"
#include "app/core/results/results_shortcuts.h"
#include "support/tournament_fixture.h"

namespace {

// Holds two boards of an open first round, with strict mode off. The functions that store a result
// take no round, so g_CurrentRound must name the one the test looks at.
class ResultsEntryTest : public TournamentFixture {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 4; ++i)
            AddPlayer("Player " + std::to_string(i + 1), 2000 - 10 * i);
        g_RoundCount = 5;
        tournament.m_StrictFide = 0;
        Pair(0, 0, 1);
        Pair(0, 2, 3);
        Player(0).SetTable(0, 1);
        Player(1).SetTable(0, 1);
        Player(2).SetTable(0, 2);
        Player(3).SetTable(0, 2);
        g_RoundsPaired = 1;
        g_CurrentRound = 0;
    }
    // The names fit the first board of round 0 only; in another round the same player may have
    // other colours.
    CPlayer& White() { return Player(0); }
    CPlayer& Black() { return Player(1); }
};

TEST_F(ResultsEntryTest, IndividualShortcutsStoreTheirResults)
{
    // One shortcut line with the state it must leave on both sides of the board.
    struct sCase {
        int line;
        int white, black, type;
        int whiteFloat, blackFloat;
    };
    const sCase cases[] = {
        {1, RESULT_WIN, RESULT_LOSS, GAME_NORMAL, FLOAT_NONE, FLOAT_NONE},
        {2, RESULT_LOSS, RESULT_WIN, GAME_NORMAL, FLOAT_NONE, FLOAT_NONE},
        {3, RESULT_DRAW, RESULT_DRAW, GAME_NORMAL, FLOAT_NONE, FLOAT_NONE},
        {4, RESULT_WIN, RESULT_LOSS, GAME_ADJOURNED, FLOAT_NONE, FLOAT_NONE},
        {6, RESULT_DRAW, RESULT_DRAW, GAME_ADJOURNED, FLOAT_NONE, FLOAT_NONE},
        {7, RESULT_WIN, RESULT_LOSS, GAME_FORFEIT, FLOAT_DOWN, FLOAT_NONE},
        {8, RESULT_LOSS, RESULT_WIN, GAME_FORFEIT, FLOAT_NONE, FLOAT_DOWN},
        {9, RESULT_LOSS, RESULT_LOSS, GAME_FORFEIT, FLOAT_NONE, FLOAT_NONE},
        {0, 2, 2, GAME_NONE, FLOAT_NONE, FLOAT_NONE},
    };
    for (const sCase& test : cases) {
        ASSERT_TRUE(ApplyIndividualLine(tournament, White(), test.line)) << test.line;
        EXPECT_EQ(White().GetResultCode(0), test.white) << test.line;
        EXPECT_EQ(Black().GetResultCode(0), test.black) << test.line;
        EXPECT_EQ(White().GetGameType(0), test.type) << test.line;
        EXPECT_EQ(Black().GetGameType(0), test.type) << test.line;
        EXPECT_EQ(White().GetFloat(0), test.whiteFloat) << test.line;
        EXPECT_EQ(Black().GetFloat(0), test.blackFloat) << test.line;
    }
}

TEST_F(ResultsEntryTest, ANormalResultAfterAForfeitGivesTheFloatsOfThePairingBack)
{
    // The shortcut must now act on the second round, index 1, while round 0 supplies the scores.
    g_RoundsPaired = 2;
    g_CurrentRound = 1;
    White().SetResult(0, RESULT_WIN, GAME_NORMAL, true);
    Player(2).SetResult(0, RESULT_WIN, GAME_NORMAL, true);
    Pair(1, 0, 2);  // both on 1 point: no float
    ASSERT_TRUE(ApplyIndividualLine(tournament, White(), 8));
    EXPECT_EQ(Player(2).GetFloat(1), FLOAT_DOWN);
    ASSERT_TRUE(ApplyIndividualLine(tournament, White(), 1));
    EXPECT_EQ(White().GetFloat(1), FLOAT_NONE);
    EXPECT_EQ(Player(2).GetFloat(1), FLOAT_NONE);
    // The player called Black() is named first here and so has the white side, which is why "1"
    // and "0" below make him the winner.
    Pair(1, 1, 3);
    Black().SetFloat(1, FLOAT_NONE);
    ASSERT_FALSE(ApplyCustomResult(tournament, Black(), "1", "0", "forfeit").has_value());
    EXPECT_EQ(Black().GetFloat(1), FLOAT_DOWN);
    // The custom line must undo the forfeit float in the same way as the shortcut above.
    ASSERT_FALSE(ApplyCustomResult(tournament, Black(), "0.5", "0.5", "normal").has_value());
    EXPECT_EQ(Black().GetFloat(1), FLOAT_NONE);
}

TEST_F(ResultsEntryTest, StrictModeBlanksTheAdjournedWinsAndLosses)
{
    tournament.m_StrictFide = 1;
    const sShortcutTable table = BuildShortcutTable(tournament);
    // The index in the table equals the line number: 0 to 9 are the shortcuts and 10 is the custom
    // line.
    ASSERT_EQ(table.lines.size(), 11u);
    EXPECT_EQ(table.lines[3].text, "3 -> 1/2");
    EXPECT_EQ(table.lines[4].text, "");
    EXPECT_EQ(table.lines[5].text, "");
    EXPECT_EQ(table.lines[6].text, "6 -> 1/2 adj");
    EXPECT_EQ(table.customIndex, 10);
    // A blank line stores nothing, so the game keeps its earlier type.
    EXPECT_FALSE(ApplyIndividualLine(tournament, White(), 4));
    EXPECT_EQ(White().GetGameType(0), GAME_NONE);
    // The typed result does not pass through the table, so the strict rule has to hold here as
    // well; the adjourned draw below is still accepted.
    EXPECT_EQ(*ApplyCustomResult(tournament, White(), "1", "0", "adjourned"),
              "With strict FIDE compliancy only draws are allowed for adjourned games.");
    EXPECT_FALSE(ApplyCustomResult(tournament, White(), "0.5", "0.5", "adjourned").has_value());
    EXPECT_EQ(White().GetGameType(0), GAME_ADJOURNED);
}

TEST_F(ResultsEntryTest, ThreePointScoringLinesAndPoints)
{
    tournament.m_ScoringSystem = SCORING_3_1_0;
    const sShortcutTable table = BuildShortcutTable(tournament);
    EXPECT_EQ(table.lines[1].text, "1 -> 3-0");
    EXPECT_EQ(table.lines[3].text, "3 -> 1-1");
    EXPECT_EQ(table.lines[1].white, "3");
    EXPECT_EQ(PointChoices(tournament), (std::vector<std::string>{"3", "1", "0"}));
    EXPECT_FALSE(ApplyCustomResult(tournament, White(), "3", "0", "normal").has_value());
    EXPECT_EQ(White().GetResultCode(0), RESULT_WIN);
    EXPECT_EQ(Black().GetResultCode(0), RESULT_LOSS);
    // Half a point is a well-formed number but no score under 3-1-0, so a refusal text comes back.
    EXPECT_TRUE(ApplyCustomResult(tournament, White(), "0.5", "0", "normal").has_value());
}

TEST_F(ResultsEntryTest, CustomResultsArePointsOfTheScoringTableOnly)
{
    // The expected codes have defaults so that a refused case can end after its message.
    struct sCase {
        const char* white;
        const char* black;
        const char* kind;
        const char* refusal;  // null: stored
        int whiteCode = 0;
        int blackCode = 0;
        int type = 0;
    };
    // The two scores need not add up to one point: half a point against zero is stored, while 1
    // and 0.5 make 1.5 and exceed the maximum. "1.5" is readable but no score, whereas "1.2"
    // already fails as a number.
    const sCase cases[] = {
        {"0.5", "0", "normal", nullptr, RESULT_DRAW, RESULT_LOSS, GAME_NORMAL},
        {"1.0", "0", "unrated", nullptr, RESULT_WIN, RESULT_LOSS, GAME_UNRATED},
        {"0", "1", "forfeit", nullptr, RESULT_LOSS, RESULT_WIN, GAME_FORFEIT},
        {"1", "0.5", "normal", "Maximum points for a single game exceeded"},
        {"0.5", "0.5", "forfeit", "Forfeit draws are not allowed"},
        {"1.5", "0", "normal", "1.5 points are no result of this scoring system."},
        {"1.2", "0", "normal", "\"1.2\" is not a number of points."},
        {"", "0", "normal", "\"\" is not a number of points."},
        {"1", "-1", "normal", "\"-1\" is not a number of points."},
    };
    for (const sCase& test : cases) {
        // Clears the result of the previous case; without this the check that a refusal stores
        // nothing would see an old game type.
        White().SetResult(0, 2, GAME_NONE, true);
        const auto refusal = ApplyCustomResult(tournament, White(), test.white, test.black, test.kind);
        if (test.refusal != nullptr) {
            ASSERT_TRUE(refusal.has_value()) << test.white << " " << test.black;
            EXPECT_EQ(*refusal, test.refusal);
            EXPECT_EQ(White().GetGameType(0), GAME_NONE);
            continue;
        }
        ASSERT_FALSE(refusal.has_value()) << *refusal;
        EXPECT_EQ(White().GetResultCode(0), test.whiteCode) << test.white;
        EXPECT_EQ(Black().GetResultCode(0), test.blackCode) << test.black;
        EXPECT_EQ(Black().GetGameType(0), test.type) << test.kind;
    }
}

TEST_F(ResultsEntryTest, HalfPointsParseExactly)
{
    // The result counts half points, so "2.50" gives 5. Whole numbers avoid any rounding when
    // scores are compared.
    EXPECT_EQ(ParseHalfPoints("1"), 2);
    EXPECT_EQ(ParseHalfPoints("1.0"), 2);
    EXPECT_EQ(ParseHalfPoints("0.5"), 1);
    EXPECT_EQ(ParseHalfPoints("2.50"), 5);
    EXPECT_EQ(ParseHalfPoints(" 3 "), 6);
    // Refused are a missing digit on either side of the point, fractions other than a half, a
    // comma, empty text and a number too large to hold.
    for (const char* bad : {"1.", ".5", "0.25", "1.05", "a", "1,5", "", "99999999999"})
        EXPECT_FALSE(ParseHalfPoints(bad).has_value()) << bad;
}

TEST_F(ResultsEntryTest, ABoardWithoutOpponentTakesNoResult)
{
    Player(2).ClearPairing(0);
    // Clearing the pairing leaves no colour, so White is set again and only the opponent is
    // missing.
    Player(2).SetColor(0, COLOR_WHITE);
    EXPECT_FALSE(ApplyIndividualLine(tournament, Player(2), 1));
    // An empty answer only means that there is no message; the game type below shows that nothing
    // was stored.
    EXPECT_FALSE(ApplyCustomResult(tournament, Player(2), "1", "0", "normal").has_value());
    EXPECT_EQ(Player(2).GetGameType(0), GAME_NONE);
    EXPECT_FALSE(ApplyTeamLine(tournament, Player(2), 4).applied);
}

TEST_F(ResultsEntryTest, BoardsInTableOrderAndTheUnfinishedFilter)
{
    EXPECT_EQ(ResultBoards(tournament, 0, false), (std::vector<CPlayer*>{&Player(0), &Player(2)}));
    ApplyIndividualLine(tournament, White(), 1);
    EXPECT_EQ(ResultBoards(tournament, 0, true), (std::vector<CPlayer*>{&Player(2)}));
    ApplyIndividualLine(tournament, White(), 6);
    EXPECT_EQ(ResultBoards(tournament, 0, true).size(), 2u);
    const std::vector<CPlayer*> boards = ResultBoards(tournament, 0, false);
    // The number is the displayed one, counted from 1, and either side of a board may match: 4 is
    // Player(3), on the second board. The answer is an index into the list, or -1.
    EXPECT_EQ(BoardForPairingNumber(boards, 4, 0), 1);
    EXPECT_EQ(BoardForPairingNumber(boards, 1, 0), 0);
    EXPECT_EQ(BoardForPairingNumber(boards, 5, 0), -1);
    // Pairing numbers beyond the player count are found too.
    Player(3).SetPairingNumber(11);
    EXPECT_EQ(BoardForPairingNumber(boards, 12, 0), 1);
}

class TeamResultsTest : public ResultsEntryTest {
protected:
    // The team settings come first, so that the base class adds and pairs its players as teams.
    void SetUp() override
    {
        g_TeamTournament = 1;
        g_BoardsPerMatch = 4;
        ResultsEntryTest::SetUp();
        g_RoundCount = 5;  // a Swiss: four teams in five rounds
    }
};

TEST_F(TeamResultsTest, LinesSplitTheBoardPoints)
{
    const sShortcutTable table = BuildShortcutTable(tournament);
    ASSERT_EQ(table.lines.size(), 14u);
    EXPECT_EQ(table.lines[4].text, "4 - 0");
    EXPECT_EQ(table.lines[5].text, "3.5 - 0.5");
    EXPECT_EQ(table.lines[12].text, "0 - 4");
    EXPECT_EQ(table.customIndex, 13);
    // The first line that begins with 3 is "3.5 - 0.5", which stands before the one for three
    // whole points.
    EXPECT_EQ(TeamLineForKey(table, '3', 0), 5);
    EXPECT_EQ(TeamLineForKey(table, 'B', 0), 2);
    EXPECT_EQ(TeamLineForKey(table, '9', 0), -1);
    EXPECT_EQ(KindChoices(), (std::vector<std::string>{"normal", "forfeit", "unrated"}));
    EXPECT_EQ(PointChoices(tournament).front(), "4");
    EXPECT_EQ(PointChoices(tournament).size(), 9u);

    ASSERT_TRUE(ApplyTeamLine(tournament, White(), 5).applied);
    // Result codes of teams count half points: 3.5 is stored as 7 and 0.5 as 1.
    EXPECT_EQ(White().GetResultCode(0), 7);
    EXPECT_EQ(Black().GetResultCode(0), 1);
}

TEST_F(TeamResultsTest, ForfeitLinesOfASwissUndoThePairing)
{
    ASSERT_TRUE(TeamLineUndoesPairing(tournament, TEAM_LINE_WHITE_FORFEIT_WIN));
    const sTeamLineOutcome outcome = ApplyTeamLine(tournament, White(), TEAM_LINE_WHITE_FORFEIT_WIN);
    EXPECT_TRUE(outcome.pairingUndone);
    EXPECT_EQ(White().GetOpponent(0), nullptr);
    // The winner gets all four board points, code 8, although the opponent link is already gone.
    EXPECT_EQ(White().GetResultCode(0), 8);
    EXPECT_EQ(Black().GetResultCode(0), 0);
    EXPECT_EQ(Black().GetGameType(0), GAME_FORFEIT);
    EXPECT_EQ(White().GetFloat(0), FLOAT_DOWN);

    g_RoundCount = 3;  // four teams, three rounds: a round robin keeps its pairing
    EXPECT_FALSE(TeamLineUndoesPairing(tournament, TEAM_LINE_BLACK_FORFEIT_WIN));
    const sTeamLineOutcome kept = ApplyTeamLine(tournament, Player(2), TEAM_LINE_BLACK_FORFEIT_WIN);
    // The answer of TeamLineUndoesPairing and the effect of ApplyTeamLine must agree: here the
    // full score is stored and the opponents stay linked.
    EXPECT_FALSE(kept.pairingUndone);
    EXPECT_EQ(Player(2).GetOpponent(0), &Player(3));
    EXPECT_EQ(Player(3).GetResultCode(0), 8);
}

TEST_F(TeamResultsTest, CustomBoardPointsAreMirroredAndMustAddUp)
{
    // Both sides are stored from one call: 2.5 becomes code 5 for White and 1.5 becomes code 3 for
    // Black.
    ASSERT_FALSE(ApplyCustomResult(tournament, White(), "2.5", "1.5", "normal").has_value());
    EXPECT_EQ(White().GetResultCode(0), 5);
    EXPECT_EQ(Black().GetResultCode(0), 3);
    EXPECT_EQ(Black().GetGameType(0), GAME_NORMAL);
    EXPECT_EQ(*ApplyCustomResult(tournament, White(), "3", "0", "normal"),
              "The board points of both teams must add up to 4.");
    // Two and two do add up to four, so it is the forfeit rule that refuses this one.
    EXPECT_EQ(*ApplyCustomResult(tournament, White(), "2", "2", "forfeit"), "Forfeit draws are not allowed");
    // Neither refused call touched the result stored first.
    EXPECT_EQ(White().GetResultCode(0), 5);
}

}  // namespace
