#pragma once
// What a pairing writes into the players for one round, to see that a failed run changed nothing.
#include <ostream>
#include <vector>

#include "tournament/globals.h"
#include "tournament/player.h"

struct sRoundEntry {
    int opponent;
    int color;
    int floatCode;
    int gameType;
    int result;
    bool operator==(const sRoundEntry&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const sRoundEntry& e)
{
    return out << "{opp " << e.opponent << " col " << e.color << " float " << e.floatCode << " type " << e.gameType
               << " result " << e.result << "}";
}

inline std::vector<sRoundEntry> SnapshotRound(int r)
{
    std::vector<sRoundEntry> entries;
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        const CPlayer& p = *g_Players[slot];
        entries.push_back({p.GetOpponentIndex(r), p.GetColor(r), p.GetFloat(r), p.GetGameType(r), p.GetResultCode(r)});
    }
    return entries;
}
