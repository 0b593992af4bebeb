/*
 * Scans all players once for each possible table, which gives table order without a sort.
 */
#include "reports/web/round_games.h"

#include "reports/web/web_rounds.h"
#include "tournament/globals.h"

std::vector<sRoundGame> RoundGames(int r, int firstTable)
{
    std::vector<sRoundGame> games;
    const int players = PlayersInUse();
    // With 7 players and firstTable 10, tables 10, 11 and 12 are searched.
    for (int t = 0; t < players / 2; ++t) {
        const int table = firstTable + t;
        for (int i = 0; i < players; ++i) {
            const CPlayer& white = *g_Players[i + 1];
            const CPlayer* const black = white.GetOpponent(r);
            if (white.GetTable(r) == table && white.GetColor(r) == COLOR_WHITE && black != nullptr)
                games.push_back({table, white, *black});
        }
    }
    return games;
}
