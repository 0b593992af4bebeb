// When the round commands are enabled, over the round state.
#include <gtest/gtest.h>

#include "app/core/rounds/round_rules.h"

namespace {

// Rounds count from zero: current 1 is round 2, and current equal to paired means that the round
// on show is still to be paired.
TEST(RoundRulesTest, EnableRulesOverTheRoundState)
{
    struct sCase {
        const char* what;
        sRoundState state;
        bool results, makeNew, clear, previous, next;
    };
    // players, current, paired, rounds, current round paired, round robin, missing results
    const sCase cases[] = {
        {"two players", {2, 0, 0, 9, false, false, 0}, false, false, false, false, false},
        {"three players before round 1", {3, 0, 0, 9, false, false, 0}, false, true, false, false, false},
        {"round 1 paired, results missing", {20, 0, 1, 9, true, false, 3}, true, true, true, false, false},
        {"round 1 complete", {20, 0, 1, 9, true, false, 0}, true, true, true, false, true},
        {"round 2 shown, 3 paired", {20, 1, 3, 9, true, false, 2}, true, false, false, true, true},
        {"round to come shown", {20, 3, 3, 9, false, false, 0}, false, true, false, true, false},
        {"every round paired, last shown", {20, 8, 9, 9, true, false, 1}, true, false, true, true, true},
        {"final", {20, 9, 9, 9, false, false, 0}, false, false, false, true, false},
        {"round robin paired in full", {6, 4, 5, 5, true, true, 0}, true, false, false, true, true},
        {"round robin before pairing", {6, 0, 0, 5, false, true, 0}, false, true, false, false, false},
    };
    for (const sCase& test : cases) {
        // Follows the paired flag of the shown round, whether or not results are missing.
        EXPECT_EQ(CanEditRoundResults(test.state), test.results) << test.what;
        // With 1 of 9 rounds paired the command stays on despite 3 missing results, but it is off
        // when round 2 is shown with 3 paired.
        EXPECT_EQ(CanMakeNewPairing(test.state), test.makeNew) << test.what;
        // Only the last paired round can be cleared, and a full round robin not even then.
        EXPECT_EQ(CanClearPairing(test.state), test.clear) << test.what;
        EXPECT_EQ(CanGoToPreviousRound(test.state), test.previous) << test.what;
        // Three missing results in round 1 block the step, while one missing in round 9 does not.
        EXPECT_EQ(CanGoToNextRound(test.state), test.next) << test.what;
    }
}

}  // namespace
