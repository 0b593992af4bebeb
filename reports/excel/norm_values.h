#pragma once
// The placeholders both norm reports fill from a player's figures.
#include <string>
#include <vector>

#include "reports/excel/excel_export_kind.h"
#include "reports/title_norm.h"

struct sNormValue {
    const char* code;
    std::string value;
    ExcelValueMode mode;
};

// Points minus required points, "-" when no score reaches the required performance.
std::string ExcessPointsText(const sNormFigures& figures);
std::string RequiredPointsText(const sNormFigures& figures);
std::string NormTitleText(const sNormFigures& figures);
