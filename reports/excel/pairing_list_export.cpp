/*
 * Fills the pairing list and the ranking list through one shared routine, which is given the code
 * table, the anchor code, the round number and the progress range. Event and round are written
 * first, then the template row is multiplied, and at last each table entry turns the rows into one
 * column of texts. A further column therefore needs one more table entry and one more progress
 * step.
 */
#include "platform/format.h"
#include "reports/excel/excel_exports.h"
#include "reports/excel/excel_values.h"
#include "tournament/tournament.h"

namespace {

// The 14 columns plus the event name and the round number.
constexpr int kPairingProgressSteps = 16;
constexpr int kRankingProgressSteps = 26;

struct sRowCode {
    const char* code;
    ListFormat format;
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
    {"$RES", ResultCell},
};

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

// N is deduced from the table, so tables of different length share this code. The anchor must be a
// code in the template's player row that has not been replaced yet, which is why the row is copied
// before the columns are filled.
template <std::size_t N>
void FillList(CPlaceholderSheet& sheet, const CTournament& tournament, const std::vector<const CPlayer*>& rows,
              int progressSteps, int roundNumber, const char* anchor, const sRowCode (&codes)[N])
{
    sheet.SetProgressRange(progressSteps);
    sheet.ReplacePlaceholder("$EVENT", tournament.m_Name, EXCEL_VALUE_PLAIN);
    sheet.StepProgress();
    sheet.ReplacePlaceholder("$CRND", platform::FormatText("%d", roundNumber), EXCEL_VALUE_PLAIN);
    sheet.StepProgress();
    // An empty list copies nothing, and FillColumn then clears each code's cell.
    if (rows.size() > 1)
        sheet.CopyTemplateRow(anchor, static_cast<int>(rows.size()) - 1);
    for (const sRowCode& column : codes) {
        sheet.FillColumn(column.code, ColumnValues(rows, column.format));
        sheet.StepProgress();
    }
}

}  // namespace

void FillPairingList(CPlaceholderSheet& sheet, const CTournament& tournament, const std::vector<const CPlayer*>& rows)
{
    // With g_CurrentRound at 4 the pairing list shows round 5, while the ranking list shows 4.
    FillList(sheet, tournament, rows, kPairingProgressSteps, g_CurrentRound + 1, "$BRD", kPairingCodes);
}

void FillRankingList(CPlaceholderSheet& sheet, const CTournament& tournament, const std::vector<const CPlayer*>& rows)
{
    FillList(sheet, tournament, rows, kRankingProgressSteps, g_CurrentRound, "$PP", kRankingCodes);
}
