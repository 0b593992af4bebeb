/*
 * Writes a list column by column: the bold heading in row 1, then that column's texts from row 2
 * on. Columns and rows beyond the sheet's limits are left out without a message. The widths are
 * fitted last, when the texts that decide them are in place.
 */
#include "reports/excel/list_export.h"

#include <algorithm>

namespace {

// Text that a General cell would read as something else than it shows keeps the text format.
bool NeedsTextFormat(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return (c < '0' || c > '9') && c != '.'; });
}

}  // namespace

void ExportListToExcel(const sListTable& list, const CXlWorksheet& worksheet, IExcelProgress& progress)
{
    const int columns = std::min(static_cast<int>(list.headings.size()), xl::MAX_COLUMN);
    // Row 1 belongs to the headings, which leaves one row less for the data.
    const int rows = std::min(static_cast<int>(list.rows.size()), xl::MAX_ROW - 1);
    progress.SetProgressRange(columns + 1);
    for (int c = 0; c < columns; ++c) {
        const std::string heading = xl::CellName({1, c + 1});
        const CXlRange head = worksheet.Range(heading, heading);
        head.SetValue2(list.headings[static_cast<std::size_t>(c)]);
        head.Font().SetBold(true);
        for (int i = 0; i < rows; ++i) {
            const auto& row = list.rows[static_cast<std::size_t>(i)];
            // A row shorter than the headings gets empty texts for its missing columns.
            const std::string text = static_cast<std::size_t>(c) < row.size() ? row[static_cast<std::size_t>(c)] : "";
            const std::string name = xl::CellName({i + 2, c + 1});
            const CXlRange cell = worksheet.Range(name, name);
            // The format comes before the value, since Excel interprets a value as it is assigned;
            // "-0.5" becomes text, "12.5" keeps the cell's format.
            if (NeedsTextFormat(text))
                cell.SetNumberFormat("@");
            cell.SetValue2(text);
        }
        progress.StepProgress();
    }
    worksheet.Columns().AutoFit();
}
