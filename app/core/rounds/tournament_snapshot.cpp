/*
 * Copies the players by value, the round counters, the dates and the forbidden and forced pairs,
 * and writes them back over the live state on Restore. The number of players is not part of it, so
 * Restore needs every record counted at construction to be still in its slot.
 */
#include "app/core/rounds/tournament_snapshot.h"

#include <algorithm>

CTournamentSnapshot::CTournamentSnapshot(const CTournament& tournament)
    : m_CurrentRound(g_CurrentRound),
      m_RoundsPaired(g_RoundsPaired),
      m_RoundDates(tournament.m_RoundDates),
      m_ForbiddenPairCount(g_ForbiddenPairCount),
      m_ForcedPairs(g_ForcedPairs, g_ForcedPairs + std::clamp(g_ForcedPairCount, 0, MAX_FORCED_PAIRS)),
      m_HadBakuBoundary(tournament.m_pBakuSplitPlayer != nullptr)
{
    // Slots start at 1, so slot 1 lands at index 0 and Restore adds the 1 back.
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        m_Players.push_back(*g_Players[slot]);
    for (int i = 0; i < MAX_FORBIDDEN_PAIRS; ++i)
        m_ForbiddenPairs[i] = {tournament.m_ForbiddenPairs[i][0], tournament.m_ForbiddenPairs[i][1]};
}

void CTournamentSnapshot::Restore(CTournament& tournament) const
{
    // The records keep their slots, so opponents still point at the same players.
    for (std::size_t i = 0; i < m_Players.size(); ++i)
        *g_Players[i + 1] = m_Players[i];
    g_CurrentRound = m_CurrentRound;
    g_RoundsPaired = m_RoundsPaired;
    tournament.m_RoundDates = m_RoundDates;
    for (int i = 0; i < MAX_FORBIDDEN_PAIRS; ++i) {
        tournament.m_ForbiddenPairs[i][0] = m_ForbiddenPairs[i][0];
        tournament.m_ForbiddenPairs[i][1] = m_ForbiddenPairs[i][1];
    }
    g_ForbiddenPairCount = m_ForbiddenPairCount;
    std::copy(m_ForcedPairs.begin(), m_ForcedPairs.end(), g_ForcedPairs);
    g_ForcedPairCount = static_cast<int32_t>(m_ForcedPairs.size());
    // A boundary set since the copy is dropped; one that existed before is left as it stands.
    if (!m_HadBakuBoundary)
        tournament.m_pBakuSplitPlayer.reset();
}
