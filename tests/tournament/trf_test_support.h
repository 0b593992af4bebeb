#pragma once
// Small builders of TRF text and a readable dump of the imported players.
#include <cstdio>
#include <string>
#include <string_view>

#include "tournament/tournament.h"

// A well-formed 001 line of 89 characters followed by the given round blocks.
inline std::string PlayerLine(int rank, std::string_view name, std::string_view points, std::string_view blocks = {})
{
    char head[128];
    std::snprintf(head, sizeof head, "001 %4d      %-33.*s 2000 NOR     1000000 1990/01/01 %4.*s %4d", rank,
                  static_cast<int>(name.size()), name.data(), static_cast<int>(points.size()), points.data(), rank);
    return head + std::string(blocks);
}

// One 10-column round block: opponent (4 columns), colour letter, result letter.
inline std::string Block(std::string_view opponent, char color, char result)
{
    char block[16];
    std::snprintf(block, sizeof block, "  %4.*s %c %c", static_cast<int>(opponent.size()), opponent.data(), color, result);
    return block;
}

// Everything an import can set on a player, round by round, as one line per player.
inline std::string DumpPlayers()
{
    std::string dump;
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        const CPlayer& player = *g_Players[slot];
        char line[256];
        std::snprintf(line, sizeof line, "%d %s|%c|%d|%d|%d|%s|%s|%s|%d/%d/%d:", player.GetListPosition(),
                      player.GetName(), player.GetSex(), player.GetTitle(), player.GetRating(),
                      player.IsRatingNonFide() ? 1 : 0, player.GetFederation(), player.GetId(),
                      player.m_BirthDate.IsSet() ? "set" : "none", player.m_BirthDate.GetYear(),
                      player.m_BirthDate.GetMonth(), player.m_BirthDate.GetDay());
        dump += line;
        for (int r = 0; r < g_RoundCount; ++r) {
            const CPlayer* const opponent = player.GetOpponent(r);
            std::snprintf(line, sizeof line, " [%d %d %d %d %d]", opponent ? opponent->GetListPosition() : -1,
                          player.GetColor(r), player.GetGameType(r), player.GetResultCode(r), player.GetFloat(r));
            dump += line;
        }
        dump += '\n';
    }
    return dump;
}
