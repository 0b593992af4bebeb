/*
 * Dispatches a report kind to the CTournament method that writes it, clearing the shared buffer
 * first so that text of an earlier report cannot stay in front of the new one.
 */
#include "reports/make_report.h"

#include "reports/report_buffer.h"
#include "reports/report_kind.h"
#include "tournament/globals.h"
#include "tournament/tournament.h"

namespace {

// From this many players on, the cross table needs its one-character result cells.
constexpr int kNarrowCrossTablePlayers = 25;

}  // namespace

void MakeReport(const CTournament& tournament, int kind, int startRound, bool oldTrf06)
{
    ClearReport();
    switch (kind) {
    case REPORT_RATING_RESULTS:
    case REPORT_TOURNAMENT_RESULTS:
    case REPORT_RANKING:
    case REPORT_RANKING_GAMES:
        tournament.WriteRankingReport(kind);
        break;
    case REPORT_CROSS_TABLE:
    case REPORT_CROSS_TABLE_WIDE:
        // Both cross table kinds share this branch, so the player count alone picks the layout,
        // whichever of the two was asked for: 24 players get REPORT_CROSS_TABLE, 25 get
        // REPORT_CROSS_TABLE_WIDE.
        tournament.WriteRankingReport(g_PlayerCount < kNarrowCrossTablePlayers ? REPORT_CROSS_TABLE
                                                                               : REPORT_CROSS_TABLE_WIDE);
        break;
    case REPORT_PAIRINGS:
        tournament.WritePairingList();
        break;
    case REPORT_PAIRING_LOG:
        tournament.WritePairingLog();
        break;
    case REPORT_SHORT_RANKING:
        tournament.WriteShortRanking(REPORT_SHORT_RANKING);
        break;
    case REPORT_FIDE_RATING:
        tournament.WriteFideRatingReport(startRound, oldTrf06);
        break;
    case REPORT_IT3:
        tournament.WriteIt3Report();
        break;
    case REPORT_BOARD_LIST:
        tournament.WriteBoardList();
        break;
    default:
        break;
    }
}
