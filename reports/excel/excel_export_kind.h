#pragma once
// The six spreadsheet exports and what differs between them.
#include <string>

enum ExcelExportKind {
    EXCEL_TOURNAMENT_REPORT = 0,
    EXCEL_PAIRING_LIST = 1,
    EXCEL_PLAYERS_RANKING = 2,
    EXCEL_NORM_DETAILS = 3,
    EXCEL_NORM_LIST = 4,
    EXCEL_CROSS_TABLE = 5,
};
constexpr int EXCEL_EXPORT_KIND_COUNT = 6;

// How a single value is written: as typed (a number-like text becomes a number) or as text.
enum ExcelValueMode {
    EXCEL_VALUE_PLAIN = 0,
    EXCEL_VALUE_TEXT = 1,
};

struct sExcelKindInfo {
    const char* settingKey;       // the "Settings" entry of the kind's default template
    const char* defaultTemplate;  // the shipped template, in the resource folder's templates/
    const char* fileBaseName;     // the shown workbook's file name, without number and extension
    bool offersNoTemplate;
    bool showsOrderingNote;
    bool showsOrderedByRanking;
};

const sExcelKindInfo& ExcelKindInfo(ExcelExportKind kind);

// The first entry of the template list that the kind's dialog offers: the kinds without
// "--- no template ---" start at the default template.
inline int FirstTemplateEntry(ExcelExportKind kind)
{
    return ExcelKindInfo(kind).offersNoTemplate ? 0 : 1;
}
