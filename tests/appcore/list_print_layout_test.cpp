/*
 * Checks how a printed list is split into pages of 72 rows and how its columns are placed.
 */
#include "app/core/list_print_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(ListPrintLayout, PagesOfSeventyTwoRows)
{
    EXPECT_EQ(ListPageCount(150), 3);
    // Page 4 lies past the 150 rows: it starts at 3 * 72 = 216 and its end is raised to the same
    // value, giving an empty page and not a negative one.
    const std::vector<std::pair<int, int>> expected = {{0, 72}, {72, 144}, {144, 150}, {216, 216}};
    for (int page = 1; page <= 4; ++page) {
        const sListPageRows rows = ListPageRows(150, page);
        EXPECT_EQ(std::make_pair(rows.first, rows.last), expected[page - 1]) << page;
    }
    EXPECT_EQ(ListPageCount(0), 1);
    EXPECT_EQ(ListPageRows(0, 1).last, 0);
}

TEST(ListPrintLayout, ColumnsAsWideAsTheirLongestText)
{
    EXPECT_EQ(ListColumnWidth("Name", {"Alpha, Anna", "Bo"}), 11);
    EXPECT_EQ(ListColumnWidth(std::string(50, 'h'), {"x"}), LIST_HEADER_CHARACTERS);
    // In units of 7, the first column runs from 1 to 1 + 3 + 2 = 6, and the next starts 3 units
    // later at 9 and ends at 21.
    const std::vector<sListColumnSpan> spans = ListColumnSpans({3, 10}, 7);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].left, 7);
    EXPECT_EQ(spans[0].right, 7 * 6);
    EXPECT_EQ(spans[1].left, 7 * 9);
    EXPECT_EQ(spans[1].right, 7 * 21);
    EXPECT_EQ(ListRowTop(0, 15), 60);
}

}  // namespace
