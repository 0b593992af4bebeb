#pragma once
// The text reports, by the number the views and the kind dispatcher use.
// Numbers 2, 7, 8, 11 and 12 name no report: asking for them yields an empty text.
#include <cstdint>

enum ReportKind : int32_t {
    REPORT_RATING_RESULTS = 0,
    REPORT_TOURNAMENT_RESULTS = 1,
    REPORT_RANKING = 3,
    REPORT_RANKING_GAMES = 4,
    REPORT_CROSS_TABLE = 5,
    REPORT_CROSS_TABLE_WIDE = 6,
    REPORT_PAIRINGS = 9,
    REPORT_PAIRING_LOG = 10,
    REPORT_SHORT_RANKING = 13,
    REPORT_FIDE_RATING = 14,
    REPORT_IT3 = 15,
    REPORT_BOARD_LIST = 16,
};
