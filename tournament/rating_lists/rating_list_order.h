#pragma once
// Orders entry indexes by the text of one column, compared without regard to case.
#include <cstdint>
#include <string_view>
#include <vector>

#include "tournament/rating_lists/rating_list_entry.h"

// Descending compares the texts as (b, a); equal texts keep entry order either way.
void SortEntryIndexes(std::vector<int>& indexes, const std::vector<sRatinglistEntry>& entries, int column,
                      bool ascending);

// The first eight folded bytes of a text as one number, zero-padded: the numbers order as the
// texts do wherever those bytes differ.
std::uint64_t FoldedPrefix(std::string_view text);

// Every entry index ordered by name ascending, with the folded prefix of each position's name,
// so that a name search can narrow its range without touching the entries.
struct sNameOrder {
    std::vector<int> indexes;
    std::vector<std::uint64_t> prefixes;
};
sNameOrder SortByName(const std::vector<sRatinglistEntry>& entries);
