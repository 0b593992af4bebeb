/*
 * Turns one entry of the attached rating list into a tournament player. The index, the id and the
 * room in the pool are checked before a record is taken, so a refusal leaves the pool as it was.
 */
#include "app/core/players/player_from_list.h"

#include <cstdlib>

#include "app/core/players/player_birth_date.h"
#include "app/core/players/player_entry_text.h"
#include "app/core/players/player_roster.h"
#include "tournament/rating_lists/rating_list.h"
#include "tournament/tournament.h"

namespace {

char SexOfEntry(const std::string& sex)
{
    if (sex == "F" || sex == "f")
        return SEX_FEMALE;
    if (sex == "X" || sex == "x")
        return SEX_NONBINARY;
    // Other texts, an empty one included, count as male.
    return SEX_MALE;
}

}  // namespace

std::optional<std::string> AddPlayerFromEntry(const CPlayerInfo& list, int entry)
{
    // An index the list rejects adds nothing and gives the same empty answer as success.
    if (!list.CheckEntry(entry))
        return std::nullopt;
    const std::string id = EntryText(list, entry, RLC_ID);
    if (std::optional<std::string> refusal = AddRefusal(id))
        return refusal;
    CPlayer* const player = TakeFreeRecord();
    if (player == nullptr)
        return POOL_FULL_MESSAGE;
    player->SetName(EntryText(list, entry, RLC_NAME));
    // atoi gives 0 for an empty or non-numeric rating.
    player->SetRating(std::atoi(EntryText(list, entry, RLC_RATING).c_str()));
    player->SetId(id);
    player->SetRatingNonFide(false);
    player->SetTitle(CTournament::ParseTitle(EntryText(list, entry, RLC_TITLE)));
    player->m_BirthDate = ReadBirthDate(EntryText(list, entry, RLC_BIRTHDAY));
    player->SetFederation(EntryText(list, entry, RLC_FEDERATION));
    player->SetSex(SexOfEntry(EntryText(list, entry, RLC_SEX)));
    // Flags beyond the first 15 characters are dropped.
    player->SetFlags(EntryText(list, entry, RLC_FLAGS).substr(0, 15));
    return std::nullopt;
}
