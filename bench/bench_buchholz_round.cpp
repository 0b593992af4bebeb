// Whole rounds of the Buchholz pairing type on a seeded 300-player tournament: every
// round is paired from the state the simulated tournament had before it.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "pairing/matching_statistics.h"
#include "support/tournament_simulator.h"
#include "tournament/tournament.h"

namespace {

constexpr int kPlayers = 300;
constexpr int kRounds = 11;

CTournament& Tournament()
{
    static CTournament tournament;
    return tournament;
}

// Round one by its own search, later rounds by the walk of the type.
int PairRound()
{
    CTournament& tournament = Tournament();
    tournament.FillSortArrays(g_CurrentRound);
    if (g_CurrentRound >= g_RoundsPaired)
        ++g_RoundsPaired;
    if (g_CurrentRound == 0)
        return tournament.PairFirstRoundBuchholz() ? 1 : 0;
    return tournament.MakeBuchholzPairing();
}

// The records before each round, simulated once.
const std::vector<std::vector<CPlayer>>& PlayedRounds()
{
    static const std::vector<std::vector<CPlayer>> played = [] {
        CTournament& tournament = Tournament();
        tournament.Reset();
        g_BuchholzSystem = 1;
        sSimulationSettings settings;
        settings.seed = 2024;
        settings.players = kPlayers;
        settings.rounds = kRounds;
        settings.forbiddenPairs = 10;
        CTournamentSimulator simulator(tournament, settings);
        std::vector<std::vector<CPlayer>> rounds;
        for (int r = 0; r < kRounds; ++r) {
            simulator.PrepareRound(r);
            rounds.push_back(simulator.Snapshot());
            PairRound();
            simulator.EnterResults(r);
        }
        return rounds;
    }();
    return played;
}

void BM_BuchholzRound(benchmark::State& state)
{
    const int round = static_cast<int>(state.range(0));
    const std::vector<CPlayer>& records = PlayedRounds()[round];
    g_BuchholzSystem = 1;
    g_RoundCount = kRounds;
    g_PlayerCount = kPlayers;
    int paired = 0;
    sMatchingStatistics statistics;
    for (auto _ : state) {
        for (int slot = 1; slot <= g_PlayerCount; ++slot)
            *g_Players[slot] = records[slot - 1];
        g_CurrentRound = round;
        g_RoundsPaired = round;
        MatchingStatistics() = {};
        paired = PairRound();
        statistics = MatchingStatistics();
    }
    state.counters["paired"] = paired;
    state.counters["matchings"] = static_cast<double>(statistics.runs);
    state.counters["largest"] = statistics.largest;
}

}  // namespace

BENCHMARK(BM_BuchholzRound)->DenseRange(0, kRounds - 1)->ArgName("round")->Unit(benchmark::kMillisecond);
