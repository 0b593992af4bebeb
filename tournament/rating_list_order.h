#pragma once
// Orders entry indexes by the text of one column, compared without regard to case.
#include <vector>

#include "tournament/rating_list_entry.h"

// Descending compares the texts as (b, a); equal texts keep entry order either way.
void SortEntryIndexes(std::vector<int>& indexes, const std::vector<sRatinglistEntry>& entries, int column,
                      bool ascending);
