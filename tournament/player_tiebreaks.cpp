/*
 * Works out a player's tie-break figures over rounds 0 to g_CurrentRound - 1: a trimmed average of
 * opponents' ratings, a color balance, a trimmed sum of Buchholz round values, and the points made
 * against others level at the top. Nothing is stored; every call reads the rounds and the global
 * player table again, so a figure is only as current as that data.
 */
#include <algorithm>
#include <climits>

#include "tournament/globals.h"
#include "tournament/player.h"
#include "tournament/program_settings.h"

CPlayer* CPlayer::RealGameOpponent(int r) const
{
    return HasRealGame(r) ? GetOpponent(r) : nullptr;
}

int CPlayer::AverageRatingCut() const
{
    const int rounds = g_CurrentRound;
    int sum = 0;
    int count = 0;
    int lowest = INT_MAX;
    int highest = INT_MIN;
    bool everyRoundPlayed = true;
    for (int r = 0; r < rounds; ++r) {
        const CPlayer* const opponent = RealGameOpponent(r);
        if (opponent == nullptr) {
            everyRoundPlayed = false;
            continue;
        }
        // An opponent rated 0 enters with the configured minimum, so the 0 itself does not drag
        // the average down.
        const int rating = opponent->CalcRating() != 0 ? opponent->CalcRating() : g_ProgramSettings.m_MinimalRating;
        sum += rating;
        ++count;
        lowest = std::min(lowest, rating);
        highest = std::max(highest, rating);
    }
    if (count > 2) {
        // Without a missed round the weakest opponent goes first; the strongest only while
        // more than two opponents remain.
        if (everyRoundPlayed) {
            sum -= lowest;
            --count;
        }
        if (count > 2 && highest > 0) {
            sum -= highest;
            --count;
        }
    }
    if (count == 0)
        return 0;
    // Ten times the average, rounded half up: remaining ratings 1300, 1300 and 1401 give (80020 +
    // 3) / 6 = 13337, that is 1333.7.
    return (20 * sum + count) / (2 * count);
}

int CPlayer::ColorBalance() const
{
    int balance = 0;
    for (int r = 0; r < g_CurrentRound; ++r) {
        if (m_Color[r] == COLOR_WHITE)
            ++balance;
        else if (m_Color[r] == COLOR_BLACK)
            --balance;
        else if (m_Color[r] == COLOR_NONE && GetResult(r) != RESULT_DRAW)
            ++balance;
    }
    return balance;
}

int CPlayer::BuchholzCut() const
{
    const int n = g_CurrentRound;
    int unplayedRound = -1;
    int unplayedValue = 0;
    // Picks the unplayed round of lowest value; on a tie the earliest stays, because only a
    // smaller value replaces it.
    for (int r = 0; r < n; ++r) {
        if (!IsUnplayedRound(r))
            continue;
        const int value = BuchholzRoundValue(r, n);
        if (unplayedRound < 0 || value < unplayedValue) {
            unplayedRound = r;
            unplayedValue = value;
        }
    }
    int sum = 0;
    int count = 0;
    int lowest = INT_MAX;
    int highest = INT_MIN;
    for (int r = 0; r < n; ++r) {
        if (!IsScored(r))
            continue;
        const int value = BuchholzRoundValue(r, n);
        sum += value;
        ++count;
        if (r != unplayedRound) {
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    }
    if (count <= 2)
        return sum;
    // An unplayed round is the one cut at the low end, whatever the other values are.
    sum -= unplayedRound >= 0 ? unplayedValue : lowest;
    // Scored values 3, 4, 5 and 6, all played, sum to 18 and lose 3 and 6, leaving 9. If the 4 is
    // unplayed, it goes instead of the 3 and 8 remain. With three scored rounds only the low cut
    // is made.
    if (count - 1 > 2 && highest > 0)
        sum -= highest;
    return sum;
}

int CPlayer::MutualScore() const
{
    const int r = g_CurrentRound;
    int top = INT_MIN;
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        top = std::max(top, g_Players[slot]->Score(r));
    // -1 keeps a player below the top score apart from a leader who made 0 points against the
    // others.
    if (Score(r) != top)
        return -1;
    int mutual = 0;
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        const CPlayer& other = *g_Players[slot];
        if (&other == this || other.Score(r) != top)
            continue;
        for (int i = 0; i < r; ++i) {
            if (other.GetOpponent(i) != this)
                continue;
            if (m_GameType[i] == GAME_NORMAL || m_GameType[i] == GAME_UNRATED)
                mutual += GetPoints(i);
            // Only the first meeting with each rival counts, even when its game type adds no
            // points.
            break;
        }
    }
    return mutual;
}
