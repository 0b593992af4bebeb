/*
 * Turns the tables of a round into a list of rows, lets rows be moved and writes the resulting
 * numbers back to the players. The order of the list is the whole state of the edit: row i stands
 * for table m_FirstTable + i, and the players keep their old numbers until ReassignTables runs.
 * Two players without a pairing are linked just by their common table number, which is why
 * renumbering must not mix old and new numbers.
 */
#include "app/core/pairing_sheet/round_table_numbers.h"

#include "platform/format.h"
#include "tournament/tournament.h"

std::vector<CPlayer*> TableRows(const CTournament& tournament, int r)
{
    std::vector<CPlayer*> rows;
    const int first = tournament.m_FirstTable;
    for (int t = first; t < first + g_PlayerCount / 2; ++t) {
        CPlayer* found = nullptr;
        for (int slot = 1; slot <= g_PlayerCount && found == nullptr; ++slot) {
            CPlayer* const player = g_Players[slot];
            if (player->GetTable(r) != t)
                continue;
            if (player->GetColor(r) == COLOR_WHITE) {
                found = player;
            } else if (player->GetColor(r) == COLOR_NONE) {
                // A player without colour fills the row only together with somebody at the same
                // table; one sitting there alone is passed over.
                const CPlayer* const partner = tournament.FindTableOpponent(player, r);
                if (partner == nullptr)
                    continue;
                if (partner->GetPairingNumber() < player->GetPairingNumber())
                    break;
                found = player;
            }
        }
        // Null is stored as well, so that the index of a row still gives its table.
        rows.push_back(found);
    }
    return rows;
}

sTableRowTexts TableRowTexts(const CTournament& tournament, const CPlayer* player, int position, int r,
                             bool withPrefix)
{
    sTableRowTexts texts;
    const std::string prefix = withPrefix ? tournament.m_TablePrefix : "";
    // The new number follows from the position, so it changes when the row moves, while the old
    // one is read from the player.
    texts.newTable = prefix + std::to_string(tournament.m_FirstTable + position);
    if (player == nullptr)
        return texts;
    const CPlayer* const opponent = player->GetOpponent(r);
    const CPlayer* const partner = opponent != nullptr ? opponent : tournament.FindTableOpponent(player, r);
    if (partner == nullptr)
        return texts;
    texts.oldTable = std::to_string(player->GetTable(r));
    // Pairing numbers 4 and 11 show as "5 - 12" for a real pair and as "5 & 12" for two players
    // who merely share a table.
    texts.numbers = platform::FormatText(opponent != nullptr ? "%d - %d" : "%d & %d", player->GetPairingNumber() + 1,
                                         partner->GetPairingNumber() + 1);
    texts.white = player->GetName();
    texts.black = partner->GetName();
    return texts;
}

bool MoveTableRow(std::vector<CPlayer*>& rows, int position, int target)
{
    const int count = static_cast<int>(rows.size());
    if (position < 0 || position >= count || target < 0 || target >= count || position == target)
        return false;
    CPlayer* const moved = rows[position];
    rows.erase(rows.begin() + position);
    // The target is the index after the removal: in A B C D, moving 0 to 2 gives B C A D.
    rows.insert(rows.begin() + target, moved);
    return true;
}

std::optional<int> TablePositionFromNumber(const CTournament& tournament, int number)
{
    const int position = number - tournament.m_FirstTable;
    // With 10 players and first table 11, the numbers 11 to 15 give positions 0 to 4, and 16 is
    // refused.
    if (position < 0 || position >= g_PlayerCount / 2)
        return std::nullopt;
    return position;
}

void ReassignTables(CTournament& tournament, int r, TableOrderMode mode, const std::vector<CPlayer*>& rows)
{
    if (mode == TableOrderMode::Standard) {
        tournament.AssignTableNumbers(r);
        return;
    }
    // Players without an opponent keep their table negated until a row renumbers them, so
    // that two players sharing a table are still found together.
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        if (g_Players[slot]->GetOpponent(r) == nullptr)
            g_Players[slot]->SetTable(r, -g_Players[slot]->GetTable(r));
    // Negative numbers are old and positive ones new. If a table shared without a pairing moves
    // from 2 to 3 while another still waits at 3, the waiting players hold -3 and are not mistaken
    // for the newcomers.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        CPlayer* const player = rows[i];
        // A skipped row still uses up its number, so the rows after it keep table first + i.
        if (player == nullptr || player->GetTable(r) == 0)
            continue;
        CPlayer* partner = player->GetOpponent(r);
        // The partner must be looked up before either player gets the new number, because the
        // shared old number is what links them.
        if (partner == nullptr)
            partner = tournament.FindTableOpponent(player, r);
        const int table = tournament.m_FirstTable + i;
        if (partner != nullptr && partner->GetTable(r) != 0)
            partner->SetTable(r, table);
        player->SetTable(r, table);
    }
    // Players that no row has renumbered get their old table back, for example 4 from -4.
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        if (g_Players[slot]->GetTable(r) < 0)
            g_Players[slot]->SetTable(r, -g_Players[slot]->GetTable(r));
}
