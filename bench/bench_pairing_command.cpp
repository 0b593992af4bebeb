// Make New Pairing as the desktop program runs it: a round of a seeded 300-player Swiss
// paired with the own engine through the document's command, the progress window fed
// and no explanation trace.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/core/command_ids.h"
#include "app/core/round_windows.h"
#include "app/core/ui.h"
#include "app/core/views.h"
#include "app/core/vexil_doc.h"
#include "support/tournament_simulator.h"

namespace {

// Answers every question with its default and keeps the progress lines as the window would.
class CBenchUi : public IUi {
public:
    // The fixed answer, given without waiting for a user, lets the command run straight through
    // inside the timed part.
    platform::MessageAnswer ShowMessage(const platform::sMessage&) override { return platform::MessageAnswer::Ok; }
    std::optional<std::filesystem::path> ChooseFileToOpen(const sFileChoice&) override { return std::nullopt; }
    std::optional<std::filesystem::path> ChooseFileToSave(const sFileChoice&) override { return std::nullopt; }
    std::optional<std::filesystem::path> ChooseFolder(const std::filesystem::path&) override { return std::nullopt; }
    std::optional<sTrfImportChoice> ChooseTrfImportOptions(const sTrfImportOffer&) override { return std::nullopt; }
    void OpenProgress(ProgressKind) override {}
    // Level 1 goes to the first line and any other level to the second. The assignment copies the
    // text, so the timing includes that cost but no drawing.
    void SetProgressText(int level, const std::string& text) override { m_Lines[level == 1 ? 0 : 1] = text; }
    void UpdateProgressBar(int, int) override {}
    void CloseProgress() override {}
    std::optional<sWebDialogValues> EditWebSettings(const sWebDialogValues&) override { return std::nullopt; }
    void OpenInBrowser(const std::string&) override {}

private:
    std::string m_Lines[2];
};

// Views with nothing on screen: refresh requests do nothing and no view reports itself as shown,
// so the measurement leaves window work out.
class CBenchViews : public IViews {
public:
    void UpdateAllViews(int) override {}
    bool ShowView(int) override { return false; }
    bool IsViewShown(int) const override { return false; }
    void FillRoundCombo(int) override {}
    void ResetViews() override {}
};

// The Make Pairing sheet, accepted as it opens.
class CAcceptingWindows : public IRoundWindows {
public:
    bool RunPairingSheet(sPairingSheetRun& run, const std::function<bool(const CDate&)>& accept) override
    {
        // The run goes back with the date it came with, and the caller's own check of that date
        // decides whether the sheet counts as accepted.
        return accept(run.roundDate);
    }
    bool RunTournamentInfo(sTournamentInfo&, const std::function<bool(const sTournamentInfo&)>&) override
    {
        return false;
    }
    void RunResultsDialog(CPlayer*) override {}
};

// The benchmark argument is the number of rounds already played, so argument 4 plays rounds 0 to 3
// and times the pairing of round 4.
void MakeNewPairingOf300(benchmark::State& state)
{
    const int round = static_cast<int>(state.range(0));
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    CVexilSession session(folder, folder);
    CBenchUi ui;
    CBenchViews views;
    CAcceptingWindows windows;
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
    // The history is built with the same command that is timed later; each round needs its results
    // before the next one is paired.
    for (int r = 0; r < round; ++r) {
        simulator.PrepareRound(r);
        document.OnCommand(ID_MAKE_NEW_PAIRING);
        simulator.EnterResults(r);
    }
    const std::vector<CPlayer> before = simulator.Snapshot();
    for (auto _ : state) {
        state.PauseTiming();
        simulator.Restore(before);
        // The command moves these globals on, so they go back together with the players. With no
        // round played the current round is clamped to 0 instead of -1.
        g_RoundsPaired = round;
        g_CurrentRound = std::max(round - 1, 0);
        state.ResumeTiming();
        document.OnCommand(ID_MAKE_NEW_PAIRING);
        benchmark::DoNotOptimize(g_RoundsPaired);
    }
    // Each pass resets the counter, so this checks the last pass: argument 4 must end with 5
    // paired rounds.
    if (g_RoundsPaired != round + 1)
        state.SkipWithError("the round was not paired");
}
// With nine rounds in the settings, 8 is the highest argument that still has a round to pair.
BENCHMARK(MakeNewPairingOf300)->Arg(0)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
