#pragma once
// What Make New Pairing may change, kept so that a pairing that comes to nothing leaves
// the tournament exactly as it was before the command.
#include <array>
#include <cstdint>
#include <vector>

#include "tournament/player.h"
#include "tournament/tournament.h"

class CTournamentSnapshot {
public:
    explicit CTournamentSnapshot(const CTournament& tournament);
    void Restore(CTournament& tournament) const;

private:
    std::vector<CPlayer> m_Players;
    int32_t m_CurrentRound;
    int32_t m_RoundsPaired;
    std::vector<CDate> m_RoundDates;
    std::array<std::array<int32_t, 2>, MAX_FORBIDDEN_PAIRS> m_ForbiddenPairs{};
    int32_t m_ForbiddenPairCount;
    std::vector<sForcedPair> m_ForcedPairs;
    bool m_HadBakuBoundary;
};
