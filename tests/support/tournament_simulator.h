#pragma once
// A seeded Swiss tournament: players with falling ratings, random results with draws,
// forfeits and absences, and random forbidden pairs. The pairing itself is the
// caller's, so that every engine can be driven through the same tournaments.
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "tournament/tournament.h"

struct sSimulationSettings {
    uint32_t seed = 1;
    int players = 20;
    int rounds = 7;
    int scoring = SCORING_1_HALF_0;
    int drawPercent = 25;
    int forfeitPercent = 3;
    int absentPercent = 3;
    int forbiddenPairs = 0;
    int pabScore = PAB_SCORE_WIN;
    bool team = false;
};

class CTournamentSimulator {
public:
    CTournamentSimulator(CTournament& tournament, const sSimulationSettings& settings);

    // Makes g_CurrentRound the given round and marks this round's random absences.
    void PrepareRound(int round);
    // Random results for every pair of the round.
    void EnterResults(int round);

    // Plays every round with the own engine through MakePairing, holding only what a
    // TRF file carries (every initial colour white), so that the file re-pairs the same.
    void PlayWithOwnEngine();

    // The player records as they stand, and putting them back.
    std::vector<CPlayer> Snapshot() const;
    void Restore(const std::vector<CPlayer>& records) const;

private:
    CTournament& m_Tournament;
    sSimulationSettings m_Settings;
    std::mt19937 m_Random;
};
