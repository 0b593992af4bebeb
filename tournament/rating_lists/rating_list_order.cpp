/*
 * Sorts entry indexes, not entries, through compact keys that hold the start of each text. Both
 * public sorts share one comparison, so they agree on the order. The name sort also keeps the
 * first key word of each position for the name search to bisect.
 */
#include "tournament/rating_lists/rating_list_order.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "tournament/rating_lists/rating_list_fold.h"

namespace {

constexpr std::size_t kWordBytes = sizeof(std::uint64_t);
constexpr std::size_t kPrefixWords = 2;
constexpr std::size_t kPrefixBytes = kWordBytes * kPrefixWords;

// The first sixteen folded bytes of a text as two numbers: two texts that fit the prefix and
// have equal numbers differ only in length. Most comparisons thus never touch the texts.
struct sSortKey {
    std::array<std::uint64_t, kPrefixWords> prefix;
    std::uint32_t length;
    int index;
};

sSortKey KeyOf(std::string_view text, int index)
{
    sSortKey key{{}, static_cast<std::uint32_t>(text.size()), index};
    // The min keeps substr from throwing past the end. "Carlsen" has 7 bytes, so its second word
    // starts at 7, is empty and becomes zero.
    for (std::size_t word = 0; word < kPrefixWords; ++word)
        key.prefix[word] = FoldedPrefix(text.substr(std::min(text.size(), word * kWordBytes)));
    return key;
}

std::vector<sSortKey> SortedKeys(const std::vector<int>& indexes, const std::vector<sRatinglistEntry>& entries,
                                 int column, bool ascending)
{
    std::vector<sSortKey> keys;
    keys.reserve(indexes.size());
    for (const int index : indexes)
        keys.push_back(KeyOf(entries[index].Text(column), index));
    std::sort(keys.begin(), keys.end(), [&entries, column, ascending](const sSortKey& a, const sSortKey& b) {
        int order = a.prefix < b.prefix ? -1 : b.prefix < a.prefix ? 1 : 0;
        if (order == 0 && a.length <= kPrefixBytes && b.length <= kPrefixBytes)
            order = a.length < b.length ? -1 : a.length > b.length ? 1 : 0;
        else if (order == 0)
            order = CompareFolded(entries[a.index].Text(column), entries[b.index].Text(column));
        // Reversed before the tie-break, so equal texts keep ascending index both ways. The index
        // also makes the result definite, since std::sort is not stable.
        if (!ascending)
            order = -order;
        return order != 0 ? order < 0 : a.index < b.index;
    });
    return keys;
}

}  // namespace

std::uint64_t FoldedPrefix(std::string_view text)
{
    std::uint64_t prefix = 0;
    // Earlier bytes land in higher positions, so comparing numbers compares texts: "AB" becomes
    // 0x6162000000000000.
    for (std::size_t k = 0; k < kWordBytes; ++k)
        prefix = (prefix << 8) | (k < text.size() ? FoldRatingListByte(text[k]) : 0U);
    return prefix;
}

void SortEntryIndexes(std::vector<int>& indexes, const std::vector<sRatinglistEntry>& entries, int column,
                      bool ascending)
{
    const std::vector<sSortKey> keys = SortedKeys(indexes, entries, column, ascending);
    for (std::size_t k = 0; k < keys.size(); ++k)
        indexes[k] = keys[k].index;
}

sNameOrder SortByName(const std::vector<sRatinglistEntry>& entries)
{
    std::vector<int> all(entries.size());
    std::iota(all.begin(), all.end(), 0);
    const std::vector<sSortKey> keys = SortedKeys(all, entries, RLC_NAME, true);
    sNameOrder order;
    order.indexes.reserve(keys.size());
    order.prefixes.reserve(keys.size());
    // Both vectors grow in step, so one position serves both. The prefixes never decrease, because
    // the sort compares that word first, and a binary search relies on this.
    for (const sSortKey& key : keys) {
        order.indexes.push_back(key.index);
        order.prefixes.push_back(key.prefix[0]);
    }
    return order;
}
