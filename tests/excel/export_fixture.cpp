/*
 * Runs Excel exports of a built tournament and turns the resulting workbook into text that tests
 * can compare. Export is the centre: it picks the kind's shipped template, runs the fill on a
 * placeholder sheet, keeps the workbook as an artifact and returns its dump. ExportWith goes the
 * same way after selecting a template made by UserTemplate. The date is fixed between SetUp and
 * TearDown so that dumps do not depend on the day of the run.
 */
#include "export_fixture.h"

#include <cstdio>
#include <sstream>

#include "platform/clock.h"
#include "platform/excel/ooxml_package.h"
#include "reports/list_columns.h"
#include "support/artifacts.h"
#include "support/workbook_dump.h"

void ExcelExportTest::SetUp()
{
    ReportFixture::SetUp();
    platform::SetDateOverride(platform::sLocalDate{2026, 4, 5});
}

void ExcelExportTest::TearDown()
{
    // The override is global to the process; left in place, it would reach tests that run later.
    platform::SetDateOverride(std::nullopt);
    ReportFixture::TearDown();
}

std::string ExcelExportTest::Export(ExcelExportKind kind, const std::function<void(CPlaceholderSheet&)>& fill)
{
    settings.defaultTemplate = ExcelKindInfo(kind).defaultTemplate;
    sExcelTemplateState state = settings.State();
    // shown gathers the workbooks of the whole test, so success is measured as one more than
    // before: a second export must take the count from 1 to 2.
    const std::size_t before = shown.files.size();
    const bool done = RunExcelExport(kind, state, TestEnvironment(scratch), host, [&](sExcelSession& session) {
        CPlaceholderSheet sheet(session, host);
        fill(sheet);
    });
    if (!done || shown.files.size() != before + 1) {
        // Records the failure without stopping the test; the caller goes on with an empty dump.
        ADD_FAILURE() << "the export showed no workbook";
        return {};
    }
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    KeepArtifact(std::string(test->test_suite_name()) + "_" + test->name(), shown.files.back());
    return DumpWorkbook(shown.files.back());
}

std::filesystem::path ExcelExportTest::UserTemplate(std::string_view shipped,
                                                   const std::map<std::string, std::string>& parts)
{
    const std::string name(shipped);
    auto package = xl::ReadPackage(ReadFileBytes(std::filesystem::path(VEXIL_TEMPLATES_DIR) / name));
    if (!package) {
        ADD_FAILURE() << "no shipped template " << name;
        return {};
    }
    // The key is the part's name inside the package. An existing part is replaced and an unknown
    // one is added.
    for (const auto& [part, xml] : parts)
        (*package)[part] = xml;
    return scratch.Write("user-" + name, *xl::PackageBytes(*package));
}

std::string ExcelExportTest::ExportWith(ExcelExportKind kind, const std::filesystem::path& path,
                                        const std::function<void(CPlaceholderSheet&)>& fill)
{
    settings.templates.push_back(path.string());
    // The settings start with two fixed entries, so the first template added has index 2. Export
    // still sets the default template, but the choice points past it.
    settings.lastTemplate = 2;
    return Export(kind, fill);
}

void ExcelExportTest::DescribeTournament()
{
    std::snprintf(tournament.m_ChiefArbiter, sizeof tournament.m_ChiefArbiter, "Dubois, Anne");
    std::snprintf(tournament.m_TimeControl, sizeof tournament.m_TimeControl, "90 min + 30 s");
    tournament.m_StartDate.Set(2026, 3, 28);
    tournament.m_EndDate.Set(2026, 4, 5);
}

// Gives one row for each pairing, taken from White, followed by the players without an opponent.
// With six players of whom one has a bye and one is absent, that makes two pairings and two single
// rows.
std::vector<sPairingListRow> ExcelExportTest::ResultRows()
{
    std::vector<const CPlayer*> paired;
    std::vector<const CPlayer*> unpaired;
    // Player slots count from 1, so the last one is g_PlayerCount itself.
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        const CPlayer* player = g_Players[slot];
        const CPlayer* opponent = player->GetOpponent(g_CurrentRound);
        if (opponent == nullptr)
            unpaired.push_back(player);
        else if (player->GetColor(g_CurrentRound) == COLOR_WHITE)
            paired.push_back(player);
    }
    std::sort(paired.begin(), paired.end(), [](const CPlayer* a, const CPlayer* b) {
        return a->GetTable(g_CurrentRound) < b->GetTable(g_CurrentRound);
    });
    // Players without an opponent are not sorted by table; they follow in slot order.
    paired.insert(paired.end(), unpaired.begin(), unpaired.end());
    std::vector<sPairingListRow> rows;
    for (const CPlayer* player : paired)
        rows.push_back({player, CellText(ResultCell, player)});
    return rows;
}

// Returns the matching dump lines rather than a count, so a failed comparison with "" names the
// cells at once.
std::string PlaceholdersLeft(std::string_view dump)
{
    std::istringstream lines{std::string(dump)};
    std::string left;
    int sheet = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("sheet \"", 0) == 0)
            ++sheet;
        // Matches text cells whose value begins with a dollar sign, such as "I6 s '$R'". Later
        // sheets are left out.
        if (sheet == 1 && line.find(" s '$") != std::string::npos)
            left += line + "\n";
    }
    return left;
}
