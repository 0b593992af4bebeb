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

// The shipped templates' cells that hold text and have a filled right neighbour, so that
// their text is cut at the column's edge; merged cells have room of their own.
template <typename Check>
void ForEachCellBesideAFilledOne(const Check& check)
{
    for (const char* name : {"Tournament", "PairingList", "RankingList", "CrossTable", "NormList", "NormDetails"}) {
        const std::filesystem::path path = std::filesystem::path(VEXIL_TEMPLATES_DIR) / (std::string(name) + ".xltx");
        xl::CWorkbookDocument book = xl::CWorkbookDocument::Open(path);
        for (int s = 0; s < book.SheetCount(); ++s) {
            const xl::CSheetModel& sheet = book.Sheet(s);
            for (const auto& [row, cells] : sheet.rows)
                for (const auto& [column, cell] : cells.cells) {
                    if (cell.kind != xl::CellKind::Text || cell.value.empty() || IsMerged(sheet, {row, column}))
                        continue;
                    const xl::sCell* neighbour = sheet.FindCell({row, column + 1});
                    if (neighbour == nullptr || neighbour->kind == xl::CellKind::Empty)
                        continue;
                    const std::string where = std::string(name) + " sheet " + std::to_string(s + 1) + " " +
                                              xl::CellName({row, column}) + " \"" + cell.value + "\"";
                    check(cell, ColumnWidth(sheet, column), book.Styles().IsBold(cell.style), where);
                }
        }
    }
}

// One character a column unit, a tenth more in bold, and a unit of margin.
double WidthNeeded(std::size_t characters, bool bold)
{
    return static_cast<double>(characters) * (bold ? 1.1 : 1.0) + 1.0;
}

TEST(ShippedTemplates, LabelsWithAFilledNeighbourFitTheirColumns)
{
    ForEachCellBesideAFilledOne([](const xl::sCell& cell, double width, bool bold, const std::string& where) {
        if (cell.value.front() != '$') {
            EXPECT_GE(width, WidthNeeded(cell.value.size(), bold)) << where;
        }
    });
}

TEST(ShippedTemplates, DatesWithAFilledNeighbourFitTheirColumns)
{
    const std::string widestDate = "28-12-2026";
    ForEachCellBesideAFilledOne([&](const xl::sCell& cell, double width, bool bold, const std::string& where) {
        for (const char* date : {"$PBD", "$DATE", "$START", "$CLOSE"}) {
            if (cell.value == date) {
                EXPECT_GE(width, WidthNeeded(widestDate.size(), bold)) << where;
            }
        }
    });
}

}  // namespace
