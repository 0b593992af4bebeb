/*
 * Lists who can get a bye in a round and who holds one, and gives or takes back a bye. GiveBye and
 * RemoveBye are counterparts that set a round's pairable state, result, float and colour together,
 * and these must stay consistent with what the two lists test.
 */
#include "app/core/pairing_sheet/round_byes.h"

#include "tournament/globals.h"
#include "tournament/player.h"

std::vector<CPlayer*> ByeCandidates(int r)
{
    std::vector<CPlayer*> players;
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        if (g_Players[slot]->IsUnpaired(r))
            players.push_back(g_Players[slot]);
    return players;
}

std::vector<CPlayer*> RegisteredByes(int r)
{
    std::vector<CPlayer*> players;
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        CPlayer* const player = g_Players[slot];
        // An opponent or an absence rules the player out before the game type is looked at.
        if (player->GetOpponent(r) != nullptr || player->IsAbsent(r))
            continue;
        const int type = player->GetGameType(r);
        // A GAME_BYE counts only while the player cannot be paired in the round; the other two
        // types count regardless.
        if (type == GAME_FORFEIT || type == GAME_PAB || (type == GAME_BYE && !player->CanBePaired(r)))
            players.push_back(player);
    }
    return players;
}

void GiveBye(CPlayer& player, int r, ByeResult result)
{
    // In a team tournament the result byte holds board points: a won bye is every board.
    const int win = FullResultByte();
    // A draw is half the full byte: a full value of 8 gives 4.
    const int resultByte = result == ByeResult::Win ? win : (result == ByeResult::Draw ? win / 2 : 0);
    player.SetPairable(r, false);
    player.SetResult(r, resultByte, GAME_BYE, false);
    // A bye that scores counts as a downfloat, a lost one does not.
    player.SetFloat(r, result == ByeResult::Loss ? FLOAT_NONE : FLOAT_DOWN);
    player.SetColor(r, COLOR_NONE);
}

void RemoveBye(CPlayer& player, int r)
{
    player.SetPairable(r, true);
    player.SetFloat(r, FLOAT_NONE);
    // The table number is reset too, although GiveBye sets none.
    player.SetTable(r, 0);
    player.SetResult(r, 0, GAME_NONE, false);
    player.SetColor(r, COLOR_NONE);
}
