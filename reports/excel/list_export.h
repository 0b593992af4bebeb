#pragma once
// A list exported as it is shown, without a template: headings in bold, one row per list row.
#include <string>
#include <vector>

#include "reports/excel/excel_session.h"

struct sListTable {
    std::vector<std::string> headings;
    // Row by row, one text per column.
    std::vector<std::vector<std::string>> rows;
};

void ExportListToExcel(const sListTable& list, const CXlWorksheet& worksheet, IExcelProgress& progress);
