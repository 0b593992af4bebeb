// The shipped templates show their own labels whole: a label whose right neighbour holds
// something must fit its column.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/excel/workbook_document.h"
#include "excel_test_fixture.h"

namespace {

// The width a spreadsheet program gives a column without a width of its own.
constexpr double kDefaultColumnWidth = 8.43;

double ColumnWidth(const xl::CSheetModel& sheet, int column)
{
    const auto found = sheet.columns.find(column);
    return found == sheet.columns.end() || found->second.width <= 0 ? kDefaultColumnWidth : found->second.width;
}

bool IsMerged(const xl::CSheetModel& sheet, const xl::sCellPosition& cell)
{
    return std::any_of(sheet.merges.begin(), sheet.merges.end(), [&](const xl::sCellRect& m) { return m.Contains(cell); });
}

TEST(ShippedTemplates, LabelsWithAFilledNeighbourFitTheirColumns)
{
    for (const char* name : {"Tournament", "PairingList", "RankingList", "CrossTable", "NormList", "NormDetails"}) {
        const std::filesystem::path path = std::filesystem::path(VEXIL_TEMPLATES_DIR) / (std::string(name) + ".xltx");
        xl::CWorkbookDocument book = xl::CWorkbookDocument::Open(path);
        for (int s = 0; s < book.SheetCount(); ++s) {
            const xl::CSheetModel& sheet = book.Sheet(s);
            for (const auto& [row, cells] : sheet.rows)
                for (const auto& [column, cell] : cells.cells) {
                    if (cell.kind != xl::CellKind::Text || cell.value.empty() || cell.value.front() == '$' ||
                        IsMerged(sheet, {row, column}))
                        continue;
                    const xl::sCell* neighbour = sheet.FindCell({row, column + 1});
                    if (neighbour == nullptr || neighbour->kind == xl::CellKind::Empty)
                        continue;
                    const double needed =
                        static_cast<double>(cell.value.size()) * (book.Styles().IsBold(cell.style) ? 1.1 : 1.0) + 1.0;
                    EXPECT_GE(ColumnWidth(sheet, column), needed)
                        << name << " sheet " << s + 1 << " " << xl::CellName({row, column}) << " \"" << cell.value << "\"";
                }
        }
    }
}

}  // namespace
