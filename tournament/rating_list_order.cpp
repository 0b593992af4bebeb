#include "tournament/rating_list_order.h"

#include <algorithm>

#include "tournament/rating_list_fold.h"

void SortEntryIndexes(std::vector<int>& indexes, const std::vector<sRatinglistEntry>& entries, int column,
                      bool ascending)
{
    std::sort(indexes.begin(), indexes.end(), [&entries, column, ascending](int a, int b) {
        const std::string_view textA = entries[a].Text(column);
        const std::string_view textB = entries[b].Text(column);
        const int order = ascending ? CompareFolded(textA, textB) : CompareFolded(textB, textA);
        return order != 0 ? order < 0 : a < b;
    });
}
