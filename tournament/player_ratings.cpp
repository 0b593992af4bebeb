/*
 * Computes rating averages, performance ratings, norms and rating changes from a player's games.
 * CollectOpponentRatings does the shared work: it walks the scored rounds before g_CurrentRound
 * and sums opponents' ratings, results and games, while its flags and floor say how unrated or
 * weak opponents are treated. The averages, performances and norm checks are built on these three
 * sums. Rating change goes its own way, round by round. Points are in half points throughout, with
 * 2 for a win.
 */
#include <algorithm>
#include <cstdlib>

#include "tournament/fide_tables.h"
#include "tournament/globals.h"
#include "tournament/player.h"
#include "tournament/program_settings.h"

namespace {

constexpr int RATING_CAP = 400;

// Adding half the divisor first rounds to nearest for positive sums: 4501 over 2 games is (2 +
// 9002) / 4 = 2251.
int RoundedAverage(int sum, int count)
{
    return (count + 2 * sum) / (2 * count);
}

// Points are half points, hence the doubled divisor: 5 from 4 games is (4 + 500) / 8 = 63 percent,
// rounded from 62.5.
int PercentScore(int points, int games)
{
    return (games + 100 * points) / (2 * games);
}

struct sOpponentRatings {
    int points = 0;
    int ratingSum = 0;
    int games = 0;
};

sOpponentRatings CollectFor(const CPlayer& player, int floor, int flags)
{
    sOpponentRatings collected;
    player.CollectOpponentRatings(collected.points, collected.ratingSum, collected.games, floor, flags);
    return collected;
}

int PerformanceOf(const sOpponentRatings& collected)
{
    return CPlayer::PerformanceRating(collected.games, collected.ratingSum, collected.points);
}

int AverageOf(const sOpponentRatings& collected)
{
    return collected.games > 0 ? RoundedAverage(collected.ratingSum, collected.games) : 0;
}

}  // namespace

// The opponent needs a rating that is not marked as non-FIDE; the player's own rating is not
// looked at.
bool CPlayer::IsRatedGame(int r) const
{
    if (m_GameType[r] == GAME_UNRATED)
        return false;
    const CPlayer* const opponent = RealGameOpponent(r);
    return opponent != nullptr && opponent->GetRating() != 0 && !opponent->IsRatingNonFide();
}

CPlayer* CPlayer::LowestRatedOpponent() const
{
    CPlayer* lowest = nullptr;
    for (int r = 0; r < g_CurrentRound; ++r) {
        if (m_GameType[r] == GAME_UNRATED)
            continue;
        CPlayer* const opponent = RealGameOpponent(r);
        // CalcRating gives 0 for non-FIDE ratings, so such an opponent ranks below any rated one.
        // On equal ratings the earlier round wins.
        if (opponent != nullptr && (lowest == nullptr || opponent->CalcRating() < lowest->CalcRating()))
            lowest = opponent;
    }
    return lowest;
}

void CPlayer::CollectOpponentRatings(int& points, int& ratingSum, int& games, int floor, int flags) const
{
    // The sums are reset here, so callers can't accumulate over several calls.
    points = 0;
    ratingSum = 0;
    games = 0;
    const bool rawRating = (flags & COLLECT_RAW_RATING) != 0;
    const int ownRating = rawRating ? m_Rating : CalcRating();
    // Only one opponent may be raised to the floor: the lowest-rated one.
    const CPlayer* const raised = floor > 0 ? LowestRatedOpponent() : nullptr;
    for (int r = 0; r < g_CurrentRound; ++r) {
        if (!IsScored(r) || m_GameType[r] == GAME_UNRATED)
            continue;
        const CPlayer* const opponent = RealGameOpponent(r);
        if (opponent == nullptr)
            continue;
        int rating = rawRating ? opponent->GetRating() : opponent->CalcRating();
        if (rating == 0) {
            if (flags & COLLECT_SKIP_UNRATED)
                continue;
            // An unrated opponent enters with the higher of the floor and the configured minimum,
            // unless the flags leave such games out.
            rating = std::max(floor, g_ProgramSettings.m_MinimalRating);
        }
        // With floor 2200 and opponents of 2050 and 2100, only the 2050 is lifted to 2200. If the
        // lowest one is unrated, the 2100 stays as it is too.
        if (rating < floor && opponent == raised)
            rating = floor;
        // The cap comes after the floor: a player of 2000 meets a 2500 as 2400. A player without a
        // rating has no base for it.
        if (!(flags & COLLECT_NO_CAP) && ownRating != 0)
            rating = std::clamp(rating, ownRating - RATING_CAP, ownRating + RATING_CAP);
        ratingSum += rating;
        points += GetResult(r);
        ++games;
    }
}

