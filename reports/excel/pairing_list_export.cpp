/*
 * Fills a spreadsheet template with a pairing list or a ranking list. Both entry points give one
 * shared helper a table of placeholder codes, a function that turns a code into a column of texts,
 * and an anchor code marking the template row. The helper writes the event name and round number,
 * multiplies the template row, then fills the sheet column by column, text k belonging to list row
 * k.
 */
#include <functional>

#include "platform/format.h"
#include "reports/excel/excel_exports.h"
#include "reports/excel/excel_values.h"
#include "tournament/tournament.h"

namespace {

// One step for the event name, one for the round and one per entry of kPairingCodes: 2 + 14 = 16.
constexpr int kPairingProgressSteps = 16;
constexpr int kRankingProgressSteps = 26;

struct sRowCode {
    const char* code;
    ListFormat format;  // none: the row's result text as the results list shows it
};

constexpr sRowCode kPairingCodes[] = {
    {"$BRD", ColFormatTable},
    {"$PP", ColFormatPairingNo},
    {"$PT", ColFormatTitle},
    {"$PNAME", ColFormatName},
    {"$PR", ColFormatRating},
    {"$PS", ColFormatScore},
    {"$PFED", ColFormatFed},
    {"$OP", ColFormatOpponentPairingNo},
    {"$OT", ColFormatOpponentTitle},
    {"$ONAME", ColFormatOpponentName},
    {"$OR", ColFormatOpponentRating},
    {"$OS", ColFormatOpponentScore},
    {"$OFED", ColFormatOpponentFed},
    {"$RES", nullptr},
};

// Each entry needs a format here: the ranking passes it on without the nullptr case that the
// pairing list handles.
constexpr sRowCode kRankingCodes[] = {
    {"$NR", ColFormatRank},
    {"$PP", ColFormatPairingNo},
    {"$PID", ColFormatRatingId},
    {"$PT", ColFormatTitle},
    {"$PNAME", ColFormatName},
    {"$PR", ColFormatRating},
    {"$PS", ColFormatScore},
    {"$PFED", ColFormatFed},
    {"$PAT", ColFormatTpr},
    {"$PTM", ColFormatTprMixed},
    {"$PCB", ColFormatColorBalance},
    {"$PWP", ColFormatBuchholz},
    {"$PWPHL", ColFormatBuchholzCut},
    {"$PPS", ColFormatProgressive},
    {"$PSB", ColFormatSb},
    {"$PG", ColFormatGender},
    {"$PW", ColFormatRatedPoints},
    {"$PRC", ColFormatAvgOpponentRating},
    {"$PRCHL", ColFormatRatingAvgCut},
    {"$PWWE", ColFormatWWeTotal},
    {"$PBD", ColFormatBirthday},
    {"$PF", ColFormatFlags},
};

// The column of a code: its format over the rows' players, or the shown results for "$RES".
using RowValues = std::function<std::vector<std::string>(const sRowCode& code)>;

template <std::size_t N>
void FillList(CPlaceholderSheet& sheet, const CTournament& tournament, std::size_t rowCount, const RowValues& values,
              int progressSteps, int roundNumber, const char* anchor, const sRowCode (&codes)[N])
{
    sheet.SetProgressRange(progressSteps);
    sheet.ReplacePlaceholder("$EVENT", tournament.m_Name, EXCEL_VALUE_PLAIN);
    sheet.StepProgress();
    sheet.ReplacePlaceholder("$CRND", platform::FormatText("%d", roundNumber), EXCEL_VALUE_PLAIN);
    sheet.StepProgress();
    // The copies must exist before the columns are filled, because filling overwrites the anchor
    // code that marks the row. The template row itself serves one entry, so 5 rows need 4 copies,
    // and 0 or 1 rows need none.
    if (rowCount > 1)
        sheet.CopyTemplateRow(anchor, static_cast<int>(rowCount) - 1);
    for (const sRowCode& column : codes) {
        sheet.FillColumn(column.code, values(column));
        sheet.StepProgress();
    }
}

}  // namespace

void FillPairingList(CPlaceholderSheet& sheet, const CTournament& tournament, const std::vector<sPairingListRow>& rows)
{
    std::vector<const CPlayer*> players;
    std::vector<std::string> results;
    for (const sPairingListRow& row : rows) {
        players.push_back(row.player);
        results.push_back(row.result);
    }
    // Results come from the rows themselves; both vectors grow once per row, so a row without a
    // player still keeps its result at the right index.
    const RowValues values = [&](const sRowCode& code) {
        return code.format == nullptr ? results : ColumnValues(players, code.format);
    };
    // With g_CurrentRound at 3 the pairing list is headed round 4, while the ranking list passes 3
    // unchanged.
    FillList(sheet, tournament, rows.size(), values, kPairingProgressSteps, g_CurrentRound + 1, "$BRD", kPairingCodes);
}

void FillRankingList(CPlaceholderSheet& sheet, const CTournament& tournament, const std::vector<const CPlayer*>& rows)
{
    const RowValues values = [&](const sRowCode& code) { return ColumnValues(rows, code.format); };
    FillList(sheet, tournament, rows.size(), values, kRankingProgressSteps, g_CurrentRound, "$PP", kRankingCodes);
}
