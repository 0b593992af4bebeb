// Exports through templates that users bring: their formulas and their sample colours.
#include <gtest/gtest.h>

#include "export_fixture.h"
#include "reports/excel/excel_values.h"
#include "support/artifacts.h"
#include "support/fixture_files.h"

namespace {

// This leaves worksheet and sheetData open, so the text appended to it has to close both for the
// sheet to be well-formed XML.
constexpr const char* kSheetStart =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";

// Row 5 is the placeholder row, and six players fill rows 5 to 10. The relative reference must
// move with each copy, so C5*2 becomes C10*2 in the last one. The five added rows push the sum
// from C7 to C12, and its range must stretch from C4:C6 to C4:C11 to take in the new rows.
TEST_F(ExcelExportTest, FormulasOfAUserTemplateFollowTheCopiedRows)
{
    BuildSixPlayers();
    tournament.ComputeRanks(0);
    const auto path = UserTemplate(
        "RankingList.xltx",
        {{"xl/worksheets/sheet1.xml",
          std::string(kSheetStart) +
              R"(<row r="4"><c r="C4" t="inlineStr"><is><t>Pts</t></is></c></row>)"
              R"(<row r="5"><c r="A5" t="inlineStr"><is><t>$PP</t></is></c><c r="B5" t="inlineStr"><is><t>$PNAME</t></is></c>)"
              R"(<c r="C5" t="inlineStr"><is><t>$PS</t></is></c><c r="D5"><f>C5*2</f></c></row>)"
              R"(<row r="7"><c r="C7"><f>SUM(C4:C6)</f></c></row></sheetData></worksheet>)"}});
    const std::string dump = ExportWith(EXCEL_PLAYERS_RANKING, path, [&](CPlaceholderSheet& sheet) {
        FillRankingList(sheet, tournament, PlayersInListOrder());
    });
    KeepArtifact("ExcelExportTest_formula_template", shown.files.back());
    for (int row = 5; row <= 10; ++row) {
        const std::string formula = "D" + std::to_string(row) + " f '=C" + std::to_string(row) + "*2'";
        EXPECT_NE(dump.find(formula), std::string::npos) << formula << "\n" << dump;
    }
    EXPECT_NE(dump.find("C12 f '=SUM(C4:C11)'"), std::string::npos) << dump;
}

TEST_F(ExcelExportTest, SampleColoursGivenAsRgbColourTheCrossTable)
{
    BuildSixPlayers();
    // The samples of the diagonal and of black games are the RGB values of 50% and 40% grey.
    const std::string styles = ReadFileBytes(FixturePath("excel/rgb_sample_styles.xml"));
    const std::string dump = ExportWith(EXCEL_CROSS_TABLE, UserTemplate("CrossTable.xltx", {{"xl/styles.xml", styles}}),
                                        [&](CPlaceholderSheet& sheet) { FillCrossTable(sheet, tournament, "", false); });
    // The dump is cut before the sheet that holds the colour samples, because their own fills
    // would satisfy the searches below even if the table had stayed uncoloured. Without such a
    // sheet find gives npos, and substr keeps the whole dump.
    const std::string report = dump.substr(0, dump.find("sheet \"Colours\""));
    // The samples are given as RGB, but the cells are expected with palette indexes: 23 for the
    // 50% grey and 55 for the 40% grey.
    EXPECT_NE(report.find("G6 n None fmt=General fill=indexed 23"), std::string::npos) << report;
    EXPECT_NE(report.find("fill=indexed 55"), std::string::npos) << report;
}

}  // namespace
