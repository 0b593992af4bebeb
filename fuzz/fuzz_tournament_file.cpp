// Feeds arbitrary bytes to the tournament-file reader, then writes and reads the result again.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/messages.h"
#include "tournament/tournament.h"

namespace {

// The state a document gives the tournament before it loads a file.
void ResetForLoading(CTournament& tournament)
{
    tournament.Reset();
    for (int slot = 1; slot <= MAX_PLAYERS; ++slot)
        *g_Players[slot] = CPlayer(slot - 1, &tournament);
    std::fill(std::begin(g_RankingOrder), std::end(g_RankingOrder), 0);
    g_RankingOrder[0] = 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CTournament tournament;
    platform::SetMessageSink([](const platform::sMessage&) { return platform::MessageAnswer::Ok; });
    ResetForLoading(tournament);
    tournament.ReadTournamentFile(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string written = tournament.WriteTournamentFile();
    ResetForLoading(tournament);
    tournament.ReadTournamentFile(written);
    return 0;
}
