/*
 * Implements ranges as a document, a sheet number and a 1-based rectangle, plus the font and
 * interior views on them. Navigation never changes a range but returns a new one on the same
 * document. Reads look at the top left cell only, while value and style writes go through
 * ForEachCell. Cells carry a style number, so a format change asks the document's style table for
 * another number. Copy and Insert work together through the clipboard kept in the document.
 */
#include <utility>

#include "platform/excel/cell_text.h"
#include "platform/excel/workbook_document.h"
#include "platform/excel/xl_drivers.h"
#include "platform/text.h"

namespace {

// Writing into more cells than this at once is refused rather than filling a whole sheet.
constexpr long long kMaxCellsWritten = 100000;

[[noreturn]] void Refuse(const std::string& what)
{
    throw COleDispatchException(what);
}

}  // namespace

CXlRange::CXlRange(std::shared_ptr<xl::CWorkbookDocument> book, int sheet, const xl::sCellRect& rect)
    : m_Book(std::move(book)), m_Sheet(sheet), m_Rect(rect)
{
}

// Every access to the document passes through here. Methods that need only the null check call it
// and ignore the result.
xl::CWorkbookDocument& CXlRange::Book() const
{
    if (!m_Book)
        throw COleException(XL_E_POINTER);
    return *m_Book;
}

// Applies a change to the cells of the range in one of two ways, depending on its size. Up to
// kMaxCellsWritten positions, each one is visited and gets a cell; above that, only cells already
// present are changed. A range of 10 columns by 10000 rows is exactly 100000 and still visits each
// position; one more row switches to existing cells. Formatting a whole column therefore leaves
// its missing cells unformatted.
template <typename Change>
void CXlRange::ForEachCell(Change change) const
{
    xl::CSheetModel& sheet = Book().Sheet(m_Sheet);
    // The cast comes before the multiplication, so the product of a whole sheet's rows and columns
    // is not formed in int.
    const long long count = static_cast<long long>(m_Rect.RowCount()) * m_Rect.ColumnCount();
    if (count > kMaxCellsWritten) {
        // Whole rows or columns: only the cells that exist.
        for (auto row = sheet.rows.lower_bound(m_Rect.top); row != sheet.rows.end() && row->first <= m_Rect.bottom; ++row)
            for (auto cell = row->second.cells.lower_bound(m_Rect.left);
                 cell != row->second.cells.end() && cell->first <= m_Rect.right; ++cell)
                change(cell->second);
        return;
    }
    for (int row = m_Rect.top; row <= m_Rect.bottom; ++row)
        for (int column = m_Rect.left; column <= m_Rect.right; ++column)
            change(sheet.CellAt({row, column}));
}

// The two addresses may be any opposite corners; min and max put them in order. They count from
// this range's first cell: in a range starting at C5, "B2" gives row 5 - 1 + 2 = 6 and column 3 -
// 1 + 2 = 4, which is D6. The result may reach beyond this range, but not beyond the sheet.
CXlRange CXlRange::Range(std::string_view cell1, std::string_view cell2) const
{
    Book();
    const auto first = xl::ParseCell(cell1);
    const auto second = xl::ParseCell(cell2);
    if (!first || !second)
        Refuse("Range: '" + std::string(cell1) + "', '" + std::string(cell2) + "' is no cell address");
    const int top = m_Rect.top - 1 + std::min(first->row, second->row);
    const int bottom = m_Rect.top - 1 + std::max(first->row, second->row);
    const int left = m_Rect.left - 1 + std::min(first->column, second->column);
    const int right = m_Rect.left - 1 + std::max(first->column, second->column);
    if (bottom > xl::MAX_ROW || right > xl::MAX_COLUMN)
        Refuse("Range: the address lies outside the sheet");
    return CXlRange(m_Book, m_Sheet, {top, left, bottom, right});
}

CXlRange CXlRange::Columns() const
{
    Book();
    // Rows are widened to the full sheet, as in EntireColumn, so the result can go straight to
    // AutoFit.
    return CXlRange(m_Book, m_Sheet, {1, m_Rect.left, xl::MAX_ROW, m_Rect.right});
}

