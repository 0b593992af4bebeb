// The board list: every player in alphabetical order with colour and board.
#include <algorithm>
#include <vector>

#include "reports/report_buffer.h"
#include "reports/report_text.h"
#include "tournament/standings.h"
#include "tournament/tournament.h"

// The scope object comes first and lives until the return, so the heading, the round index and the
// rows are all produced while it exists.
void CTournament::WriteBoardList() const
{
    const CShownRoundScope shown(ReportedRound());
    // The round counter starts at 0, so 0 prints as round 1.
    ReportPrintfNoLimit("Board list for round %d\n", g_CurrentRound + 1);
    ReportPrintfNoLimit("========================\n\n");
    const int r = ShownRoundIndex();
    // A negative index leaves the list with its heading only.
    if (r < 0)
        return;

    // Positions are sorted instead of players, which leaves g_Players in its order.
    std::vector<int> positions(static_cast<std::size_t>(g_PlayerCount));
    for (int i = 0; i < g_PlayerCount; ++i)
        positions[static_cast<std::size_t>(i)] = i;
    std::sort(positions.begin(), positions.end(), [](int a, int b) { return CompareByName(a, b) < 0; });

    for (const int position : positions) {
        // Positions count from 0 but players are read from slot 1 on: position 0 is g_Players[1].
        const CPlayer& player = *g_Players[position + 1];
        // A forfeited game has an opponent but still prints as not playing.
        if (player.GetOpponent(r) != nullptr && player.GetGameType(r) != GAME_FORFEIT)
            ReportPrintfNoLimit("%-25s  has  %s  on board  %d\n", player.GetName(),
                                player.GetColor(r) == COLOR_WHITE ? "WHITE" : "BLACK", player.GetTable(r));
        else
            ReportPrintfNoLimit("%-25s  does not play\n", player.GetName());
    }
}
