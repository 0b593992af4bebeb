#include <algorithm>

#include "tournament/rating_list.h"
#include "tournament/rating_list_fold.h"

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
    // The name order is folded, so the names that start with the text lie together, from the
    // first one whose start does not order before the text.
    const auto found = std::partition_point(m_ByName.begin(), m_ByName.end(), [this, name](int index) {
        const std::string_view entryName = m_Entries[index].Text(RLC_NAME);
        return CompareFolded(entryName.substr(0, name.size()), name) < 0;
    });
    if (found == m_ByName.end() || !StartsWithFolded(m_Entries[*found].Text(RLC_NAME), Folded(name))) {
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
