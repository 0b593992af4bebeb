#pragma once
// A fresh tournament with the whole global state reset, and short ways to build
// a round history in code.
#include <gtest/gtest.h>

#include <string_view>

#include "tournament/tournament.h"

// Restores the global state that CTournament::Reset leaves alone.
struct sGlobalStateReset {
    sGlobalStateReset();
    ~sGlobalStateReset();
};

class TournamentFixture : public ::testing::Test {
protected:
    CPlayer& AddPlayer(std::string_view name, int rating = 0);
    // The player at a 0-based array position.
    CPlayer& Player(int position) { return *g_Players[position + 1]; }
    // Pairs white and black in round r and enters white's result byte (black's is mirrored).
    void Play(int r, int white, int black, int whiteResult, int type = GAME_NORMAL);
    // A round without opponent: a bye of the given type and result byte.
    void Bye(int r, int player, int type, int resultByte);
    // The reset a document does before loading: tournament, every record cleared, rating order.
    void ResetTournament();

    sGlobalStateReset m_GlobalReset;
    CTournament tournament;
};
