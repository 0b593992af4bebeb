#pragma once
// The work storage that all score brackets share: only the bracket filled last is
// valid. Every array has a slot for each of the 300 possible members plus the bye.
#include <array>
#include <cstdint>

#include "pairing/pair_matrix.h"
#include "tournament/codes.h"

using MemberArray = std::array<int32_t, MAX_PLAYERS + 1>;

// Member k's 0-based player position, stored 1-based: member k at [k + 1].
extern std::array<int32_t, MAX_PLAYERS + 2> g_BracketMembers;
extern MemberArray g_MemberColorPref;
extern MemberArray g_MemberFree;
extern MemberArray g_MemberMate;
extern MemberArray g_BestMate;
extern MemberArray g_MemberByeAllowed;
extern MemberArray g_DownfloatB5;
extern MemberArray g_DownfloatB6;
extern MemberArray g_UpfloatB5;
extern MemberArray g_UpfloatB6;

extern CPairMatrix g_PairAllowed;
extern CPairMatrix g_ColorMatch;      // both preferences can be met
extern CPairMatrix g_MildColorMatch;  // no strong preference is broken

// Tallies of the pairing criteria for the current and the kept solution; only the
// explanation trace reads them.
struct sCriteriaCounters {
    int unpairedWhite = 0;
    int unpairedBlack = 0;
    int unpairedNone = 0;
    int paired = 0;
    int unpairedStrongWhite = 0;
    int unpairedStrongBlack = 0;
    int unpairedOther = 0;
    int strongPaired = 0;
    int colorMatches = 0;
    int mildColorMatches = 0;
    int upB5 = 0;
    int upB6 = 0;
    int downB5 = 0;
    int downB6 = 0;
    int64_t exchangePenalty = 0;
    int64_t transpositionPenalty = 0;
    int unpairedScore = 0;
    int unpairedFloats = 0;
    int unpairedNormals = 0;
    int unpairedSubFloats = 0;
    int unpairedSubNormals = 0;
};
extern sCriteriaCounters g_CurrentCriteria;
extern sCriteriaCounters g_BestCriteria;
extern bool g_BestColorSufficient;

// Calls of CScoreBracket::CheckSearchProgress over the whole process.
extern int64_t g_SearchNodes;

// The flag of the matching run in progress, read by the edge weights.
extern int g_StrictMatching;
