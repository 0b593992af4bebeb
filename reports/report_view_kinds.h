#pragma once
// What each report view shows: its title, the main frame's view slot that decides
// whether it is visible, its help topic, and how its pages are laid out.
#include <string>
#include <string_view>

#include "reports/report_buffer.h"

constexpr int NO_VIEW_SLOT = -1;  // the pairing log counts as always shown

struct sReportViewKind {
    const char* title;
    int viewSlot;
    std::string helpTopic;  // a file of the help folder; empty when there is none
    int helpContext;        // a numbered topic, for views without a file of their own; 0 for none
};
// The views' table by report kind; a kind without a view gets an empty title and no slot.
sReportViewKind ReportViewKind(int kind);

// The kind a view of the given kind exports and prints: the short ranking when a
// ranking view's box is checked, the cross table that suits the player count.
int EffectiveReportKind(int viewKind, bool shortReport, int playerCount);

// Lines a printed page takes at most: 70, or 45 for a landscape report.
constexpr int REPORT_PAGE_LINES = 70;
constexpr int REPORT_PAGE_LINES_WIDE = 45;
// A report whose longest line is wider than this prints in landscape.
constexpr int REPORT_PORTRAIT_WIDTH = 100;

struct sReportPageLayout {
    bool landscape = false;
    int linesPerPage = REPORT_PAGE_LINES;
    int pageCount = 1;
};
// linesThePageHolds is what fits below the margin in the chosen orientation; the
// smaller of it and the fixed count is used, and the page count follows it.
sReportPageLayout ReportPageLayout(const sReportExtent& extent, int printedLines, int linesThePageHolds);
bool IsLandscapeReport(const sReportExtent& extent);
// The lines of the text that carry something on paper: the empty line after a final
// line end is not printed. At least 1.
int PrintedLineCount(std::string_view text);
