// Players raised through the tournament sheet after a round was paired: they enter as
// the players sheet's late entrants do, and the rounds stay sound for the console tool.
#include <gtest/gtest.h>

#include <string>

#include "app/core/rounds/round_road.h"
#include "support/artifacts.h"
#include "support/document_road.h"
#include "vexutil/child_program.h"

namespace {

class LateEntrantRoad : public DocumentRoad {
protected:
    void RaisePlayersTo(int count)
    {
        windows.ExpectTournamentInfo([count](sTournamentInfo& info) { info.players = count; });
        document.OnCommand(ID_TOURNAMENT_INFO);
        ASSERT_EQ(g_PlayerCount, count);
    }
};

TEST_F(LateEntrantRoad, RaisedCountAfterARoundEndsInATrfTheConsoleToolValidates)
{
    StartRoadTournament();
    MakeRound(0);
    RaisePlayersTo(pairing_road::PLAYERS + 2);
    for (int slot = pairing_road::PLAYERS + 1; slot <= g_PlayerCount; ++slot) {
        CPlayer& late = *g_Players[slot];
        late.SetName("Late " + std::to_string(slot));
        late.SetRating(1900 - slot);
        EXPECT_EQ(late.GetListPosition(), slot - 1);
        // What the players sheet gives a late entrant: a bye without points, sitting out.
        EXPECT_EQ(late.GetOpponent(0), nullptr);
        EXPECT_FALSE(late.CanBePaired(0));
        EXPECT_EQ(late.GetGameType(0), GAME_BYE);
        EXPECT_EQ(late.GetResult(0), RESULT_LOSS);
        EXPECT_EQ(late.GetColor(0), COLOR_NONE);
    }
    EXPECT_EQ(CountUnpairedPlayers(0), 0);

    // Edit Pairings of round 1 closes without a refusal.
    g_CurrentRound = 0;
    windows.ExpectPairingSheet({});
    document.OnCommand(ID_EDIT_PAIRINGS);
    g_CurrentRound = 1;

    MakeRound(1);
    std::string trf;
    Tournament().WriteTrf(trf, 0, g_RoundsPaired, false, false);
    const std::filesystem::path trfPath = folder.Write("late.trf", trf);
    const std::string testName = "late_entrant_road";
    KeepArtifact(testName, trfPath);

    std::filesystem::create_directories(folder.Path() / "run");
    const sChildRun run =
        RunChildProgram(VEXUTIL_PROGRAM, {"-p", "wm", "-t", trfPath.string(), "-o", "-"}, folder.Path() / "run",
                        {{"TMPDIR", (folder.Path() / "run").string()}});
    KeepArtifactBytes(testName, "validation.txt", run.output);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (int round = 1; round <= 2; ++round)
        EXPECT_NE(run.output.find(trfPath.string() + ": Round " + std::to_string(round) + ": OK"), std::string::npos)
            << run.output;
    EXPECT_EQ(run.output.find("Validation failed"), std::string::npos) << run.output;
}

}  // namespace
