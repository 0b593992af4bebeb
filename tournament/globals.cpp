/*
 * Defines the tournament state shared by the program, with its starting values, and the constant
 * tables for titles, points and result characters. The g_Sort arrays hold one value for each of up
 * to MAX_PLAYERS players.
 */
#include "tournament/globals.h"

#include "tournament/player.h"
#include "tournament/program_settings.h"
#include "tournament/sort_arrays.h"

CPlayer* g_Players[MAX_PLAYERS + 1] = {};
int32_t g_PlayerCount = 0;
int32_t g_RoundCount = 9;
int32_t g_CurrentRound = 0;
int32_t g_RoundsPaired = 0;
int32_t g_ForbiddenPairCount = 0;
int32_t g_TeamTournament = 0;
int32_t g_BoardsPerMatch = 4;
int32_t g_BuchholzSystem = 0;
int32_t g_SpareFileValue = 0;
sForcedPair g_ForcedPairs[MAX_FORCED_PAIRS] = {};
int32_t g_ForcedPairCount = 0;
int32_t g_RankingOrder[RANKING_ORDER_SIZE] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// Indexed by title code, so the order must match the codes; TITLE_NONE gives the empty text.
const char* const g_TitleNames[TITLE_NONE + 1] = {"GM", "IM", "WGM", "WIM", "FM", "WFM",
                                                  "NM", "WNM", "CM", "WCM", ""};
// The second row is 3-1-0 scoring doubled into half-points: a draw is 2, a win 6.
const int32_t g_PointsTable[2][3] = {{0, 1, 2}, {0, 2, 6}};
// The literal is split after \xBD because a following 1 would be read as part of the hex escape.
// Moving any character breaks the readers' offsets.
const char g_ResultChars[30] = "0\xBD" "1 013  \xBD   \xBC\xBD\xBE-=+ 0\xBD" "1      ";

sProgramSettings g_ProgramSettings;

int32_t g_SortScore[MAX_PLAYERS] = {};
int32_t g_SortBoardPoints[MAX_PLAYERS] = {};
int32_t g_SortBuchholz[MAX_PLAYERS] = {};
int32_t g_SortSonnebornBerger[MAX_PLAYERS] = {};
int32_t g_SortProgressive[MAX_PLAYERS] = {};
int32_t g_SortByeEligible[MAX_PLAYERS] = {};
int32_t g_SortDownfloatLast[MAX_PLAYERS] = {};
int32_t g_SortUpfloatLast[MAX_PLAYERS] = {};
int32_t g_SortDownfloatPrev[MAX_PLAYERS] = {};
int32_t g_SortUpfloatPrev[MAX_PLAYERS] = {};

CPlayer* PlayerAtPosition(int position)
{
    if (position < 0 || position >= g_PlayerCount)
        return nullptr;
    // Position 0 is slot 1, so the last valid position is g_PlayerCount - 1.
    return g_Players[position + 1];
}
