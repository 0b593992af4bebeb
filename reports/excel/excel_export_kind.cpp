/*
 * Looks up the fixed properties of an export kind in a table.
 */
#include "reports/excel/excel_export_kind.h"

namespace {

// Row order must follow the enum values, since the kind itself is the index: EXCEL_CROSS_TABLE (5)
// reads the sixth row.
constexpr sExcelKindInfo kKinds[EXCEL_EXPORT_KIND_COUNT] = {
    {"DefTemplate_Tournament", "Tournament.xltx", "tournament-report", false, false, false},
    {"DefTemplate_Pairing", "PairingList.xltx", "pairing-list", true, true, false},
    {"DefTemplate_Ranking", "RankingList.xltx", "players-ranking", true, true, false},
    {"DefTemplate_TitleNormDetails", "NormDetails.xltx", "norm-details", false, false, false},
    {"DefTemplate_TitleNormList", "NormList.xltx", "norm-list", false, false, false},
    {"DefTemplate_CrossTable", "CrossTable.xltx", "cross-table", false, false, true},
};

}  // namespace

const sExcelKindInfo& ExcelKindInfo(ExcelExportKind kind)
{
    // A value outside 0 to 5 gets the tournament report's row instead of reading beyond the table.
    const int index = kind >= 0 && kind < EXCEL_EXPORT_KIND_COUNT ? kind : EXCEL_TOURNAMENT_REPORT;
    return kKinds[index];
}
