// The tournament report of a full-size tournament, 300 players and 64 completed rounds,
// from the shipped template to the saved workbook.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/excel/workbook_show.h"
#include "reports/excel/excel_exports.h"
#include "tournament/tournament.h"

namespace {

// Lets the export run unattended: it offers no replacement template, and the empty progress calls
// keep any window out of the measured time.
class CQuietHost : public IExcelHost {
public:
    std::optional<std::string> ChooseReplacementTemplate(const std::string&) override { return std::nullopt; }
    void StoreDefaultTemplate(ExcelExportKind, const std::string&) override {}
    void OpenProgress() override {}
    void CloseProgress() override {}
    void SetProgressRange(int) override {}
    void StepProgress() override {}
};

std::filesystem::path ScratchFolder()
{
    // mkdtemp writes the final name over the X's, so it needs a writable string. The path is empty
    // if no folder could be made.
    std::string pattern = (std::filesystem::temp_directory_path() / "vexil-bench-excel-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        return {};
    return pattern;
}

// Every round pairs neighbours of a rotating order, with wins, draws and losses in turn.
void BuildFullTournament(CTournament& tournament)
{
    tournament.Reset();
    std::snprintf(tournament.m_Name, sizeof tournament.m_Name, "Full Open");
    for (int k = 0; k < MAX_PLAYERS; ++k) {
        // Slots of g_Players start at 1, while the numbers given to the player start at 0.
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
            // The order shifts by one each round. With 300 players, k = 0 pairs slots 1 and 2 in
            // round 0 and slots 2 and 3 in round 1; k = 149 in round 1 wraps round to slots 300
            // and 1. The modulo comes before the + 1 so that slot 0 is never used.
            CPlayer& white = *g_Players[(2 * k + r) % MAX_PLAYERS + 1];
            CPlayer& black = *g_Players[(2 * k + 1 + r) % MAX_PLAYERS + 1];
            white.PairBoth(r, COLOR_WHITE, black);
            // Runs through the result codes 0, 1 and 2 by board and round.
            white.SetResult(r, (k + r) % 3, GAME_NORMAL, true);
        }
    // Rounds count from 0, so this stands one past the last round played.
    g_RoundsPaired = MAX_ROUNDS;
    g_CurrentRound = MAX_ROUNDS;
}

void TournamentReportOfFullTournament(benchmark::State& state)
{
    CTournament tournament;
    BuildFullTournament(tournament);
    // Claims success without opening the saved workbook, which would otherwise start a program in
    // each iteration.
    xl::SetWorkbookOpener([](const std::filesystem::path&) { return true; });
    const std::filesystem::path scratch = ScratchFolder();
    CQuietHost host;
    std::vector<std::string> templates{"--- no template ---", "- default template -"};
    int lastTemplate = 1;
    std::string defaultTemplate = "Tournament.xltx";
    sExcelTemplateState templateState{templates, lastTemplate, defaultTemplate};
    const sExcelEnvironment environment{scratch, VEXIL_TEMPLATES_DIR};
    for (auto _ : state) {
        // The whole export is timed, while the tournament is built once before the loop.
        const bool shown = RunExcelExport(EXCEL_TOURNAMENT_REPORT, templateState, environment, host, [&](sExcelSession& session) {
            CPlaceholderSheet sheet(session, host);
            FillTournamentReport(sheet, tournament, "France");
        });
        if (!shown)
            state.SkipWithError("the export failed");
    }
    std::error_code ignored;
    // The error_code overload doesn't throw, so a folder that can't be removed doesn't end the
    // run.
    std::filesystem::remove_all(scratch, ignored);
    xl::SetWorkbookOpener({});
}

}  // namespace

BENCHMARK(TournamentReportOfFullTournament)->Unit(benchmark::kMillisecond);
