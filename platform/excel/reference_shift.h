#pragma once
// The references of a defined name (print area, print titles) after rows or columns were
// inserted into one sheet: "'Players'!$A$1:$H$20,Players!$5:$6".
#include <string>
#include <string_view>

namespace xl {

enum class InsertAxis { Rows, Columns };

// References to other sheets, and parts that are no reference, stay as they are.
std::string ShiftReferences(std::string_view formula, std::string_view sheetName, InsertAxis axis, int at, int count);

}  // namespace xl
