#include "pairing/bye_points.h"

#include "tournament/tournament.h"

int PairingAllocatedByeResult(const CTournament& tournament)
{
    if (!g_TeamTournament)
        return tournament.m_PabScore;
    return tournament.m_PabScore == PAB_SCORE_DRAW ? g_BoardsPerMatch : TeamMaxBoardPoints();
}
