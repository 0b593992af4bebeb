// The checks and the storing of the "Tournament Info" sheet.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/core/rounds/round_tournament_info.h"
#include "support/tournament_fixture.h"

namespace {

class TournamentInfoTest : public TournamentFixture {
protected:
    // Six players, nine rounds and nothing paired are the base for the limits below: 5 players is
    // one too few for those entered, and 8 rounds is one too few for Baku.
    void SetUp() override
    {
        for (int i = 0; i < 6; ++i)
            AddPlayer("Player " + std::to_string(i + 1), 2000 - 10 * i);
        g_RoundCount = 9;
    }
};

// Each row alters a freshly read sheet and expects the exact text of the first check that fails.
// An empty message means that the sheet is accepted.
TEST_F(TournamentInfoTest, ChecksInOrder)
{
    struct sCase {
        const char* what;
        int paired;
        void (*change)(sTournamentInfo&);
        const char* message;
        // No row overrides this, so a refusal must also come without a question to the user.
        bool ask = false;
    };
    const sCase cases[] = {
        {"nothing changed", 0, [](sTournamentInfo&) {}, ""},
        {"strict on after round 1", 1,
         [](sTournamentInfo& info) { info.strict = true; },
         "Strict FIDE compliancy can not be turned on after pairing round 1. Either undo all pairings or continue in "
         "non-compliant mode."},
        {"JaVaFo with Buchholz", 0,
         [](sTournamentInfo& info) {
             info.pairingType = PAIRING_TYPE_BUCHHOLZ;
             info.engine = ENGINE_CHOICE_JAVAFO;
         },
         "Pairing engine JaVaFo only possible in combination with FIDE Swiss Dutch (rating)"},
        {"fewer players", 0, [](sTournamentInfo& info) { info.players = 5; },
         "Can't lower number of players below those already entered. Use 'Edit players' to delete players."},
        {"fewer rounds than paired", 1, [](sTournamentInfo& info) { info.rounds = 0; },
         "Can't set number of rounds below what has already been paired. Use 'Clear Pairings' first to get rid of "
         "paired rounds."},
        {"Baku with 8 rounds", 0,
         [](sTournamentInfo& info) {
             info.baku = true;
             info.rounds = 8;
         },
         "Baku Acceleration can only be used for tournaments with 9 rounds or more"},
        {"Baku with 3-1-0", 0,
         [](sTournamentInfo& info) {
             // The nine rounds from SetUp satisfy the round limit, so it is the scoring check that
             // answers here.
             info.baku = true;
             info.scoring = SCORING_3_1_0;
         },
         "Baku Acceleration can only be used with the 1.0/0.5/0.0 score system."},
        {"Baku switched on after round 1", 1, [](sTournamentInfo& info) { info.baku = true; },
         "Can't enable Baku Acceleration after pairing round 1. Undo all rounds before switching it on."},
    };
    for (const sCase& test : cases) {
        // Both values are set before the sheet is read, because the check compares the sheet with
        // the tournament. Strict is off in the rows with a paired round, so setting it there is a
        // real switch from off to on.
        tournament.m_StrictFide = test.paired > 0 ? 0 : 1;
        g_RoundsPaired = test.paired;
        sTournamentInfo info = ReadTournamentInfo(tournament);
        test.change(info);
        const sInfoCheck check = CheckTournamentInfo(info, tournament, false);
        EXPECT_EQ(check.message, test.message) << test.what;
        EXPECT_EQ(check.askToContinue, test.ask) << test.what;
    }
}

TEST_F(TournamentInfoTest, StrictOffAfterRoundOneAsksOnceAndThenLocksTheBox)
{
    g_RoundsPaired = 1;
    sTournamentInfo info = ReadTournamentInfo(tournament);
    info.strict = false;
    // The last argument says whether the user has already agreed. The same sheet raises the
    // question with false and passes with true.
    EXPECT_TRUE(CheckTournamentInfo(info, tournament, false).askToContinue);
    EXPECT_EQ(CheckTournamentInfo(info, tournament, true).message, "");
    StoreTournamentInfo(info, tournament);
    EXPECT_EQ(tournament.m_StrictFide, 0);
    // The lock depends on the stored state, so the sheet is read anew after storing: strict is now
    // 0 with a round paired, and the box can't be used to turn it on again.
    sTournamentInfo reopened = ReadTournamentInfo(tournament);
    EXPECT_FALSE(UpdatePairingOptions(reopened, tournament).strict);
}

TEST_F(TournamentInfoTest, PairingOptionsFollowTheType)
{
    sTournamentInfo info = ReadTournamentInfo(tournament);
    info.pairingType = PAIRING_TYPE_BUCHHOLZ;
    // The call does two things: it corrects the engine in the sheet passed to it and returns which
    // controls are enabled. For Buchholz the engine moves to the weighted one and all three engine
    // choices are off.
    const sPairingOptionsState buchholz = UpdatePairingOptions(info, tournament);
    EXPECT_EQ(info.engine, ENGINE_CHOICE_WEIGHTED);
    EXPECT_FALSE(buchholz.javafo || buchholz.bbp || buchholz.weighted);
    EXPECT_TRUE(buchholz.firstRoundScheme);

    info.pairingType = PAIRING_TYPE_DUTCH;
    info.strict = false;
    info.baku = true;
    // The weighted engine is not open to the Dutch type, so the update replaces it with BBP, while
    // JaVaFo remains available to choose.
    info.engine = ENGINE_CHOICE_WEIGHTED;
    const sPairingOptionsState dutch = UpdatePairingOptions(info, tournament);
    EXPECT_EQ(info.engine, ENGINE_CHOICE_BBP);
    EXPECT_TRUE(dutch.javafo);
    EXPECT_FALSE(dutch.weighted);

    info.pairingType = PAIRING_TYPE_TEAMS;
    EXPECT_TRUE(UpdatePairingOptions(info, tournament).boardsPerMatch);
    // The sheet is the same in both calls; the paired round alone locks the number of boards.
    g_RoundsPaired = 1;
    EXPECT_FALSE(UpdatePairingOptions(info, tournament).boardsPerMatch);
}

// Overlong text is cut, not refused: 100 characters of name become 63, 300 of deputy arbiters 255
// and 200 of rate of play 127. An empty federation leaves the stored one in place.
TEST_F(TournamentInfoTest, StoringKeepsFieldsWithinTheirLimits)
{
    g_TeamTournament = 1;
    g_RoundsPaired = 1;
    std::strcpy(tournament.m_Federation, "NED");
    sTournamentInfo info = ReadTournamentInfo(tournament);
    info.name = std::string(100, 'n');
    info.deputyArbiters = std::string(300, 'd');
    info.rateOfPlay = std::string(200, 'r');
    info.federation.clear();  // nothing chosen in the box
    info.boardsPerMatch = 6;
    StoreTournamentInfo(info, tournament);
    EXPECT_EQ(std::string(tournament.m_Name).size(), 63u);
    EXPECT_EQ(std::string(tournament.m_DeputyArbiters).size(), 255u);
    EXPECT_EQ(std::string(tournament.m_TimeControl).size(), 127u);
    EXPECT_STREQ(tournament.m_Federation, "NED");
    EXPECT_EQ(g_BoardsPerMatch, 4);  // fixed once a round is paired

    // The federation is stored as three letters, so the longer text keeps only its beginning.
    info.federation = "GERMANY";
    StoreTournamentInfo(info, tournament);
    EXPECT_STREQ(tournament.m_Federation, "GER");
}

// Moving the first table from 1 to 101 adds 100 to each table already given, in every paired
// round: table 1 becomes 101 in the first round and table 2 becomes 102 in the second.
TEST_F(TournamentInfoTest, ANewFirstTableShiftsEveryAssignedTable)
{
    Pair(0, 0, 1);
    Player(0).SetTable(0, 1);
    Player(1).SetTable(0, 1);
    Pair(1, 2, 3);
    Player(2).SetTable(1, 2);
    Player(3).SetTable(1, 2);
    g_RoundsPaired = 2;
    tournament.m_StrictFide = 1;
    sTournamentInfo info = ReadTournamentInfo(tournament);
    info.firstTable = 101;
    StoreTournamentInfo(info, tournament);
    EXPECT_EQ(Player(0).GetTable(0), 101);
    EXPECT_EQ(Player(3).GetTable(1), 102);
    // Zero means no table assigned and must not be shifted, or this unpaired player would seem to
    // sit at table 100.
    EXPECT_EQ(Player(4).GetTable(0), 0);
    EXPECT_EQ(tournament.m_FirstTable, 101);
}

// One sheet is filled in step by step, so each call gets past the check before it and reaches the
// next.
TEST_F(TournamentInfoTest, DatesMustBeSetAndInOrder)
{
    sTournamentInfo info;
    EXPECT_EQ(CheckTournamentDates(info), "No valid start date entered");
    info.startDate = CDate(2026, 5, 2);
    EXPECT_EQ(CheckTournamentDates(info), "No valid end date entered");
    info.endDate = CDate(2026, 5, 1);
    EXPECT_EQ(CheckTournamentDates(info), "End date must occur after start date");
    // An event of a single day, with equal start and end, is accepted.
    info.endDate = CDate(2026, 5, 2);
    EXPECT_EQ(CheckTournamentDates(info), "");
}

}  // namespace
