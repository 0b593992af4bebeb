// Make New Pairing as the desktop program runs it: a round of a seeded 300-player Swiss
// paired with the own engine through the document's command, the progress window fed
// and no explanation trace.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/core/commands/command_ids.h"
#include "app/core/doc/vexil_doc.h"
#include "support/scripted_round_windows.h"
#include "support/scripted_ui.h"
#include "support/tournament_simulator.h"

namespace {

// Plays the earlier rounds with the same command that is timed, so the measured round starts from
// a history made by this pairing engine.
void MakeNewPairingOf300(benchmark::State& state)
{
    const int round = static_cast<int>(state.range(0));
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    CVexilSession session(folder, folder);
    CScriptedUi ui;
    CRecordingViews views;
    CScriptedRoundWindows windows;
    CVexilDoc document(session, ui, views);
    document.SetRoundWindows(windows);

    CTournament& tournament = session.m_Tournament;
    sSimulationSettings settings;
    settings.seed = 2024;
    settings.players = 300;
    settings.rounds = 9;
    CTournamentSimulator simulator(tournament, settings);
    tournament.SetPairingAlgorithm(PAIRINGALGO_WEIGHTED_MATCHING);
    tournament.m_StrictFide = 0;
    const auto makePairing = [&](int r) {
        // Only the first round brings up this question, so only then is an answer scripted.
        if (r == 0)
            ui.ExpectMessage("Did you assign pairing numbers to the players?", platform::MessageAnswer::Ok);
        windows.ExpectPairingSheet({});
        document.OnCommand(ID_MAKE_NEW_PAIRING);
    };
    for (int r = 0; r < round; ++r) {
        simulator.PrepareRound(r);
        makePairing(r);
        simulator.EnterResults(r);
    }
    const std::vector<CPlayer> before = simulator.Snapshot();
    for (auto _ : state) {
        // Each pass must pair the same round again, so the players' records and round counters are
        // put back with the clock stopped.
        state.PauseTiming();
        simulator.Restore(before);
        g_RoundsPaired = round;
        // For argument 4, four rounds are paired and the last of them, index 3, is current; the
        // command then adds the fifth. For argument 0 the index is held at 0.
        g_CurrentRound = std::max(round - 1, 0);
        state.ResumeTiming();
        makePairing(round);
        benchmark::DoNotOptimize(g_RoundsPaired);
    }
    // Catches a command that returned without pairing, whose time would mean nothing.
    if (g_RoundsPaired != round + 1)
        state.SkipWithError("the round was not paired");
}
BENCHMARK(MakeNewPairingOf300)->Arg(0)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
