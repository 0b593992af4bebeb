/*
 * Decides which of two players comes first, for standings, pairing and name or rating lists. The
 * position-based rankings compare the score, then board points in a team tournament, then
 * tie-breaks, and stop at the first difference. Those values come mostly from the shared sort
 * arrays, which must be filled before a sort starts; names, ratings and some tie-breaks are read
 * from the player records.
 */
#include "tournament/standings.h"

#include <strings.h>

#include <cstddef>
#include <cstring>

#include "tournament/globals.h"
#include "tournament/player.h"
#include "tournament/sort_arrays.h"

// The order must follow the TiebreakCode values, because a code minus 1 is the index: code 2 gives
// "Buchholz(wp)".
const char* const g_TiebreakNames[TIEBREAK_COUNT] = {
    "rating",
    "Buchholz(wp)",
    "Sonneborn-Berger(sb)",
    "progressive score(ps)",
    "alphabetic",
    "title",
    "avg. rating - Hi,Lo",
    "Color Balance",
    "TPR",
    "TPR Mixed",
    "Buchholz(wp) - Hi, Lo",
    "Mutual result (top only)",
};

const char* TiebreakName(int code)
{
    return code >= 1 && code <= TIEBREAK_COUNT ? g_TiebreakNames[code - 1] : "";
}

namespace {

// Names hold at most 26 characters.
constexpr std::size_t NAME_BYTES_COMPARED = 26;

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

int LowerFirst(int a, int b)
{
    // Comparing instead of subtracting avoids integer overflow. For 3 and 5 it gives 0 - 1 = -1,
    // so 3 comes first.
    return (a > b) - (a < b);
}

int HigherFirst(int a, int b)
{
    return LowerFirst(b, a);
}

const CPlayer& PlayerAt(int position)
{
    // Positions count from 0 while g_Players is used from slot 1, hence the shift.
    return *g_Players[position + 1];
}

// Points that a round added to the score: a round without a result added nothing.
int CountedPoints(const CPlayer& player, int r)
{
    return player.IsScored(r) ? player.GetPoints(r) : 0;
}

// Equal progressive scores: the player who scored later, i.e. fewer points at the first
// round that differs, comes first.
int CompareRoundByRound(const CPlayer& a, const CPlayer& b)
{
    for (int r = 0; r < g_CurrentRound; ++r) {
        const int order = LowerFirst(CountedPoints(a, r), CountedPoints(b, r));
        if (order != 0)
            return order;
    }
    return 0;
}

// Gives 0 for a tie, so that the caller can go on to the next tie-break. The codes that use the
// sort arrays depend on the last fill; the others ask the players directly.
int CompareTiebreak(int code, int a, int b)
{
    const CPlayer& first = PlayerAt(a);
    const CPlayer& second = PlayerAt(b);
    switch (code) {
    case TIEBREAK_RATING:
        return HigherFirst(first.GetRating(), second.GetRating());
    case TIEBREAK_BUCHHOLZ:
        return HigherFirst(g_SortBuchholz[a], g_SortBuchholz[b]);
    case TIEBREAK_SONNEBORN_BERGER:
        return HigherFirst(g_SortSonnebornBerger[a], g_SortSonnebornBerger[b]);
    case TIEBREAK_PROGRESSIVE: {
        const int order = HigherFirst(g_SortProgressive[a], g_SortProgressive[b]);
        // The array holds the progressive score for the round of the last fill, while the
        // round-by-round comparison runs up to g_CurrentRound. The two match when the arrays were
        // filled for that round.
        return order != 0 ? order : CompareRoundByRound(first, second);
    }
    case TIEBREAK_ALPHABETIC:
        // ASCII letters fold; the other Windows-1252 bytes compare by value.
        return Sign(strcasecmp(first.GetName(), second.GetName()));
    case TIEBREAK_TITLE:
        return LowerFirst(first.GetTitle(), second.GetTitle());
    case TIEBREAK_AVG_RATING_CUT:
        return HigherFirst(first.AverageRatingCut(), second.AverageRatingCut());
    case TIEBREAK_COLOR_BALANCE:
        return LowerFirst(first.ColorBalance(), second.ColorBalance());
    case TIEBREAK_TPR:
        return HigherFirst(first.Tpr(), second.Tpr());
    case TIEBREAK_TPR_MIXED:
        return HigherFirst(first.TprMixed(), second.TprMixed());
    case TIEBREAK_BUCHHOLZ_CUT:
        return HigherFirst(first.BuchholzCut(), second.BuchholzCut());
    case TIEBREAK_MUTUAL_RESULT:
        return HigherFirst(first.MutualScore(), second.MutualScore());
    default:
        // Code 0, an unused place in the ranking order, ends here and counts as a tie.
        return 0;
    }
}

// Score, then in a team tournament the board points; 0 when both are equal.
int CompareScoreOnly(int a, int b)
{
    const int order = HigherFirst(g_SortScore[a], g_SortScore[b]);
    if (order != 0 || !g_TeamTournament)
        return order;
    return HigherFirst(g_SortBoardPoints[a], g_SortBoardPoints[b]);
}

}  // namespace

int CompareRanking(int a, int b)
{
    int order = CompareScoreOnly(a, b);
    for (int k = 0; order == 0 && k < RANKING_ORDER_SIZE; ++k)
        order = CompareTiebreak(g_RankingOrder[k], a, b);
    // The position settles what is still equal, so two different players never compare as 0 and a
    // sort gives the same order each time.
    return order != 0 ? order : LowerFirst(a, b);
}

int CompareSortScore(int a, int b)
{
    const int order = CompareScoreOnly(a, b);
    return order != 0 ? order : LowerFirst(a, b);
}

int CompareSortScoreTiebreaks(int a, int b)
{
    // Uses a fixed sequence, Buchholz and then Sonneborn-Berger, whatever g_RankingOrder says.
    int order = CompareScoreOnly(a, b);
    if (order == 0)
        order = HigherFirst(g_SortBuchholz[a], g_SortBuchholz[b]);
    if (order == 0)
        order = HigherFirst(g_SortSonnebornBerger[a], g_SortSonnebornBerger[b]);
    return order != 0 ? order : LowerFirst(a, b);
}

int CompareByName(int a, int b)
{
    // Unlike the alphabetic tie-break this compares bytes with case, so "Zeta" comes before
    // "adam".
    const int order = Sign(std::strcmp(PlayerAt(a).GetName(), PlayerAt(b).GetName()));
    return order != 0 ? order : LowerFirst(a, b);
}

int CompareByRating(const CPlayer* a, const CPlayer* b)
{
    // There is no position to fall back on here: two players with equal rating, title order and
    // name compare as 0, and their order is left to the sort.
    int order = HigherFirst(a->GetRating(), b->GetRating());
    if (order == 0)
        order = LowerFirst(a->TitleOrder(), b->TitleOrder());
    if (order == 0)
        order = Sign(std::strncmp(a->GetName(), b->GetName(), NAME_BYTES_COMPARED));
    return order;
}