int CPlayer::PerformanceRating(int games, int ratingSum, int points)
{
    if (games < 1)
        return 0;
    return RoundedAverage(ratingSum, games) + FideRatingDifference(PercentScore(points, games));
}

int CPlayer::Tpr() const
{
    return PerformanceOf(CollectFor(*this, 0, COLLECT_NO_CAP | COLLECT_SKIP_UNRATED));
}

// Unlike Tpr, this takes ratings as stored, so non-FIDE ratings count with their value and not as
// missing.
int CPlayer::TprMixed() const
{
    return PerformanceOf(CollectFor(*this, 0, COLLECT_RAW_RATING | COLLECT_NO_CAP | COLLECT_SKIP_UNRATED));
}

int CPlayer::AverageOpponentRating() const
{
    return AverageOf(CollectFor(*this, 0, COLLECT_NO_CAP | COLLECT_SKIP_UNRATED));
}

int CPlayer::AverageOpponentRatingForNorm(int floor) const
{
    return AverageOf(CollectFor(*this, floor, COLLECT_NO_CAP));
}

int CPlayer::NormPerformance(int floor) const
{
    return PerformanceOf(CollectFor(*this, floor, COLLECT_NO_CAP));
}

// Returns the smallest number of half points that reaches the target on the games collected so
// far, 0 without games, or -1 if even the best score falls short.
int CPlayer::PointsForPerformance(int target, int floor) const
{
    const sOpponentRatings collected = CollectFor(*this, floor, COLLECT_NO_CAP);
    if (collected.games == 0)
        return 0;
    if (g_RoundCount <= 0)
        return -1;
    const int average = RoundedAverage(collected.ratingSum, collected.games);
    // Up to a win in every planned round: with all rounds played the perfect score must be tried too.
    for (int needed = 0; needed <= 2 * g_RoundCount; ++needed) {
        // With 9 games, 12 half points are (9 + 1200) / 18 = 67 percent. Above 100 the loop has to
        // stop, as the percentage is the index into the table.
        const int percent = PercentScore(needed, collected.games);
        if (percent > 100)
            break;
        if (average + g_FideDpTable[percent] >= target)
            return needed;
    }
    return -1;
}

int CPlayer::AchievedNorm() const
{
    struct sNormTest {
        int title;
        int lowestOwnTitle;  // the player's own title code must be at least this
        bool femaleOnly;
    };
    // The rows must follow the index order of g_NormRatingFloor and g_NormRequiredTpr. The first
    // row that passes is returned, so an earlier title takes precedence over a later one.
    static constexpr sNormTest tests[NORM_COUNT] = {
        {TITLE_GM, TITLE_GM + 1, false},
        {TITLE_IM, TITLE_IM + 1, false},
        {TITLE_WGM, TITLE_WGM + 1, true},
        {TITLE_WIM, TITLE_FM, true},
    };
    for (int norm = 0; norm < NORM_COUNT; ++norm) {
        const sNormTest& test = tests[norm];
        if (NormPerformance(g_NormRatingFloor[norm]) >= g_NormRequiredTpr[norm] && m_Title >= test.lowestOwnTitle &&
            (!test.femaleOnly || IsFemale()))
            return test.title;
    }
    return TITLE_NONE;
}

int CPlayer::RatedGameCount(int n) const
{
    int count = 0;
    for (int r = 0; r < n; ++r)
        if (IsScored(r) && IsRatedGame(r))
            ++count;
    return count;
}

int CPlayer::RatedGamePoints(int n) const
{
    int points = 0;
    for (int r = 0; r < n; ++r)
        if (IsScored(r) && IsRatedGame(r))
            points += GetPointsEx(r, POINTS_ON_HALF_SCALE);
    return points;
}

int CPlayer::RatingChange(int r) const
{
    if (!IsScored(r) || !IsRatedGame(r))
        return 0;
    const CPlayer* const opponent = GetOpponent(r);
    // Beyond 400 points the difference no longer grows, so a gap of 550 is treated as 400.
    const int difference = std::min(std::abs(opponent->GetRating() - m_Rating), RATING_CAP);
    const int steps = FideExpectedScoreSteps(difference);
    const int score = 50 * GetPointsEx(r, POINTS_ON_HALF_SCALE);
    // Works in hundredths of a point: score minus expected score, where 50 is the even chance and
    // steps the shift from it. With 14 steps, a win over a lower-rated opponent gives 100 - 50 -
    // 14 = 36 and a draw -14; against a higher-rated one a draw gives 14.
    return opponent->GetRating() < m_Rating ? score - 50 - steps : score - 50 + steps;
}

int CPlayer::TotalRatingChange() const
{
    int total = 0;
    for (int r = 0; r < g_CurrentRound; ++r)
        total += RatingChange(r);
    return total;
}
