#include "support/tournament_fixture.h"

#include <algorithm>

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
    platform::SeedRandom(1);
}

sGlobalStateReset::~sGlobalStateReset()
{
    platform::SetMessageSink({});
    platform::SetDateOverride(std::nullopt);
}

CPlayer& TournamentFixture::AddPlayer(std::string_view name, int rating)
{
    CPlayer& player = *g_Players[g_PlayerCount + 1];
    player.Init(g_PlayerCount);
    player.SetName(name);
    player.SetRating(rating);
    ++g_PlayerCount;
    return player;
}

void TournamentFixture::Play(int r, int white, int black, int whiteResult, int type)
{
    Player(white).PairBoth(r, COLOR_WHITE, Player(black));
    Player(white).SetResult(r, whiteResult, type, true);
}

void TournamentFixture::Bye(int r, int player, int type, int resultByte)
{
    Player(player).SetColor(r, COLOR_NONE);
    Player(player).SetOpponent(r, nullptr);
    Player(player).SetResult(r, resultByte, type, false);
}

void TournamentFixture::ResetTournament()
{
    tournament.Reset();
    for (int slot = 1; slot <= MAX_PLAYERS; ++slot)
        *g_Players[slot] = CPlayer(slot - 1, &tournament);
    std::fill(std::begin(g_RankingOrder), std::end(g_RankingOrder), 0);
    g_RankingOrder[0] = 1;
}
