// Whole rounds of the own engine on seeded 300-player tournaments: every round is
// paired from the state the simulated tournament had before it.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <map>
#include <utility>
#include <vector>

#include "pairing/matching_statistics.h"
#include "support/tournament_simulator.h"
#include "tournament/tournament.h"

namespace {

CTournament& Tournament()
{
    static CTournament tournament;
    return tournament;
}

int PairRound()
{
    CTournament& tournament = Tournament();
    tournament.FillSortArrays(g_CurrentRound);
    // Counts the round as paired the first time only: with both at 3 the count becomes 4, and
    // pairing round 3 again leaves it at 4.
    if (g_CurrentRound >= g_RoundsPaired)
        ++g_RoundsPaired;
    return tournament.MakeOwnPairing();
}

struct sPlayedTournament {
    std::vector<std::vector<CPlayer>> beforeRound;  // records before each round is paired
};

// The whole tournament is simulated once per length; each benchmark restores a round.
const sPlayedTournament& Played(int rounds)
{
    // References into a std::map stay valid when other lengths are added, so callers may keep the
    // result.
    static std::map<int, sPlayedTournament> cache;
    auto found = cache.find(rounds);
    if (found != cache.end())
        return found->second;
    CTournament& tournament = Tournament();
    tournament.Reset();
    sSimulationSettings settings;
    settings.seed = 2024;
    settings.players = 300;
    settings.rounds = rounds;
    settings.forbiddenPairs = 10;
    CTournamentSimulator simulator(tournament, settings);
    sPlayedTournament played;
    for (int r = 0; r < rounds; ++r) {
        // The order matters: the snapshot is taken after the round is prepared and before it is
        // paired, so a restored round starts from what the pairing saw. The results entered last
        // feed the next round.
        simulator.PrepareRound(r);
        played.beforeRound.push_back(simulator.Snapshot());
        PairRound();
        simulator.EnterResults(r);
    }
    return cache.emplace(rounds, std::move(played)).first->second;
}

void BM_OwnPairingRound(benchmark::State& state)
{
    const int rounds = static_cast<int>(state.range(0));
    const int round = static_cast<int>(state.range(1));
    const sPlayedTournament& played = Played(rounds);
    // The globals may still hold the values of another length, because a cached tournament isn't
    // simulated again.
    g_RoundCount = rounds;
    g_PlayerCount = 300;
    int paired = 0;
    sMatchingStatistics statistics;
    for (auto _ : state) {
        const std::vector<CPlayer>& records = played.beforeRound[round];
        // Pairing changes the players, so each iteration restores them, and the copying is part of
        // the measured time. Slots start at 1 and records at 0.
        for (int slot = 1; slot <= g_PlayerCount; ++slot)
            *g_Players[slot] = records[slot - 1];
        g_CurrentRound = round;
        g_RoundsPaired = round;
        // Cleared each time, so the counters describe the last iteration and not a sum.
        MatchingStatistics() = {};
        paired = PairRound();
        statistics = MatchingStatistics();
    }
    rusage usage{};
    // Linux gives ru_maxrss in kilobytes. It is the peak of the whole process, so it includes the
    // simulation and earlier benchmarks and never falls from one round to the next.
    getrusage(RUSAGE_SELF, &usage);
    state.counters["paired"] = paired;
    state.counters["matchings"] = static_cast<double>(statistics.runs);
    // Avoids dividing by zero when a round ran no matching.
    state.counters["avg_size"] = statistics.runs ? static_cast<double>(statistics.vertices) / statistics.runs : 0;
    state.counters["largest"] = statistics.largest;
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void RoundArguments(benchmark::internal::Benchmark* benchmark)
{
    // Registers every round of each length, 9 + 11 + 13 = 33 benchmarks; round stays below rounds,
    // as the index into beforeRound requires.
    for (const int rounds : {9, 11, 13})
        for (int round = 0; round < rounds; ++round)
            benchmark->Args({rounds, round});
}

}  // namespace

BENCHMARK(BM_OwnPairingRound)->Apply(RoundArguments)->ArgNames({"rounds", "round"})->Unit(benchmark::kMillisecond);
