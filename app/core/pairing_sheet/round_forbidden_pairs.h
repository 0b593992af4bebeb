#pragma once
// The Forbidden Pairings page: pairs of players that must never meet.
#include <span>
#include <string>
#include <vector>

class CPlayer;
class CTournament;

// Players without an opponent in the round that can be paired.
std::vector<CPlayer*> ForbiddenPairCandidates(int r);

// Stores the pair (1-based numbers, smaller first) unless it is stored already or the
// list is full; true when it was added.
bool ForbidPair(CTournament& tournament, const CPlayer& a, const CPlayer& b);
// Deletes the pairs at the given indices; later pairs move up in order.
void RemoveForbiddenPairs(CTournament& tournament, std::span<const int> indices);

struct sForbiddenPairTexts {
    std::string numbers;
    std::string name;
    std::string opponent;
};
sForbiddenPairTexts ForbiddenPairTexts(const CTournament& tournament, int index);
