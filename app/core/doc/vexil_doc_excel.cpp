// The Excel exports: template dialog, start, fill, finish.
#include <functional>

#include "app/core/commands/command_ids.h"
#include "app/core/excel_rows.h"
#include "app/core/excel_ui_host.h"
#include "app/core/results/results_view_rows.h"
#include "app/core/ui.h"
#include "app/core/doc/vexil_doc.h"
#include "reports/excel/excel_exports.h"
#include "reports/excel/list_export.h"
#include "reports/excel/norm_exports.h"
#include "tournament/globals.h"

namespace {

using SheetFill = std::function<void(CPlaceholderSheet& sheet, sExcelSession& session, bool orderedByRanking)>;

// The template dialog, then the export; nothing happens when the dialog is cancelled.
void RunExport(CVexilDoc& doc, ExcelExportKind kind, const SheetFill& fill)
{
    CVexilSession& session = doc.Session();
    // A local copy of the template state goes through the dialog and then into the export.
    sExcelTemplateState templates = ExcelTemplateState(session, kind);
    bool orderedByRanking = false;
    if (!doc.Ui().ChooseExcelTemplate(kind, templates, orderedByRanking,
                                      session.m_DefPaths[DEFPATH_EXCEL_USER_TEMPLATES].value))
        return;
    CExcelUiHost host(doc.Ui());
    // The lambda captures orderedByRanking by reference, so fill receives its value as it stands
    // after the dialog.
    RunExcelExport(kind, templates, ExcelEnvironment(session), host, [&](sExcelSession& excel) {
        CPlaceholderSheet sheet(excel, host);
        fill(sheet, excel, orderedByRanking);
    });
}

// The list exports write the shown list as it is when "--- no template ---" was chosen.
void RunListExport(CVexilDoc& doc, ExcelExportKind kind, const sListTable& shownList,
                   const std::function<void(CPlaceholderSheet&)>& fill)
{
    // The shown table and fill are captured by reference. Callers may pass temporaries, because
    // these live until RunListExport returns.
    RunExport(doc, kind, [&](CPlaceholderSheet& sheet, sExcelSession& excel, bool) {
        // Read inside the export, after the dialog, so that it reflects the choice made for this
        // run.
        if (doc.Session().m_LastTemplate == TEMPLATE_NONE) {
            CExcelUiHost host(doc.Ui());
            ExportListToExcel(shownList, excel.worksheet, host);
        } else {
            fill(sheet);
        }
    });
}

}  // namespace

bool CVexilDoc::OnExcelCommand(int id)
{
    // Serves the menu commands, which bring no rows with them. The two norm exports have no case
    // here, since they need rows or a player and figures from their caller.
    switch (id) {
    case ID_EXCEL_TOURNAMENT:
        OnExcelTournament();
        return true;
    case ID_EXCEL_PAIRING:
        // Builds the rows from the tournament for the current round; a view calling OnExcelPairing
        // itself passes its own order.
        OnExcelPairing(ResultsViewRows(Tournament(), g_CurrentRound));
        return true;
    case ID_EXCEL_RANKING:
        OnExcelRanking(RankingListRows());
        return true;
    case ID_EXCEL_CROSS_TABLE:
        OnExcelCrossTable();
        return true;
    default:
        return false;
    }
}

void CVexilDoc::OnExcelTournament()
{
    RunExport(*this, EXCEL_TOURNAMENT_REPORT, [&](CPlaceholderSheet& sheet, sExcelSession&, bool) {
        FillTournamentReport(sheet, Tournament(), m_Session.GetTournamentFedName());
    });
}

void CVexilDoc::OnExcelPairing(const std::vector<sResultsRow>& rows)
{
    // Both outputs come from the same rows and keep their order. The plain table is built before
    // the dialog opens, the template's rows only when the template is filled.
    RunListExport(*this, EXCEL_PAIRING_LIST, ResultsRowsTable(Tournament(), rows), [&](CPlaceholderSheet& sheet) {
        FillPairingList(sheet, Tournament(), PairingListRows(Tournament(), rows));
    });
}

void CVexilDoc::OnExcelRanking(const std::vector<const CPlayer*>& rows)
{
    RunListExport(*this, EXCEL_PLAYERS_RANKING, RankingListTable(rows),
                  [&](CPlaceholderSheet& sheet) { FillRankingList(sheet, Tournament(), rows); });
}

void CVexilDoc::OnExcelCrossTable()
{
    // Checked first, so a refused size ends the command before the template dialog appears.
    if (!CheckCrossTableSize())
        return;
    // The one export here that uses the ranking-order choice; the other fills ignore that
    // argument.
    RunExport(*this, EXCEL_CROSS_TABLE, [&](CPlaceholderSheet& sheet, sExcelSession&, bool orderedByRanking) {
        FillCrossTable(sheet, Tournament(), m_Session.GetTournamentFedName(), orderedByRanking);
    });
}

void CVexilDoc::OnExcelNormList(const std::vector<const CPlayer*>& rows)
{
    RunExport(*this, EXCEL_NORM_LIST, [&](CPlaceholderSheet& sheet, sExcelSession&, bool) {
        FillNormList(sheet, Tournament(), rows, m_Session.GetTournamentFedName());
    });
}

void CVexilDoc::OnExcelNormDetails(const CPlayer& player, const sNormFigures& figures)
{
    // The figures are taken as the caller computed them; only the minimal rating is added from the
    // session.
    RunExport(*this, EXCEL_NORM_DETAILS, [&](CPlaceholderSheet& sheet, sExcelSession&, bool) {
        FillNormDetails(sheet, Tournament(), player, figures, m_Session.m_MinimalRating);
    });
}
