/*
 * Produces the rows and the caption of the pairing and results view for a 0-based round. The rows
 * come in three blocks: one per table in table order, then the byes, then the absent players. The
 * table block appears only when the tournament reports its current round as paired, while the
 * other two blocks depend on each player's state in the round asked for.
 */
#include "app/core/results_view_rows.h"

#include "platform/format.h"
#include "tournament/tournament.h"

std::vector<sResultsRow> ResultsViewRows(const CTournament& tournament, int r)
{
    std::vector<sResultsRow> rows;
    if (r < 0 || r >= MAX_ROUNDS)
        return rows;
    const bool paired = r < g_RoundsPaired;
    if (tournament.IsCurrentRoundPaired()) {
        const int first = tournament.m_FirstTable;
        for (int t = first; t < first + g_PlayerCount / 2; ++t) {
            // Stays an empty table unless a player is found for it; setting row.player also ends
            // the search.
            sResultsRow row{ResultsRowKind::EmptyTable, t, nullptr, nullptr};
            for (int slot = 1; slot <= g_PlayerCount && row.player == nullptr; ++slot) {
                CPlayer* const player = g_Players[slot];
                if (player->GetTable(r) != t)
                    continue;
                if (player->GetColor(r) == COLOR_WHITE) {
                    row = {ResultsRowKind::Board, t, player, player->GetOpponent(r)};
                } else if (player->GetColor(r) == COLOR_NONE) {
                    CPlayer* const partner = tournament.FindTableOpponent(player, r);
                    // Both players at a table without colours would match here. Taking only the
                    // one with the lower pairing number fixes who is named first, whatever the
                    // list order.
                    if (partner != nullptr && partner->GetPairingNumber() > player->GetPairingNumber())
                        row = {ResultsRowKind::Shared, t, player, partner};
                }
            }
            rows.push_back(row);
        }
    }
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        CPlayer* const player = g_Players[slot];
        // Before the round is paired, only players who cannot be paired count as byes; afterwards
        // so does anyone available who was left without colour and table.
        if (player->GetColor(r) == COLOR_NONE && !player->IsUnavailable(r) && (!player->CanBePaired(r) || paired) &&
            player->GetTable(r) == 0)
            rows.push_back({ResultsRowKind::Bye, 0, player, nullptr});
    }
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        CPlayer* const player = g_Players[slot];
        // Availability is tested the opposite way from the bye block, so a player cannot appear in
        // both.
        if (player->GetColor(r) == COLOR_NONE && player->IsUnavailable(r))
            rows.push_back({ResultsRowKind::Absent, 0, player, nullptr});
    }
    return rows;
}

std::string ResultsViewCaption(const CTournament& tournament, int r, const std::string& localDate)
{
    std::string caption =
        r == 0 ? std::string("Pairing and results for the first round")
               : platform::FormatText("Pairing and results for round %d", r + 1);
    if (tournament.HasRoundDate(r))
        caption = platform::FormatText("%s (Date: %s)", caption.c_str(), localDate.c_str());
    return caption;
}
