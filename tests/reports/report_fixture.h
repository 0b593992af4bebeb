#pragma once
// Tournaments for the report tests, built round by round with explicit tables.
#include <string>
#include <string_view>

#include "reports/report_buffer.h"
#include "support/tournament_fixture.h"

class ReportFixture : public TournamentFixture {
protected:
    void SetUp() override { ClearReport(); }
    void TearDown() override { ClearReport(); }

    // Pairs white and black at a table in round r, enters white's result byte
    // (black's is mirrored) and clears both floats.
    void PlayAt(int r, int table, int white, int black, int whiteResult, int type = GAME_NORMAL);
    // Registered absent in round r, with the bye without points that absence gives.
    void MarkAbsent(int r, int player);

    // Six players, four rounds planned, three played (result of the first named):
    //   0 Kowalski 2350 IM POL   1 Lindqvist 2210 WFM SWE   2 Moreau 2105 FRA
    //   3 Novak 1980 WIM CZE     4 Okafor 1850 non-FIDE ???  5 Petit unrated FRA
    //   round 1: table 1 0-3 1-0, table 2 4-1 draw, table 3 2-5 won by forfeit
    //   round 2: table 1 2-0 draw, table 2 1-4 1-0, 3 pairing-allocated bye, 5 absent
    //   round 3: table 1 1-0 0-1, table 2 3-2 0-1, table 3 5-4 1-0
    // Scores after round 3: 2.5, 1.5, 2.5, 1, 0.5, 1. The round shown is round 4.
    void BuildSixPlayers();
    // The same history for six teams of four boards (board points of the first named):
    //   round 1: 0-3 5-3, 4-1 4-4, 2-5 8-0 by forfeit; round 2: 2-0 4-4, 1-4 6-2,
    //   3 pairing-allocated bye, 5 absent; round 3: 1-0 3-5, 3-2 2-6, 5-4 5-3.
    void BuildSixTeams();
    // count players "Player N" rated from 2400 down, two rounds of simple pairings
    // (the upper half against the lower half, then neighbours); with an odd count
    // the last player and then the first get a pairing-allocated bye.
    void BuildNumberedPlayers(int count);

    static std::string Report() { return std::string(ReportText()); }
};
