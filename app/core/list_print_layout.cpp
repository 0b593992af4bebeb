/*
 * Works out the paging, column positions and title of a printed list by arithmetic alone, without
 * drawing anything.
 */
#include "app/core/list_print_layout.h"

#include <algorithm>

sListPageRows ListPageRows(int rowCount, int page)
{
    // Pages below 1 count as page 1. With 150 rows, page 3 gives [144, 150) and page 4 the empty
    // range [216, 216).
    const int first = std::max(page - 1, 0) * LIST_ROWS_PER_PAGE;
    if (first >= rowCount)
        return {first, first};
    return {first, std::min(first + LIST_ROWS_PER_PAGE, rowCount)};
}

int ListPageCount(int rowCount)
{
    // Rounds up, so 150 rows take 3 pages; an empty list still takes one.
    return std::max(1, (rowCount + LIST_ROWS_PER_PAGE - 1) / LIST_ROWS_PER_PAGE);
}

std::vector<sListColumnSpan> ListColumnSpans(const std::vector<int>& widths, int characterWidth)
{
    std::vector<sListColumnSpan> spans;
    int start = 1;
    for (const int width : widths) {
        // Each span is two characters wider than its text and three more separate it from the
        // next. Widths 3 and 10 at 8 pixels a character give 8 to 48 and 72 to 168.
        spans.push_back({characterWidth * start, characterWidth * (start + width + 2)});
        start += width + 5;
    }
    return spans;
}

int ListColumnWidth(const std::string& header, const std::vector<std::string>& items)
{
    // Only the header is capped; a longer item still widens the column.
    int width = std::min<int>(static_cast<int>(header.size()), LIST_HEADER_CHARACTERS);
    for (const std::string& item : items)
        width = std::max(width, static_cast<int>(item.size()));
    return width;
}

std::string ListPrintTitle(const std::string& caption, const std::string& tournamentName)
{
    return tournamentName.empty() ? caption : caption + " of " + tournamentName;
}
