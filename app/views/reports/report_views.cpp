/*
 * Picks the cross table's report kind from the global player count during construction.
 */
#include "app/views/reports/report_views.h"

#include "reports/report_view_kinds.h"
#include "tournament/globals.h"

CReportCrossTable::CReportCrossTable(CVexilDoc& document, QWidget* parent)
    : CRankingView(document, EffectiveReportKind(REPORT_CROSS_TABLE, false, g_PlayerCount), parent)
{
}
