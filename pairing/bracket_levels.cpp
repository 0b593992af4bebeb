/*
 * Pairs a round by walking numbered bracket levels, two for each score: level 2s + 1 is the score
 * bracket of s and level 2s its remainder. The entry methods prepare the levels from high to low,
 * then let MakePairingAt(0) decide whether the round works out. If it fails, they reset and pair
 * higher levels again until level 0 succeeds or the walk ends. The pairing itself is kept in the
 * players, and a run leaves its outcome in g_LastFailure.
 */
#include <algorithm>
#include <cstdio>
#include <functional>
#include <new>
#include <set>
#include <string>

#include "pairing/bye_points.h"
#include "pairing/checked_math.h"
#include "pairing/explain_line.h"
#include "pairing/explain_log.h"
#include "pairing/own_pairing_status.h"
#include "pairing/score_bracket.h"
#include "tournament/tournament.h"

namespace {

OwnPairingFailure g_LastFailure = OwnPairingFailure::None;

// Outer passes of the backtracking walk before it gives up, whatever the states.
constexpr int MAX_WALK_PASSES = 10;

// The test for level >= 0 is needed by itself: -1 / 2 is 0 in C++, so the upper bound alone would
// let -1 through.
bool IsValidLevel(int level)
{
    return level >= 0 && level / 2 <= MAX_BRACKET_SCORE;
}

// The bracket of a level, reporting to the tournament for as long as the call uses it:
// the brackets outlive any one tournament object.
class CLevelBracket {
public:
    CLevelBracket(int level, CTournament* owner)
        : m_Bracket(level % 2 == 1 ? ScoreBracketAt(level / 2) : RemainderBracketAt(level / 2))
    {
        m_Bracket.SetOwner(owner);
    }
    ~CLevelBracket() { m_Bracket.SetOwner(nullptr); }
    CLevelBracket(const CLevelBracket&) = delete;
    CLevelBracket& operator=(const CLevelBracket&) = delete;
    CScoreBracket& operator*() const { return m_Bracket; }

private:
    CScoreBracket& m_Bracket;
};

int HighestScore()
{
    int top = 0;
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        top = std::max(top, g_Players[slot]->Score(g_CurrentRound));
    // The cap keeps 2 * top + 1 within what IsValidLevel accepts.
    return std::min(top, MAX_BRACKET_SCORE);
}

// The pairing of the round as it stands, to recognise a state the walk has been in.
std::string PairingState()
{
    std::string state;
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        const int opponent = g_Players[slot]->GetOpponentIndex(g_CurrentRound);
        // Each opponent index takes the same number of bytes, in slot order, so two strings are
        // equal only when every opponent is the same.
        state.append(reinterpret_cast<const char*>(&opponent), sizeof opponent);
    }
    return state;
}

// Runs one engine entry; memory or weight overflow fail the run instead of the process.
int GuardedRun(const std::function<int()>& run)
{
    g_LastFailure = OwnPairingFailure::None;
    try {
        const int result = run();
        // A plain 0 is recorded as NoPairing, so a caller can tell it from the two exceptions,
        // which return 0 as well.
        if (result == 0 && g_LastFailure == OwnPairingFailure::None)
            g_LastFailure = OwnPairingFailure::NoPairing;
        return result;
    } catch (const std::bad_alloc&) {
        std::fputs("Error: not enough memory for optimization arrays\n", stderr);
        g_LastFailure = OwnPairingFailure::OutOfMemory;
    } catch (const CWeightOverflow&) {
        g_LastFailure = OwnPairingFailure::WeightOverflow;
    }
    return 0;
}

// The quick look-ahead reaches the next score only, where a player from above can tie
// between floating on and being paired here; the full look-ahead of the strict weights
// floats him only when nothing below can take the rest.
bool PairFirstPassStrictly(CScoreBracket& bracket)
{
    bracket.init_score_bracket(g_Players, g_PlayerCount, BRACKET_PAIR_FIRST);
    if (!bracket.WeightedMatching(true))
        return false;
    bracket.ApplyFirstPairs();
    return true;
}

}  // namespace

OwnPairingFailure LastOwnPairingFailure()
{
    return g_LastFailure;
}

void CTournament::PrepareBracketLevel(int level)
{
    if (!IsValidLevel(level))
        return;
    const CLevelBracket use(level, this);
    CScoreBracket& bracket = *use;
    if (g_BuchholzSystem) {
        if (bracket.init_score_bracket(g_Players, g_PlayerCount, BRACKET_BUCHHOLZ_PREPARE) == 0)
            return;
        bracket.WeightedMatching(false);
        bracket.ApplyAllPairs();
        return;
    }
    if (level % 2 == 1) {
        if (bracket.init_score_bracket(g_Players, g_PlayerCount, BRACKET_PREPARE_FIRST) == 0 ||
            bracket.IsHomogeneous())
            return;
        bracket.WeightedMatching(false);
        if (bracket.FloatsPlayerFromAbove()) {
            if (PairFirstPassStrictly(bracket))
                return;
            // Without a strict solution the quick one stands.
            bracket.init_score_bracket(g_Players, g_PlayerCount, BRACKET_PREPARE_FIRST);
            // The strict attempt has refilled the shared work storage, so the quick matching must
            // be worked out again before its pairs can be applied.
            bracket.WeightedMatching(false);
        }
        bracket.ApplyFirstPairs();
        return;
    }
    if (bracket.init_score_bracket(g_Players, g_PlayerCount, BRACKET_PREPARE_REMAINDER) == 0)
        return;
    bracket.MatchMaxCardinality();
    bracket.ApplyAllPairs();
}

