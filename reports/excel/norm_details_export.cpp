/*
 * Fills the template with one player's norm report. Single values go first, each into the first
 * cell that still holds its code; then the round row is multiplied to one row per round, and the
 * opponent and result columns are written down from its top. The column lists are indexed by round
 * from 0, so entry r in each describes the same round. A placeholder the template lacks is passed
 * over, because the results of the sheet's calls are not checked.
 */
#include "reports/excel/excel_values.h"
#include "reports/excel/norm_exports.h"
#include "reports/excel/norm_values.h"
#include "reports/title_norm_opponents.h"
#include "tournament/tournament.h"

namespace {

// The steps that do not depend on the rounds: 40 single values, 5 opponent columns and 3 round
// columns.
constexpr int kProgressSteps = 48;

// The order of the entries matters, because a code listed more than once fills successive cells of
// the template. The first "$PS" cell receives the result sum up to the current round, the second
// f.points; the first two "$N" cells receive the current round, the third f.games. Moving such an
// entry exchanges numbers in the report without any error.
std::vector<sNormValue> DetailValues(const CTournament& tournament, const CPlayer& player, const sNormFigures& f,
                                     int minimalRating)
{
    const auto cell = [&](ListFormat format) { return CellText(format, &player); };
    const std::string reportRound = std::to_string(g_CurrentRound);
    return {
        {"$DATE", TodayText(), EXCEL_VALUE_TEXT},
        {"$PNAME", cell(ColFormatName), EXCEL_VALUE_PLAIN},
        {"$PID", cell(ColFormatRatingId), EXCEL_VALUE_TEXT},
        {"$ARBITER", tournament.m_ChiefArbiter, EXCEL_VALUE_PLAIN},
        {"$ROP", tournament.m_TimeControl, EXCEL_VALUE_PLAIN},
        {"$EVENT", tournament.m_Name, EXCEL_VALUE_PLAIN},
        {"$PLACE", tournament.m_City, EXCEL_VALUE_PLAIN},
        {"$PGENDER", player.IsFemale() ? "Female" : "Male", EXCEL_VALUE_PLAIN},
        {"$PG", cell(ColFormatGender), EXCEL_VALUE_PLAIN},
        {"$PFED", cell(ColFormatFed), EXCEL_VALUE_PLAIN},
        {"$PBD", cell(ColFormatBirthday), EXCEL_VALUE_PLAIN},
        {"$PS", SignedPointsText(player.ResultSum(g_CurrentRound)), EXCEL_VALUE_PLAIN},
        {"$START", tournament.m_StartDate.FormatDashed(DATEFMT_DD_MM_YYYY), EXCEL_VALUE_PLAIN},
        {"$CLOSE", tournament.m_EndDate.FormatDashed(DATEFMT_DD_MM_YYYY), EXCEL_VALUE_PLAIN},
        {"$N", reportRound, EXCEL_VALUE_PLAIN},
        {"$N", reportRound, EXCEL_VALUE_PLAIN},
        {"$HFED", tournament.m_Federation, EXCEL_VALUE_PLAIN},
        {"$RP", std::to_string(f.ratedOpponents), EXCEL_VALUE_PLAIN},
        {"$NT", std::to_string(f.titledOpponents), EXCEL_VALUE_PLAIN},
        {"$NF", std::to_string(f.federationsInclPlayer), EXCEL_VALUE_PLAIN},
        {"$N", std::to_string(f.games), EXCEL_VALUE_PLAIN},
        {"$FFP", std::to_string(f.foreignPlayers), EXCEL_VALUE_PLAIN},
        {"$HFP", std::to_string(f.ownFederationOpponents), EXCEL_VALUE_PLAIN},
        {"$RFNF", std::to_string(f.foreignField.federations), EXCEL_VALUE_PLAIN},
        {"$RFFP", std::to_string(f.foreignField.ratedPlayers), EXCEL_VALUE_PLAIN},
        {"$RFT", std::to_string(f.foreignField.titledPlayers), EXCEL_VALUE_PLAIN},
        {"$PRC", std::to_string(f.averageRating), EXCEL_VALUE_PLAIN},
        {"$NS", NormTitleText(f), EXCEL_VALUE_PLAIN},
        {"$PS", SignedPointsText(f.points), EXCEL_VALUE_PLAIN},
        {"$PRS", RequiredPointsText(f), EXCEL_VALUE_PLAIN},
        {"$EB", ExcessPointsText(f), EXCEL_VALUE_PLAIN},
        {"$PRT", std::to_string(f.requiredTpr), EXCEL_VALUE_PLAIN},
        {"$PAT", std::to_string(f.achievedTpr), EXCEL_VALUE_PLAIN},
        {"$NGM", std::to_string(f.gmOpponents), EXCEL_VALUE_PLAIN},
        {"$NIM", std::to_string(f.imOpponents), EXCEL_VALUE_PLAIN},
        {"$NWGM", std::to_string(f.wgmOpponents), EXCEL_VALUE_PLAIN},
        {"$NWIM", std::to_string(f.wimOpponents), EXCEL_VALUE_PLAIN},
        {"$NFM", std::to_string(f.fmOpponents), EXCEL_VALUE_PLAIN},
        {"$NWFM", std::to_string(f.wfmOpponents), EXCEL_VALUE_PLAIN},
        {"$RMIN", std::to_string(minimalRating), EXCEL_VALUE_PLAIN},
    };
}

// A draw reads "0.5", every other result its sign "0" or "1".
std::string RoundResult(const CPlayer& player, int r)
{
    const int code = player.GetResult(r);
    if (code == RESULT_DRAW)
        return "0.5";
    return code == RESULT_WIN ? "1" : "0";
}

// Ties a placeholder to the column function that gives its text for an opponent.
struct sOpponentCode {
    const char* code;
    ListFormat format;
};

constexpr sOpponentCode kOpponentCodes[] = {
    {"$ONAME", ColFormatName}, {"$OFED", ColFormatFed},     {"$OID", ColFormatRatingId},
    {"$OR", ColFormatRating},  {"$OT", ColFormatTitle},
};

}  // namespace

