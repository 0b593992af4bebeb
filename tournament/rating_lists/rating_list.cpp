/*
 * Loads and drops the list and gives bounds-checked access to its entries. The filter view and the
 * name order hold indexes into m_Entries, so all of them are replaced or cleared together.
 */
#include "tournament/rating_lists/rating_list.h"

#include <cstring>
#include <utility>

#include "tournament/rating_lists/rating_list_order.h"
#include "tournament/rating_lists/rating_list_readers.h"

int CPlayerInfo::Open(const std::string& path, RatingListType type)
{
    // Reading and sorting work on locals, so a failure in either leaves the old list whole.
    sRatingListRead read = ReadRatingList(path, type);
    if (read.result == 0)
        return 0;
    // Sorted before the move below; the indexes stay right because moving the vector keeps the
    // positions.
    sNameOrder byName = SortByName(read.entries);

    m_nType = read.type;
    m_FileName = path;
    m_Entries = std::move(read.entries);
    m_ByName = std::move(byName.indexes);
    m_NamePrefixes = std::move(byName.prefixes);
    m_Filtered.clear();
    m_nCursor = -1;
    return read.result;
}

void CPlayerInfo::Clear()
{
    m_nType = RLT_UNDETERMINED;
    m_FileName.clear();
    m_Entries.clear();
    m_Filtered.clear();
    m_ByName.clear();
    m_NamePrefixes.clear();
    m_nCursor = -1;
}

bool CPlayerInfo::IsFideList() const
{
    return m_nType == RLT_FIDE_XML_STANDARD || m_nType == RLT_FIDE_XML_RAPID || m_nType == RLT_FIDE_XML_BLITZ ||
           m_nType == RLT_FIDE_TXT;
}

bool CPlayerInfo::GetField(int entry, std::span<char> buffer, int column) const
{
    if (entry < 0 || entry >= GetEntryCount() || column < 0 || column > RATING_LIST_COLUMNS)
        return false;
    // CheckEntry comes through here with an empty buffer, so this must precede the size check.
    if (column == RATING_LIST_COLUMNS)
        return true;
    const std::string_view text = m_Entries[entry].Text(column);
    // The terminator needs a place: ten characters take a buffer of eleven.
    if (text.size() >= buffer.size())
        return false;
    std::memcpy(buffer.data(), text.data(), text.size());
    buffer[text.size()] = '\0';
    return true;
}

int CPlayerInfo::GetFilteredEntry(int position) const
{
    if (position < 0 || position >= static_cast<int>(m_Filtered.size()))
        return -1;
    return m_Filtered[position];
}
