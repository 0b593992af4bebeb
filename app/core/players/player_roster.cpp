/*
 * Keeps the player pool compact: records in use fill slots 1 to g_PlayerCount, and free ones lie
 * behind them. Adding asks AddRefusal first and then takes the next record with TakeFreeRecord.
 * Removing should likewise ask RemovalRefusal first, because RemovePlayer itself checks only that
 * the player is in use. List positions are slot numbers less one and are rewritten whenever
 * records move.
 */
#include "app/core/players/player_roster.h"

#include <algorithm>

#include "platform/format.h"
#include "tournament/tournament.h"

namespace {

std::string_view TrimmedId(std::string_view id)
{
    const std::size_t start = id.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos)
        return {};
    const std::size_t end = id.find_last_not_of(" \t\r\n");
    return id.substr(start, end - start + 1);
}

// Byes do not count, as they have no opponent.
bool HasOpponentInPairedRound(const CPlayer& player)
{
    const int paired = std::clamp<int>(g_RoundsPaired, 0, MAX_ROUNDS);
    for (int r = 0; r < paired; ++r)
        if (player.GetOpponentIndex(r) != NO_OPPONENT)
            return true;
    return false;
}

// Deletes every forbidden pair naming the pairing number (1-based) in one compacting pass.
void RemoveForbiddenPairsOf(CTournament& tournament, int number)
{
    const int count = std::clamp<int>(g_ForbiddenPairCount, 0, MAX_FORBIDDEN_PAIRS);
    int kept = 0;
    // Kept pairs are copied forward in place; kept never passes k, so no unread pair is
    // overwritten. Removing 3 from (3,7), (2,5), (1,3) leaves (2,5) in front and zeroes the other
    // two.
    for (int k = 0; k < count; ++k) {
        const auto& pair = tournament.m_ForbiddenPairs[k];
        if (pair[0] == number || pair[1] == number)
            continue;
        tournament.m_ForbiddenPairs[kept][0] = pair[0];
        tournament.m_ForbiddenPairs[kept][1] = pair[1];
        ++kept;
    }
    for (int k = kept; k < count; ++k) {
        tournament.m_ForbiddenPairs[k][0] = 0;
        tournament.m_ForbiddenPairs[k][1] = 0;
    }
    g_ForbiddenPairCount = kept;
}

}  // namespace

bool IsIdInUse(std::string_view id)
{
    // Compared as it would be stored: a long id is cut, and two ids cut alike are one.
    const std::string_view wanted = TrimmedId(CPlayer::IdAsStored(id));
    // Players without an id would otherwise collide with each other.
    if (wanted.empty())
        return false;
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        if (TrimmedId(g_Players[slot]->GetId()) == wanted)
            return true;
    return false;
}

std::optional<std::string> AddRefusal(std::string_view id)
{
    // The id is tested first, so a duplicate is reported even when the pool is full.
    if (IsIdInUse(id))
        return DUPLICATE_ID_MESSAGE;
    if (g_PlayerCount >= MAX_PLAYERS)
        return POOL_FULL_MESSAGE;
    return std::nullopt;
}

CPlayer* TakeFreeRecord()
{
    if (g_PlayerCount < 0 || g_PlayerCount >= MAX_PLAYERS)
        return nullptr;
    // Raised first, because slots count from 1: the new count is the new player's slot.
    ++g_PlayerCount;
    CPlayer* const player = g_Players[g_PlayerCount];
    player->SetListPosition(g_PlayerCount - 1);
    MarkLateEntrantRounds(*player);
    return player;
}

void MarkLateEntrantRounds(CPlayer& player)
{
    const int paired = std::clamp<int>(g_RoundsPaired, 0, MAX_ROUNDS);
    for (int r = 0; r < paired; ++r) {
        player.SetOpponent(r, nullptr);
        player.SetPairable(r, false);
        player.SetResult(r, RESULT_LOSS, GAME_BYE, false);
        player.SetFloat(r, FLOAT_NONE);
        player.SetColor(r, COLOR_NONE);
    }
}

std::optional<std::string> RemovalRefusal(const CTournament& tournament, const CPlayer& player)
{
    // Removing one of 10 players cuts the boards from 5 to 4, so the last board must be free.
    // Going from 9 to 8 keeps 4 boards, and the test is not needed.
    if (tournament.IsLastBoardUsed() && g_PlayerCount % 2 == 0)
        return platform::FormatText(
            "Player #%d (%s) cannot be removed\nbecause a game is present on the last board of the tournament. "
            "Please move the game and try again.",
            player.GetPairingNumber() + 1, player.GetName());
    if (HasOpponentInPairedRound(player))
        return platform::FormatText("Player #%d (%s) cannot be removed\nbecause he/she has already played a game!",
                                    player.GetPairingNumber() + 1, player.GetName());
    return std::nullopt;
}

std::string RemovalQuestion(const CPlayer& player)
{
    return platform::FormatText("Do you want to remove #%d (%s)?", player.GetPairingNumber() + 1, player.GetName());
}

void RemovePlayer(CTournament& tournament, CPlayer& player)
{
    const auto first = g_Players + 1;
    const auto last = g_Players + 1 + g_PlayerCount;
    const auto found = std::find(first, last, &player);
    if (found == last)
        return;
    // Moves the player behind the others while they keep their order: removing B from A, B, C, D
    // gives A, C, D, B. The range end was taken before the count drops.
    std::rotate(found, found + 1, last);
    --g_PlayerCount;
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        g_Players[slot]->SetListPosition(slot - 1);

    // Saved here and put back after Init, so that the record keeps both values.
    const int index = player.GetIndex();
    const int pairingNumber = player.GetPairingNumber();
    player.Init(g_PlayerCount);
    player.SetIndex(index);
    player.SetPairingNumber(pairingNumber);
    // Init keeps these; the next player added into the record must not inherit them.
    for (int r = 0; r < MAX_ROUNDS; ++r)
        player.SetAbsent(r, false);
    // Ranks have one entry more than there are rounds, hence the <=.
    for (int r = 0; r <= MAX_ROUNDS; ++r)
        player.SetRank(r, 0);

    // Forbidden pairs hold 1-based numbers, the record a 0-based one.
    RemoveForbiddenPairsOf(tournament, pairingNumber + 1);
    tournament.ComputeRanks(0);
}