void FillNormDetails(CPlaceholderSheet& sheet, const CTournament& tournament, const CPlayer& player,
                     const sNormFigures& figures, int minimalRating)
{
    sheet.SetProgressRange(g_CurrentRound + kProgressSteps);
    sheet.Session().application.SetCaption("VEXIL Tile Report");
    for (const sNormValue& value : DetailValues(tournament, player, figures, minimalRating)) {
        sheet.ReplacePlaceholder(value.code, value.value, value.mode);
        sheet.StepProgress();
    }

    // The template already has one such row, so 5 rounds need 4 copies. Each copy holds the codes
    // too, and the columns below start at the topmost one.
    if (g_CurrentRound > 1)
        sheet.CopyTemplateRow("$RND", g_CurrentRound - 1);

    // A round without an opponent stays in the list as a null pointer, so that later rounds keep
    // their row; ColumnValues turns it into an empty text.
    std::vector<const CPlayer*> opponents;
    for (int r = 0; r < g_CurrentRound; ++r)
        opponents.push_back(player.GetOpponent(r));
    for (const sOpponentCode& column : kOpponentCodes) {
        sheet.WriteDownwards(column.code, ColumnValues(opponents, column.format));
        sheet.StepProgress();
    }

    std::vector<std::string> rounds;
    std::vector<std::string> results;
    std::vector<std::string> adjusted;
    for (int r = 0; r < g_CurrentRound; ++r) {
        rounds.push_back(std::to_string(r + 1));
        results.push_back(RoundResult(player, r));
        adjusted.push_back(AdjustedOpponentRating(player, opponents[static_cast<std::size_t>(r)], figures.ratingFloor));
    }
    // Pointers keep the three lists from being copied into the loop's own list.
    for (const auto& [code, values] : {std::pair{"$RND", &rounds}, {"$RES", &results}, {"$OCR", &adjusted}}) {
        sheet.WriteDownwards(code, *values);
        sheet.StepProgress();
    }

    sheet.ReplacePlaceholder("$REM", figures.remarks, EXCEL_VALUE_PLAIN);
    sheet.ReplacePlaceholder("$TRES", NormTitleText(figures), EXCEL_VALUE_PLAIN);
}
