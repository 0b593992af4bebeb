/*
 * Maps report kinds to the views that show them and works out how a report is split into pages.
 * Ranking and cross table each have two kinds behind one view, so EffectiveReportKind picks the
 * one to output. ReportPageLayout settles the orientation first, because the line limit and then
 * the page count depend on it.
 */
#include "reports/report_view_kinds.h"

#include <algorithm>

#include "reports/report_kind.h"

namespace {

constexpr int CROSS_TABLE_WIDE_FROM_PLAYERS = 25;
constexpr int PAIRING_LOG_HELP_CONTEXT = 1032;

}  // namespace

sReportViewKind ReportViewKind(int kind)
{
    switch (kind) {
    case REPORT_RATING_RESULTS:
        return {"Rating Results", 6, "rating_results.html", 0};
    case REPORT_TOURNAMENT_RESULTS:
        return {"Tournament Results", 5, "tournament_results.html", 0};
    case REPORT_RANKING:
    case REPORT_SHORT_RANKING:
        return {"Ranking", 4, "ranking.html", 0};
    case REPORT_RANKING_GAMES:
        return {"Ranking and Games", 10, "ranking__games.html", 0};
    case REPORT_CROSS_TABLE:
    case REPORT_CROSS_TABLE_WIDE:
        return {"Cross Table", 7, "cross_table.html", 0};
    case REPORT_PAIRINGS:
        return {"Pairing and Results", 8, "pairing.html", 0};
    case REPORT_PAIRING_LOG:
        return {"Debug Pairing", NO_VIEW_SLOT, "", PAIRING_LOG_HELP_CONTEXT};
    case REPORT_FIDE_RATING:
        return {"FIDE Rating Report", 14, "fide_report.html", 0};
    case REPORT_IT3:
        return {"IT3 Report", 15, "", 0};
    case REPORT_BOARD_LIST:
        return {"Board List", 16, "", 0};
    default:
        return {"", NO_VIEW_SLOT, "", 0};
    }
}

int EffectiveReportKind(int viewKind, bool shortReport, int playerCount)
{
    if (viewKind == REPORT_RANKING)
        return shortReport ? REPORT_SHORT_RANKING : REPORT_RANKING;
    // The player count overrides whichever cross table kind came in: 24 players get the normal
    // table, 25 the wide one.
    if (viewKind == REPORT_CROSS_TABLE || viewKind == REPORT_CROSS_TABLE_WIDE)
        return playerCount < CROSS_TABLE_WIDE_FROM_PLAYERS ? REPORT_CROSS_TABLE : REPORT_CROSS_TABLE_WIDE;
    return viewKind;
}

bool IsLandscapeReport(const sReportExtent& extent)
{
    // A longest line of exactly 100 still prints in portrait.
    return extent.longest > REPORT_PORTRAIT_WIDTH;
}

int PrintedLineCount(std::string_view text)
{
    // A text of two lines that both end in a line end counts 2 + 1, less the empty rest, so 2.
    int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (!text.empty() && text.back() == '\n')
        --lines;
    return std::max(1, lines);
}

sReportPageLayout ReportPageLayout(const sReportExtent& extent, int printedLines, int linesThePageHolds)
{
    sReportPageLayout layout;
    layout.landscape = IsLandscapeReport(extent);
    const int fixed = layout.landscape ? REPORT_PAGE_LINES_WIDE : REPORT_PAGE_LINES;
    // At least one line per page keeps the division below from dividing by zero when nothing fits.
    layout.linesPerPage = std::max(1, std::min(fixed, linesThePageHolds));
    // Every page carries lines: a report that fills its last page exactly gets no empty page after it.
    const int lines = std::max(1, printedLines);
    // Rounds up: 140 lines at 70 per page give 2 pages, 141 give 3.
    layout.pageCount = (lines + layout.linesPerPage - 1) / layout.linesPerPage;
    return layout;
}
