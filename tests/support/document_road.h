#pragma once
// The document with scripted answers and windows over the road's tournament: the
// fixture of the tests that play rounds through the document's commands.
#include <gtest/gtest.h>

#include "app/core/commands/command_ids.h"
#include "app/core/results/results_entry.h"
#include "app/core/doc/vexil_doc.h"
#include "support/pairing_road.h"
#include "support/scratch_folder.h"
#include "support/scripted_round_windows.h"
#include "support/scripted_ui.h"
#include "support/tournament_fixture.h"

class DocumentRoad : public ::testing::Test {
protected:
    DocumentRoad() : session(folder.Path(), folder.Path()), document(session, ui, views)
    {
        platform::SetDateOverride(pairing_road::TODAY);
        document.SetRoundWindows(windows);
    }
    ~DocumentRoad() override { EXPECT_TRUE(windows.Done()); }

    CTournament& Tournament() { return session.m_Tournament; }

    // A new tournament of the road's players and settings.
    void StartRoadTournament()
    {
        document.OnFileNew();
        windows.ExpectTournamentInfo(pairing_road::EditInfo);
        document.OnCommand(ID_TOURNAMENT_INFO);
        pairing_road::EnterPlayers();
    }

    // Make New Pairing of the round with its date, then every board's result.
    void MakeRound(int round)
    {
        if (round == 0)
            ui.ExpectMessage("Did you assign pairing numbers to the players?", platform::MessageAnswer::Ok);
        windows.ExpectPairingSheet({[round](sPairingSheetRun& run) { run.roundDate = CDate(2026, 3, 1 + round); }});
        document.OnCommand(ID_MAKE_NEW_PAIRING);
        ASSERT_EQ(g_RoundsPaired, round + 1);
        ASSERT_EQ(g_CurrentRound, round);
        windows.ExpectResults([this, round] {
            const std::vector<CPlayer*> boards = ResultBoards(Tournament(), g_CurrentRound, false);
            for (int board = 0; board < static_cast<int>(boards.size()); ++board)
                ASSERT_TRUE(ApplyIndividualLine(Tournament(), *boards[board], pairing_road::ResultLine(round, board)));
        });
        document.OnCommand(ID_EDIT_RESULTS);
        ASSERT_EQ(Tournament().CountMissingResults(round), 0);
    }

    sGlobalStateReset globalReset;
    CScratchFolder folder;
    CScriptedUi ui;
    CRecordingViews views;
    CScriptedRoundWindows windows;
    CVexilSession session;
    CVexilDoc document;
};
