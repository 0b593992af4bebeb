/*
 * Holds one worksheet as sparse ordered maps and carries out the edits on it: lookup, copying,
 * inserting, pasting and fitting column widths. Cells live inside their rows, while column
 * properties and merged areas are kept apart, so an edit that moves cells has to move all three in
 * step. Inserts and pastes run their checks first and throw before changing anything. A copy holds
 * its own data relative to the block's start, and pasting adds the new place and adjusts the
 * formulas. Inserting leaves formula texts alone; RewriteFormulas is the way to change those.
 */
#include "platform/excel/sheet_model.h"

#include <algorithm>
#include <cctype>

#include "platform/excel/ole_errors.h"
#include "platform/excel/reference_shift.h"

namespace xl {
namespace {

bool EqualText(std::string_view a, std::string_view b, bool matchCase)
{
    if (matchCase)
        return a == b;
    // With both ends given, texts of different length are unequal, so a mere prefix does not
    // match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Moves every key at or past `at` on by count, from the far end so that no key collides.
template <typename Map>
void ShiftKeys(Map& map, int at, int count)
{
    // The keys are collected first, since changing the map while walking it would meet moved
    // entries again.
    std::vector<int> keys;
    for (auto it = map.lower_bound(at); it != map.end(); ++it)
        keys.push_back(it->first);
    // With keys 5 and 6 and a count of 1, moving 5 first would find 6 taken; the insert would fail
    // and the row would be lost. Going from the end, 6 becomes 7 and then 5 becomes 6.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        // Extracting the node changes its key without copying the row or cell it holds.
        auto node = map.extract(*key);
        node.key() += count;
        map.insert(std::move(node));
    }
}

// Cells with a value or a formula from `from` on; formats alone may be cut at the sheet's edge.
bool HoldsData(const std::map<int, sCell>& cells, int from = 1)
{
    return std::any_of(cells.lower_bound(from), cells.end(),
                       [](const auto& cell) { return cell.second.kind != CellKind::Empty; });
}

int ShiftedCoordinate(int value, int at, int count)
{
    return value >= at ? value + count : value;
}

// Code points of UTF-8 text: the width a cell's text needs in characters.
int CharacterCount(std::string_view text)
{
    // Bytes of the form 10xxxxxx continue a character and are not counted, so a two-byte "é"
    // counts once.
    return static_cast<int>(std::count_if(text.begin(), text.end(),
                                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

const sCell* CSheetModel::FindCell(const sCellPosition& cell) const
{
    // Looks up without creating anything, and gives null for a missing row or cell.
    const auto row = rows.find(cell.row);
    if (row == rows.end())
        return nullptr;
    const auto found = row->second.cells.find(cell.column);
    return found == row->second.cells.end() ? nullptr : &found->second;
}

sCell& CSheetModel::CellAt(const sCellPosition& cell)
{
    // Creates the row and the cell when they are missing. Even an untouched new cell then counts
    // in UsedRect, so FindCell is the one for reading.
    return rows[cell.row].cells[cell.column];
}

std::optional<sCellPosition> CSheetModel::Find(const sCellRect& within, std::string_view what, bool matchCase) const
{
    for (auto row = rows.lower_bound(within.top); row != rows.end() && row->first <= within.bottom; ++row) {
        const auto& cells = row->second.cells;
        // The bounds skip gaps in the maps, so the cost follows the filled cells and not the
        // rectangle's area. Formula cells are passed over, so a cached result is never matched.
        for (auto cell = cells.lower_bound(within.left); cell != cells.end() && cell->first <= within.right; ++cell)
            if (cell->second.kind != CellKind::Empty && cell->second.kind != CellKind::Formula &&
                EqualText(cell->second.value, what, matchCase))
                return sCellPosition{row->first, cell->first};
    }
    return std::nullopt;
}

sClipboard CSheetModel::CopyRows(int top, int bottom) const
{
    sClipboard clipboard;
    clipboard.rows = true;
    // The count covers rows without an entry too. Copying rows 5 to 7 gives count 3 and offsets 0
    // to 2, and Paste uses the count to clear rows for which there is no data.
    clipboard.count = bottom - top + 1;
    clipboard.origin = top;
    for (auto row = rows.lower_bound(top); row != rows.end() && row->first <= bottom; ++row)
        clipboard.rowData.emplace(row->first - top, row->second);
    // A merge that reaches beyond the copied rows is left out.
    for (const sCellRect& merge : merges)
        if (merge.top >= top && merge.bottom <= bottom)
            clipboard.merges.push_back({merge.top - top, merge.left, merge.bottom - top, merge.right});
    return clipboard;
}

sClipboard CSheetModel::CopyColumns(int left, int right) const
{
    sClipboard clipboard;
    clipboard.rows = false;
    clipboard.count = right - left + 1;
    clipboard.origin = left;
    // Here rowData is keyed by the real row number and the cells by their offset, the reverse of
    // CopyRows. Row heights and row formats are not taken.
    for (const auto& [number, row] : rows) {
        for (auto cell = row.cells.lower_bound(left); cell != row.cells.end() && cell->first <= right; ++cell)
            clipboard.rowData[number].cells.emplace(cell->first - left, cell->second);
    }
    for (auto column = columns.lower_bound(left); column != columns.end() && column->first <= right; ++column)
        clipboard.columnData.emplace(column->first - left, column->second);
    for (const sCellRect& merge : merges)
        if (merge.left >= left && merge.right <= right)
            clipboard.merges.push_back({merge.top, merge.left - left, merge.bottom, merge.right - left});
    return clipboard;
}

void CSheetModel::InsertRows(int at, int count)
{
    // The last count rows must be free of values, formulas and merges, because the shift would
    // carry them past MAX_ROW.
    const int lastKept = MAX_ROW - count;
    const bool dataFallsOff =
        std::any_of(rows.upper_bound(lastKept), rows.end(), [](const auto& row) { return HoldsData(row.second.cells); }) ||
        std::any_of(merges.begin(), merges.end(), [&](const sCellRect& m) { return m.bottom > lastKept; });
    if (count < 1 || at < 1 || at > MAX_ROW || dataFallsOff)
        throw COleDispatchException("Insert method of Range class failed: the rows would push data off the sheet");
    // Rows holding formats alone are removed before the shift, which would otherwise give them
    // numbers beyond the sheet.
    rows.erase(rows.upper_bound(lastKept), rows.end());
    ShiftKeys(rows, at, count);
    for (sCellRect& merge : merges) {
        // Top and bottom are shifted separately: two rows inserted at 5 turn a merge of rows 4 to
        // 6 into 4 to 8, while one that starts at 5 or later moves whole.
        merge.top = ShiftedCoordinate(merge.top, at, count);
        merge.bottom = ShiftedCoordinate(merge.bottom, at, count);
    }
}

void CSheetModel::InsertColumns(int at, int count)
{
    const int lastKept = MAX_COLUMN - count;
    bool dataFallsOff = std::any_of(merges.begin(), merges.end(), [&](const sCellRect& m) { return m.right > lastKept; });
    // Each row is checked before any is changed, since a throw halfway would leave the rows out of
    // step.
    for (const auto& entry : rows)
        dataFallsOff = dataFallsOff || HoldsData(entry.second.cells, lastKept + 1);
    if (count < 1 || at < 1 || at > MAX_COLUMN || dataFallsOff)
        throw COleDispatchException("Insert method of Range class failed: the columns would push data off the sheet");
    // Formats of whole columns reach the last column; what would fall off is only format.
    for (auto& entry : rows)
        entry.second.cells.erase(entry.second.cells.upper_bound(lastKept), entry.second.cells.end());
    columns.erase(columns.upper_bound(lastKept), columns.end());
    // Each row has its own cell map, so the shift is repeated for every row and once more for the
    // column properties.
    for (auto& entry : rows)
        ShiftKeys(entry.second.cells, at, count);
    ShiftKeys(columns, at, count);
    for (sCellRect& merge : merges) {
        merge.left = ShiftedCoordinate(merge.left, at, count);
        merge.right = ShiftedCoordinate(merge.right, at, count);
    }
}

void CSheetModel::Paste(const sClipboard& clipboard, int at)
{
    std::vector<sCellRect> pasted;
    for (const sCellRect& merge : clipboard.merges)
        pasted.push_back(clipboard.rows ? sCellRect{merge.top + at, merge.left, merge.bottom + at, merge.right}
                                        : sCellRect{merge.top, merge.left + at, merge.bottom, merge.right + at});
    // The target spans the full width or height of the sheet, because whole rows or columns are
    // replaced.
    const sCellRect target = clipboard.rows ? sCellRect{at, 1, at + clipboard.count - 1, MAX_COLUMN}
                                            : sCellRect{1, at, MAX_ROW, at + clipboard.count - 1};
    // A merge that reaches into the target from outside cannot be pasted over in part.
    const bool cutsMerge = std::any_of(merges.begin(), merges.end(), [&](const sCellRect& m) {
        const bool inside = m.top >= target.top && m.bottom <= target.bottom && m.left >= target.left &&
                            m.right <= target.right;
        return m.Overlaps(target) && !inside;
    });
    if (cutsMerge)
        throw COleDispatchException("Cannot change part of a merged cell");
    std::erase_if(merges, [&](const sCellRect& m) { return m.Overlaps(target); });

    // A block copied from row 5 and pasted at row 8 has distance 3, so "C5*2" becomes "C8*2".
    const int distance = at - clipboard.origin;
    // The cell is taken by value, so the clipboard keeps its formulas as copied and can be pasted
    // again elsewhere.
    const auto PastedCell = [&](sCell cell) {
        if (cell.kind == CellKind::Formula)
            cell.formula = clipboard.rows ? OffsetReferences(cell.formula, distance, 0)
                                          : OffsetReferences(cell.formula, 0, distance);
        return cell;
    };
    if (clipboard.rows) {
        // Clears by count and not by the stored rows, so that a blank row in the copy also blanks
        // its target.
        for (int k = 0; k < clipboard.count; ++k)
            rows.erase(at + k);
        for (const auto& [offset, row] : clipboard.rowData) {
            // The assignment brings height, style and cells together; the loop after it then
            // adjusts the formulas in place.
            sRow& target = rows[at + offset];
            target = row;
            for (auto& [column, cell] : target.cells)
                cell = PastedCell(cell);
        }
    } else {
        for (auto& entry : rows) {
            auto& cells = entry.second.cells;
            // The range is half open: columns at to at + count - 1 are cleared, in each row the
            // sheet has.
            cells.erase(cells.lower_bound(at), cells.lower_bound(at + clipboard.count));
        }
        for (int k = 0; k < clipboard.count; ++k)
            columns.erase(at + k);
        for (const auto& [number, row] : clipboard.rowData)
            for (const auto& [offset, cell] : row.cells)
                rows[number].cells[at + offset] = PastedCell(cell);
        for (const auto& [offset, column] : clipboard.columnData)
            columns[at + offset] = column;
    }
    // Added last, because the pasted merges lie inside the target and the removal above would have
    // dropped them.
    merges.insert(merges.end(), pasted.begin(), pasted.end());
}

void CSheetModel::AutoFitColumns(const std::function<bool(int style)>& isBold)
{
    std::map<int, double> needed;
    for (const auto& [number, row] : rows)
        for (const auto& [column, cell] : row.cells) {
            // A formula without a cached result has no text to measure, so it does not affect the
            // width.
            if (cell.kind == CellKind::Empty || cell.value.empty())
                continue;
            const sCellPosition position{number, column};
            if (std::any_of(merges.begin(), merges.end(), [&](const sCellRect& m) { return m.Contains(position); }))
                continue;
            // One character is added as margin: "Total" needs 5 * 1.0 + 1.0 = 6, or 6.5 in bold.
            const double width = CharacterCount(cell.value) * (isBold(cell.style) ? 1.1 : 1.0) + 1.0;
            needed[column] = std::max(needed[column], width);
        }
    for (const auto& [column, width] : needed) {
        sColumn& properties = columns[column];
        // The width is set outright, so a column wider than its longest text becomes narrower.
        // Columns without measured text keep theirs.
        properties.width = width;
        properties.customWidth = true;
        properties.bestFit = true;
    }
}

// Only the formula text changes; the cached result in value stays as it was.
void CSheetModel::RewriteFormulas(const std::function<std::string(const std::string&)>& rewrite)
{
    for (auto& [number, row] : rows)
        for (auto& [column, cell] : row.cells)
            if (cell.kind == CellKind::Formula)
                cell.formula = rewrite(cell.formula);
}

// Cells with a format alone count as well. Rows come in ascending order, so the first gives the
// top and the latest the bottom: cells in columns 3 to 5 of row 2 and 1 to 2 of row 7 give rows 2
// to 7, columns 1 to 5.
std::optional<sCellRect> CSheetModel::UsedRect() const
{
    std::optional<sCellRect> used;
    for (const auto& [number, row] : rows) {
        if (row.cells.empty())
            continue;
        const int left = row.cells.begin()->first;
        const int right = row.cells.rbegin()->first;
        if (!used)
            used = sCellRect{number, left, number, right};
        used->bottom = number;
        used->left = std::min(used->left, left);
        used->right = std::max(used->right, right);
    }
    return used;
}

}  // namespace xl