std::optional<CXlRange> CXlRange::Find(std::string_view what, bool matchCase) const
{
    // Cell texts are held in UTF-8, so the search text is converted before comparing.
    const auto found = Book().Sheet(m_Sheet).Find(m_Rect, platform::Cp1252ToUtf8(what), matchCase);
    if (!found)
        return std::nullopt;
    return CXlRange(m_Book, m_Sheet, {found->row, found->column, found->row, found->column});
}

CXlRange CXlRange::Offset(int rows, int columns) const
{
    Book();
    const xl::sCellRect moved{m_Rect.top + rows, m_Rect.left + columns, m_Rect.bottom + rows, m_Rect.right + columns};
    // Negative offsets can fail at the top or left, positive ones at the bottom or right. An
    // entire row already spans all columns, so any column offset other than 0 is refused.
    if (moved.top < 1 || moved.left < 1 || moved.bottom > xl::MAX_ROW || moved.right > xl::MAX_COLUMN)
        Refuse("Offset: the range would lie outside the sheet");
    return CXlRange(m_Book, m_Sheet, moved);
}

CXlRange CXlRange::EntireRow() const
{
    Book();
    return CXlRange(m_Book, m_Sheet, {m_Rect.top, 1, m_Rect.bottom, xl::MAX_COLUMN});
}

CXlRange CXlRange::EntireColumn() const
{
    Book();
    return CXlRange(m_Book, m_Sheet, {1, m_Rect.left, xl::MAX_ROW, m_Rect.right});
}

void CXlRange::Copy() const
{
    xl::CWorkbookDocument& book = Book();
    const xl::CSheetModel& sheet = book.Sheet(m_Sheet);
    // Rows are tested first here and in Insert, so a range that counts as both is treated as rows
    // in both places. A refused copy leaves the earlier clipboard in place.
    if (m_Rect.IsEntireRows())
        book.clipboard = sheet.CopyRows(m_Rect.top, m_Rect.bottom);
    else if (m_Rect.IsEntireColumns())
        book.clipboard = sheet.CopyColumns(m_Rect.left, m_Rect.right);
    else
        Refuse("Copy method of Range class failed: only whole rows or columns are copied");
    // Set after the copy, because the assignment above replaces the whole clipboard.
    book.clipboard->sheet = m_Sheet;
}

// The direction is only checked for being a known one; the rectangle decides between rows and
// columns. All checks here come before the first change to the document.
void CXlRange::Insert(int shift) const
{
    xl::CWorkbookDocument& book = Book();
    if (shift != XL_SHIFT_DOWN && shift != XL_SHIFT_RIGHT && shift != XL_RIGHT)
        Refuse("Insert method of Range class failed: unknown direction");
    const bool rows = m_Rect.IsEntireRows();
    if (!rows && !m_Rect.IsEntireColumns())
        Refuse("Insert method of Range class failed: only whole rows or columns are inserted");
    const std::optional<xl::sClipboard>& clipboard = book.clipboard;
    if (clipboard && clipboard->rows != rows)
        Refuse("Insert method of Range class failed: the copied cells do not fit this place");
    const int at = rows ? m_Rect.top : m_Rect.left;
    // A filled clipboard sets the count, not the selection: with three copied rows and only row 5
    // selected, three rows are inserted at 5.
    const int count = clipboard ? clipboard->count : (rows ? m_Rect.RowCount() : m_Rect.ColumnCount());
    book.Insert(m_Sheet, rows ? xl::InsertAxis::Rows : xl::InsertAxis::Columns, at, count);
    // Pasting follows the insertion, so the copies land in the new space. The clipboard is not
    // emptied here, so another Insert can paste it again until SetCutCopyMode(0).
    if (clipboard)
        book.Sheet(m_Sheet).Paste(*clipboard, at);
}

