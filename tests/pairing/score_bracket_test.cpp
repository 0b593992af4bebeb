/*
 * Checks how score brackets are filled, how their pair counts and edge weights are derived, and
 * whether the matchings are optimal. The tests build a tournament, set the current round, call
 * FillSortArrays and then init_score_bracket, which fills both the bracket's counters and the
 * global member tables. Those tables describe the bracket initialised last, so results have to be
 * read before another bracket is set up. The first fixture uses hand-made scores; the second
 * simulates small tournaments and compares the results with brute-force searches.
 */
#include "pairing/score_bracket.h"

#include <gtest/gtest.h>

#include <set>

#include "matching_oracle.h"
#include "pairing/blossom_matcher.h"
#include "pairing/bracket_state.h"
#include "support/tournament_fixture.h"
#include "support/tournament_simulator.h"
#include "tournament/sort_arrays.h"

namespace {

class ScoreBracketTest : public TournamentFixture {
protected:
    // Players whose two byes give them these scores in half-points; round index 2 is next.
    void PlayersWithScores(std::initializer_list<int> scores)
    {
        // A round can give at most 2 half-points, so the first bye takes up to 2 and the second
        // takes the rest. A score of 3 becomes 2 + 1. Scores must lie between 0 and 4, or the
        // second bye would be worth more than a win.
        for (const int score : scores) {
            const int k = g_PlayerCount;
            AddPlayer("P" + std::to_string(k + 1), 2000 - k);
            Bye(0, k, GAME_BYE, std::min(score, 2));
            Bye(1, k, GAME_BYE, score - std::min(score, 2));
        }
        g_CurrentRound = 2;
        tournament.FillSortArrays(2);
    }

    // Returns player indices in bracket order. The global table keeps its first member at index 1,
    // hence the shift, while the other member tables used here start at 0.
    std::vector<int> Members(const CScoreBracket& bracket) const
    {
        std::vector<int> members;
        for (int k = 0; k < bracket.ivm; ++k)
            members.push_back(g_BracketMembers[k + 1]);
        return members;
    }
};

TEST_F(ScoreBracketTest, FillTakesHigherPlayersResidentsAndLookAhead)
{
    PlayersWithScores({3, 4, 2, 3, 4, 3, 1, 0});
    CScoreBracket& bracket = ScoreBracketAt(3);
    // The call returns the number of residents. For score 3 these are players 0, 3 and 5; players
    // 1 and 4 come from above, so ivn is 5. Player 2 with score 2 is added as look-ahead, so ivm
    // is 6.
    EXPECT_EQ(bracket.init_score_bracket(g_Players, g_PlayerCount, BRACKET_PREPARE_FIRST), 3);
    EXPECT_EQ(bracket.ivn, 5);
    EXPECT_EQ(bracket.ivm, 6);
    EXPECT_FALSE(bracket.IsHomogeneous());
    EXPECT_EQ(Members(bracket), (std::vector<int>{1, 4, 0, 3, 5, 2}));
    EXPECT_EQ(bracket.ivp, 2);
    EXPECT_EQ(bracket.ivfirst_p, 2);

    // Pairing needs a wider view than preparing: the look-ahead now goes on down to players 6 and
    // 7 with scores 1 and 0.
    EXPECT_EQ(bracket.init_score_bracket(g_Players, g_PlayerCount, BRACKET_PAIR_FIRST), 3);
    EXPECT_EQ(Members(bracket), (std::vector<int>{1, 4, 0, 3, 5, 2, 6, 7}));
}

TEST_F(ScoreBracketTest, AsManyHigherPlayersAsResidentsMakeItHomogeneous)
{
    // Three players from above meet three residents. Having as many of the first as of the second
    // is enough to count as homogeneous; in the fill test above, two against three was not.
    PlayersWithScores({4, 4, 4, 3, 3, 3});
    CScoreBracket& bracket = ScoreBracketAt(3);
    bracket.init_score_bracket(g_Players, g_PlayerCount, BRACKET_PREPARE_FIRST);
    EXPECT_TRUE(bracket.IsHomogeneous());
    EXPECT_EQ(bracket.ivp, 3);
    EXPECT_EQ(bracket.ivfirst_p, 3);
}

TEST_F(ScoreBracketTest, PairedAndAbsentPlayersStayOut)
{
    PlayersWithScores({2, 2, 2, 2, 2});
    Player(0).PairBoth(2, COLOR_WHITE, Player(1));
    Player(2).SetAbsent(2, true);
    CScoreBracket& bracket = RemainderBracketAt(2);
    // Of five players with equal scores, two are paired with each other and one is absent, which
    // leaves indices 3 and 4.
    EXPECT_EQ(bracket.init_score_bracket(g_Players, g_PlayerCount, BRACKET_PAIR_REMAINDER), 2);
    EXPECT_EQ(Members(bracket), (std::vector<int>{3, 4}));
}

TEST_F(ScoreBracketTest, AbsoluteBlackPreferencesLeaveNoPairs)
{
    for (int k = 0; k < 8; ++k)
        AddPlayer("P" + std::to_string(k + 1), 2000 - k);
    // Players 0 to 3 win twice with white and share 4 half-points. Adding r to the opponent's
    // index avoids repeat games: player 0 meets 4 and then 5. The four have not met each other, so
    // only colour can prevent their pairs.
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 4; ++k)
            Play(r, k, 4 + (k + r) % 4, RESULT_WIN);
    g_CurrentRound = 2;
    tournament.FillSortArrays(2);
    CScoreBracket& bracket = RemainderBracketAt(4);
    bracket.init_score_bracket(g_Players, g_PlayerCount, BRACKET_PAIR_REMAINDER);
    ASSERT_EQ(bracket.ivn, 4);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(g_MemberColorPref[k], -3);
    EXPECT_EQ(bracket.ivp, 0);
}