// Pairs are applied only after a non-zero matching result, so callers can take 0 to mean that this
// call added none.
int CTournament::MakePairingAt(int level)
{
    if (ExplainEnabled())
        CExplainLine().Text("\nMakePairingAt level ").Number(level).Text("\n").Write();
    if (!IsValidLevel(level))
        return 0;
    const CLevelBracket use(level, this);
    CScoreBracket& bracket = *use;
    if (g_BuchholzSystem) {
        if (bracket.init_score_bracket(g_Players, g_PlayerCount, BRACKET_BUCHHOLZ_PAIR) == 0 && level != 0)
            return 0;
        const int result = bracket.WeightedMatching(true);
        if (result)
            bracket.ApplyAllPairs();
        return result;
    }
    if (level % 2 == 1) {
        if (bracket.init_score_bracket(g_Players, g_PlayerCount, BRACKET_PAIR_FIRST) == 0 || bracket.IsHomogeneous())
            return 0;
        const int result = bracket.WeightedMatching(true);
        if (result)
            bracket.ApplyFirstPairs();
        return result;
    }
    // A 0 from the fill ends the call at the higher levels, but level 0 goes on to MatchRemainder,
    // because its result decides the whole round.
    if (bracket.init_score_bracket(g_Players, g_PlayerCount, BRACKET_PAIR_REMAINDER) == 0 && level != 0)
        return 0;
    const int result = bracket.MatchRemainder();
    if (result)
        bracket.ApplyAllPairs();
    return result;
}

int CTournament::ResetBracketLevel(int level)
{
    if (!IsValidLevel(level))
        return 0;
    const CLevelBracket use(level, this);
    CScoreBracket& bracket = *use;
    return level % 2 == 1 ? bracket.ResetScoreGroup() : bracket.ResetRemainder();
}

int CTournament::MakeOwnPairing()
{
    return GuardedRun([this] {
        const int top = HighestScore();
        const int topLevel = 2 * top + 1;
        for (int level = topLevel; level >= 1; --level)
            PrepareBracketLevel(level);

        // Re-pair levels from the bottom up with full look-ahead until the bottom level
        // succeeds; a state seen before, or too many passes, ends the walk.
        std::set<std::string> triedStates;
        int ok = MakePairingAt(0);
        for (int pass = 0; !ok; ++pass) {
            // The state is taken after level 0 has failed; meeting it again is the sign that the
            // walk goes in a circle.
            if (pass >= MAX_WALK_PASSES || !triedStates.insert(PairingState()).second)
                return 0;
            int i = 1;
            while (true) {
                if (i > topLevel)
                    return 0;
                const int own = ResetBracketLevel(i);
                // Level i ends reset either way: a failed attempt applies nothing, and a
                // successful one is undone before level i + 1 is tried.
                if (own > 0 && MakePairingAt(i))
                    ResetBracketLevel(i);
                const int below = ResetBracketLevel(i + 1);
                if (own + below <= 0 || !MakePairingAt(i + 1)) {
                    // Levels passed over stay reset; the downward loop further on pairs them
                    // again, which is why it runs to 1 and not just to i.
                    i += 2;
                    continue;
                }
                int start = i;
                // With topLevel 7 and i = 3, level 4 has just paired, so 4 and 5 are reset, 5 is
                // paired, then 4 down to 1, and finally 0.
                if (i + 1 < topLevel) {
                    ResetBracketLevel(i + 1);
                    ResetBracketLevel(i + 2);
                    MakePairingAt(i + 2);
                    start = i + 1;
                }
                for (int level = start; level >= 1; --level)
                    MakePairingAt(level);
                ok = MakePairingAt(0);
                break;
            }
        }

        const int r = g_CurrentRound;
        const int byeResult = PairingAllocatedByeResult(*this);
        for (int slot = 1; slot <= g_PlayerCount; ++slot) {
            CPlayer& player = *g_Players[slot];
            if (player.GetGameType(r) == GAME_NONE && player.GetOpponent(r) == nullptr && player.CanBePaired(r))
                player.SetResult(r, byeResult, GAME_PAB, false);
        }
        return ok;
    });
}

// Uses the even levels only, so each score has one bracket; for a top score of 3 these are 6, 4
// and 2, then 0.
int CTournament::MakeBuchholzPairing()
{
    return GuardedRun([this] {
        const int top = HighestScore();
        const int topLevel = 2 * top + 1;
        for (int level = topLevel - topLevel % 2; level >= 2; level -= 2)
            PrepareBracketLevel(level);
        if (const int result = MakePairingAt(0))
            return result;
        int n = 2;
        while (n <= topLevel) {
            if (ResetBracketLevel(n) <= 0) {
                n += 2;
                continue;
            }
            int paired = MakePairingAt(n);
            // Success at n moves the attempt one score up, with both levels reset; n then ends one
            // step below the level that paired. For a top score of 3, success at 2 and then at 4
            // leaves n = 2, so 2 and 0 are paired again.
            if (paired && n < 2 * top) {
                ResetBracketLevel(n);
                n += 2;
                ResetBracketLevel(n);
                paired = MakePairingAt(n);
            }
            n = paired ? n - 2 : n + 2;
            if (paired)
                break;
        }
        // If no level paired, n is 2 * top + 2 here, so all the even levels down to 2 are paired
        // again.
        for (int level = n - n % 2; level >= 2; level -= 2)
            MakePairingAt(level);
        return MakePairingAt(0);
    });
}
