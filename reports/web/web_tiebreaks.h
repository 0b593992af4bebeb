#pragma once
// The tie-breaks of the ranking order that the published tables show, with their names
// in the pages, the CSV header and data.json.
#include <vector>

#include "reports/web/web_captions.h"

struct sWebTiebreak {
    int code;
    WebCaption caption;   // heading of the pages
    const char* csvName;  // column of ranking.csv
};

// The entries of g_RankingOrder that have a column, in its order.
std::vector<sWebTiebreak> ShownTiebreaks();
// The data.json key of a tie-break code; null for a code outside the table.
const char* TiebreakJsonKey(int code);
