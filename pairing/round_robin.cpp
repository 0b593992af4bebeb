/*
 * Computes the pairs of one all-play-all round straight from the round number, without looking at
 * earlier rounds. The two player numbers at each table follow from the round within the cycle and
 * the table index, and a second cycle repeats the first with colours swapped. The outcome is
 * written straight into the players.
 */
#include "tournament/tournament.h"

void CTournament::PairRoundRobinRound(int round)
{
    const int n = g_PlayerCount;
    if (round < 0 || round >= MAX_ROUNDS || n < 1)
        return;
    // Berger tables: a is the 1-based round, c the round within its cycle.
    const int a = round + 1;
    const int tables = (n + 1) / 2;
    const int b = 2 * tables;
    const bool secondCycle = a >= b;
    const int c = secondCycle ? (a % b) + 1 : a;
    const int e = c / 2;
    int table = 1;
    for (int i = 0; i < tables; ++i) {
        int f = 0;
        int g = 0;
        // With 4 players, round 1 gives 1-4 and 2-3, round 2 gives 4-3 and 1-2, and round 3 gives
        // 2-4 and 3-1.
        if (c % 2 == 1) {
            f = i + e + 1;
            g = b;
            if (i != 0) {
                g = b + e - i;
                if (g >= b)
                    g = e - i + 1;
            }
        } else {
            g = tables + e - i;
            f = b;
            if (i != 0) {
                f = tables + e + i;
                if (f >= b)
                    f = f + 1 - b;
            }
        }
        // With an odd n, number b belongs to nobody, so its partner sits out and uses up no table
        // number.
        if (f > n || g > n) {
            CPlayer& idle = *g_Players[f > n ? g : f];
            idle.SetAbsent(round, true);
            idle.SetOpponent(round, nullptr);
            idle.SetResult(round, FullResultByte(), GAME_NONE, false);
            idle.SetFloat(round, FLOAT_NONE);
            idle.SetColor(round, COLOR_NONE);
            continue;
        }
        CPlayer& white = *g_Players[secondCycle ? g : f];
        CPlayer& black = *g_Players[secondCycle ? f : g];
        white.PairBoth(round, COLOR_WHITE, black);
        for (CPlayer* const player : {&white, &black}) {
            player->SetResult(round, FullResultByte(), GAME_NONE, false);
            player->SetFloat(round, FLOAT_NONE);
            player->SetTable(round, table);
        }
        ++table;
    }
    // Pairing an earlier round again leaves the count as it is.
    if (round >= g_RoundsPaired)
        ++g_RoundsPaired;
}
