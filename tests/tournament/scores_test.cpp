/*
 * Checks the scores, tiebreaks and rating figures that the players of a tournament compute, and
 * the conversion tables between percentage scores and rating differences. The fixture tests fill
 * shared state (player list, g_CurrentRound, scoring system, settings) with the helpers of
 * TournamentFixture, ask the players for their figures and compare these with literal numbers.
 * Some figures take a number of rounds as argument, while others, such as AverageRatingCut, follow
 * g_CurrentRound, so a test must set that global before asking. The FideTables tests at the end
 * need no tournament.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "support/tournament_fixture.h"
#include "tournament/fide_tables.h"
#include "tournament/program_settings.h"

namespace {

class ScoresTest : public TournamentFixture {};

// In the unit of the score (half-points on 1-1/2-0), Sonneborn-Berger in score times half-points.
struct sScoreFigures {
    int score;
    // What the opponents add up for their Buchholz. It can exceed the score itself: the second
    // player below has 4 but counts as 5 for others, so the fourth player's Buchholz is four times
    // 5, or 20.
    int scoreForBuchholz;
    int buchholz;
    int sonnebornBerger;
    int progressive;
    // After four rounds both the lowest and the highest opponent are dropped, so the fourth
    // player's 20 from four fives becomes 10.
    int buchholzCut;
    // Points from the games between players sharing the top score, or -1 for a player who is not
    // among them.
    int mutual;
};

// The round-based figures are asked for at g_CurrentRound, because BuchholzCut and MutualScore
// take no round; with another number the two groups would describe different moments. The trace
// names the player in a failure, which the loops calling this would otherwise hide.
void ExpectScoreFigures(const CPlayer& player, const sScoreFigures& expected)
{
    SCOPED_TRACE(player.GetName());
    const int n = g_CurrentRound;
    EXPECT_EQ(player.Score(n), expected.score);
    EXPECT_EQ(player.ScoreForBuchholz(n), expected.scoreForBuchholz);
    EXPECT_EQ(player.Buchholz(n), expected.buchholz);
    EXPECT_EQ(player.SonnebornBerger(n), expected.sonnebornBerger);
    EXPECT_EQ(player.ProgressiveScore(n), expected.progressive);
    EXPECT_EQ(player.BuchholzCut(), expected.buchholzCut);
    EXPECT_EQ(player.MutualScore(), expected.mutual);
}

TEST_F(ScoresTest, SampleTournamentScoresAndTiebreaks)
{
    // Players 0, 2 and 4 share the top score of 5. Player 2 beat player 0, who drew with player 4,
    // which gives the mutual scores 1, 2 and 1.
    BuildSampleTournament();
    // The zero-point bye closing player 1's tournament counts as a draw for its opponents;
    // the unplayed rounds (zero-point bye, forfeit loss, absence) are the ones cut low.
    const sScoreFigures expected[] = {
        {5, 5, 16, 17, 16, 10, 1},
        {4, 5, 14, 10, 10, 5, -1},
        {5, 5, 16, 21, 10, 6, 2},
        {1, 1, 20, 5, 4, 10, -1},
        {5, 5, 16, 17, 12, 6, 1},
    };
    for (int i = 0; i < g_PlayerCount; ++i)
        ExpectScoreFigures(Player(i), expected[i]);
}

TEST_F(ScoresTest, SampleTournamentOnThreeOneZeroScoring)
{
    BuildSampleTournament();
    // The figures are computed when asked for, so the scoring can be switched after the rounds are
    // built. Points are held doubled here too: a win is 6 and a draw 2, which turns two wins and a
    // draw from 5 into 14.
    tournament.m_ScoringSystem = SCORING_3_1_0;
    // Sonneborn-Berger still multiplies by the result on the half-point scale.
    const sScoreFigures expected[] = {
        {14, 14, 44, 46, 46, 28, 2},
        {12, 14, 40, 28, 30, 14, -1},
        {14, 14, 44, 58, 26, 16, 6},
        {2, 2, 56, 14, 8, 28, -1},
        {14, 14, 44, 46, 34, 16, 2},
    };
    // The fourth player shows the mixed scales: its single draw was against an opponent on 14, and
    // 14 times 1, not times 2, gives the Sonneborn-Berger of 14.
    for (int i = 0; i < g_PlayerCount; ++i)
        ExpectScoreFigures(Player(i), expected[i]);
}

TEST_F(ScoresTest, SampleTournamentRatingFigures)
{
    BuildSampleTournament();
    // Ratings in points, the average rating cut in tenths, rated points in half-points,
    // W-We in hundredths.
    struct sRatingFigures {
        int averageRatingCut;
        int colorBalance;
        // The average rated opponent plus the table's difference for the percentage scored: 3 of 4
        // possible half-points is 75 per cent, worth 193, so 2038 becomes 2231.
        int tpr;
        int tprMixed;
        int averageOpponent;
        int ratedGames;
        int ratedPoints;
        // The sum of the changes per round that RatingChangePerRound checks; for player 0 that is
        // 36 + 13 + 0 - 76 = -27.
        int totalRatingChange;
    };
    // Player 4's rating is not FIDE: Tpr leaves it out, TprMixed counts it, the
    // average rating cut takes it at the minimal rating.
    const sRatingFigures expected[] = {
        {19375, 0, 2117, 1964, 1992, 3, 4, -27},
        {20375, 2, 2038, 2038, 2038, 2, 2, -14},
        {20375, 2, 2231, 2231, 2038, 2, 3, 59},
        {20500, 0, 1827, 1628, 2100, 3, 1, -18},
        {20375, 0, 2231, 2231, 2038, 2, 3, 133},
    };
    for (int i = 0; i < g_PlayerCount; ++i) {
        const CPlayer& player = Player(i);
        SCOPED_TRACE(player.GetName());
        EXPECT_EQ(player.AverageRatingCut(), expected[i].averageRatingCut);
        EXPECT_EQ(player.ColorBalance(), expected[i].colorBalance);
        EXPECT_EQ(player.Tpr(), expected[i].tpr);
        EXPECT_EQ(player.TprMixed(), expected[i].tprMixed);
        EXPECT_EQ(player.AverageOpponentRating(), expected[i].averageOpponent);
        // The argument is a number of rounds, not an index: 4 covers rounds 0 to 3.
        EXPECT_EQ(player.RatedGameCount(4), expected[i].ratedGames);
        EXPECT_EQ(player.RatedGamePoints(4), expected[i].ratedPoints);
        EXPECT_EQ(player.TotalRatingChange(), expected[i].totalRatingChange);
    }
}

TEST_F(ScoresTest, RatingChangePerRound)
{
    // A change is the result less the expected score, in hundredths. A win where 64 was expected
    // gives 36. The 42 of player 4 in round 2 is a draw, 50, less the 8 still expected at a
    // difference of 400.
    BuildSampleTournament();
    // Player 4 meets a player 700 points higher: the difference counts as 400.
    const int expected[][4] = {
        {36, 13, 0, -76},
        {-36, 0, 22, 0},
        {-17, 0, 0, 76},
        {17, -13, -22, 0},
        {0, 0, 42, 91},
    };
    for (int i = 0; i < g_PlayerCount; ++i)
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(Player(i).RatingChange(r), expected[i][r]) << "player " << i << " round " << r;
}

TEST_F(ScoresTest, TeamScoresAreMatchPoints)
{
    // A match gives 2 points for a win and 1 for a draw, however large the margin. As a check on
    // the figures, the scores add up to 12 and the board points to 48, which fits six matches of 2
    // match points and 8 half board points.
    BuildTeamTournament();
    const int score[] = {3, 1, 2, 3, 2, 1};
    const int boardPoints[] = {9, 7, 8, 9, 9, 6};
    const int buchholz[] = {3, 4, 6, 4, 4, 3};
    const int sonnebornBerger[] = {4, 1, 6, 6, 2, 1};
    for (int i = 0; i < g_PlayerCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Player(i).Score(2), score[i]);
        EXPECT_EQ(Player(i).BoardPoints(2), boardPoints[i]);
        EXPECT_EQ(Player(i).Buchholz(2), buchholz[i]);
        EXPECT_EQ(Player(i).SonnebornBerger(2), sonnebornBerger[i]);
    }
}

TEST_F(ScoresTest, ByesClosingTheTournamentCountAsDrawsForTheOpponents)
{
    struct sRound {
        int type;
        int resultByte;
    };
    // The second number is the stored result: half-points in an individual game, but board points
    // in half-points in a team match, which is why the team case uses 5 for a narrow win on four
    // boards.
    const sRound win{GAME_NORMAL, 2}, loss{GAME_NORMAL, 0}, zeroBye{GAME_BYE, 0}, halfBye{GAME_BYE, 1},
        fullBye{GAME_BYE, 2}, forfeitLoss{GAME_FORFEIT, 0};
    struct sCase {
        const char* what;
        int scoring;
        bool team;
        std::vector<sRound> rounds;
        int score;
        int scoreForBuchholz;
    };
    // Counting back from the last round, a zero-point bye is raised to a draw until a round that
    // ends the run. In the first case 2 + 0 + 1 + 1 gives 4. A forfeit loss adds nothing but lets
    // the run go on, so the bye before it still counts and 2 becomes 3.
    const sCase cases[] = {
        {"two closing zero-point byes", SCORING_1_HALF_0, false, {win, loss, zeroBye, zeroBye}, 2, 4},
        {"zero-point bye in the middle", SCORING_1_HALF_0, false, {win, zeroBye, loss, win}, 4, 4},
        {"half-point bye at the end", SCORING_1_HALF_0, false, {win, halfBye}, 3, 3},
        {"forfeit loss keeps its points in the run", SCORING_1_HALF_0, false, {win, zeroBye, forfeitLoss}, 2, 3},
        {"bye worth a win ends the run", SCORING_1_HALF_0, false, {win, zeroBye, fullBye}, 4, 4},
        {"a draw is two under 3-1-0", SCORING_3_1_0, false, {win, zeroBye}, 6, 8},
        {"a closing bye counts as a drawn match", SCORING_1_HALF_0, true, {{GAME_NORMAL, 5}, zeroBye}, 2, 3},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        tournament.m_ScoringSystem = c.scoring;
        g_TeamTournament = c.team ? 1 : 0;
        // Empties the player list, so that each case is judged on a player of its own.
        g_PlayerCount = 0;
        CPlayer& player = AddPlayer("Player");
        for (std::size_t r = 0; r < c.rounds.size(); ++r)
            player.SetResult(static_cast<int>(r), c.rounds[r].resultByte, c.rounds[r].type, false);
        const int n = static_cast<int>(c.rounds.size());
        EXPECT_EQ(player.Score(n), c.score);
        EXPECT_EQ(player.ScoreForBuchholz(n), c.scoreForBuchholz);
    }
}

TEST_F(ScoresTest, BuchholzCutDropsTheLowestAndFromFourRoundsTheHighest)
{
    // Player 0 loses to players 1..4 in rounds 0..3; their scores after five rounds are
    // 7, 3, 9 and 5 half-points.
    for (int k = 0; k < 5; ++k)
        AddPlayer("Player " + std::to_string(k));
    // The entry for the round in which this player meets player 0 is a placeholder that Play
    // overwrites below: 0, 2, 2, 1, 0 becomes 2, 2, 2, 1, 0, a score of 7.
    Results(1, {0, 2, 2, 1, 0});
    Results(2, {1, 0, 0, 0, 0});
    Results(3, {2, 2, 0, 2, 1});
    Results(4, {2, 1, 0, 0, 0});
    // Has to follow the Results calls, since it replaces one of their entries per player with the
    // win over player 0.
    for (int k = 1; k <= 4; ++k)
        Play(k - 1, k, 0, RESULT_WIN);
    ASSERT_EQ(Player(1).Score(5), 7);
    ASSERT_EQ(Player(4).Score(5), 5);

    // Without a game type the round does not count as played, so the 5 of player 4 drops out: 7 +
    // 3 + 9 = 19. With three opponents left the cut takes away just the lowest, 19 - 3 = 16.
    Player(0).SetResult(3, RESULT_LOSS, GAME_NONE, false);
    g_CurrentRound = 5;
    EXPECT_EQ(Player(0).Buchholz(5), 19);
    EXPECT_EQ(Player(0).BuchholzCut(), 16);

    // The fourth opponent is back and the sum is 24; now the lowest and the highest go, 24 - 3 - 9
    // = 12.
    Player(0).SetResult(3, RESULT_LOSS, GAME_NORMAL, true);
    EXPECT_EQ(Player(0).BuchholzCut(), 12);
}

TEST_F(ScoresTest, AverageRatingCut)
{
    AddPlayer("Player");
    for (const int rating : {2000, 1800, 2200})
        AddPlayer("Opponent", rating);
    for (int r = 0; r < 3; ++r)
        Play(r, 0, r + 1, RESULT_DRAW);
    // The round without an opponent that makes the cut change sides once g_CurrentRound reaches 4.
    Bye(3, 0, GAME_BYE, RESULT_LOSS);

    g_CurrentRound = 0;
    EXPECT_EQ(Player(0).AverageRatingCut(), 0);
    g_CurrentRound = 3;
    // The weakest, 1800, is cut, and the mean of 2000 and 2200 is 2100, held in tenths.
    EXPECT_EQ(Player(0).AverageRatingCut(), 21000);
    // With a round missed the strongest opponent is cut instead of the weakest.
    g_CurrentRound = 4;
    EXPECT_EQ(Player(0).AverageRatingCut(), 19000);

    // Unrated opponents count at the minimal rating: 2000, 1800 and 1850 rounded to tenths.
    g_CurrentRound = 3;
    // The 2200 player becomes unrated and enters at 1850. The weakest is still 1800, and the mean
    // of 2000 and 1850 is 1925.
    Player(3).SetRating(0);
    g_ProgramSettings.m_MinimalRating = 1850;
    EXPECT_EQ(Player(0).AverageRatingCut(), 19250);
}

TEST_F(ScoresTest, MutualScoreCountsTheFirstNormalGameBetweenLeaders)
{
    for (int k = 0; k < 4; ++k)
        AddPlayer("Player " + std::to_string(k));
    // 0 beats 1 by forfeit, then both win; 2 and 3 lose everything.
    Play(0, 0, 1, RESULT_WIN, GAME_FORFEIT);
    Play(0, 2, 3, RESULT_DRAW);
    Play(1, 1, 2, RESULT_WIN);
    Play(1, 3, 0, RESULT_LOSS);
    Play(2, 1, 3, RESULT_WIN);
    Play(2, 2, 0, RESULT_WIN);
    // Players 0 and 1 lead on 4 and player 2 follows on 3. The leaders' only meeting was a
    // forfeit, so they get 0, while player 2 gets -1 for not being a leader.
    g_CurrentRound = 3;
    EXPECT_EQ(Player(0).Score(3), 4);
    EXPECT_EQ(Player(1).Score(3), 4);
    EXPECT_EQ(Player(0).MutualScore(), 0);
    EXPECT_EQ(Player(1).MutualScore(), 0);
    EXPECT_EQ(Player(2).MutualScore(), -1);

    // The draw of round 4 is their second meeting: the forfeit stays the one that counts.
    Play(3, 1, 0, RESULT_DRAW);
    Play(3, 2, 3, RESULT_LOSS);
    g_CurrentRound = 4;
    ASSERT_EQ(Player(0).Score(4), 5);
    ASSERT_EQ(Player(1).Score(4), 5);
    EXPECT_EQ(Player(0).MutualScore(), 0);
    EXPECT_EQ(Player(1).MutualScore(), 0);

    // Played over the board, the first meeting counts; the later draw still does not.
    Play(0, 0, 1, RESULT_WIN);
    // Replacing the forfeit win by a played win leaves both scores at 5, so the two still lead
    // together and just the mutual score moves.
    EXPECT_EQ(Player(0).MutualScore(), 2);
    EXPECT_EQ(Player(1).MutualScore(), 0);
}

TEST_F(ScoresTest, PerformanceOfSingleGames)
{
    AddPlayer("Player", 1900);
    AddPlayer("Rated", 2000);
    AddPlayer("Unrated");
    // One win is 100 per cent and adds the largest difference, 800, to the opponent's 2000. The
    // player's own 1900 plays no part in it.
    Play(0, 0, 1, RESULT_WIN);
    g_CurrentRound = 1;
    EXPECT_EQ(Player(0).Tpr(), 2800);
    EXPECT_EQ(Player(1).Tpr(), 1900 - 800);

    // Replaces the game of round 0, so the only opponent is now unrated and there is nothing to
    // average; the result is 0 rather than 800.
    Play(0, 0, 2, RESULT_WIN);
    EXPECT_EQ(Player(0).Tpr(), 0);
    EXPECT_EQ(Player(0).AverageOpponentRating(), 0);
    // The norm figures count the unrated opponent at the minimal rating.
    EXPECT_EQ(Player(0).NormPerformance(0), 1200 + 800);

    // Pending and unrated games are not rated games.
    Player(0).SetResult(0, RESULT_WIN, GAME_UNRATED, true);
    EXPECT_EQ(Player(0).NormPerformance(0), 0);
    Pair(0, 0, 1);
    EXPECT_EQ(Player(0).Tpr(), 0);
    EXPECT_EQ(Player(0).RatedGameCount(1), 0);
    EXPECT_EQ(Player(0).RatedGamePoints(1), 0);
    // Zero games must give 0 and not divide by the number of games.
    EXPECT_EQ(CPlayer::PerformanceRating(0, 0, 0), 0);
}

TEST_F(ScoresTest, OpponentRatingsCappedAndRaisedToTheFloor)
{
    AddPlayer("Player", 2000);
    for (const int rating : {2600, 1500})
        AddPlayer("Opponent", rating);
    Play(0, 0, 1, RESULT_WIN);
    Play(1, 2, 0, RESULT_DRAW);
    g_CurrentRound = 2;
    int points = 0, sum = 0, games = 0;
    // The three variables are outputs that each call sets afresh: the second call below expects
    // 4100, not that number on top of the 4000 found here.
    Player(0).CollectOpponentRatings(points, sum, games, 0, 0);
    EXPECT_EQ(sum, 2400 + 1600);  // within 400 of the own rating
    EXPECT_EQ(points, 3);
    EXPECT_EQ(games, 2);
    Player(0).CollectOpponentRatings(points, sum, games, 0, CPlayer::COLLECT_NO_CAP);
    EXPECT_EQ(sum, 2600 + 1500);

    // Only the lowest-rated opponent is raised to the floor, not every one below it.
    AddPlayer("Third", 1700);
    Play(2, 0, 3, RESULT_LOSS);
    g_CurrentRound = 3;
    // The floor of 1800 lifts only the 1500 of this opponent, so the mean is 6100 / 3, or 2033
    // rounded down. The 1700 stays although it lies below the floor, and the 2600 is not capped.
    EXPECT_EQ(Player(0).LowestRatedOpponent(), &Player(2));
    EXPECT_EQ(Player(0).AverageOpponentRatingForNorm(1800), 2033);  // 2600, 1800, 1700
    EXPECT_EQ(Player(0).AverageOpponentRatingForNorm(0), 1933);     // 2600, 1500, 1700
}

TEST_F(ScoresTest, LowestRatedOpponentTakesTheFirstOfEqualOnes)
{
    AddPlayer("Player");
    AddPlayer("First", 1800);
    AddPlayer("Second", 1800);
    AddPlayer("Unrated game", 1000);
    // With no game played there is no lowest opponent, so callers have to expect a null pointer.
    EXPECT_EQ(Player(0).LowestRatedOpponent(), nullptr);
    Play(0, 0, 1, RESULT_DRAW);
    Play(1, 0, 2, RESULT_DRAW);
    Play(2, 0, 3, RESULT_DRAW, GAME_UNRATED);
    g_CurrentRound = 3;
    EXPECT_EQ(Player(0).LowestRatedOpponent(), &Player(1));
}

TEST_F(ScoresTest, PointsForPerformance)
{
    AddPlayer("Player");
    AddPlayer("Opponent", 2400);
    AddPlayer("Opponent", 2400);
    g_CurrentRound = 2;
    EXPECT_EQ(Player(0).PointsForPerformance(2600, 0), 0);

    Play(0, 0, 1, RESULT_DRAW);
    Play(1, 0, 2, RESULT_DRAW);
    // Two opponents of 2400 allow 0 to 4 half-points. Two give 2400, three are 75 per cent and
    // give 2593, four give 3200. So 2500 needs 3, 2600 needs 4, and 3300 cannot be reached, which
    // is reported as -1.
    g_RoundCount = 9;
    EXPECT_EQ(Player(0).PointsForPerformance(2400, 0), 2);
    EXPECT_EQ(Player(0).PointsForPerformance(2500, 0), 3);
    EXPECT_EQ(Player(0).PointsForPerformance(2600, 0), 4);
    EXPECT_EQ(Player(0).PointsForPerformance(3300, 0), -1);
    // After the last round the perfect score is still a way to the target.
    g_RoundCount = 2;
    EXPECT_EQ(Player(0).PointsForPerformance(2600, 0), 4);
    g_RoundCount = 0;
    EXPECT_EQ(Player(0).PointsForPerformance(2600, 0), -1);
}

TEST_F(ScoresTest, AchievedNormIsTheBestTitleReached)
{
    AddPlayer("Player");
    AddPlayer("Opponent");
    struct sCase {
        int opponentRating;
        int result;
        int title;
        char sex;
        int norm;
    };
    // A draw performs at the opponent's rating and a win 800 above it: 2200 becomes 3000. A title
    // already held blocks norms that are not above it, as with the IM at 2450, and the women's
    // titles are open to 'F' alone, as the two 2420 cases show.
    const sCase cases[] = {
        {2200, RESULT_WIN, TITLE_NONE, 'M', TITLE_GM},   {2200, RESULT_WIN, TITLE_IM, 'M', TITLE_GM},
        {2200, RESULT_WIN, TITLE_GM, 'F', TITLE_NONE},   {2450, RESULT_DRAW, TITLE_FM, 'M', TITLE_IM},
        {2450, RESULT_DRAW, TITLE_IM, 'F', TITLE_NONE},  {2420, RESULT_DRAW, TITLE_NONE, 'F', TITLE_WGM},
        {2420, RESULT_DRAW, TITLE_NONE, 'M', TITLE_NONE}, {2300, RESULT_DRAW, TITLE_FM, 'F', TITLE_WIM},
        {2300, RESULT_DRAW, TITLE_WIM, 'F', TITLE_NONE}, {1900, RESULT_WIN, TITLE_NONE, 'F', TITLE_GM},
        {1900, RESULT_DRAW, TITLE_NONE, 'F', TITLE_NONE},
    };
    g_CurrentRound = 1;
    // The same two players serve each case, and Play overwrites round 0, so title, sex and rating
    // must be set anew every time.
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.opponentRating << " " << c.result << " " << c.title << c.sex);
        Player(0).SetTitle(c.title);
        Player(0).SetSex(c.sex);
        Player(1).SetRating(c.opponentRating);
        Play(0, 0, 1, c.result);
        EXPECT_EQ(Player(0).AchievedNorm(), c.norm);
    }
}

TEST(FideTables, ConversionTableIsAntisymmetricWithTheKnownValues)
{
    const std::pair<int, int> samples[] = {{50, 0},   {51, 7},   {60, 72},  {75, 193},
                                           {90, 366}, {99, 677}, {100, 800}};
    for (const auto& [percent, difference] : samples)
        EXPECT_EQ(g_FideDpTable[percent], difference) << percent;
    // Covers the middle as well: entry 50 has to be its own negative, hence 0.
    for (int p = 0; p <= 100; ++p)
        EXPECT_EQ(g_FideDpTable[100 - p], -g_FideDpTable[p]) << p;
    // Percentages outside 0 to 100 are held to the ends of the table instead of being used as an
    // index.
    EXPECT_EQ(FideRatingDifference(130), 800);
    EXPECT_EQ(FideRatingDifference(-5), -800);
}

TEST(FideTables, ProbabilityThresholdsMatchTheConversionTable)
{
    EXPECT_EQ(std::vector<int>(g_FidePdTable, g_FidePdTable + 5), (std::vector<int>{4, 11, 18, 26, 33}));
    EXPECT_EQ(std::vector<int>(std::end(g_FidePdTable) - 4, std::end(g_FidePdTable)),
              (std::vector<int>{518, 560, 620, 736}));
    // Both tables come from one curve: the difference that a percentage score stands for
    // falls in the band whose expected score is that percentage.
    for (int p = 50; p <= 100; ++p)
        EXPECT_EQ(50 + FideExpectedScoreSteps(g_FideDpTable[p]), p) << p;
    // An entry of the threshold table is the first difference that earns one more per cent over
    // 50: 3 still gives 0 and 4 gives 1, 735 gives 49 and 736 the full 50.
    const std::pair<int, int> steps[] = {{0, 0}, {3, 0}, {4, 1}, {100, 14}, {400, 42}, {735, 49}, {736, 50}};
    for (const auto& [difference, count] : steps)
        EXPECT_EQ(FideExpectedScoreSteps(difference), count) << difference;
}

}  // namespace
