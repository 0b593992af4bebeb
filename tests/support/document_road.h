#pragma once
// The document with scripted answers and windows over the road's tournament: the
// fixture of the tests that play rounds through the document's commands.
#include <gtest/gtest.h>

#include <string_view>

#include "app/core/commands/command_ids.h"
#include "app/core/results/results_entry.h"
#include "support/document_fixture.h"
#include "support/pairing_road.h"

class DocumentRoad : public RoundWindowsFixture {
protected:
    explicit DocumentRoad(std::string_view programFolder = {}) : RoundWindowsFixture(programFolder)
    {
        platform::SetDateOverride(pairing_road::TODAY);
    }

    // A new tournament of the road's players and settings.
    void StartRoadTournament()
    {
        document.OnFileNew();
        windows.ExpectTournamentInfo(pairing_road::EditInfo);
        document.OnCommand(ID_TOURNAMENT_INFO);
        pairing_road::EnterPlayers();
    }

    // Make New Pairing of the round with its date.
    void PairRound(int round)
    {
        if (round == 0)
            ui.ExpectMessage("Did you assign pairing numbers to the players?", platform::MessageAnswer::Ok);
        windows.ExpectPairingSheet({[round](sPairingSheetRun& run) { run.roundDate = CDate(2026, 3, 1 + round); }});
        document.OnCommand(ID_MAKE_NEW_PAIRING);
        ASSERT_EQ(g_RoundsPaired, round + 1);
        ASSERT_EQ(g_CurrentRound, round);
    }

    // The round paired, then every board's result.
    void MakeRound(int round)
    {
        ASSERT_NO_FATAL_FAILURE(PairRound(round));
        windows.ExpectResults([this, round] {
            const std::vector<CPlayer*> boards = ResultBoards(Tournament(), g_CurrentRound, false);
            for (int board = 0; board < static_cast<int>(boards.size()); ++board)
                ASSERT_TRUE(ApplyIndividualLine(Tournament(), *boards[board], pairing_road::ResultLine(round, board)));
        });
        document.OnCommand(ID_EDIT_RESULTS);
        ASSERT_EQ(Tournament().CountMissingResults(round), 0);
    }
};
