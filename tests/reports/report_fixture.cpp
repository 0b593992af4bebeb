/*
 * Fills the tournament and its globals with fixed histories whose reports can be predicted. The
 * builders first add players or teams, whose order of adding gives them the indices used
 * afterwards, then enter games, byes and absences round by round, and finally set the paired and
 * current round. Rounds are counted from 0 and tables from 1. PlayAt resets floats, so a float
 * that a report should show has to be set after the game of that round.
 */
#include "report_fixture.h"

#include <cstdio>

void ReportFixture::PlayAt(int r, int table, int white, int black, int whiteResult, int type)
{
    Play(r, white, black, whiteResult, type);
    for (const int player : {white, black}) {
        Player(player).SetTable(r, table);
        Player(player).SetFloat(r, FLOAT_NONE);
    }
}

void ReportFixture::MarkAbsent(int r, int player)
{
    Player(player).SetAbsent(r, true);
    Bye(r, player, GAME_BYE, RESULT_LOSS);
}

namespace {

struct sSampleIdentity {
    const char* name;
    int rating;
    int title;
    const char* federation;
    const char* id;
    char sex;
};

// The position in this table is the player index used in BuildSixPlayers, so a new entry belongs
// at the end. A rating of 0 stands for an unrated player.
constexpr sSampleIdentity kSixPlayers[] = {
    {"Kowalski, Jan", 2350, TITLE_IM, "POL", "1170001", 'M'},
    {"Lindqvist, Sara", 2210, TITLE_WFM, "SWE", "1710002", 'F'},
    {"Moreau, Paul", 2105, TITLE_NONE, "FRA", "20000", 'M'},
    {"Novak, Ida", 1980, TITLE_WIM, "CZE", "", 'F'},
    {"Okafor, Ben", 1850, TITLE_NONE, "???", "123", 'M'},
    {"Petit, Lea", 0, TITLE_NONE, "FRA", "", 'F'},
};

}  // namespace

void ReportFixture::BuildSixPlayers()
{
    std::snprintf(tournament.m_Name, sizeof tournament.m_Name, "Spring Open");
    std::snprintf(tournament.m_City, sizeof tournament.m_City, "Lyon");
    std::snprintf(tournament.m_Federation, sizeof tournament.m_Federation, "FRA");
    for (const sSampleIdentity& identity : kSixPlayers) {
        CPlayer& player = AddPlayer(identity.name, identity.rating);
        player.SetTitle(identity.title);
        player.SetFederation(identity.federation);
        player.SetId(identity.id);
        player.SetSex(identity.sex);
    }
    Player(4).SetRatingNonFide(true);
    // Two players get a full birth date, two a year alone, and players 3 and 5 none, so that
    // reports meet the three forms.
    Player(0).m_BirthDate.Set(1990, 5, 17);
    Player(1).m_BirthDate.SetYear(1995);
    Player(2).m_BirthDate.Set(2001, 11, 3);
    Player(4).m_BirthDate.SetYear(1988);
    g_RoundCount = 4;

    PlayAt(0, 1, 0, 3, RESULT_WIN);
    PlayAt(0, 2, 4, 1, RESULT_DRAW);
    PlayAt(0, 3, 2, 5, RESULT_WIN, GAME_FORFEIT);

    PlayAt(1, 1, 2, 0, RESULT_DRAW);
    PlayAt(1, 2, 1, 4, RESULT_WIN);
    Bye(1, 3, GAME_PAB, PAB_SCORE_WIN);
    Player(3).SetFloat(1, FLOAT_DOWN);
    MarkAbsent(1, 5);

    PlayAt(2, 1, 1, 0, RESULT_LOSS);
    PlayAt(2, 2, 3, 2, RESULT_LOSS);
    PlayAt(2, 3, 5, 4, RESULT_WIN);
    // These follow PlayAt(2, 2, 3, 2, ...), which has just cleared the floats of both players for
    // this round.
    Player(3).SetFloat(2, FLOAT_UP);
    Player(2).SetFloat(2, FLOAT_DOWN);

    // Indices 0 to 2 are played; index 3 is the fourth round, planned but not yet paired.
    g_RoundsPaired = 3;
    g_CurrentRound = 3;
}

void ReportFixture::BuildSixTeams()
{
    // Set before the games are entered, since their results are now board points counted in
    // halves: with four boards, 5 means 2½ for white and leaves 3, or 1½, for black; 8 is a full
    // win.
    g_TeamTournament = 1;
    g_BoardsPerMatch = 4;
    std::snprintf(tournament.m_Name, sizeof tournament.m_Name, "League");
    for (const char* name : {"Rooks of Lyon", "Knights United", "Bishops Corner", "Pawn Storm",
                             "Queenside Castlers Club XY", "Endgame Friends"})
        AddPlayer(name, 2000);
    g_RoundCount = 4;

    PlayAt(0, 1, 0, 3, 5);
    PlayAt(0, 2, 4, 1, 4);
    PlayAt(0, 3, 2, 5, 8, GAME_FORFEIT);

    PlayAt(1, 1, 2, 0, 4);
    PlayAt(1, 2, 1, 4, 6);
    Bye(1, 3, GAME_PAB, TeamMaxBoardPoints());
    MarkAbsent(1, 5);

    PlayAt(2, 1, 1, 0, 3);
    PlayAt(2, 2, 3, 2, 2);
    PlayAt(2, 3, 5, 4, 5);

    g_RoundsPaired = 3;
    g_CurrentRound = 3;
}

void ReportFixture::BuildNumberedPlayers(int count)
{
    std::snprintf(tournament.m_Name, sizeof tournament.m_Name, "Big Swiss");
    // Ratings drop by 10 per player and stay above 0 up to 240 players.
    for (int k = 0; k < count; ++k)
        AddPlayer("Player " + std::to_string(k + 1), 2400 - 10 * k);
    g_RoundCount = 5;

    const int half = count / 2;
    // With five players half is 2: 0 meets 2 at table 1 and 1 meets 3 at table 2, while player 4
    // is left for the bye.
    for (int k = 0; k < half; ++k)
        PlayAt(0, k + 1, k, k + half, k % 3 == 0 ? RESULT_DRAW : RESULT_WIN);
    if (count % 2 != 0)
        Bye(0, count - 1, GAME_PAB, PAB_SCORE_WIN);
    // An odd count skips player 0, who gets the bye. With five players, 2 then has white against 1
    // and 4 against 3. As k moves in steps of 2, the test on k % 4 makes white win and lose by
    // turns.
    const int firstPaired = count % 2;
    for (int k = firstPaired; k + 1 < count; k += 2)
        PlayAt(1, (k - firstPaired) / 2 + 1, k + 1, k, k % 4 == firstPaired ? RESULT_WIN : RESULT_LOSS);
    if (count % 2 != 0)
        Bye(1, 0, GAME_PAB, PAB_SCORE_WIN);

    g_RoundsPaired = 2;
    g_CurrentRound = 2;
}
