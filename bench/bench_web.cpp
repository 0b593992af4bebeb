// Publishing the whole site (every page, CSV, JSON and PGN file) of a seeded 300-player,
// 11-round tournament that the own engine paired.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "reports/web/site_tree.h"
#include "reports/web/web_publisher.h"
#include "support/scratch_folder.h"
#include "support/tournament_simulator.h"
#include "tournament/tournament.h"

namespace {

// The tournament is played and completed once before the loop, so only the creation of the folders
// and the publishing are timed.
void PublishPlayedTournament(benchmark::State& state)
{
    CTournament tournament;
    sSimulationSettings settings;
    settings.seed = 2024;
    settings.players = 300;
    settings.rounds = 11;
    CTournamentSimulator(tournament, settings).PlayWithOwnEngine();
    for (int r = 0; r < g_RoundsPaired; ++r)
        tournament.AssignTableNumbers(r);
    const char* const federations[] = {"FRA", "GER", "NED", "ESP", "ITA", "POL", "SWE", "CZE"};
    // Slots count from 1. The values depend on the slot alone, so each run publishes the same
    // players; slot 35, divisible by both 5 and 7, gets "J".
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        // The 8 must match the number of federations above.
        g_Players[slot]->SetFederation(federations[slot % 8]);
        g_Players[slot]->SetSex(slot % 3 == 0 ? 'F' : 'M');
        g_Players[slot]->SetFlags(slot % 5 == 0 ? "J" : slot % 7 == 0 ? "S" : "");
    }

    const CScratchFolder scratch;
    sWebSite site;
    site.siteDir = scratch.Path() / "QVTSite";
    site.options = WebOptionsOf(tournament);
    site.options.crossTableSize = 24;
    for (auto _ : state) {
        // Removing the previous site is not timed, and every iteration then starts without a site
        // folder, as the first one does.
        state.PauseTiming();
        std::error_code ignored;
        std::filesystem::remove_all(site.siteDir, ignored);
        state.ResumeTiming();
        MakeSiteTree(CSiteFolder(site.siteDir), g_RoundsPaired);
        CWebPublisher(tournament, site).Publish();
    }
}

}  // namespace

BENCHMARK(PublishPlayedTournament)->Unit(benchmark::kMillisecond);
