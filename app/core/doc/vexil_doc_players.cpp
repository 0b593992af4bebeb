/*
 * Carries out the document's player edits: writing one player's fields, removing a player, taking
 * players over from a rating list, and reordering or renumbering the list. Where an edit can be
 * refused, the check or question comes first and a refusal returns before any flag or view is
 * touched. After a change the document is marked modified and then the views are updated with a
 * hint.
 */
#include <vector>

#include "app/core/commands/command_ids.h"
#include "app/core/players/player_fields.h"
#include "app/core/players/player_from_list.h"
#include "app/core/players/player_pairing_numbers.h"
#include "app/core/players/player_roster.h"
#include "app/core/ui.h"
#include "app/core/doc/vexil_doc.h"

// A null player asks for a new record, any other is edited in place. The result is the written
// record, or null when nothing was written.
CPlayer* CVexilDoc::WritePlayer(CPlayer* player, const sPlayerFields& fields)
{
    if (const std::optional<std::string> refusal = CheckFields(fields)) {
        m_Ui.Message(*refusal, platform::MessageIcon::Warning);
        return nullptr;
    }
    if (player == nullptr) {
        // A player without a name could not be told apart in any list or report.
        if (!HasName(fields)) {
            m_Ui.Message(EMPTY_NAME_MESSAGE, platform::MessageIcon::Warning);
            return nullptr;
        }
        if (const std::optional<std::string> refusal = AddRefusal(fields.id)) {
            m_Ui.Message(*refusal, platform::MessageIcon::Warning);
            return nullptr;
        }
        // Taken only after the checks above, so refused input does not use up a record.
        player = TakeFreeRecord();
        if (player == nullptr)
            return nullptr;
    }
    WriteFields(*player, fields);
    // A new player or a changed rating moves the standings.
    Tournament().ComputeRanks(0);
    SetModifiedFlag();
    UpdateAllViews(HINT_PLAYERS);
    return player;
}

bool CVexilDoc::RemovePlayerAsked(CPlayer& player)
{
    if (const std::optional<std::string> refusal = RemovalRefusal(Tournament(), player)) {
        m_Ui.Message(*refusal, platform::MessageIcon::Error, platform::MessageButtons::Ok, REMOVE_PLAYER_CAPTION);
        return false;
    }
    if (m_Ui.Message(RemovalQuestion(player), platform::MessageIcon::Question, platform::MessageButtons::YesNo,
                     REMOVE_PLAYER_CAPTION) != platform::MessageAnswer::Yes)
        return false;
    RemovePlayer(Tournament(), player);
    SetModifiedFlag();
    UpdateAllViews(HINT_PLAYERS);
    return true;
}

bool CVexilDoc::AddPlayersFromList(const CPlayerInfo& list, std::span<const int> entries)
{
    // A refused entry is reported without stopping the others. Comparing the count afterwards
    // tells whether any entry got in: if all three of three entries are refused, the document
    // stays unmodified.
    const int before = g_PlayerCount;
    for (const int entry : entries)
        if (const std::optional<std::string> refusal = AddPlayerFromEntry(list, entry))
            m_Ui.Message(*refusal, platform::MessageIcon::Warning);
    if (g_PlayerCount == before)
        return false;
    Tournament().ComputeRanks(0);
    SetModifiedFlag();
    UpdateAllViews(HINT_ROUND_CHOSEN);
    return true;
}

void CVexilDoc::OrderPlayerList(int order, std::span<CPlayer* const> rows)
{
    const std::vector<CPlayer*> players = PlayersInOrder(Tournament(), order, rows);
    ApplyListOrder(Tournament(), players);
    SetModifiedFlag();
    UpdateAllViews(HINT_ROUND_CHOSEN);
}

// The call inside needs its leading ::, because this member would otherwise hide the free function
// of the same name.
void CVexilDoc::ReassignPairingNumbers()
{
    ::ReassignPairingNumbers(Tournament());
    SetModifiedFlag();
    UpdateAllViews(HINT_ROUND_CHOSEN);
}
