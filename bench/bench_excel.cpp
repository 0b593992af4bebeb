// The tournament report of a full-size tournament, 300 players and 64 completed rounds,
// from the shipped template to the saved workbook.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/excel/workbook_show.h"
#include "reports/excel/excel_exports.h"
#include "support/scratch_folder.h"
#include "support/scripted_excel_host.h"
#include "tournament/tournament.h"

namespace {

// Every round pairs neighbours of a rotating order, with wins, draws and losses in turn.
void BuildFullTournament(CTournament& tournament)
{
    tournament.Reset();
    std::snprintf(tournament.m_Name, sizeof tournament.m_Name, "Full Open");
    // Player k sits in slot k + 1, as the slots used here start at 1 while pairing numbers and
    // list positions start at 0.
    for (int k = 0; k < MAX_PLAYERS; ++k) {
        CPlayer* player = g_Players[k + 1];
        player->Init(k);
        player->SetName("Player " + std::to_string(k + 1));
        player->SetRating(2600 - 3 * k);
        player->SetPairingNumber(k);
        player->SetListPosition(k);
        player->SetFederation(k % 2 == 0 ? "FRA" : "GER");
    }
    g_PlayerCount = MAX_PLAYERS;
    g_RoundCount = MAX_ROUNDS;
    for (int r = 0; r < MAX_ROUNDS; ++r)
        for (int k = 0; k < MAX_PLAYERS / 2; ++k) {
            // The modulo wraps the order round: in round 1 the first pair is slots 2 and 3 and the
            // last is slots 300 and 1. With an even number of players each one plays exactly once
            // a round. Round 2 has the same pairs as round 0, only in another order.
            CPlayer& white = *g_Players[(2 * k + r) % MAX_PLAYERS + 1];
            CPlayer& black = *g_Players[(2 * k + 1 + r) % MAX_PLAYERS + 1];
            white.PairBoth(r, COLOR_WHITE, black);
            white.SetResult(r, (k + r) % 3, GAME_NORMAL, true);
        }
    g_RoundsPaired = MAX_ROUNDS;
    g_CurrentRound = MAX_ROUNDS;
}

void TournamentReportOfFullTournament(benchmark::State& state)
{
    CTournament tournament;
    BuildFullTournament(tournament);
    // The stub reports success without opening anything, so no spreadsheet program starts.
    xl::SetWorkbookOpener([](const std::filesystem::path&) { return true; });
    const CScratchFolder scratch;
    CScriptedExcelHost host;
    std::vector<std::string> templates{"--- no template ---", "- default template -"};
    int lastTemplate = 1;
    std::string defaultTemplate = "Tournament.xltx";
    sExcelTemplateState templateState{templates, lastTemplate, defaultTemplate};
    const sExcelEnvironment environment{scratch.Path(), VEXIL_TEMPLATES_DIR};
    // Building the tournament stays outside the loop; each pass times one complete export,
    // including the filling of the sheet.
    for (auto _ : state) {
        const bool shown = RunExcelExport(EXCEL_TOURNAMENT_REPORT, templateState, environment, host, [&](sExcelSession& session) {
            CPlaceholderSheet sheet(session, host);
            FillTournamentReport(sheet, tournament, "France");
        });
        // A failed export ends the benchmark with an error instead of counting as a fast run.
        if (!shown)
            state.SkipWithError("the export failed");
    }
    // The opener is set globally, so the stub is removed before other code runs.
    xl::SetWorkbookOpener({});
}

}  // namespace

BENCHMARK(TournamentReportOfFullTournament)->Unit(benchmark::kMillisecond);
