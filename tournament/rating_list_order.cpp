#include "tournament/rating_list_order.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "tournament/rating_list_fold.h"

namespace {

constexpr std::size_t kWordBytes = sizeof(std::uint64_t);
constexpr std::size_t kPrefixWords = 2;
constexpr std::size_t kPrefixBytes = kWordBytes * kPrefixWords;

// The first sixteen folded bytes of a text as two numbers, zero-padded: the numbers order as
// the texts do wherever those bytes differ, and two texts that fit the prefix and have equal
// numbers differ only in length. Most comparisons thus never touch the texts themselves.
struct sSortKey {
    std::array<std::uint64_t, kPrefixWords> prefix;
    std::uint32_t length;
    int index;
};

sSortKey KeyOf(std::string_view text, int index)
{
    sSortKey key{{}, static_cast<std::uint32_t>(text.size()), index};
    for (std::size_t k = 0; k < kPrefixBytes; ++k) {
        std::uint64_t& word = key.prefix[k / kWordBytes];
        word = (word << 8) | (k < text.size() ? FoldRatingListByte(text[k]) : 0U);
    }
    return key;
}

}  // namespace

void SortEntryIndexes(std::vector<int>& indexes, const std::vector<sRatinglistEntry>& entries, int column,
                      bool ascending)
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
        if (!ascending)
            order = -order;
        return order != 0 ? order < 0 : a.index < b.index;
    });
    for (std::size_t k = 0; k < keys.size(); ++k)
        indexes[k] = keys[k].index;
}
