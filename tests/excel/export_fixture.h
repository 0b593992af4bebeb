#pragma once
// The exports of a built tournament run against the shipped templates; their workbooks are
// read back by openpyxl and kept for reviewers.
#include <functional>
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
    // The rows of the results list of g_CurrentRound: white or unpaired players by table.
    static std::vector<const CPlayer*> ResultRows();

    CScratchFolder scratch;
    CShownWorkbooks shown;
    CScriptedExcelHost host;
    sTemplateSettings settings;
};

// The cells of the dump's first sheet that still hold a placeholder.
std::string PlaceholdersLeft(std::string_view dump);
