#pragma once
// Constant tables of the FIDE Rating Regulations and the title-norm figures.
#include <cstdint>

// Rating difference dp by percentage score 0..100.
extern const int32_t g_FideDpTable[101];
// Rating differences at which the expected score of the higher-rated player steps up by
// one per cent above 50.
extern const int32_t g_FidePdTable[50];

// By norm: GM, IM, WGM, WIM.
constexpr int NORM_COUNT = 4;
extern const int32_t g_NormRatingFloor[NORM_COUNT];
extern const int32_t g_NormRequiredTpr[NORM_COUNT];

// dp for a percentage, which is kept within 0..100 so that bad results cannot read past the table.
int FideRatingDifference(int percent);
// The number of thresholds not above the difference: the expected score is 50 plus
// (higher-rated) or minus (lower-rated) this many per cent.
int FideExpectedScoreSteps(int difference);
