/*
 * Maps tie-break codes to what the published tables and data.json call them, using one table for
 * columns and another for keys.
 */
#include "reports/web/web_tiebreaks.h"

#include "tournament/globals.h"
#include "tournament/standings.h"

namespace {

// Codes without a row here, such as the title or alphabetic order, still rank players but get no
// column.
constexpr sWebTiebreak kColumns[] = {
    {TIEBREAK_BUCHHOLZ, WebCaption::BH, "BH"},
    {TIEBREAK_SONNEBORN_BERGER, WebCaption::SB, "SB"},
    {TIEBREAK_PROGRESSIVE, WebCaption::PS, "PS"},
    {TIEBREAK_AVG_RATING_CUT, WebCaption::RatHiLo, "Rat Hi-Lo"},
    {TIEBREAK_COLOR_BALANCE, WebCaption::ColBal, "Color"},
    {TIEBREAK_TPR_MIXED, WebCaption::TprMixed, "TPR Mixed"},
    {TIEBREAK_BUCHHOLZ_CUT, WebCaption::BhHiLo, "BH Hi-Lo"},
    {TIEBREAK_MUTUAL_RESULT, WebCaption::Mutual, "Mut-Res"},
};

// Short English keys, by code 1..12.
constexpr const char* kJsonKeys[TIEBREAK_COUNT] = {
    "rating",       "buchholz", "sonneborn_berger", "progressive_score", "alphabetic",   "title",
    "average_rating_cut", "color_balance", "tpr", "tpr_mixed", "buchholz_cut", "mutual_result_top",
};

}  // namespace

std::vector<sWebTiebreak> ShownTiebreaks()
{
    std::vector<sWebTiebreak> shown;
    // The ranking order drives the outer loop, so columns follow it and not the table above; a
    // code listed twice yields two columns.
    for (const int code : g_RankingOrder)
        for (const sWebTiebreak& column : kColumns)
            if (column.code == code)
                shown.push_back(column);
    return shown;
}

const char* TiebreakJsonKey(int code)
{
    // Codes start at 1: code 2 reads kJsonKeys[1], "buchholz".
    return code >= 1 && code <= TIEBREAK_COUNT ? kJsonKeys[code - 1] : nullptr;
}
