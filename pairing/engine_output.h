#pragma once
// The pair list an outside engine writes: the count N, then N pairs "white black" of
// 1-based player positions; black 0 gives white the pairing-allocated bye.
#include <istream>
#include <vector>

struct sEnginePair {
    int white;
    int black;  // 0: white gets the pairing-allocated bye
};

enum class PairListStatus {
    Ok,
    NoPairs,     // the count is 0
    Unreadable,  // not a count followed by that many pairs of integers
    Invalid,     // readable, but not a pairing of the round's unpaired players
};

struct sPairList {
    PairListStatus status = PairListStatus::Unreadable;
    std::vector<sEnginePair> pairs;
};

// Reads the whole list and checks it against the players of round r before anything is
// entered: every number in range, nobody paired twice or with himself, every player named
// pairable in r and still unpaired there.
sPairList ReadPairList(std::istream& in, int r);

// Enters a list that ReadPairList accepted: white and black as the engine says, a bye
// as a pairing-allocated bye worth byePoints (a result byte).
void EnterPairList(const std::vector<sEnginePair>& pairs, int r, int byePoints);
