#pragma once
// The standings order: tie-break codes and the three-way comparisons behind every sort
// of players. The comparisons over positions read the sort arrays of the last fill.
#include "tournament/codes.h"

class CPlayer;

enum TiebreakCode : int32_t {
    TIEBREAK_RATING = 1,
    TIEBREAK_BUCHHOLZ = 2,
    TIEBREAK_SONNEBORN_BERGER = 3,
    TIEBREAK_PROGRESSIVE = 4,
    TIEBREAK_ALPHABETIC = 5,
    TIEBREAK_TITLE = 6,
    TIEBREAK_AVG_RATING_CUT = 7,
    TIEBREAK_COLOR_BALANCE = 8,
    TIEBREAK_TPR = 9,
    TIEBREAK_TPR_MIXED = 10,
    TIEBREAK_BUCHHOLZ_CUT = 11,
    TIEBREAK_MUTUAL_RESULT = 12,
};
constexpr int TIEBREAK_COUNT = 12;

// Display names in code order: the name of code c is g_TiebreakNames[c - 1].
extern const char* const g_TiebreakNames[TIEBREAK_COUNT];
// The display name of a code, empty for a value outside 1..12.
const char* TiebreakName(int code);

// Each returns a negative value when a sorts before b, 0 when equal, positive otherwise.
// a and b are 0-based player positions, except for CompareByRating.
int CompareRanking(int a, int b);
int CompareSortScore(int a, int b);
int CompareSortScoreTiebreaks(int a, int b);
int CompareByName(int a, int b);
int CompareByRating(const CPlayer* a, const CPlayer* b);
