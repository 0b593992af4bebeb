#include "reports/make_report.h"

#include "reports/report_buffer.h"
#include "reports/report_kind.h"
#include "tournament/tournament.h"

void MakeReport(const CTournament& tournament, int kind, [[maybe_unused]] int startRound,
                [[maybe_unused]] bool oldTrf06)
{
    ClearReport();
    switch (kind) {
    case REPORT_PAIRING_LOG:
        tournament.WritePairingLog();
        break;
    default:
        break;
    }
}
