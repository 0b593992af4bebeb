/*
 * Fetches one field of a rating-list entry through a zero-filled buffer; the text ends at the
 * first null character.
 */
#include "app/core/players/player_entry_text.h"

#include <array>

#include "tournament/rating_lists/rating_list.h"

std::string EntryText(const CPlayerInfo& list, int entry, int column)
{
    std::array<char, 80> buffer{};
    if (!list.GetField(entry, buffer, column))
        return {};
    return buffer.data();
}