TEST_F(ScoreBracketTest, ColourSurplusGivesX)
{
    for (int k = 0; k < 10; ++k)
        AddPlayer("P" + std::to_string(k + 1), 2000 - k);
    for (int k = 0; k < 4; ++k)
        Play(0, 5 + k, k, RESULT_LOSS);  // the first four win with black
    Play(0, 4, 9, RESULT_WIN);            // the fifth wins with white
    g_CurrentRound = 1;
    tournament.FillSortArrays(1);
    CScoreBracket& bracket = RemainderBracketAt(2);
    bracket.init_score_bracket(g_Players, g_PlayerCount, BRACKET_PAIR_REMAINDER);
    ASSERT_EQ(bracket.ivn, 5);
    // Four of the five winners prefer white and one prefers black. Two pairs can be made, and if a
    // player who prefers white is left over, three remain for the two pairs. One pair must then
    // join two of them, so ivx is 1.
    EXPECT_EQ(bracket.ivp, 2);
    EXPECT_EQ(bracket.ivx, 1);
}

TEST_F(ScoreBracketTest, TwoAbsoluteWhitesMayMeetOnlyAsLastRoundTopscorers)
{
    for (int k = 0; k < 4; ++k)
        AddPlayer("P" + std::to_string(k + 1), 2000 - k);
    // Players 0 and 1 had black twice and want white absolutely.
    Play(0, 2, 0, RESULT_DRAW);
    Play(0, 3, 1, RESULT_DRAW);
    Play(1, 3, 0, RESULT_LOSS);
    Play(1, 2, 1, RESULT_LOSS);
    g_CurrentRound = 2;
    // The next round has index 2, so it is the last one if there are 3 rounds but not if there are
    // 9. The games stay the same, and only the round count decides whether the pair is allowed.
    for (const int rounds : {9, 3}) {
        g_RoundCount = rounds;
        tournament.FillSortArrays(2);
        CScoreBracket& bracket = RemainderBracketAt(3);
        bracket.init_score_bracket(g_Players, g_PlayerCount, BRACKET_PAIR_REMAINDER);
        ASSERT_EQ(bracket.ivn, 2);
        EXPECT_EQ(g_PairAllowed.Test(0, 1), rounds == 3) << rounds << " rounds";
    }
}

// A bracket of a small simulated tournament after a few rounds.
class BracketOracleTest : public TournamentFixture {
protected:
    // Leaves a tournament with the given number of rounds played and the next one ready to be
    // paired. Pairings come from a seeded shuffle, not from the matcher under test, so an error in
    // the matcher cannot shape its own test data.
    void Simulate(uint32_t seed, int players, int rounds)
    {
        sSimulationSettings settings;
        settings.seed = seed;
        settings.players = players;
        settings.rounds = 9;
        settings.drawPercent = 40;
        CTournamentSimulator simulator(tournament, settings);
        for (int r = 0; r < rounds; ++r) {
            simulator.PrepareRound(r);
            // Random pairs, without any engine.
            std::vector<int> free;
            for (int k = 0; k < g_PlayerCount; ++k)
                if (Player(k).CanBePaired(r))
                    free.push_back(k);
            // Adding the round to the seed gives each round its own order while keeping the whole
            // tournament repeatable.
            std::mt19937 random(seed + r);
            std::shuffle(free.begin(), free.end(), random);
            // With an odd number of free players the last one in the shuffled list stays unpaired.
            for (size_t k = 0; k + 1 < free.size(); k += 2)
                Player(free[k]).PairBoth(r, COLOR_WHITE, Player(free[k + 1]));
            simulator.EnterResults(r);
        }
        g_CurrentRound = rounds;
        g_RoundsPaired = rounds;
        tournament.FillSortArrays(rounds);
    }
};

