/*
 * Picks the bye's result value: a draw for PAB_SCORE_DRAW, a win for any other setting.
 */
#include "pairing/bye_points.h"

#include "tournament/tournament.h"

int PairingAllocatedByeResult(const CTournament& tournament)
{
    const bool draw = tournament.m_PabScore == PAB_SCORE_DRAW;
    if (g_TeamTournament)
        return draw ? g_BoardsPerMatch : TeamMaxBoardPoints();
    return draw ? RESULT_DRAW : RESULT_WIN;
}
