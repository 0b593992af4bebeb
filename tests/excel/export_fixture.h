#pragma once
// The exports of a built tournament run against the shipped templates; their workbooks are
// read back by openpyxl and kept for reviewers.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "excel_test_fixture.h"
#include "reports/excel/excel_exports.h"
#include "reports/report_fixture.h"
#include "support/message_recorder.h"

class ExcelExportTest : public ReportFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs one export of the kind with its shipped default template; returns the openpyxl
    // dump of the shown workbook, kept under the test's name.
    std::string Export(ExcelExportKind kind, const std::function<void(CPlaceholderSheet&)>& fill);
    // The tournament's header texts that the fixture leaves empty.
    void DescribeTournament();
    // A user's template: the shipped one of the given name with some parts replaced.
    std::filesystem::path UserTemplate(std::string_view shipped, const std::map<std::string, std::string>& parts);
    // Runs one export of the kind with a template the test made; the dump, as Export.
    std::string ExportWith(ExcelExportKind kind, const std::filesystem::path& path,
                           const std::function<void(CPlaceholderSheet&)>& fill);
    // The rows of the results list of g_CurrentRound: white or unpaired players by table.
    static std::vector<sPairingListRow> ResultRows();

    CScratchFolder scratch;
    CShownWorkbooks shown;
    CScriptedExcelHost host;
    sTemplateSettings settings;
};

// The cells of the dump's first sheet that still hold a placeholder.
std::string PlaceholdersLeft(std::string_view dump);
