// The console tool end to end: `vexutil -p wm` on a seeded 300-player, 11-round
// tournament that the own engine paired, with the size of the trace it leaves.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/process.h"
#include "support/scratch_folder.h"
#include "support/tournament_simulator.h"
#include "tournament/tournament.h"

namespace {

constexpr int kPlayers = 300;
constexpr int kRounds = 11;

// A folder of its own: the tool writes its trace into the working folder.
std::filesystem::path WorkFolder()
{
    static const CScratchFolder folder;
    return folder.Path();
}

std::filesystem::path PlayedTournamentTrf()
{
    CTournament tournament;
    sSimulationSettings settings;
    settings.seed = 2024;
    settings.players = kPlayers;
    settings.rounds = kRounds;
    // Only what a TRF file carries, so that every round can come out the same again.
    settings.forfeitPercent = 0;
    CTournamentSimulator(tournament, settings).PlayWithOwnEngine();
    std::string text;
    tournament.WriteTrf(text, 0, kRounds, false, false);
    const std::filesystem::path path = WorkFolder() / "played.trf";
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

int CountLinesEndingIn(const std::filesystem::path& path, const std::string& ending)
{
    std::ifstream in(path);
    int count = 0;
    for (std::string line; std::getline(in, line);)
        if (line.size() >= ending.size() && line.compare(line.size() - ending.size(), ending.size(), ending) == 0)
            ++count;
    return count;
}

void BM_VexutilOwnEngine(benchmark::State& state)
{
    const std::filesystem::path trf = PlayedTournamentTrf();
    const std::filesystem::path log = WorkFolder() / "validation.log";
    const std::filesystem::path startFolder = std::filesystem::current_path();
    std::filesystem::current_path(WorkFolder());
    for (auto _ : state) {
        const platform::sProcessResult run = platform::RunProcess(
            {VEXUTIL_PROGRAM, "-p", "wm", "-t", trf.string(), "-o", log.string()}, platform::ChildOutput::Discard);
        if (!run.started || run.exitStatus != 0) {
            state.SkipWithError("vexutil failed");
            break;
        }
    }
    const std::filesystem::path trace = WorkFolder() / "explain.txt";
    state.counters["trace_MB"] = std::filesystem::exists(trace)
                                     ? static_cast<double>(std::filesystem::file_size(trace)) / 1e6
                                     : 0.0;
    state.counters["rounds_OK"] = CountLinesEndingIn(log, ": OK");
    std::filesystem::current_path(startFolder);
    std::filesystem::remove_all(WorkFolder());
}

BENCHMARK(BM_VexutilOwnEngine)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
