#pragma once
// The references in a formula or a defined name, moved as a spreadsheet program moves them:
// when rows or columns are inserted into a sheet ("'Players'!$A$1:$H$20,Players!$5:$6",
// "=SUM(C4:C6)"), and when a formula is copied to another place ("=C5*2" one row down
// becomes "=C6*2"; "$C$5" stays).
#include <string>
#include <string_view>

namespace xl {

enum class InsertAxis { Rows, Columns };

// Moves every reference into insertedSheet that reaches at or past `at`. A reference without
// a sheet name points into ownSheet, the sheet the formula stands on (empty for a defined
// name, whose references always name their sheet). Texts and other sheets stay as they are.
std::string ShiftReferences(std::string_view formula, std::string_view ownSheet, std::string_view insertedSheet,
                            InsertAxis axis, int at, int count);

// The formula copied rows down and columns right (negative: up and left): the relative parts
// of its references move, absolute parts stay; a reference moved off the sheet is "#REF!".
std::string OffsetReferences(std::string_view formula, int rows, int columns);

}  // namespace xl
