// Clear Current Pairing and its second question: Enter keeps the byes of the round.
#include <gtest/gtest.h>

#include "app/core/pairing_sheet/round_byes.h"
#include "support/document_road.h"

namespace {

using platform::MessageAnswer;

// Adds a paired first round with one bye to the base fixture. The ASSERTs in the helper end only
// the helper itself.
class ClearPairing : public DocumentRoad {
protected:
    // Round 1 paired with player 20 sitting it out on a draw bye.
    void PairWithABye()
    {
        StartRoadTournament();
        ui.ExpectMessage("Did you assign pairing numbers to the players?", MessageAnswer::Ok);
        // The step runs while the scripted pairing sheet is open, so the bye is in place before
        // the round is paired. Round 1 has index 0.
        windows.ExpectPairingSheet({[](sPairingSheetRun&) { GiveBye(*g_Players[20], 0, ByeResult::Draw); }});
        document.OnCommand(ID_MAKE_NEW_PAIRING);
        ASSERT_EQ(g_RoundsPaired, 1);
        ASSERT_EQ(g_Players[20]->GetGameType(0), GAME_BYE);
    }
};

TEST_F(ClearPairing, EnterOnTheByesQuestionKeepsThemAndYesClearsThem)
{
    PairWithABye();
    ui.ExpectMessage("Are you sure that you want to clear this pairing", MessageAnswer::Yes);
    // Enter takes the default button, which is checked below to be No.
    ui.ExpectMessageEnter("Do you want to clear the byes for the round?");
    document.OnCommand(ID_CLEAR_PAIRING);
    // The three messages are the one about pairing numbers from the setup and the two questions of
    // the clear command.
    ASSERT_EQ(ui.Messages().size(), 3u);
    EXPECT_EQ(ui.Messages().back().caption, "Clear Byes");
    EXPECT_EQ(ui.Messages().back().defaultButton, MessageAnswer::No);
    EXPECT_EQ(g_RoundsPaired, 0);
    EXPECT_EQ(g_Players[1]->GetOpponent(0), nullptr);
    EXPECT_EQ(g_Players[20]->GetGameType(0), GAME_BYE);
    EXPECT_EQ(g_Players[20]->GetResult(0), RESULT_DRAW);
    EXPECT_FALSE(g_Players[20]->CanBePaired(0));

    ui.ExpectMessage("Did you assign pairing numbers to the players?", MessageAnswer::Ok);
    // This sheet runs no steps, so player 20 can only stay without an opponent because the bye was
    // kept.
    windows.ExpectPairingSheet({});
    document.OnCommand(ID_MAKE_NEW_PAIRING);
    ASSERT_EQ(g_RoundsPaired, 1);
    EXPECT_EQ(g_Players[20]->GetOpponent(0), nullptr);
    ui.ExpectMessage("Are you sure that you want to clear this pairing", MessageAnswer::Yes);
    ui.ExpectMessage("Do you want to clear the byes for the round?", MessageAnswer::Yes);
    document.OnCommand(ID_CLEAR_PAIRING);
    // Yes removes the bye too, and the player can be paired again.
    EXPECT_EQ(g_Players[20]->GetGameType(0), GAME_NONE);
    EXPECT_TRUE(g_Players[20]->CanBePaired(0));
}

}  // namespace
