/*
 * Finds placeholder cells and writes values over them, so that the next search for the same code
 * reaches its next occurrence. Each search leaves its range in the session's shared range; the
 * methods that write several cells keep their start cell in a local variable, because they move
 * the shared range as they go. Inserted rows and columns are counted here, so insertions have to
 * go through this class for the search area to grow with them.
 */
#include "reports/excel/placeholder_sheet.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int kSearchRows = 1000;
constexpr int kSearchColumns = 52;  // A to AZ

bool EqualWithoutCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // std::tolower is undefined for negative char values, hence the casts to unsigned char.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

CPlaceholderSheet::CPlaceholderSheet(sExcelSession& session, IExcelProgress& progress)
    : m_Session(session), m_Progress(progress)
{
}

bool CPlaceholderSheet::MatchCase() const
{
    return m_Session.majorVersion != 8 && m_Session.majorVersion != 9;
}

bool CPlaceholderSheet::MatchesCode(const CXlRange& cell, std::string_view code) const
{
    const std::string text = cell.GetValue2();
    return MatchCase() ? text == code : EqualWithoutCase(text, code);
}

std::optional<CXlRange> CPlaceholderSheet::FindPlaceholder(std::string_view code)
{
    // After 20 inserted rows the area ends at row 1020, so codes that were pushed down stay in
    // reach; the minimum keeps it on the sheet.
    const int lastRow = std::min(kSearchRows + m_InsertedRows, xl::MAX_ROW);
    const int lastColumn = std::min(kSearchColumns + m_InsertedColumns, xl::MAX_COLUMN);
    m_Session.range = m_Session.worksheet.Range("A1", xl::CellName({lastRow, lastColumn}));
    std::optional<CXlRange> found = m_Session.range.Find(code, MatchCase());
    if (found)
        m_Session.range = *found;
    return found;
}

bool CPlaceholderSheet::ReplacePlaceholder(std::string_view code, std::string_view value, ExcelValueMode mode)
{
    const std::optional<CXlRange> cell = FindPlaceholder(code);
    if (!cell)
        return false;
    // Set before the value, because Excel would otherwise read a text such as "007" as the number
    // 7.
    if (mode == EXCEL_VALUE_TEXT)
        cell->SetNumberFormat("@");
    cell->SetValue2(value);
    return true;
}

bool CPlaceholderSheet::CopyTemplateRow(std::string_view anchor, int count)
{
    const std::optional<CXlRange> cell = FindPlaceholder(anchor);
    if (!cell)
        return false;
    m_Session.range = cell->EntireRow();
    // Copied once for all the inserts; a count of 0 inserts nothing and still returns true.
    m_Session.range.Copy();
    for (int k = 0; k < count; ++k) {
        m_Session.range.Insert(XL_SHIFT_DOWN);
        ++m_InsertedRows;
    }
    return true;
}

bool CPlaceholderSheet::CopyTemplateColumn(std::string_view anchor, int count)
{
    const std::optional<CXlRange> cell = FindPlaceholder(anchor);
    if (!cell)
        return false;
    m_Session.range = cell->EntireColumn();
    for (int k = 0; k < count; ++k) {
        m_Session.range.Copy();
        m_Session.range.Insert(XL_RIGHT);
        ++m_InsertedColumns;
    }
    return true;
}

void CPlaceholderSheet::FillColumn(std::string_view code, const std::vector<std::string>& values)
{
    const std::optional<CXlRange> first = FindPlaceholder(code);
    if (!first)
        return;
    if (values.empty()) {
        first->SetValue2("");
        return;
    }
    for (std::size_t k = 0; k < values.size(); ++k) {
        m_Session.range = first->Offset(static_cast<int>(k), 0);
        // The cell is read back only for an empty value below the first row; the earlier
        // conditions decide the other cases without asking Excel.
        if (!values[k].empty() || k == 0 || MatchesCode(m_Session.range, code))
            m_Session.range.SetValue2(values[k]);
    }
}

bool CPlaceholderSheet::WriteDownwards(std::string_view code, const std::vector<std::string>& values)
{
    const std::optional<CXlRange> first = FindPlaceholder(code);
    if (!first)
        return false;
    if (values.empty())
        first->SetValue2("");
    for (std::size_t k = 0; k < values.size(); ++k) {
        m_Session.range = first->Offset(static_cast<int>(k), 0);
        m_Session.range.SetValue2(values[k]);
    }
    return true;
}
