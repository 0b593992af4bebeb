/*
 * Constant FIDE figures and two lookups that work in opposite directions. A percentage indexes one
 * table directly to give a rating difference, while a rating difference is searched for in the
 * other to give the steps above an even score. Neither lookup changes any state.
 */
#include "tournament/fide_tables.h"

#include <algorithm>
#include <iterator>

// Antisymmetric around 50: entries p and 100 - p add up to zero, so an edit on one side needs its
// mirror.
const int32_t g_FideDpTable[101] = {
    -800, -677, -589, -538, -501, -470, -444, -422, -401, -383,  //  0..9
    -366, -351, -336, -322, -309, -296, -284, -273, -262, -251,  // 10..19
    -240, -230, -220, -211, -202, -193, -184, -175, -166, -158,  // 20..29
    -149, -141, -133, -125, -117, -110, -102, -95,  -87,  -80,   // 30..39
    -72,  -65,  -57,  -50,  -43,  -36,  -29,  -21,  -14,  -7,    // 40..49
    0,                                                           // 50
    7,    14,   21,   29,   36,   43,   50,   57,   65,   72,    // 51..60
    80,   87,   95,   102,  110,  117,  125,  133,  141,  149,   // 61..70
    158,  166,  175,  184,  193,  202,  211,  220,  230,  240,   // 71..80
    251,  262,  273,  284,  296,  309,  322,  336,  351,  366,   // 81..90
    383,  401,  422,  444,  470,  501,  538,  589,  677,  800,   // 91..100
};

// Must stay in ascending order, because the lookup is a binary search.
const int32_t g_FidePdTable[50] = {
    4,   11,  18,  26,  33,  40,  47,  54,  62,  69,
    77,  84,  92,  99,  107, 114, 122, 130, 138, 146,
    154, 163, 171, 180, 189, 198, 207, 216, 226, 236,
    246, 257, 268, 279, 291, 303, 316, 329, 345, 358,
    375, 392, 412, 433, 457, 485, 518, 560, 620, 736,
};

const int32_t g_NormRatingFloor[NORM_COUNT] = {2200, 2050, 2000, 1850};
const int32_t g_NormRequiredTpr[NORM_COUNT] = {2600, 2450, 2400, 2250};

int FideRatingDifference(int percent)
{
    return g_FideDpTable[std::clamp(percent, 0, 100)];
}

int FideExpectedScoreSteps(int difference)
{
    // A difference equal to a threshold counts as reached: 3 gives 0 steps, 4 gives 1, and 736 or
    // more gives 50. Negative differences give 0.
    return static_cast<int>(std::upper_bound(std::begin(g_FidePdTable), std::end(g_FidePdTable), difference) -
                            std::begin(g_FidePdTable));
}
