#pragma once
// Where the printed pages of a list put their rows and columns: 72 rows a page below a
// header line, each column as wide as its longest text, in character and line units.
#include <string>
#include <vector>

constexpr int LIST_ROWS_PER_PAGE = 72;
// Header texts are measured as at most this many characters.
constexpr int LIST_HEADER_CHARACTERS = 39;

struct sListColumnSpan {
    int left;   // in pixels
    int right;  // in pixels
};

// The list rows [first, last) of a 1-based page; empty past the last row.
struct sListPageRows {
    int first;
    int last;
};
sListPageRows ListPageRows(int rowCount, int page);
int ListPageCount(int rowCount);

// The columns' spans for their widths in characters and the average character width.
std::vector<sListColumnSpan> ListColumnSpans(const std::vector<int>& widths, int characterWidth);
// A column's width in characters: its longest text, the header cut to its measured length.
int ListColumnWidth(const std::string& header, const std::vector<std::string>& items);
// The line above a printed list's header: what the list is, and of which tournament, as the
// reports head their pages ("Players list and ranking after round 2 of Spring Open").
std::string ListPrintTitle(const std::string& caption, const std::string& tournamentName);
// The top of the band of row i of a page (the header's band is at line 1).
inline int ListRowTop(int rowOnPage, int lineHeight)
{
    return (4 + rowOnPage) * lineHeight;
}
