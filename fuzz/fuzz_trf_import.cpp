// Arbitrary bytes as a TRF file: the import must refuse or accept them without a
// crash, and what it accepts must be writable in both forms.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/messages.h"
#include "tournament/tournament.h"

namespace {

CTournament& FreshTournament()
{
    static CTournament tournament;
    tournament.Reset();
    for (int slot = 1; slot <= MAX_PLAYERS; ++slot)
        *g_Players[slot] = CPlayer(slot - 1, &tournament);
    return tournament;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::SetMessageSink([](const platform::sMessage&) { return platform::MessageAnswer::Ok; });
    CTournament& tournament = FreshTournament();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bool flags[4];
    bool xxaSeen = false;
    if (tournament.ImportTrf(text, flags, xxaSeen)) {
        std::string out;
        tournament.WriteTrf(out, 0, g_RoundsPaired, false, false);
        tournament.WriteTrf(out, 0, std::min(g_RoundsPaired, MAX_ROUNDS - 1), true, false);
    }
    return 0;
}
