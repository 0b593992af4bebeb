/*
 * Packs a player's texts end to end in column order into one string, and finds them again from
 * their lengths.
 */
#include "tournament/rating_lists/rating_list_entry.h"

#include <algorithm>

sRatinglistEntry::sRatinglistEntry(const RatingListFields& fields)
{
    std::size_t total = 0;
    for (const std::optional<std::string_view>& field : fields)
        total += field ? std::min(field->size(), MAX_TEXT) : 0;
    m_Texts.reserve(total);
    for (int column = 0; column < RATING_LIST_COLUMNS; ++column) {
        const std::optional<std::string_view>& field = fields[column];
        if (!field) {
            // The length stays 0, so only this bit tells an absent text from an empty one.
            m_Absent = static_cast<std::uint8_t>(m_Absent | (1U << column));
            continue;
        }
        // The cut keeps the length within its single byte.
        const std::string_view text = field->substr(0, MAX_TEXT);
        m_Texts += text;
        m_Lengths[column] = static_cast<std::uint8_t>(text.size());
    }
}

std::string_view sRatinglistEntry::Text(int column) const
{
    std::size_t start = 0;
    // With lengths 7 and 10, column 2 starts at 17.
    for (int before = 0; before < column; ++before)
        start += m_Lengths[before];
    return std::string_view(m_Texts).substr(start, m_Lengths[column]);
}
