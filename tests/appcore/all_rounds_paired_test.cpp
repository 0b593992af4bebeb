/*
 * Fills a two-player tournament to the last round, moves the current round one past it and reads
 * the state that the window and its commands depend on. It then writes the tournament to text,
 * resets the document and reads the text back to see that the same position returns.
 */
#include <gtest/gtest.h>

#include "app/core/commands/command_state.h"
#include "app/core/commands/command_table.h"
#include "app/core/rounds/round_texts.h"
#include "app/core/doc/vexil_doc.h"
#include "support/scratch_folder.h"
#include "support/scripted_ui.h"
#include "support/tournament_fixture.h"

namespace {

// With all 64 rounds paired the round shown is the one after them; everything read
// there stays inside the per-round arrays (the sanitizers watch) and reads as unplayed.
TEST(AllRoundsPaired, TheRoundAfterTheLastReadsAsUnplayed)
{
    sGlobalStateReset reset;
    CScratchFolder folder;
    CScriptedUi ui;
    CRecordingViews views;
    CVexilSession session(folder.Path(), folder.Path());
    CVexilDoc document(session, ui, views);
    CTournament& tournament = session.m_Tournament;

    g_PlayerCount = 2;
    g_RoundCount = MAX_ROUNDS;
    g_Players[1]->SetName("White");
    g_Players[2]->SetName("Black");
    // Rounds are counted from 0 and players from 1. The last game is in round MAX_ROUNDS - 1, so
    // g_CurrentRound below is one past the last paired index.
    for (int r = 0; r < MAX_ROUNDS; ++r) {
        g_Players[1]->PairBoth(r, COLOR_WHITE, *g_Players[2]);
        g_Players[1]->SetResult(r, RESULT_WIN, GAME_NORMAL, true);
    }
    g_RoundsPaired = MAX_ROUNDS;
    g_CurrentRound = MAX_ROUNDS;

    EXPECT_EQ(g_Players[1]->GetOpponent(g_CurrentRound), nullptr);
    EXPECT_EQ(g_Players[1]->GetGameType(g_CurrentRound), GAME_NONE);
    EXPECT_FALSE(tournament.IsCurrentRoundPaired());
    EXPECT_EQ(tournament.CountMissingResults(g_CurrentRound), 0);
    EXPECT_EQ(RoundPaneText(), "final");
    EXPECT_EQ(RoundComboEntries(g_RoundsPaired).back(), "final");
    // The states themselves are not compared; the loop makes every command in the table evaluate
    // its state at this round.
    for (const sCommandInfo& command : CommandTable())
        GetCommandState(command.id, document, views);

    tournament.ComputeRanks(0);
    const std::string file = tournament.WriteTournamentFile();
    document.ResetTournament();
    ASSERT_GT(tournament.ReadTournamentFile(file), 0u);
    EXPECT_EQ(g_CurrentRound, MAX_ROUNDS);
    // The last real round must keep its opponent after reading, while the index after it must
    // still give none.
    EXPECT_EQ(g_Players[2]->GetOpponent(MAX_ROUNDS - 1), g_Players[1]);
    EXPECT_EQ(g_Players[2]->GetOpponent(MAX_ROUNDS), nullptr);
}

}  // namespace
