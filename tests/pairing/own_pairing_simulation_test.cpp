/*
 * Plays whole simulated tournaments and checks each round's pairing against the rules, without
 * expecting particular pairs. A round is prepared, paired, recorded and checked; then the state is
 * put back and the round is paired again, which must give the same record. Results are entered
 * afterwards, so each round builds on the ones before it. The Buchholz test at the end shares the
 * rule check but calls its own pairing methods and allows one player to stay unpaired. Players and
 * round counters are globals that the simulator, the engine and the checks all use.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "own_pairing_helper.h"
#include "pairing/own_pairing_status.h"
#include "support/tournament_fixture.h"
#include "support/tournament_simulator.h"

namespace {

// What two runs of the same round are compared by: one entry per player in slot order, so a
// difference in opponent, colour or game type makes the records unequal.
struct sRoundRecord {
    std::vector<int> opponent;
    std::vector<int> color;
    std::vector<int> gameType;
    bool operator==(const sRoundRecord&) const = default;
};

sRoundRecord RecordRound(int r)
{
    sRoundRecord record;
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        record.opponent.push_back(g_Players[slot]->GetOpponentIndex(r));
        record.color.push_back(g_Players[slot]->GetColor(r));
        record.gameType.push_back(g_Players[slot]->GetGameType(r));
    }
    return record;
}

bool IsAbsolute(int preference)
{
    return preference == 3 || preference == -3;
}

// Every rule a pairing of round r must keep; returns the broken ones.
std::vector<std::string> CheckRound(const CTournament& tournament, int r)
{
    std::vector<std::string> faults;
    int byes = 0;
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        const CPlayer& player = *g_Players[slot];
        const std::string name = player.GetName();
        const CPlayer* const opponent = player.GetOpponent(r);
        // The bye is handled first, because its holder has no opponent and would otherwise be
        // reported as unpaired below.
        if (player.HasPairingAllocatedBye(r)) {
            ++byes;
            if (!player.CanBePaired(r))
                faults.push_back(name + " is not present but has the bye");
            if (!player.MayGetPairingAllocatedBye(r))
                faults.push_back(name + " may not get the bye");
            continue;
        }
        if (opponent == nullptr) {
            if (player.CanBePaired(r))
                faults.push_back(name + " is present but unpaired");
            continue;
        }
        if (opponent->GetOpponent(r) != &player)
            faults.push_back(name + " is paired one-sidedly");
        if (!player.CanBePaired(r))
            faults.push_back(name + " is not present but paired");
        if (player.GetColor(r) == opponent->GetColor(r))
            faults.push_back(name + " has the opponent's colour");
        // The checks above look at each player alone and run for both. Those below concern the
        // pair, so they run just from the side with the smaller list position and report a fault
        // once.
        if (opponent->GetListPosition() < player.GetListPosition())
            continue;
        // A forfeited game does not count as a meeting, so the same two may be paired again after
        // one.
        for (int earlier = 0; earlier < r; ++earlier)
            if (player.GetOpponentIndex(earlier) == opponent->GetIndex() && player.GetGameType(earlier) != GAME_FORFEIT)
                faults.push_back(name + " meets " + opponent->GetName() + " again");
        if (tournament.IsForbiddenPair(player, *opponent))
            faults.push_back(name + " and " + opponent->GetName() + " are a forbidden pair");
        const int own = player.ColorPreference();
        const int theirs = opponent->ColorPreference();
        // Equal absolute preferences are a fault only if neither player is a topscorer in the last
        // round; one topscorer is enough to permit the pair.
        if (own == theirs && IsAbsolute(own) && !player.IsTopscorerInLastRound(r) &&
            !opponent->IsTopscorerInLastRound(r))
            faults.push_back(name + " and " + opponent->GetName() + " share an absolute colour preference");
    }
    if (byes > 1)
        faults.push_back(std::to_string(byes) + " pairing-allocated byes");
    return faults;
}

struct sScenario {
    const char* label;
    sSimulationSettings settings;
};

class OwnPairingSimulation : public TournamentFixture, public ::testing::WithParamInterface<sScenario> {};

TEST_P(OwnPairingSimulation, EveryRoundKeepsThePairingRules)
{
    const sSimulationSettings& settings = GetParam().settings;
    tournament.SetPairingAlgorithm(PAIRINGALGO_WEIGHTED_MATCHING);
    CTournamentSimulator simulator(tournament, settings);
    for (int r = 0; r < settings.rounds; ++r) {
        simulator.PrepareRound(r);
        // Taken after PrepareRound, so that the second run starts from the same prepared round and
        // not from the end of the round before.
        const std::vector<CPlayer> before = simulator.Snapshot();
        // Kept by hand beside the snapshot. Pairing raises this counter, and without resetting it
        // the second run would start with the round already counted as paired.
        const int roundsPaired = g_RoundsPaired;
        ASSERT_NE(PairWithOwnEngine(tournament), 0) << "round " << r + 1;
        EXPECT_EQ(LastOwnPairingFailure(), OwnPairingFailure::None);
        const sRoundRecord first = RecordRound(r);
        for (const std::string& fault : CheckRound(tournament, r))
            ADD_FAILURE() << "round " << r + 1 << ": " << fault;

        simulator.Restore(before);
        g_RoundsPaired = roundsPaired;
        ASSERT_NE(PairWithOwnEngine(tournament), 0);
        EXPECT_EQ(RecordRound(r), first) << "round " << r + 1 << " paired differently the second time";
        // Entered after the second pairing, as results given earlier would be part of what that
        // pairing sees.
        simulator.EnterResults(r);
    }
}

sSimulationSettings Settings(uint32_t seed, int players, int rounds)
{
    sSimulationSettings settings;
    settings.seed = seed;
    settings.players = players;
    settings.rounds = rounds;
    return settings;
}

// The label becomes part of the test's name, so it must be unique and hold just letters, digits
// and underscores. The pointer is stored, not the text, which is why string literals are passed.
sScenario Scenario(const char* label, sSimulationSettings settings)
{
    return {label, settings};
}

// Each scenario has its own fixed seed and stresses one feature. Odd sizes such as 11, 17 and 63
// leave a player over when nobody is absent, which brings the bye rules into play.
std::vector<sScenario> Scenarios()
{
    std::vector<sScenario> scenarios;
    scenarios.push_back(Scenario("ten_players", Settings(1, 10, 5)));
    scenarios.push_back(Scenario("eleven_players_with_byes", Settings(2, 11, 5)));
    sSimulationSettings threeOne = Settings(3, 24, 7);
    threeOne.scoring = SCORING_3_1_0;
    scenarios.push_back(Scenario("three_one_zero", threeOne));
    sSimulationSettings forbidden = Settings(4, 40, 9);
    forbidden.forbiddenPairs = 20;
    scenarios.push_back(Scenario("forbidden_pairs", forbidden));
    sSimulationSettings absences = Settings(5, 63, 9);
    absences.absentPercent = 10;
    absences.forfeitPercent = 8;
    scenarios.push_back(Scenario("absences_and_forfeits", absences));
    sSimulationSettings teams = Settings(6, 17, 7);
    teams.team = true;
    teams.pabScore = PAB_SCORE_DRAW;
    scenarios.push_back(Scenario("teams", teams));
    sSimulationSettings many = Settings(7, 120, 11);
    many.drawPercent = 40;
    scenarios.push_back(Scenario("many_draws", many));
    sSimulationSettings largest = Settings(9, 300, 13);
    largest.forbiddenPairs = 50;
    largest.absentPercent = 5;
    scenarios.push_back(Scenario("three_hundred_players", largest));
    return scenarios;
}

INSTANTIATE_TEST_SUITE_P(Seeded, OwnPairingSimulation, ::testing::ValuesIn(Scenarios()),
                         [](const ::testing::TestParamInfo<sScenario>& info) { return info.param.label; });

}  // namespace

namespace {

class BuchholzSimulation : public TournamentFixture {};

// The Buchholz type: round one by its search, later rounds by its walk, which gives no
// bye; an odd player out stays unpaired.
TEST_F(BuchholzSimulation, RoundsKeepThePairingRules)
{
    sSimulationSettings settings;
    settings.seed = 8;
    settings.players = 21;
    settings.rounds = 7;
    settings.forbiddenPairs = 6;
    CTournamentSimulator simulator(tournament, settings);
    g_BuchholzSystem = 1;
    for (int r = 0; r < settings.rounds; ++r) {
        simulator.PrepareRound(r);
        // These two steps do what PairWithOwnEngine does before it pairs. They are written out
        // because the pairing call differs here.
        tournament.FillSortArrays(r);
        ++g_RoundsPaired;
        if (r == 0)
            ASSERT_TRUE(tournament.PairFirstRoundBuchholz());
        else
            ASSERT_NE(tournament.MakeBuchholzPairing(), 0) << "round " << r + 1;
        // Counts players who are present but have neither opponent nor bye. With 21 players one
        // may be left over when all are present; two would mean that a possible pair was not made.
        int unpaired = 0;
        for (int slot = 1; slot <= g_PlayerCount; ++slot) {
            const CPlayer& player = *g_Players[slot];
            if (player.CanBePaired(r) && player.GetOpponent(r) == nullptr && !player.HasPairingAllocatedBye(r))
                ++unpaired;
            if (r > 0) {
                EXPECT_FALSE(player.HasPairingAllocatedBye(r));
            }
        }
        EXPECT_LE(unpaired, 1) << "round " << r + 1;
        for (const std::string& fault : CheckRound(tournament, r)) {
            // CheckRound reports the odd player out as a fault, which is allowed here and already
            // bounded above. The filter goes by the word in the message, so rewording that message
            // in CheckRound would break this test.
            if (fault.find("unpaired") == std::string::npos)
                ADD_FAILURE() << "round " << r + 1 << ": " << fault;
        }
        simulator.EnterResults(r);
    }
}

}  // namespace
