/*
 * Defines the brackets' work storage as globals of the process, zeroed at start.
 */
#include "pairing/bracket_state.h"

// One slot longer than the other arrays, because the shift to [k + 1] also applies to the last
// slot.
std::array<int32_t, MAX_PLAYERS + 2> g_BracketMembers = {};
MemberArray g_MemberColorPref = {};
MemberArray g_MemberFree = {};
MemberArray g_MemberMate = {};
MemberArray g_BestMate = {};
MemberArray g_MemberByeAllowed = {};
MemberArray g_DownfloatB5 = {};
MemberArray g_DownfloatB6 = {};
MemberArray g_UpfloatB5 = {};
MemberArray g_UpfloatB6 = {};

CPairMatrix g_PairAllowed;
CPairMatrix g_ColorMatch;
CPairMatrix g_MildColorMatch;

sCriteriaCounters g_CurrentCriteria;
sCriteriaCounters g_BestCriteria;
bool g_BestColorSufficient = false;

int64_t g_SearchNodes = 0;
int g_StrictMatching = 0;
