/*
 * Fills the tournament report: single tournament values, one row per player and one column per
 * round. The "$RND" cell is multiplied first sideways and then downwards, which gives a block of
 * players by rounds. Player columns and round columns are built from the same player list, so row
 * k is the same player in both. Each round starts at the first "$RND" still left, so counting up
 * from round 1 fills the block from left to right.
 */
#include "platform/format.h"
#include "reports/excel/excel_exports.h"
#include "reports/excel/excel_values.h"
#include "tournament/tournament.h"

namespace {

constexpr int kProgressSteps = 24;

struct sPlayerCode {
    const char* code;
    ListFormat format;
};

// Has the signature of the column functions, so that it can stand beside them in kPlayerCodes; a
// null player gives an empty text.
void FormatAverageOpponentRating(const CPlayer* player, std::string& text)
{
    text = player == nullptr ? std::string() : std::to_string(player->AverageOpponentRating());
}

void FormatRatedGameCount(const CPlayer* player, std::string& text)
{
    text = player == nullptr ? std::string() : std::to_string(player->RatedGameCount(g_CurrentRound));
}

constexpr sPlayerCode kPlayerCodes[] = {
    {"$PP", ColFormatPairingNo},       {"$PNAME", ColFormatName},        {"$PFED", ColFormatFed},
    {"$PT", ColFormatTitle},           {"$PR", ColFormatRating},         {"$PID", ColFormatRatingId},
    {"$PBD", ColFormatBirthday},       {"$PS", ColFormatScore},          {"$PRC", FormatAverageOpponentRating},
    {"$PRCHL", ColFormatRatingAvgCut}, {"$PW", ColFormatRatedPoints},    {"$PWP", ColFormatBuchholz},
    {"$PWPHL", ColFormatBuchholzCut},  {"$PWWE", ColFormatWWeTotal},     {"$PN", FormatRatedGameCount},
    {"$PG", ColFormatGender},
};

// The result of a round as a cell shows it: the result sign of a normal game, of an unplayed
// one, or in a team tournament the board points.
std::string ResultText(const CPlayer& player, int r, bool normalGame)
{
    // SignedPointsText takes half-points, so a result code of 3 reads "1.5".
    if (g_TeamTournament)
        return SignedPointsText(player.GetResultCode(r));
    const int code = player.GetResult(r);
    // Checked before the lookup, because the code is part of the index into g_ResultChars; the
    // signs for games that are not normal start 16 entries later.
    if (code < RESULT_LOSS || code > RESULT_WIN)
        return "?";
    return std::string(1, g_ResultChars[(normalGame ? 0 : 16) + code]);
}

std::string RoundCellText(const CPlayer& player, int r)
{
    const CPlayer* opponent = player.GetOpponent(r);
    if (opponent == nullptr)
        return ResultText(player, r, false);
    // Pairing numbers are stored from 0 and shown from 1: a stored 11 with white gives "12w",
    // followed by the result.
    return platform::FormatText("%d%c", opponent->GetPairingNumber() + 1,
                                player.GetColor(r) == COLOR_WHITE ? 'w' : 'b') +
           ResultText(player, r, player.GetGameType(r) == GAME_NORMAL);
}

}  // namespace

void FillTournamentReport(CPlaceholderSheet& sheet, const CTournament& tournament, const std::string& federationName)
{
    sheet.SetProgressRange(g_RoundCount + kProgressSteps);
    sheet.Session().application.SetCaption("VEXIL Tournament Report");

    const struct {
        const char* code;
        std::string value;
        ExcelValueMode mode;
    } singles[] = {
        {"$DATE", TodayText(), EXCEL_VALUE_TEXT},
        {"$EVENT", tournament.m_Name, EXCEL_VALUE_PLAIN},
        {"$PLACE", tournament.m_City, EXCEL_VALUE_PLAIN},
        {"$ARBITER", tournament.m_ChiefArbiter, EXCEL_VALUE_PLAIN},
        {"$ROP", tournament.m_TimeControl, EXCEL_VALUE_PLAIN},
        {"$START", tournament.m_StartDate.FormatDashed(DATEFMT_DD_MM_YYYY), EXCEL_VALUE_PLAIN},
        {"$CLOSE", tournament.m_EndDate.FormatDashed(DATEFMT_DD_MM_YYYY), EXCEL_VALUE_PLAIN},
        {"$HFED", tournament.m_Federation, EXCEL_VALUE_PLAIN},
        {"$COUNTRY", federationName, EXCEL_VALUE_PLAIN},
    };
    for (const auto& single : singles) {
        sheet.ReplacePlaceholder(single.code, single.value, single.mode);
        sheet.StepProgress();
    }

    if (g_CurrentRound > 1)
        sheet.CopyTemplateColumn("$RND", g_CurrentRound - 1);
    // The row copied here already holds the codes of the copied columns, so 10 players and 5
    // rounds give 50 "$RND" cells.
    if (g_PlayerCount > 1)
        sheet.CopyTemplateRow("$RND", g_PlayerCount - 1);

    const std::vector<const CPlayer*> players = PlayersInListOrder();
    for (const sPlayerCode& column : kPlayerCodes) {
        sheet.FillColumn(column.code, ColumnValues(players, column.format));
        sheet.StepProgress();
    }

    for (int round = 1; round <= g_CurrentRound; ++round) {
        sheet.StepProgress();
        // The whole cell text is compared, so "$R" does not stop at "$RND"; each pass takes the
        // next heading that is left.
        sheet.ReplacePlaceholder("$R", platform::FormatText("R%d", round), EXCEL_VALUE_PLAIN);
        // The headings count rounds from 1, the player's data from 0, hence round - 1 below.
        std::vector<std::string> cells;
        for (const CPlayer* player : players)
            cells.push_back(RoundCellText(*player, round - 1));
        sheet.WriteDownwards("$RND", cells);
    }
}
