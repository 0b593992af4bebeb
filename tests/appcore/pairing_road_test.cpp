// The round commands through the document, with scripted answers and windows.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/core/commands/command_ids.h"
#include "app/core/results/results_entry.h"
#include "app/core/pairing_sheet/round_byes.h"
#include "app/core/pairing_sheet/round_force_pairing.h"
#include "app/core/rounds/round_road.h"
#include "app/core/doc/vexil_doc.h"
#include "support/artifacts.h"
#include "support/document_road.h"
#include "support/fixture_files.h"
#include "support/pairing_road.h"
#include "support/scratch_folder.h"
#include "support/scripted_round_windows.h"
#include "support/scripted_ui.h"
#include "support/tournament_fixture.h"

namespace {

using platform::MessageAnswer;

using PairingRoad = DocumentRoad;

// The road runs in stages that feed each other: pair and play all rounds, save, reopen, save
// again, export a TRF, then check that export with the pairing validator. The ASSERT lines stop
// the test where a later stage would have nothing sound to work on.
TEST_F(PairingRoad, FiveSwissRoundsSaveReopenAndValidate)
{
    StartRoadTournament();
    ASSERT_EQ(g_PlayerCount, pairing_road::PLAYERS);
    for (int round = 0; round < pairing_road::ROUNDS; ++round)
        MakeRound(round);
    EXPECT_EQ(windows.sheetsShown.front().caption, "Make Pairing for round 1");
    EXPECT_EQ(windows.sheetsShown.back().caption, "Make Pairing for round 5");
    EXPECT_EQ(windows.sheetsShown.back().pairingType, "Individual Swiss (Dutch system)");
    EXPECT_FALSE(ui.ProgressTexts().empty());
    // Rounds are counted from zero, so with five rounds the last has index 4. The command may
    // still step once past it, and g_CurrentRound then equals the number of rounds.
    document.OnCommand(ID_NEXT_ROUND);
    EXPECT_EQ(g_CurrentRound, pairing_road::ROUNDS);

    const std::filesystem::path first = folder.Path() / "road.qvt";
    ASSERT_TRUE(document.SaveToFile(first));
    const std::string saved = ReadFileBytes(first);
    // The bytes are kept before they are checked, so a failing check still leaves the file to look
    // at.
    KeepArtifactBytes("PairingRoad", "road.qvt", saved);
    pairing_road::ExpectRoadFile(saved);

    ASSERT_TRUE(document.OpenDocumentFile(first));
    ASSERT_EQ(g_RoundsPaired, pairing_road::ROUNDS);
    const std::filesystem::path second = folder.Path() / "again.qvt";
    ASSERT_TRUE(document.SaveToFile(second));
    // Comparing the second save byte for byte with the first catches any field that is lost,
    // changed or reordered between saving and loading, without naming the fields here.
    EXPECT_EQ(ReadFileBytes(second), saved);

    std::string trf;
    Tournament().WriteTrf(trf, 0, g_RoundsPaired, false, false);
    const std::filesystem::path trfPath = folder.Write("road.trf", trf);
    KeepArtifactBytes("PairingRoad", "road.trf", trf);
    // Memory is emptied before validating, so the verdicts must come from the TRF file and not
    // from players left over from the document. Slots run from 1, while Init takes the zero-based
    // number, hence slot - 1.
    Tournament().Reset();
    for (int slot = 1; slot <= MAX_PLAYERS; ++slot)
        g_Players[slot]->Init(slot - 1);
    const std::filesystem::path log = folder.Path() / "validation.log";
    {
        std::ostringstream console;
        std::streambuf* const saved = std::cout.rdbuf(console.rdbuf());
        ASSERT_TRUE(Tournament().ValidatePairings(trfPath.string(), log.string(), PAIRINGALGO_WEIGHTED_MATCHING, false,
                                                  -1, -1, false));
        std::cout.rdbuf(saved);
    }
    std::string verdicts;
    // The log lists the last round first, so the expected text is built from round 5 down to round
    // 1.
    for (int round = pairing_road::ROUNDS; round >= 1; --round)
        verdicts += trfPath.string() + ": Round " + std::to_string(round) + ": OK\n";
    EXPECT_EQ(ReadFileBytes(log), verdicts);
}

// Six players need five rounds to meet once, so ten rounds make two full cycles. The command then
// chooses the round robin by itself and says so in a message.
TEST_F(PairingRoad, DoubleRoundRobinIsPairedAtOnceWithTheCycleEndSwapped)
{
    document.OnFileNew();
    windows.ExpectTournamentInfo([](sTournamentInfo& info) {
        info.players = 6;
        info.rounds = 10;
        info.startDate = info.endDate = CDate(2026, 3, 1);
    });
    document.OnCommand(ID_TOURNAMENT_INFO);
    ui.ExpectMessage("Pairing type = Round Robin due to the number of rounds and players.", MessageAnswer::Ok);
    document.OnCommand(ID_MAKE_NEW_PAIRING);
    // One command pairs all ten rounds, yet the current round stays at the first.
    EXPECT_EQ(g_RoundsPaired, 10);
    EXPECT_EQ(g_CurrentRound, 0);
    // Every pair meets twice, once with each colour.
    for (int a = 1; a <= 6; ++a) {
        // Starting b at a + 1 visits each of the 15 pairs once.
        for (int b = a + 1; b <= 6; ++b) {
            int whiteA = 0;
            int whiteB = 0;
            for (int r = 0; r < 10; ++r) {
                if (g_Players[a]->GetOpponent(r) != g_Players[b])
                    continue;
                (g_Players[a]->GetColor(r) == COLOR_WHITE ? whiteA : whiteB)++;
            }
            // Checking both counts separately covers the number of games and the colours together:
            // two games with the same white would give 2 and 0.
            EXPECT_EQ(whiteA, 1) << a << "-" << b;
            EXPECT_EQ(whiteB, 1) << a << "-" << b;
        }
    }
    EXPECT_EQ(views.hints.back(), HINT_PAIRING_MADE);
    // A round robin is never paired twice, nor cleared.
    const std::vector<int> opponents = {g_Players[1]->GetOpponentIndex(0), g_Players[1]->GetOpponentIndex(9)};
    document.OnCommand(ID_MAKE_NEW_PAIRING);
    EXPECT_EQ(g_Players[1]->GetOpponentIndex(0), opponents[0]);
}

// Four players need three rounds per cycle, so the first cycle has the indexes 0, 1 and 2, and the
// swap concerns 1 and 2.
TEST_F(PairingRoad, TheSwapOfADoubleRoundRobinIsTheLastTwoRoundsOfTheFirstCycle)
{
    document.OnFileNew();
    windows.ExpectTournamentInfo([](sTournamentInfo& info) {
        info.players = 4;
        info.rounds = 6;
    });
    document.OnCommand(ID_TOURNAMENT_INFO);
    // Rounds 2 and 3 of the plain Berger tables, to compare with.
    CTournament& tournament = Tournament();
    for (int r = 0; r < 6; ++r)
        tournament.PairRoundRobinRound(r);
    // The plain opponents are read now because the command below writes over the same rounds.
    const int second = g_Players[1]->GetOpponentIndex(1);
    const int third = g_Players[1]->GetOpponentIndex(2);
    // With the count back at zero the command sees a tournament without pairings and pairs it from
    // the first round.
    g_RoundsPaired = 0;
    ui.ExpectMessage("Round Robin", MessageAnswer::Ok);
    document.OnCommand(ID_MAKE_NEW_PAIRING);
    EXPECT_EQ(g_Players[1]->GetOpponentIndex(1), third);
    EXPECT_EQ(g_Players[1]->GetOpponentIndex(2), second);
}

TEST_F(PairingRoad, AMissingResultNamesItsRoundAndCancelUndoesTheRound)
{
    StartRoadTournament();
    MakeRound(0);
    windows.ExpectPairingSheet({});
    document.OnCommand(ID_MAKE_NEW_PAIRING);
    ASSERT_EQ(g_RoundsPaired, 2);
    // Round 2 with one board open: no round 3.
    windows.ExpectResults([this] {
        const std::vector<CPlayer*> boards = ResultBoards(Tournament(), 1, false);
        for (std::size_t board = 1; board < boards.size(); ++board)
            ApplyIndividualLine(Tournament(), *boards[board], 1);
    });
    document.OnCommand(ID_EDIT_RESULTS);
    ui.ExpectMessage("There are missing results in round 2.\nFill in (adjourned) results before making a pairing.",
                     MessageAnswer::Ok);
    document.OnCommand(ID_MAKE_NEW_PAIRING);
    EXPECT_EQ(g_RoundsPaired, 2);

    // The last board done; the sheet of round 3 forces a pair and gives a bye, then Cancel.
    windows.ExpectResults([this] { ApplyIndividualLine(Tournament(), *ResultBoards(Tournament(), 1, true).front(), 3); });
    document.OnCommand(ID_EDIT_RESULTS);
    // Takes a copy of what round 3 holds for every player: opponent, table, colour, game type and
    // whether he can be paired. Comparing two copies shows that Cancel left no trace, even for
    // players the sheet's actions did not name.
    const auto roundThree = [] {
        std::vector<std::vector<int>> fields;
        for (int slot = 1; slot <= g_PlayerCount; ++slot) {
            const CPlayer& player = *g_Players[slot];
            fields.push_back({player.GetOpponentIndex(2), player.GetTable(2), player.GetColor(2), player.GetGameType(2),
                              player.CanBePaired(2)});
        }
        return fields;
    };
    const auto before = roundThree();
    windows.ExpectPairingSheet({[this](sPairingSheetRun&) {
                                    // The round has already moved on to index 2 while the sheet is
                                    // open, so Cancel has to bring it back to 1 as well as undo
                                    // the pairs.
                                    EXPECT_EQ(g_CurrentRound, 2);
                                    ForcePair(Tournament(), *g_Players[1], *g_Players[20]);
                                },
                                false});
    document.OnCommand(ID_MAKE_NEW_PAIRING);
    EXPECT_EQ(g_CurrentRound, 1);
    EXPECT_EQ(g_RoundsPaired, 2);
    // The forced pair is also kept in a list of its own, which must be emptied along with the
    // players' fields.
    EXPECT_EQ(g_ForcedPairCount, 0);
    EXPECT_EQ(roundThree(), before);
    EXPECT_EQ(views.hints.back(), HINT_ROUND_CHOSEN);
}

TEST_F(PairingRoad, ClearingTheFirstRoundStartsAgainWithTheDrawnColour)
{
    StartRoadTournament();
    Tournament().m_FirstColor = FIRST_COLOR_RANDOM;
    ui.ExpectMessage("Random draw: First board color plays", MessageAnswer::Ok);
    windows.ExpectPairingSheet({});
    document.OnCommand(ID_MAKE_NEW_PAIRING);
    // The draw replaces the random setting with a real colour. Either colour may come out, so the
    // test keeps it to know which message to expect later.
    const int drawn = Tournament().m_FirstColor;
    EXPECT_NE(drawn, FIRST_COLOR_RANDOM);
    ui.ExpectMessage("Are you sure that you want to clear this pairing", MessageAnswer::Yes);
    ui.ExpectMessage("Do you want to clear the byes for the round?", MessageAnswer::No);
    document.OnCommand(ID_CLEAR_PAIRING);
    EXPECT_EQ(g_RoundsPaired, 0);
    EXPECT_EQ(g_CurrentRound, 0);
    EXPECT_EQ(g_Players[1]->GetOpponent(0), nullptr);
    // After clearing, the colour is announced and not drawn again. Cancel at this message ends the
    // command before a sheet opens, so no sheet is scripted and no round is paired.
    ui.ExpectMessage(drawn == FIRST_COLOR_WHITE ? "First board plays white." : "First board plays black.",
                     MessageAnswer::Cancel);
    document.OnCommand(ID_MAKE_NEW_PAIRING);
    EXPECT_EQ(g_RoundsPaired, 0);
}

TEST_F(PairingRoad, EditPairingsGivesTheLastUnpairedPlayerTheBye)
{
    StartRoadTournament();
    MakeRound(0);
    // Two boards undone on the sheet; one pair forced again, the fourth player left over...
    windows.ExpectPairingSheet({[this](sPairingSheetRun&) {
        const std::vector<CPlayer*> boards = ResultBoards(Tournament(), 0, false);
        // Undoing two boards frees four players, which the size check below confirms before they
        // are used by index.
        RemovePairs(std::vector<CPlayer*>{boards[8], boards[9]}, 0);
        const std::vector<CPlayer*> open = ForcePairingCandidates(0);
        ASSERT_EQ(open.size(), 4u);
        ForcePair(Tournament(), *open[0], *open[1]);
        // Two players are paired and the third has a bye, so only open[3] is left when the sheet
        // closes. He gets the pairing-allocated bye, and the final counts are one such bye and
        // nobody unpaired.
        GiveBye(*open[2], 0, ByeResult::Loss);
    }});
    ui.ExpectMessage("One player remains unpaired and receives the pairing-allocated bye.", MessageAnswer::Ok);
    document.OnCommand(ID_EDIT_PAIRINGS);
    EXPECT_EQ(CountPairingAllocatedByes(0), 1);
    EXPECT_EQ(CountUnpairedPlayers(0), 0);
}

}  // namespace