void CXlRange::AutoFit() const
{
    xl::CWorkbookDocument& book = Book();
    if (!m_Rect.IsEntireColumns())
        Refuse("AutoFit method of Range class failed: only whole columns are fitted");
    xl::CSheetModel& sheet = book.Sheet(m_Sheet);
    // A scratch sheet receives only the cells within the range's columns, so the fit cannot touch
    // other columns. Merges go along because the fit should see the same merged areas as on the
    // real sheet.
    xl::CSheetModel columns;
    for (auto& [number, row] : sheet.rows)
        for (auto cell = row.cells.lower_bound(m_Rect.left); cell != row.cells.end() && cell->first <= m_Rect.right;
             ++cell)
            columns.rows[number].cells.insert(*cell);
    columns.merges = sheet.merges;
    columns.AutoFitColumns([&](int style) { return book.Styles().IsBold(style); });
    for (const auto& [column, properties] : columns.columns) {
        // Only the width and its two flags are carried over; other properties of the real column
        // stay as they were.
        xl::sColumn& target = sheet.columns[column];
        target.width = properties.width;
        target.customWidth = true;
        target.bestFit = true;
    }
}

CXlFont CXlRange::Font() const
{
    Book();
    return CXlFont(*this);
}

CXlInterior CXlRange::Interior() const
{
    Book();
    return CXlInterior(*this);
}

void CXlRange::SetNumberFormat(std::string_view format) const
{
    xl::CStyleTable& styles = Book().Styles();
    // Each cell's own style is the starting point, so cells with different styles are not forced
    // onto a single one.
    ForEachCell([&](xl::sCell& cell) { cell.style = styles.WithNumberFormat(cell.style, format); });
}

void CXlRange::SetValue2(std::string_view text) const
{
    const xl::CStyleTable& styles = Book().Styles();
    const std::string utf8 = platform::Cp1252ToUtf8(text);
    // Parsed once for the whole range; whether the number is used is decided cell by cell.
    const std::optional<std::string> number = xl::NumberFromText(utf8);
    ForEachCell([&](xl::sCell& cell) {
        // Typed input replaces a formula, even when the text is empty. The style is left alone, so
        // a cleared cell keeps its format.
        cell.formula.clear();
        if (utf8.empty()) {
            cell.kind = xl::CellKind::Empty;
            cell.value.clear();
        } else if (number && styles.NumberFormatOf(cell.style) != "@") {
            cell.kind = xl::CellKind::Number;
            cell.value = *number;
        } else {
            cell.kind = xl::CellKind::Text;
            cell.value = utf8;
        }
    });
}

std::string CXlRange::GetValue2() const
{
    // FindCell may return null for a position without a cell, which reads as empty text.
    const xl::sCell* cell = Book().Sheet(m_Sheet).FindCell({m_Rect.top, m_Rect.left});
    return cell == nullptr ? std::string() : platform::Utf8ToCp1252(cell->value);
}

std::string CXlRange::GetNumberFormat() const
{
    const xl::sCell* cell = Book().Sheet(m_Sheet).FindCell({m_Rect.top, m_Rect.left});
    // A missing cell is read as style 0, as in GetColorIndex.
    return Book().Styles().NumberFormatOf(cell == nullptr ? 0 : cell->style);
}

int CXlRange::Row() const
{
    Book();
    return m_Rect.top;
}

int CXlRange::Column() const
{
    Book();
    return m_Rect.left;
}

void CXlFont::SetBold(bool bold) const
{
    xl::CStyleTable& styles = m_Range.Book().Styles();
    // Uses the same size rule as values: on whole rows or columns above the limit, only existing
    // cells turn bold.
    m_Range.ForEachCell([&](xl::sCell& cell) { cell.style = styles.WithBold(cell.style, bold); });
}

int CXlInterior::GetColorIndex() const
{
    const xl::CWorkbookDocument& book = m_Range.Book();
    const xl::sCell* cell = book.Sheet(m_Range.m_Sheet).FindCell({m_Range.m_Rect.top, m_Range.m_Rect.left});
    return book.Styles().ColorIndexOf(cell == nullptr ? 0 : cell->style);
}

void CXlInterior::SetColorIndex(int colorIndex) const
{
    xl::CStyleTable& styles = m_Range.Book().Styles();
    // Checked before the loop, so an unknown index changes no cell and is refused even where the
    // range has no cells to change.
    if (!xl::CStyleTable::IsKnownColorIndex(colorIndex))
        Refuse("Unable to set the ColorIndex property of the Interior class: " + std::to_string(colorIndex) +
               " is no colour index");
    m_Range.ForEachCell([&](xl::sCell& cell) { cell.style = styles.WithFill(cell.style, colorIndex); });
}
