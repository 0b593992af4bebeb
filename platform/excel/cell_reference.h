#pragma once
// Cell addresses ("B7", "$AZ$1000") and rectangles of cells, 1-based.
#include <optional>
#include <string>
#include <string_view>

namespace xl {

constexpr int MAX_ROW = 1048576;
constexpr int MAX_COLUMN = 16384;

struct sCellPosition {
    int row = 1;
    int column = 1;
    bool operator==(const sCellPosition&) const = default;
};

struct sCellRect {
    int top = 1;
    int left = 1;
    int bottom = 1;
    int right = 1;
    bool operator==(const sCellRect&) const = default;

    bool Contains(const sCellPosition& cell) const;
    bool Overlaps(const sCellRect& other) const;
    bool IsEntireRows() const { return left == 1 && right == MAX_COLUMN; }
    bool IsEntireColumns() const { return top == 1 && bottom == MAX_ROW; }
    int RowCount() const { return bottom - top + 1; }
    int ColumnCount() const { return right - left + 1; }
};

// "A" for 1 ... "XFD" for the last column; empty outside the sheet.
std::string ColumnLetters(int column);
// 1 for "A", case-insensitive; nullopt for anything that is not a column of the sheet.
std::optional<int> ColumnFromLetters(std::string_view letters);

// A single cell such as "C4" or "$C$4"; nullopt when malformed or outside the sheet.
std::optional<sCellPosition> ParseCell(std::string_view text);
// "C4"
std::string CellName(const sCellPosition& cell);
// "A1:C4", or a single cell name when the rectangle is one cell.
std::string RectName(const sCellRect& rect);

}  // namespace xl
