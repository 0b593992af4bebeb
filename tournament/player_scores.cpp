/*
 * Turns recorded results into scores and tie-breaks. GetPointsEx values a single round, Score adds
 * up the scored rounds, and Buchholz and Sonneborn-Berger combine the scores of the opponents met.
 * The argument n limits the sums to rounds 0 to n - 1, for the player and the opponents alike.
 */
#include "tournament/player.h"

#include "tournament/globals.h"
#include "tournament/tournament.h"

namespace {

int ScoringRow(const CPlayer& player, int flags)
{
    // The half-point flag overrides the tournament's own scoring; without a tournament the same
    // row is used.
    if (flags & CPlayer::POINTS_ON_HALF_SCALE)
        return SCORING_1_HALF_0;
    const CTournament* const tournament = player.GetTournament();
    return (tournament != nullptr && tournament->m_ScoringSystem == SCORING_3_1_0) ? SCORING_3_1_0
                                                                                   : SCORING_1_HALF_0;
}

}  // namespace

int CPlayer::CalcRating() const
{
    return m_NonFide ? 0 : m_Rating;
}

int CPlayer::GetPointsEx(int r, int flags) const
{
    if (g_TeamTournament) {
        // Board points are turned into match points: on four boards, 3 is a loss, 4 a draw and 5 a
        // win.
        if (m_Result[r] < g_BoardsPerMatch)
            return 0;
        return m_Result[r] == g_BoardsPerMatch ? 1 : 2;
    }
    const int result = m_Result[r];
    // The result is a table index, so values outside loss to win score nothing.
    if (result < RESULT_LOSS || result > RESULT_WIN)
        return 0;
    return g_PointsTable[ScoringRow(*this, flags)][result];
}

int CPlayer::Score(int n) const
{
    int score = 0;
    for (int r = 0; r < n; ++r)
        if (IsScored(r))
            score += GetPoints(r);
    return score;
}

int CPlayer::ResultSum(int n) const
{
    int sum = 0;
    for (int r = 0; r < n; ++r)
        sum += GetResult(r);
    return sum;
}

int CPlayer::BoardPoints(int n) const
{
    int sum = 0;
    for (int r = 0; r < n; ++r)
        if (IsFinished(r))
            sum += m_Result[r];
    return sum;
}

int CPlayer::ScoreForBuchholz(int n) const
{
    // Finds the unplayed rounds at the end. With n = 5 and byes in rounds 1, 3 and 4, the run
    // starts at 3, so the bye in round 1 keeps its own points.
    int closingRunStart = n;
    while (closingRunStart > 0 && IsScored(closingRunStart - 1) && IsUnplayedRound(closingRunStart - 1))
        --closingRunStart;
    // Byes below a win at the end of the player's tournament count as draws for the opponents.
    const int draw = g_TeamTournament ? 1 : g_PointsTable[ScoringRow(*this, 0)][RESULT_DRAW];
    int score = 0;
    for (int r = 0; r < n; ++r) {
        if (!IsScored(r))
            continue;
        if (r >= closingRunStart && m_GameType[r] == GAME_BYE && m_Result[r] <= 1)
            score += draw;
        else
            score += GetPoints(r);
    }
    return score;
}

int CPlayer::BuchholzRoundValue(int round, int n) const
{
    if (HasRealGame(round)) {
        const CPlayer* const opponent = GetOpponent(round);
        if (opponent != nullptr)
            return opponent->ScoreForBuchholz(n);
    }
    // Rounds without a real game, or without a known opponent, count as played against a virtual
    // opponent.
    return VirtualOpponentScore(n);
}

int CPlayer::Buchholz(int n) const
{
    int sum = 0;
    for (int r = 0; r < n; ++r)
        if (IsScored(r))
            sum += BuchholzRoundValue(r, n);
    return sum;
}

int CPlayer::SonnebornBerger(int n) const
{
    int sum = 0;
    // A win counts the opponent's score twice and a draw once, so 6 adds 12 or 6. This keeps the
    // sum in whole numbers.
    for (int r = 0; r < n; ++r)
        if (IsScored(r))
            sum += BuchholzRoundValue(r, n) * GetPointsEx(r, POINTS_ON_HALF_SCALE);
    return sum;
}

int CPlayer::ProgressiveScore(int n) const
{
    int sum = 0;
    // Adds the running totals: rounds worth 2, 1 and 0 give 2 + 3 + 3 = 8, so early points weigh
    // more.
    for (int r = 0; r < n; ++r)
        if (IsScored(r))
            sum += Score(r + 1);
    return sum;
}
