#pragma once
// One worksheet in memory: cells by row and column, row heights, column widths, merges.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/excel/cell_reference.h"

namespace xl {

enum class CellKind { Empty, Number, Text, Boolean, Error, Formula };

struct sCell {
    CellKind kind = CellKind::Empty;
    std::string value;    // UTF-8 text, or a number, boolean or error as the file writes it
    std::string formula;  // only with CellKind::Formula; value is then the cached result
    int style = 0;
};

struct sRow {
    double height = 0;
    bool customHeight = false;
    bool hidden = false;
    int style = 0;
    bool customFormat = false;
    std::map<int, sCell> cells;
};

struct sColumn {
    double width = 0;
    bool customWidth = false;
    bool hidden = false;
    bool bestFit = false;
    int style = 0;
    bool operator==(const sColumn&) const = default;
};

// Whole rows or whole columns taken by Copy, placed relative to the copied block's start.
struct sClipboard {
    bool rows = true;
    int count = 0;
    // Where the block stands now (its first row or column), so that a paste moves the
    // relative references of its formulas by the distance from there.
    int sheet = 0;
    int origin = 1;
    std::map<int, sRow> rowData;
    std::map<int, sColumn> columnData;
    std::vector<sCellRect> merges;
};

class CSheetModel {
public:
    const sCell* FindCell(const sCellPosition& cell) const;
    sCell& CellAt(const sCellPosition& cell);
    // The first cell of the rectangle, row by row, whose whole text equals what.
    std::optional<sCellPosition> Find(const sCellRect& within, std::string_view what, bool matchCase) const;

    sClipboard CopyRows(int top, int bottom) const;
    sClipboard CopyColumns(int left, int right) const;
    // Inserted rows or columns start empty; everything at or past the place moves on.
    // Refused (nothing changed) when data or a merge would be pushed off the sheet; column
    // properties pushed past the last column are cut.
    void InsertRows(int at, int count);
    void InsertColumns(int at, int count);
    // Puts the clipboard's rows or columns at the place, replacing what is there.
    void Paste(const sClipboard& clipboard, int at);

    // Widens every column that holds text to fit its longest cell; merged cells do not count.
    void AutoFitColumns(const std::function<bool(int style)>& isBold);

    std::optional<sCellRect> UsedRect() const;

    // Applies a rewrite to the text of every formula of the sheet.
    void RewriteFormulas(const std::function<std::string(const std::string&)>& rewrite);

    std::map<int, sRow> rows;
    std::map<int, sColumn> columns;
    std::vector<sCellRect> merges;
};

}  // namespace xl
