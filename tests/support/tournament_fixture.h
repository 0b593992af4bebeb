#pragma once
// A fresh tournament with the whole global state reset, and short ways to build
// a round history in code.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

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
    // Pairs white and black in round r without a result yet.
    void Pair(int r, int white, int black);
    // Results of rounds 0, 1, ... without an opponent: they count in the score but are no game.
    void Results(int player, const std::vector<int>& resultBytes);
    // Registered absent in round r, with the bye without points that absence gives.
    void Absent(int r, int player);

    // Five players, four rounds, every kind of round (scores in points):
    //   0 "Zeta"  2200 IM   1 "Young" 2100   2 "alpha" 2000 GM   3 "Delta" 1875
    //   4 "Beta"  1500 non-FIDE, female
    //   round 1: 0-1 1-0, 2-3 draw, 4 pairing-allocated bye
    //   round 2: 3-0 0-1, 1-2 won by forfeit, 4 absent
    //   round 3: 0-4 draw, 1-3 1-0, 2 pairing-allocated bye
    //   round 4: 2-0 1-0, 3-4 0-1, 1 zero-point bye
    // Final scores 2.5, 2, 2.5, 0.5, 2.5; the current round is set after round 4.
    void BuildSampleTournament();
    // Six teams of four boards, two rounds (board points of the first team named):
    //   ratings 1000, 1900, 2500, 2000, 1500, 2400
    //   round 1: 0-1 5-3, 2-3 4-4, 4-5 6-2
    //   round 2: 0-2 4-4, 3-4 5-3, 1-5 4-4
    // Match points 3, 1, 2, 3, 2, 1; board points 9, 7, 8, 9, 9, 6.
    void BuildTeamTournament();
    // The reset a document does before loading: tournament, every record cleared, rating order.
    void ResetTournament();

    sGlobalStateReset m_GlobalReset;
    CTournament tournament;
};
