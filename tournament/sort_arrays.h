#pragma once
// Sort values of one standings or pairing computation, indexed by the player's
// 0-based array position; valid right after FillSortArrays or FillRankingArrays.
#include <cstdint>

#include "tournament/codes.h"

extern int32_t g_SortScore[MAX_PLAYERS];
extern int32_t g_SortBoardPoints[MAX_PLAYERS];
extern int32_t g_SortBuchholz[MAX_PLAYERS];
extern int32_t g_SortSonnebornBerger[MAX_PLAYERS];
extern int32_t g_SortProgressive[MAX_PLAYERS];
extern int32_t g_SortByeEligible[MAX_PLAYERS];
extern int32_t g_SortDownfloatLast[MAX_PLAYERS];
extern int32_t g_SortUpfloatLast[MAX_PLAYERS];
extern int32_t g_SortDownfloatPrev[MAX_PLAYERS];
extern int32_t g_SortUpfloatPrev[MAX_PLAYERS];
