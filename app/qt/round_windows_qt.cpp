/*
 * Runs the pairing sheet, the tournament sheet and the results dialog modally for the round
 * commands. Each window is built on the stack, given its values and checks, executed, and then
 * read back into the caller's structure where there is something to return. The setup comes before
 * exec because exec returns only when the window has closed.
 */
#include "app/qt/round_windows_qt.h"

#include "app/sheets/pairing/pairing_page_absent.h"
#include "app/sheets/pairing/pairing_page_byes.h"
#include "app/sheets/pairing/pairing_page_forbidden.h"
#include "app/sheets/pairing/pairing_page_force.h"
#include "app/sheets/pairing/pairing_page_tables.h"
#include "app/sheets/pairing/pairing_sheet.h"
#include "app/dialogs/results_dlg.h"
#include "app/core/doc/vexil_doc.h"
#include "app/sheets/tournament/tournament_sheet.h"
#include "app/views/qt_text.h"

void AddPairingSheetPages(CPairingSheet& sheet, CVexilDoc& document, PairingSheetKind kind)
{
    // The pages are created as children of the sheet, which therefore owns them. Both kinds start
    // with the forced pairings and bye results; only the pages after them depend on the kind.
    sheet.AddPage(new CForcePairingPage(document, &sheet));
    sheet.AddPage(new CByeResultsPage(document, &sheet));
    if (kind == PairingSheetKind::EditPairings) {
        sheet.AddPage(new CTableNumbersPage(document, &sheet));
    } else {
        sheet.AddPage(new CForbiddenPairsPage(document, &sheet));
        sheet.AddPage(new CAbsentPlayersPage(document, &sheet));
    }
}

bool CQtRoundWindows::RunPairingSheet(sPairingSheetRun& run, const std::function<bool(const CDate&)>& accept)
{
    const bool edit = run.kind == PairingSheetKind::EditPairings;
    CPairingSheet sheet(ToQString(run.caption), edit, m_Document.Session(), m_Parent);
    AddPairingSheetPages(sheet, m_Document, run.kind);
    sheet.SetPairingTypeText(ToQString(run.pairingType));
    // A date already set for the round wins; the proposed one fills in only when there is none.
    sheet.SetRoundDate(run.roundDate.IsSet() ? run.roundDate : run.proposedDate);
    sheet.SetCloseCheck(accept);
    const bool ok = sheet.exec() == QDialog::Accepted;
    // The date is copied back even after a cancel, so callers must use the return value to tell
    // whether the sheet was accepted.
    run.roundDate = sheet.RoundDate();
    return ok;
}

bool CQtRoundWindows::RunTournamentInfo(sTournamentInfo& info,
                                        const std::function<bool(const sTournamentInfo&)>& accept)
{
    CTournamentSheet sheet(m_Document, info, m_Parent);
    sheet.SetAcceptCheck(accept);
    if (sheet.exec() != QDialog::Accepted)
        return false;
    // Reached only after acceptance; on cancel this assignment is skipped.
    info = sheet.Values();
    return true;
}

void CQtRoundWindows::RunResultsDialog(CPlayer* select)
{
    CResultsDlg dialog(m_Document, m_Parent);
    dialog.SetSelectPlayer(select);
    dialog.exec();
}
