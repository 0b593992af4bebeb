/*
 * Sets up and plays a random tournament on the global player table. The constructor writes the
 * players and forbidden pairs; after that each round needs PrepareRound, a pairing and
 * EnterResults, in that order, which PlayWithOwnEngine does by itself. All draws come from the one
 * m_Random, so a seed repeats a tournament only while the number and order of draws stay the same.
 * Snapshot and Restore cover the player records, not the generator or the global counters.
 */
#include "support/tournament_simulator.h"

#include <algorithm>
#include <string>

CTournamentSimulator::CTournamentSimulator(CTournament& tournament, const sSimulationSettings& settings)
    : m_Tournament(tournament), m_Settings(settings), m_Random(settings.seed)
{
    g_TeamTournament = settings.team ? 1 : 0;
    g_PlayerCount = 0;
    g_RoundCount = settings.rounds;
    tournament.m_ScoringSystem = settings.scoring;
    tournament.m_PabScore = settings.pabScore;
    tournament.m_FirstColor = FIRST_COLOR_WHITE;
    for (int i = 0; i < settings.players && i < MAX_PLAYERS; ++i) {
        CPlayer& player = *g_Players[i + 1];
        player.Init(i);
        player.SetName("Player " + std::to_string(i + 1));
        player.SetRating(2600 - 5 * i);
        player.SetInitialColor(i % 2 == 0 ? COLOR_WHITE : COLOR_BLACK);
        ++g_PlayerCount;
    }
    // The max keeps the bounds valid when there are no players.
    std::uniform_int_distribution<int> anyPlayer(1, std::max(1, g_PlayerCount));
    g_ForbiddenPairCount = 0;
    // With a single player a and b would be equal on every draw and the loop would not end, hence
    // the test for more than one.
    while (g_ForbiddenPairCount < std::min(settings.forbiddenPairs, MAX_FORBIDDEN_PAIRS) && g_PlayerCount > 1) {
        const int a = anyPlayer(m_Random);
        const int b = anyPlayer(m_Random);
        if (a == b)
            continue;
        tournament.m_ForbiddenPairs[g_ForbiddenPairCount][0] = a;
        tournament.m_ForbiddenPairs[g_ForbiddenPairCount][1] = b;
        ++g_ForbiddenPairCount;
    }
}

void CTournamentSimulator::PlayWithOwnEngine()
{
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        g_Players[slot]->SetInitialColor(COLOR_WHITE);
    m_Tournament.SetPairingAlgorithm(PAIRINGALGO_WEIGHTED_MATCHING);
    for (int r = 0; r < m_Settings.rounds; ++r) {
        PrepareRound(r);
        m_Tournament.MakePairing();
        EnterResults(r);
    }
}

void CTournamentSimulator::PrepareRound(int round)
{
    g_CurrentRound = round;
    std::uniform_int_distribution<int> percent(0, 99);
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        CPlayer& player = *g_Players[slot];
        if (percent(m_Random) < m_Settings.absentPercent) {
            player.SetAbsent(round, true);
            player.SetResult(round, 0, GAME_BYE, false);
            player.SetPairable(round, false);
        }
    }
}

void CTournamentSimulator::EnterResults(int round)
{
    std::uniform_int_distribution<int> percent(0, 99);
    const int all = g_TeamTournament ? TeamMaxBoardPoints() : RESULT_WIN;
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        CPlayer& player = *g_Players[slot];
        CPlayer* const opponent = player.GetOpponent(round);
        // Each game is handled once, from white's side; SetResult mirrors it to black.
        if (opponent == nullptr || player.GetColor(round) != COLOR_WHITE)
            continue;
        const bool forfeit = percent(m_Random) < m_Settings.forfeitPercent;
        const int chance = percent(m_Random);
        // The higher-rated player wins more often.
        const int favourite = player.GetRating() >= opponent->GetRating() ? 55 : 35;
        // With drawPercent 25 and white the favourite, chance 0 to 24 is a draw, 25 to 79 a white
        // win and 80 to 99 a loss. An underdog with white wins on 25 to 59.
        int result = chance < m_Settings.drawPercent ? all / 2 : (chance < m_Settings.drawPercent + favourite ? all : 0);
        // A forfeit needs a winner, so a drawn one goes to white.
        if (forfeit && result == all / 2)
            result = all;
        player.SetResult(round, result, forfeit ? GAME_FORFEIT : GAME_NORMAL, true);
    }
}

std::vector<CPlayer> CTournamentSimulator::Snapshot() const
{
    std::vector<CPlayer> records;
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        records.push_back(*g_Players[slot]);
    return records;
}

void CTournamentSimulator::Restore(const std::vector<CPlayer>& records) const
{
    // Slots beyond the snapshot keep their contents.
    for (int slot = 1; slot <= static_cast<int>(records.size()); ++slot)
        *g_Players[slot] = records[slot - 1];
}