TEST_F(BracketOracleTest, EdgeWeightsAreSymmetric)
{
    Simulate(9, 14, 3);
    for (const int buchholz : {0, 1}) {
        g_BuchholzSystem = buchholz;
        for (int score = 0; score <= 6; ++score) {
            for (const int type : {BRACKET_PAIR_FIRST, BRACKET_PAIR_REMAINDER, BRACKET_BUCHHOLZ_PAIR}) {
                CScoreBracket& bracket = type == BRACKET_PAIR_FIRST ? ScoreBracketAt(score) : RemainderBracketAt(score);
                bracket.init_score_bracket(g_Players, g_PlayerCount, type);
                // EdgeWeight is called directly here, without WeightedMatching, so the test sets
                // the globals for weight length and strictness itself.
                g_WeightLength = bracket.ivm;
                for (const int maxPairs : {0, 1}) {
                    bracket.m_MaxPairsOnly = maxPairs;
                    for (const int strict : {0, 1}) {
                        g_StrictMatching = strict;
                        // An odd bracket gets one more vertex, which stands for the bye: 7 members
                        // give 8 vertices, and vertex 7 is the bye.
                        const int vertices = bracket.ivm + bracket.ivm % 2;
                        for (int a = 0; a < vertices; ++a)
                            for (int b = a + 1; b < vertices; ++b) {
                                const CMatchWeight forward = bracket.EdgeWeight(a, b);
                                EXPECT_TRUE(CMatchWeight::Equal(forward, bracket.EdgeWeight(b, a)))
                                    << "members " << a << ", " << b << " of type " << type;
                            }
                    }
                }
                // The flag is put back so that it does not stay set on the bracket after this test
                // case.
                bracket.m_MaxPairsOnly = 0;
            }
        }
    }
}

TEST_F(BracketOracleTest, WeightedMatchingOfRealBracketsIsOptimal)
{
    int checked = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Simulate(seed, 9 + seed % 3, 1 + seed % 3);
        for (int score = 0; score <= 6; ++score) {
            for (const int type : {BRACKET_PAIR_FIRST, BRACKET_PAIR_REMAINDER}) {
                CScoreBracket& bracket = type == BRACKET_PAIR_FIRST ? ScoreBracketAt(score) : RemainderBracketAt(score);
                // The brute-force search limits the size: 10 vertices have 945 perfect matchings,
                // 12 already have 10395.
                if (bracket.init_score_bracket(g_Players, g_PlayerCount, type) == 0 || bracket.ivm > 10)
                    continue;
                for (const bool strict : {false, true}) {
                    const int result = bracket.WeightedMatching(strict);
                    // The vertex count is read after WeightedMatching, as are the compact weights,
                    // so that the oracle and the separate matcher work on the same graph as that
                    // call.
                    const int vertices = bracket.ivk;
                    const auto weight = [&bracket](int i, int j) { return bracket.CompactEdgeWeight(i, j); };
                    // A weight has a fixed head and then one position element per vertex, so its
                    // length is MW_POSITION plus the number of vertices.
                    const sOracleResult oracle = BruteForceMinimum(vertices, weight, MW_POSITION + vertices);
                    CBlossomMatcher matcher;
                    ASSERT_TRUE(matcher.Run(vertices, weight, {}, 30000));
                    std::vector<int> mate(vertices);
                    for (int v = 0; v < vertices; ++v)
                        mate[v] = matcher.MateOf(v);
                    // Total weights are compared, not partners, because several matchings can be
                    // equally good.
                    EXPECT_EQ(TotalWeight(mate, weight, MW_POSITION + vertices), oracle.best) << "seed " << seed;

                    // Own members' valid partners are the same in every optimal matching.
                    std::set<std::vector<int>> ownPartners;
                    bool strictValid = false;
                    for (const std::vector<int>& optimal : oracle.optimalMates) {
                        std::vector<int> partners;
                        bool valid = true;
                        for (int e = 0; e < bracket.ivm; ++e) {
                            const int f = optimal[e];
                            // The range test comes first, so the pair table is not asked about the
                            // bye vertex.
                            const bool pair = f < bracket.ivm && g_PairAllowed.Test(e, f);
                            valid = valid && (pair || (f == bracket.ivm && g_MemberByeAllowed[e]));
                            // Look-ahead members are left out, as their partners may differ
                            // between optimal matchings. A bye or a forbidden partner is recorded
                            // as NO_OPPONENT.
                            if (e < bracket.ivn)
                                partners.push_back(pair ? f : NO_OPPONENT);
                        }
                        strictValid = strictValid || valid;
                        ownPartners.insert(partners);
                    }
                    // Strict matching succeeds if at least one optimal matching has allowed
                    // partners for every member. The other mode reports success in any case.
                    if (strict)
                        EXPECT_EQ(result, strictValid ? 1 : 0) << "seed " << seed;
                    else
                        EXPECT_EQ(result, 1);
                    // The stored partners can be compared only if all optimal matchings agree on
                    // them; otherwise any of the tied answers would be right.
                    if (ownPartners.size() == 1 && !bracket.m_MaxPairsOnly) {
                        const std::vector<int>& expected = *ownPartners.begin();
                        for (int e = 0; e < bracket.ivn; ++e)
                            EXPECT_EQ(g_BestMate[e], expected[e]) << "seed " << seed << " member " << e;
                        ++checked;
                    }
                }
            }
        }
    }
    // Guards against a test that passes because nearly every bracket was skipped or ambiguous.
    EXPECT_GT(checked, 20);
}

