#pragma once
// The tournament that the scripted and the real-window road tests both play: the same
// players, settings, dates and results, so that both end in the same file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/core/rounds/round_tournament_info.h"
#include "support/fixture_files.h"
#include "platform/clock.h"
#include "tournament/tournament.h"

namespace pairing_road {

constexpr int PLAYERS = 20;
constexpr int ROUNDS = 5;
constexpr platform::sLocalDate TODAY{2026, 3, 1};

// The sheet's values: an own-engine Swiss with the first board white.
inline void EditInfo(sTournamentInfo& info)
{
    info.name = "Spring Rapid";
    info.place = "Lindau";
    info.startDate = CDate(2026, 3, 1);
    info.endDate = CDate(2026, 3, 5);
    info.players = PLAYERS;
    info.rounds = ROUNDS;
    info.strict = false;
    info.engine = ENGINE_CHOICE_WEIGHTED;
    info.firstColor = FIRST_COLOR_CHOICE_WHITE;
}

// Names and ratings of the players, by rating.
inline void EnterPlayers()
{
    for (int i = 0; i < PLAYERS; ++i) {
        CPlayer& player = *g_Players[i + 1];
        player.SetName("Player " + std::string(1, static_cast<char>('A' + i)));
        player.SetRating(2400 - 25 * i);
        player.SetSex(i % 3 == 0 ? 'F' : 'M');
    }
}

// The result line of a board: white wins, draws or loses in turn, in a fixed pattern; no forfeits, which a TRF file cannot carry faithfully.
inline int ResultLine(int round, int board)
{
    static const int lines[] = {1, 3, 2, 1, 1, 2, 3, 2};
    return lines[(round * 3 + board) % 8];
}

// The road's tournament file is a golden file; VEXIL_UPDATE_GOLDEN=1 writes it anew.
inline void ExpectRoadFile(std::string_view bytes)
{
    const std::string relativePath = "road/road.qvt";
    const char* const update = std::getenv("VEXIL_UPDATE_GOLDEN");
    if (update != nullptr && std::string_view(update) == "1") {
        const std::filesystem::path path = FixturePath(relativePath);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return;
    }
    EXPECT_EQ(ReadFixture(relativePath), bytes) << "the road's file differs from " << FixturePath(relativePath);
}

}  // namespace pairing_road
