#include <algorithm>
#include <cstdint>

#include "tournament/rating_lists/rating_list.h"
#include "tournament/rating_lists/rating_list_fold.h"
#include "tournament/rating_lists/rating_list_order.h"

int CPlayerInfo::FindById(std::string_view id) const
{
    for (int index = 0; index < GetEntryCount(); ++index) {
        const sRatinglistEntry& entry = m_Entries[index];
        if (!entry.IsAbsent(RLC_ID) && EqualsFolded(entry.Text(RLC_ID), id))
            return index;
    }
    return -1;
}

int CPlayerInfo::FindByName(std::string_view name)
{
    // Every name that starts with the text has a folded start between the text's own start
    // padded with the lowest and with the highest bytes; the prefixes narrow the range first.
    const std::size_t known = std::min(name.size(), sizeof(std::uint64_t));
    const std::uint64_t lowest = FoldedPrefix(name.substr(0, known));
    const std::uint64_t all = ~std::uint64_t{0};
    const std::uint64_t padding = known == 0 ? all : known == sizeof(std::uint64_t) ? 0 : all >> (8 * known);
    const std::uint64_t highest = lowest | padding;
    const auto first = std::lower_bound(m_NamePrefixes.begin(), m_NamePrefixes.end(), lowest);
    const auto last = std::upper_bound(first, m_NamePrefixes.end(), highest);
    const auto begin = m_ByName.begin() + (first - m_NamePrefixes.begin());
    const auto end = m_ByName.begin() + (last - m_NamePrefixes.begin());

    // Usually the range's first name starts with the text; otherwise the names that do lie
    // together within it, from the first one whose start does not order before the text.
    const std::string folded = Folded(name);
    const auto startsWithText = [this, &folded](int index) {
        return StartsWithFolded(m_Entries[index].Text(RLC_NAME), folded);
    };
    auto found = begin;
    if (found != end && !startsWithText(*found))
        found = std::partition_point(begin, end, [this, name](int index) {
            const std::string_view entryName = m_Entries[index].Text(RLC_NAME);
            return CompareFolded(entryName.substr(0, name.size()), name) < 0;
        });
    if (found == end || !startsWithText(*found)) {
        m_nCursor = -1;
        return -1;
    }
    m_nCursor = static_cast<int>(found - m_ByName.begin());
    return *found;
}

int CPlayerInfo::StepMatch(int n)
{
    if (m_nCursor < 0 || m_nCursor >= static_cast<int>(m_ByName.size()))
        return -1;
    const long long position = static_cast<long long>(m_nCursor) + n;
    if (position < 0 || position >= static_cast<long long>(m_ByName.size()))
        return -1;
    m_nCursor = static_cast<int>(position);
    return m_ByName[m_nCursor];
}
