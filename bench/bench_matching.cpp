// The weighted matching on one large score bracket: players of equal score with a
// colour and meeting history, strict and non-strict.
#include <benchmark/benchmark.h>

#include <map>

#include "pairing/matching_statistics.h"
#include "pairing/score_bracket.h"
#include "support/tournament_simulator.h"
#include "tournament/tournament.h"

namespace {

CTournament& Tournament()
{
    static CTournament tournament;
    return tournament;
}

// Four rounds of random pairs, all drawn: everybody keeps one score but has colours
// and opponents that the bracket must respect.
void BuildBracketHistory(int players, uint32_t seed)
{
    CTournament& tournament = Tournament();
    tournament.Reset();
    sSimulationSettings settings;
    settings.seed = seed;
    settings.players = players;
    settings.rounds = 9;
    CTournamentSimulator simulator(tournament, settings);
    std::mt19937 random(seed);
    for (int r = 0; r < 4; ++r) {
        g_CurrentRound = r;
        std::vector<int> order(players);
        for (int i = 0; i < players; ++i)
            order[i] = i;
        std::shuffle(order.begin(), order.end(), random);
        for (int k = 0; k + 1 < players; k += 2) {
            CPlayer& white = *g_Players[order[k] + 1];
            white.PairBoth(r, random() % 2 ? COLOR_WHITE : COLOR_BLACK, *g_Players[order[k + 1] + 1]);
            white.SetResult(r, RESULT_DRAW, GAME_NORMAL, true);
        }
        if (players % 2 == 1)
            g_Players[order[players - 1] + 1]->SetResult(r, RESULT_DRAW, GAME_PAB, false);
    }
    g_CurrentRound = 4;
    g_RoundsPaired = 5;
    tournament.FillSortArrays(4);
}

void BM_WeightedMatching(benchmark::State& state)
{
    const int players = static_cast<int>(state.range(0));
    const bool strict = state.range(1) != 0;
    BuildBracketHistory(players, 17);
    CScoreBracket& bracket = RemainderBracketAt(4);
    bracket.init_score_bracket(g_Players, g_PlayerCount, BRACKET_PAIR_REMAINDER);
    int pairs = 0;
    for (auto _ : state) {
        bracket.WeightedMatching(strict);
        pairs = bracket.m_PairsMatched;
    }
    state.counters["members"] = bracket.ivm;
    state.counters["pairs"] = pairs;
    state.counters["steps"] = MatchingStatistics().lastSteps;
}

}  // namespace

BENCHMARK(BM_WeightedMatching)
    ->ArgsProduct({{50, 100, 200, 300}, {0, 1}})
    ->ArgNames({"players", "strict"})
    ->Unit(benchmark::kMillisecond);
