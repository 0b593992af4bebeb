#pragma once
// A score bracket of the own Dutch engine: the present, unpaired players of one score,
// the players from higher scores still waiting for an opponent, and lower players
// carried along as look-ahead so that the bracket's pairing leaves a pairable rest.
#include <cstdint>

#include "pairing/edge_weight.h"
#include "pairing/match_weight.h"
#include "tournament/codes.h"

class CPlayer;
class CTournament;

// Fill types of init_score_bracket.
enum BracketType : int {
    BRACKET_PREPARE_FIRST = 0,
    BRACKET_PREPARE_REMAINDER = 1,
    BRACKET_PAIR_FIRST = 2,
    BRACKET_PAIR_REMAINDER = 3,
    BRACKET_BUCHHOLZ_PREPARE = 5,
    BRACKET_BUCHHOLZ_PAIR = 6,
};

class CScoreBracket {
public:
    CScoreBracket() { Init(); }
    explicit CScoreBracket(CTournament* owner) : m_pOwner(owner) { Init(); }

    void Init();
    void SetScore(int score) { ivscore = score; }
    void SetOwner(CTournament* owner) { m_pOwner = owner; }
    bool IsHomogeneous() const { return ivhomo != 0; }

    // Filling; players is the 1-based player array, count the players in use.
    int init_score_bracket(CPlayer* const* players, int count, int type);
    int AddPlayersWithScore(CPlayer* const* players, int score, int count);
    void CalcBracketValues();
    void BuildPairMatrices();
    void calc_p_C3_A6();
    void calc_x_C2_A8();

    // Weight of members a and b (index ivm is the bye vertex), valid until the next call.
    const CMatchWeight& EdgeWeight(int a, int b) const;
    // The same weight in its compact form, which the matching reads.
    sEdgeWeight CompactEdgeWeight(int a, int b) const;

    // Matching.
    int WeightedMatching(bool strict);
    int MatchMaxCardinality();
    int MatchRemainder();

    // Solution bookkeeping of the matching.
    void AddPair(int i, int j);
    void RemovePair(int i, int j);
    void CopyValues();
    bool CheckSearchProgress();

    // Undoing and committing the bracket's pairs.
    int ResetScoreGroup();
    int ResetRemainder();
    void ApplyFirstPairs();
    void ApplyAllPairs();
    // Whether the kept solution floats a player from above on past this bracket.
    bool FloatsPlayerFromAbove() const;

    // Trace of the bracket before its pairs are applied.
    void DumpScoreBracket() const;

    int ivscore = 0;   // the bracket's score in half-points
    int ivn = 0;       // own members: score at or above ivscore
    int ivm = 0;       // all members, own and look-ahead
    int ivx = 0;
    int ivmild_x = 0;
    int ivp = 0;
    int ivfirst_p = 0;
    int ivsub_p = 0;
    int ivhomo = 1;
    int m_Final = 0;   // never set; the trace prints it
    int m_MaxPairsOnly = 0;
    int m_Type = 0;
    int ivk = 0;       // matching vertices: ivm rounded up to even
    int m_PairsMatched = 0;
    CTournament* m_pOwner = nullptr;

private:
    sEdgeWeight BuchholzWeight(int i, int j, bool bye) const;
    sEdgeWeight MaxPairsWeight(int i, int j, bool bye) const;
    sEdgeWeight DutchWeight(int i, int j, bool bye) const;
    // Score in half-points of member k.
    int MemberScore(int k) const;
    CPlayer& MemberPlayer(int k) const;
    void ReportProgress(int best, int steps) const;
    void ApplyPair(int i, int j);
    int ReapplyForcedPairsAndCount();
    void ExplainFill(int residents, int higher) const;
    void ExplainSolution() const;
};

// The brackets of the level walk, indexed by score in half-points.
constexpr int MAX_BRACKET_SCORE = 6 * MAX_ROUNDS;
CScoreBracket& ScoreBracketAt(int score);
CScoreBracket& RemainderBracketAt(int score);

// Sort order of the Buchholz types over 0-based player positions.
bool CompareBracketPlayers(int a, int b);
