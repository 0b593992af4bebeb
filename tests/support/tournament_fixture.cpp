/*
 * Puts the shared g_ globals into a known state and writes player lists and round histories
 * straight into the player records, without running a pairing engine. sGlobalStateReset acts when
 * the fixture is constructed and again when it is destroyed. AddPlayer appends behind
 * g_PlayerCount, and the round helpers then address players by 0-based position, so players must
 * be added before their rounds are entered.
 */
#include "support/tournament_fixture.h"

#include <algorithm>
#include <string>

#include "platform/clock.h"
#include "platform/messages.h"
#include "tournament/program_settings.h"

sGlobalStateReset::sGlobalStateReset()
{
    g_BoardsPerMatch = 4;
    std::fill(std::begin(g_RankingOrder), std::end(g_RankingOrder), 0);
    for (int k = 0; k < RANKING_ORDER_SIZE; ++k)
        g_RankingOrder[k] = k + 1;
    g_ForcedPairCount = 0;
    g_SpareFileValue = 0;
    g_ProgramSettings = sProgramSettings{};
    platform::SetDateOverride(std::nullopt);
    platform::SetConsoleMode(false);
    platform::SetMessageSink({});
    // A fixed seed lets draws from the platform's random source repeat from test to test.
    platform::SeedRandom(1);
}

sGlobalStateReset::~sGlobalStateReset()
{
    // A sink set by a test may refer to that test's objects, so it must not outlive them.
    platform::SetMessageSink({});
    platform::SetDateOverride(std::nullopt);
}

CPlayer& TournamentFixture::AddPlayer(std::string_view name, int rating)
{
    // Slots are 1-based and Init takes the 0-based position: the first player sits in slot 1 with
    // index 0. The count must rise only after both uses.
    CPlayer& player = *g_Players[g_PlayerCount + 1];
    player.Init(g_PlayerCount);
    player.SetName(name);
    player.SetRating(rating);
    ++g_PlayerCount;
    return player;
}

void TournamentFixture::Play(int r, int white, int black, int whiteResult, int type)
{
    // The pair has to exist first, because the true below copies the mirrored result to the stored
    // opponent.
    Player(white).PairBoth(r, COLOR_WHITE, Player(black));
    Player(white).SetResult(r, whiteResult, type, true);
}

void TournamentFixture::Bye(int r, int player, int type, int resultByte)
{
    Player(player).SetColor(r, COLOR_NONE);
    Player(player).SetOpponent(r, nullptr);
    Player(player).SetResult(r, resultByte, type, false);
}

void TournamentFixture::Pair(int r, int white, int black)
{
    Player(white).PairBoth(r, COLOR_WHITE, Player(black));
}

void TournamentFixture::Results(int player, const std::vector<int>& resultBytes)
{
    for (std::size_t r = 0; r < resultBytes.size(); ++r)
        Player(player).SetResult(static_cast<int>(r), resultBytes[r], GAME_NORMAL, false);
}

void TournamentFixture::Absent(int r, int player)
{
    Player(player).SetAbsent(r, true);
    Bye(r, player, GAME_BYE, RESULT_LOSS);
}

void TournamentFixture::BuildSampleTournament()
{
    AddPlayer("Zeta", 2200).SetTitle(TITLE_IM);
    AddPlayer("Young", 2100);
    AddPlayer("alpha", 2000).SetTitle(TITLE_GM);
    AddPlayer("Delta", 1875);
    CPlayer& nonFide = AddPlayer("Beta", 1500);
    nonFide.SetRatingNonFide(true);
    nonFide.SetSex('F');
    g_RoundCount = 4;

    Play(0, 0, 1, RESULT_WIN);
    Play(0, 2, 3, RESULT_DRAW);
    Bye(0, 4, GAME_PAB, PAB_SCORE_WIN);

    // White is player 3 here, so its loss gives player 0 the point.
    Play(1, 3, 0, RESULT_LOSS);
    Play(1, 1, 2, RESULT_WIN, GAME_FORFEIT);
    Absent(1, 4);

    Play(2, 0, 4, RESULT_DRAW);
    Play(2, 1, 3, RESULT_WIN);
    Bye(2, 2, GAME_PAB, PAB_SCORE_WIN);

    Play(3, 2, 0, RESULT_WIN);
    Play(3, 3, 4, RESULT_LOSS);
    Bye(3, 1, GAME_BYE, RESULT_LOSS);

    g_RoundsPaired = 4;
    g_CurrentRound = 4;
}

void TournamentFixture::BuildTeamTournament()
{
    g_TeamTournament = 1;
    g_BoardsPerMatch = 4;
    for (const int rating : {1000, 1900, 2500, 2000, 1500, 2400})
        AddPlayer("Team " + std::to_string(g_PlayerCount + 1), rating);
    g_RoundCount = 2;

    // Four boards make 8 board points, so 5 for white leaves 3 for black.
    Play(0, 0, 1, 5);
    Play(0, 2, 3, 4);
    Play(0, 4, 5, 6);

    Play(1, 0, 2, 4);
    Play(1, 3, 4, 5);
    Play(1, 1, 5, 4);

    g_RoundsPaired = 2;
    g_CurrentRound = 2;
}

void TournamentFixture::ResetTournament()
{
    tournament.Reset();
    // Covers unused slots too. Assigning into the records keeps the pointers in g_Players valid.
    for (int slot = 1; slot <= MAX_PLAYERS; ++slot)
        *g_Players[slot] = CPlayer(slot - 1, &tournament);
    std::fill(std::begin(g_RankingOrder), std::end(g_RankingOrder), 0);
    g_RankingOrder[0] = 1;
}
