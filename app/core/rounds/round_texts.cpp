/*
 * Builds the selector and status-bar texts from the global round counters, turning 0-based rounds
 * into 1-based numbers.
 */
#include "app/core/rounds/round_texts.h"

#include <algorithm>
#include <string>

#include "platform/format.h"
#include "tournament/globals.h"

std::vector<std::string> RoundComboEntries(int count)
{
    count = std::clamp(count, 0, MAX_ROUNDS);
    std::vector<std::string> entries;
    for (int round = 1; round <= count; ++round)
        entries.push_back(std::to_string(round));
    // With 9 rounds, count 9 gives 1 to 9 and "final"; count 3, once a round is paired, gives 1 to
    // 4.
    if (count == g_RoundCount)
        entries.emplace_back("final");
    else if (g_RoundsPaired == 0)
        entries.emplace_back("1");
    else
        entries.push_back(std::to_string(count + 1));
    return entries;
}

std::string RoundPaneText()
{
    if (g_CurrentRound < g_RoundCount)
        return platform::FormatText("round %d of %d", g_CurrentRound + 1, g_RoundCount);
    return "final";
}
