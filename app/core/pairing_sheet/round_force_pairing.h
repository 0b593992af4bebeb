#pragma once
// The actions of the Force Pairing page on the round being edited (g_CurrentRound).
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/core/pairing_sheet/pairing_sheet_choice.h"

class CPlayer;
class CTournament;

// Players that can still be given an opponent: none yet, no pairing-allocated bye, pairable.
std::vector<CPlayer*> ForcePairingCandidates(int r);

// One row per table of the round; white is the player with that table and white colour.
struct sPairRow {
    int table = 0;
    CPlayer* white = nullptr;
};
std::vector<sPairRow> RegisteredPairRows(const CTournament& tournament, int r);

struct sPairRowTexts {
    std::string table;
    std::string numbers;
    std::string white;
    std::string black;
    std::string status;
};
// The cells of a registered pair; a white without opponent shows an empty black side.
sPairRowTexts PairRowTexts(const CTournament& tournament, const sPairRow& row, bool withPrefix);

// "", "Breaks rule B1", "Breaks rule B2" or "Breaks rules B1 and B2".
std::string PairStatusText(const CPlayer& white, const CPlayer& black);
// The red remarks under the number boxes for the players chosen so far.
std::string ForceRemarks(const sPlayerChoice& choice);
// The rule warnings before forcing; empty when the pair breaks no rule.
std::string ForceWarnings(const CPlayer& white, const CPlayer& black);

// Pairs the two with white as white, records the forced pair and gives them a free table.
void ForcePair(CTournament& tournament, CPlayer& white, CPlayer& black);
// The first table of the round not held by a pair; stale tables of players without an
// opponent are freed on the way.
int TakeFreeTable(const CTournament& tournament, int r);
// Exchanges the colours of white's pair; returns the new white, or null without a pair.
CPlayer* SwapPairColors(CPlayer& white);
// True when any of the whites has an opponent in the round.
bool AnyPair(std::span<CPlayer* const> whites, int r);
// Undoes the pairs of the whites; returns the last pair undone (white, black).
std::optional<std::pair<CPlayer*, CPlayer*>> RemovePairs(std::span<CPlayer* const> whites, int r);
