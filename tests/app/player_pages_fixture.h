#pragma once
// The document over scripted answers, with players and played rounds built in code, for
// the tests of the player pages and the players view.
#include <string>

#include "app/core/doc/vexil_doc.h"
#include "app_fixture.h"

class PlayerPagesFixture : public AppFixture {
protected:
    PlayerPagesFixture() : session(VEXIL_RESOURCE_DIR, folder.Path() / "documents"), document(session, ui, views)
    {
        session.LoadIniSettings();
    }

    CTournament& Tournament() { return session.m_Tournament; }
    CPlayer& Player(int position) { return *g_Players[position + 1]; }

    CPlayer& AddPlayer(const std::string& name, int rating)
    {
        CPlayer& player = *g_Players[g_PlayerCount + 1];
        player.Init(g_PlayerCount);
        player.SetName(name);
        player.SetRating(rating);
        ++g_PlayerCount;
        return player;
    }

    // Pairs white and black at a table and enters white's result (black's is mirrored).
    void Play(int r, int table, int white, int black, int whiteResult)
    {
        Player(white).PairBoth(r, COLOR_WHITE, Player(black));
        Player(white).SetResult(r, whiteResult, GAME_NORMAL, true);
        Player(white).SetTable(r, table);
        Player(black).SetTable(r, table);
    }

    // Six players, two rounds played; the round shown is round 3.
    void BuildSixPlayers()
    {
        const char* const names[] = {"Kowalski, Jan", "Lindqvist, Eva", "Moreau, Anne",
                                     "Novak, Petr",    "Okafor, Ben",    "Petit, Marc"};
        const int ratings[] = {2350, 2210, 2105, 1980, 1850, 1720};
        for (int k = 0; k < 6; ++k)
            AddPlayer(names[k], ratings[k]).SetFederation(k % 2 == 0 ? "POL" : "SWE");
        Player(0).SetTitle(TITLE_IM);
        Player(1).SetSex('F');
        Player(1).m_BirthDate = CDate(1990, 5, 17);
        Player(3).SetId("4611111");
        g_RoundCount = 5;
        Play(0, 1, 0, 3, RESULT_WIN);
        Play(0, 2, 4, 1, RESULT_DRAW);
        Play(0, 3, 2, 5, RESULT_WIN);
        Play(1, 1, 2, 0, RESULT_DRAW);
        Play(1, 2, 1, 4, RESULT_WIN);
        Play(1, 3, 3, 5, RESULT_LOSS);
        g_RoundsPaired = 2;
        g_CurrentRound = 2;
        Tournament().ComputeRanks(0);
    }

    CScriptedUi ui;
    CRecordingViews views;
    CVexilSession session;
    CVexilDoc document;
};
