// The Load Players page over a rating list of a million players: each filter the arbiter
// applies runs the list's filter and resets the page's model, as a keystroke-and-apply
// would, with the table view attached.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QComboBox>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "app/core/session.h"
#include "app/core/doc/vexil_doc.h"
#include "app/sheets/players/players_load.h"
#include "support/scripted_ui.h"

namespace {

constexpr int LIST_SIZE = 1000000;

// A national list: id;name;title;federation;rating;games;birthday;flags.
std::filesystem::path WriteList()
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "vexil_bench_million.csv";
    // A list left by an earlier run is reused as it is. After a change to the rows below, the old
    // file must be deleted or the change has no effect.
    if (std::filesystem::exists(path))
        return path;
    // Binary mode keeps the line ends as a bare "\n" on Windows too.
    std::ofstream out(path, std::ios::binary);
    // The fixed seed gives the same list on every machine, so row counts can be compared.
    std::mt19937 random(7);
    static const char* const surnames[] = {"Smith", "Smirnov", "Jansen", "Novak", "Moreau", "Kowalski",
                                           "Lindqvist", "Okafor", "Petit", "Bos"};
    static const char* const titles[] = {"", "", "", "", "f", "m", "g", "wf", "c", "wm"};
    static const char* const federations[] = {"NED", "GER", "FRA", "POL", "SWE", "NOR", "ESP", "ITA"};
    char line[160];
    for (int k = 0; k < LIST_SIZE; ++k) {
        // One random number feeds all columns through different shifts, so the columns are not
        // fully independent of each other.
        const unsigned r = random();
        // Ratings run from 1000 to 2799 and birth years from 1940 to 2009; days stop at 28 so that
        // every date exists in every month. The longest row has 60 characters. That matters
        // because snprintf returns the length it needed, and write would read past the buffer if a
        // row outgrew it.
        const int length = std::snprintf(line, sizeof line, "%d;%s%06d, Player;%s;%s;%d;%d;%02d-%02d-%04d;%s\n",
                                         1000000 + k, surnames[r % 10], k, titles[(r >> 4) % 10],
                                         federations[(r >> 8) % 8], 1000 + static_cast<int>((r >> 11) % 1800),
                                         static_cast<int>((r >> 5) % 60), 1 + static_cast<int>((r >> 13) % 28),
                                         1 + static_cast<int>((r >> 18) % 12), 1940 + static_cast<int>((r >> 22) % 70),
                                         (r >> 3) % 3 == 0 ? "w" : "");
        out.write(line, length);
    }
    return path;
}

// One document with the million-player list attached and its Load Players page shown.
struct sLoadedPage {
    sLoadedPage()
        : session(std::filesystem::temp_directory_path(), std::filesystem::temp_directory_path()),
          document(session, ui, views)
    {
        document.LoadRatingListFile(WriteList().string());
        page = std::make_unique<CPlayers>(document);
        page->resize(820, 600);
        page->show();
    }

    // Tries a line edit first and then a combo box. A control name that matches neither is ignored
    // without a message, and the benchmark would then run unfiltered.
    void SetFilter(const char* control, const char* text)
    {
        if (auto* edit = page->findChild<QLineEdit*>(control))
            edit->setText(text);
        else if (auto* box = page->findChild<QComboBox*>(control))
            box->setCurrentText(text);
    }

    // The page asks nothing while it filters: any question would fail the script.
    CScriptedUi ui;
    CRecordingViews views;
    // The order of these members matters: the document is built from the session, ui and views
    // above it, and destruction runs backwards, so the page goes first and the document second.
    CVexilSession session;
    CVexilDoc document;
    std::unique_ptr<CPlayers> page;
};

// Made on first use and gone before the application, whose windows it holds.
std::unique_ptr<sLoadedPage> g_Page;

sLoadedPage& Page()
{
    if (!g_Page)
        g_Page = std::make_unique<sLoadedPage>();
    return *g_Page;
}

void ApplyFilter(benchmark::State& state, const char* control, const char* text)
{
    sLoadedPage& loaded = Page();
    // All benchmarks share one page, so the previous one's criterion has to be removed first.
    loaded.page->OnClearFilter();
    loaded.SetFilter(control, text);
    for (auto _ : state) {
        loaded.page->OnApplyFilter();
        // Runs the events that the model reset queued, so that the table's layout and painting
        // count in the time.
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = loaded.page->List()->model()->rowCount();
}

}  // namespace

BENCHMARK_CAPTURE(ApplyFilter, no_criterion, "ctl_1001", "")->Unit(benchmark::kMillisecond);
// Smith and Smirnov both start this way, about a fifth of the list.
BENCHMARK_CAPTURE(ApplyFilter, name_prefix, "ctl_1001", "Smi")->Unit(benchmark::kMillisecond);
// Exactly 300 names contain these digits: they fit at three places in the six-digit number, with
// 100 fillings for the other two digits.
BENCHMARK_CAPTURE(ApplyFilter, name_anywhere, "ctl_1001", "*0421")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ApplyFilter, gender_female, "ctl_1093", "Female")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ApplyFilter, federation, "ctl_1095", "NED")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ApplyFilter, birth_date, "ctl_1103", "17-05-1990")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Has to happen before QApplication is made, which picks its platform then; a platform chosen
    // by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // As a global, the page would otherwise outlive the application, which is local to main.
    g_Page.reset();
    return 0;
}