TEST_F(BracketOracleTest, MaxCardinalityCountsTheLargestNumberOfOwnPairs)
{
    int brackets = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        Simulate(seed, 12, 2 + seed % 4);
        // Up to five rounds are played, so the highest score from the games is 10 half-points.
        for (int score = 0; score <= 10; ++score) {
            CScoreBracket& bracket = RemainderBracketAt(score);
            if (bracket.init_score_bracket(g_Players, g_PlayerCount, BRACKET_PREPARE_REMAINDER) == 0)
                continue;
            // Only the ivn own members count, so pairs with look-ahead members do not raise the
            // expected number.
            const int expected =
                BruteForceCardinality(bracket.ivn, [](int a, int b) { return g_PairAllowed.Test(a, b); });
            EXPECT_EQ(bracket.MatchMaxCardinality(), expected > 0 ? 1 : 0);
            EXPECT_EQ(bracket.ivp, expected) << "seed " << seed << " score " << score;
            ++brackets;
        }
    }
    EXPECT_GT(brackets, 30);
}

TEST_F(ScoreBracketTest, EdgeWeightRules)
{
    PlayersWithScores({2, 2, 2, 2, 2, 2, 2, 2, 0});
    // The eight leaders had a pairing-allocated bye; the last player had none.
    for (int k = 0; k < 8; ++k)
        Player(k).SetGameType(0, GAME_PAB);
    // The arrays are filled again because the game types changed after PlayersWithScores had
    // filled them.
    tournament.FillSortArrays(2);
    CScoreBracket& bracket = RemainderBracketAt(2);
    bracket.init_score_bracket(g_Players, g_PlayerCount, BRACKET_PAIR_REMAINDER);
    ASSERT_EQ(bracket.ivn, 8);
    ASSERT_EQ(bracket.ivm, 9);
    ASSERT_EQ(bracket.ivp, 4);
    g_WeightLength = bracket.ivm;

    g_StrictMatching = 0;
    const CMatchWeight lookAhead = bracket.EdgeWeight(8, 8);
    EXPECT_FALSE(CMatchWeight::IsNonZero(lookAhead, false));
    // With ivp 4 the upper half is members 0 to 3 and the lower half 4 to 7. Pair 0-2 stays within
    // the upper half and costs one exchange, while 0-4 joins the halves and costs none. The
    // position elements hold the partner's index plus one: 3 for member 0 and 1 for member 2.
    const CMatchWeight s1Pair = bracket.EdgeWeight(0, 2);
    EXPECT_EQ(s1Pair[MW_EXCHANGE], 1);
    EXPECT_EQ(s1Pair[MW_EXCHANGE_SIZE], 2);
    EXPECT_EQ(s1Pair[MW_EXCHANGE_S1], 2);
    EXPECT_EQ(s1Pair[MW_POSITION + 0], 3);
    EXPECT_EQ(s1Pair[MW_POSITION + 2], 1);
    const CMatchWeight natural = bracket.EdgeWeight(0, 4);
    EXPECT_EQ(natural[MW_EXCHANGE], 0);

    // Nine members are an odd number, so vertex 9 is the bye.
    const int byeVertex = bracket.ivm;
    EXPECT_EQ(g_MemberByeAllowed[0], 0);
    EXPECT_EQ(bracket.EdgeWeight(0, byeVertex)[MW_FORBIDDEN], 0);
    // A bye for member 0, who already had one, counts as forbidden only in strict mode. Member 8
    // had none and may take it in either mode.
    g_StrictMatching = 1;
    EXPECT_EQ(bracket.EdgeWeight(0, byeVertex)[MW_FORBIDDEN], 1);
    EXPECT_EQ(bracket.EdgeWeight(8, byeVertex)[MW_FORBIDDEN], 0);
}

}  // namespace
