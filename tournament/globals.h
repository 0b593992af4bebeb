#pragma once
// The tournament state that the whole program shares: one tournament at a time.
#include <cstdint>

#include "tournament/codes.h"

class CPlayer;

// Slots 1..g_PlayerCount are in use; slot 0 is never used; slot = list position + 1.
extern CPlayer* g_Players[MAX_PLAYERS + 1];
extern int32_t g_PlayerCount;
extern int32_t g_RoundCount;
extern int32_t g_CurrentRound;  // 0-based round shown, edited or paired
extern int32_t g_RoundsPaired;
extern int32_t g_ForbiddenPairCount;
extern int32_t g_TeamTournament;
extern int32_t g_BoardsPerMatch;
extern int32_t g_BuchholzSystem;
extern int32_t g_SpareFileValue;

// Pairs forced for the round being paired, as 0-based pairing numbers.
struct sForcedPair {
    int32_t white;
    int32_t black;
};
extern sForcedPair g_ForcedPairs[MAX_FORCED_PAIRS];
extern int32_t g_ForcedPairCount;

extern int32_t g_RankingOrder[RANKING_ORDER_SIZE];

extern const char* const g_TitleNames[TITLE_NONE + 1];
// Half-points of a loss, draw and win by scoring system.
extern const int32_t g_PointsTable[2][3];
// Result characters read at fixed offsets by reports, cards and exports (0xBD is the half sign).
extern const char g_ResultChars[30];

// The player in slot k + 1 for a stored 0-based number k, or null when k is out of range.
CPlayer* PlayerAtPosition(int position);
// All board points of a team match, in half-points: the result byte of a match won on every board.
inline int TeamMaxBoardPoints()
{
    return 2 * g_BoardsPerMatch;
}
// The result byte of a win (a team match won on every board); also what a round holds
// before it has a result.
inline int FullResultByte()
{
    return g_TeamTournament ? TeamMaxBoardPoints() : 2;
}
