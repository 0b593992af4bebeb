/*
 * Fills a workbook template with a square table of results between the players. FillCrossTable
 * fixes one player order first, and that order drives the rows, the columns and the per-player
 * values, so they line up. It then replaces the single placeholders, multiplies the template's row
 * and column to fit the number of players, and writes the grid column by column, each pass using
 * up a "$RND" placeholder. CheckCrossTableSize is a separate check that the fill does not repeat.
 */
#include <numeric>

#include "platform/format.h"
#include "platform/messages.h"
#include "reports/excel/excel_exports.h"
#include "reports/excel/excel_values.h"
#include "tournament/tournament.h"

namespace {

constexpr int kProgressSteps = 16;

// Excel colour indexes used where the template gives no sample.
struct sCrossColours {
    int diagonal = 1;
    int white = 0;
    int black = 15;
};

struct sPlayerCode {
    const char* code;
    ListFormat format;
};

constexpr sPlayerCode kPlayerCodes[] = {
    {"$PNAME", ColFormatName}, {"$PFED", ColFormatFed}, {"$PT", ColFormatTitle}, {"$PR", ColFormatRating},
    {"$PS", ColFormatScore},   {"$PAT", ColFormatTpr},  {"$PG", ColFormatGender},
};

// The template's second sheet may hold sample cells whose fill replaces a default colour.
sCrossColours ReadColours(CPlaceholderSheet& sheet)
{
    sCrossColours colours;
    const CXlWorksheet samples = sheet.Session().sheets.Item(2);
    if (samples.IsEmpty())
        return colours;
    const CXlRange area = samples.Range("A1", "AZ1000");
    // The colour members are references into colours, so assigning through an entry changes the
    // value returned.
    const struct {
        const char* code;
        int& colour;
    } codes[] = {{"$CC", colours.diagonal}, {"$W", colours.white}, {"$B", colours.black}};
    for (const auto& entry : codes)
        if (const auto cell = area.Find(entry.code, sheet.MatchCase()))
            entry.colour = cell->Interior().GetColorIndex();
    return colours;
}

// Both branches give zero-based positions; without ranking they are simply 0, 1, 2 and so on.
std::vector<int> TableOrder(const CTournament& tournament, bool orderedByRanking)
{
    if (orderedByRanking)
        return tournament.SortByRanking();
    std::vector<int> order(static_cast<std::size_t>(g_PlayerCount));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

std::string CrossResultText(const CPlayer& player, int r)
{
    if (g_TeamTournament)
        return SignedPointsText(player.GetResultCode(r));
    const int code = player.GetResult(r);
    // Keeps the index below within the range from loss to win; other codes show as "?".
    if (code < RESULT_LOSS || code > RESULT_WIN)
        return "?";
    // Normal games read the table from its start; for other game types the same result code is
    // looked up 16 places further on.
    return std::string(1, g_ResultChars[(player.GetGameType(r) == GAME_NORMAL ? 0 : 16) + code]);
}

// The cell of the row player against the column player: the result of their last finished
// game in the rounds taken, coloured by the colour of their last game.
void WriteCrossCell(const CXlRange& cell, const CTournament& tournament, const CPlayer& row, const CPlayer& column,
                    const sCrossColours& colours)
{
    // The loop does not stop at the first meeting, so a later one overrides it. With a finished
    // game as white in round 1 and an unfinished one as black in round 3, the cell keeps the first
    // result on the black fill.
    std::string text;
    for (int r = 0; r < g_CurrentRound; ++r) {
        const CPlayer* opponent = row.GetOpponent(r);
        if (opponent == nullptr)
            opponent = tournament.FindTableOpponent(&row, r);
        if (opponent != &column)
            continue;
        cell.Interior().SetColorIndex(row.GetColor(r) == COLOR_WHITE ? colours.white : colours.black);
        if (row.IsFinished(r))
            text = CrossResultText(row, r);
    }
    // Written even when empty, since the cell may still hold a template placeholder.
    cell.SetValue2(text);
}

}  // namespace

bool CheckCrossTableSize()
{
    if (g_PlayerCount <= CROSS_TABLE_MAX_PLAYERS)
        return true;
    platform::ShowMessage("It is not possible to create a cross table of a Swiss tournament with more than 48 players",
                          platform::MessageIcon::Error);
    return false;
}

void FillCrossTable(CPlaceholderSheet& sheet, const CTournament& tournament, const std::string& federationName,
                    bool orderedByRanking)
{
    const std::vector<int> order = TableOrder(tournament, orderedByRanking);
    std::vector<const CPlayer*> players;
    for (const int position : order)
        players.push_back(g_Players[position + 1]);

    const sCrossColours colours = ReadColours(sheet);
    sheet.SetProgressRange(g_RoundCount + kProgressSteps);
    sheet.Session().application.SetCaption("Vexil Tournament Cross Table");

    const struct {
        const char* code;
        std::string value;
        ExcelValueMode mode;
    } singles[] = {
        {"$DATE", TodayText(), EXCEL_VALUE_TEXT},
        {"$EVENT", tournament.m_Name, EXCEL_VALUE_PLAIN},
        {"$PLACE", tournament.m_City, EXCEL_VALUE_PLAIN},
        {"$HFED", tournament.m_Federation, EXCEL_VALUE_PLAIN},
        {"$CRND", platform::FormatText("%d", g_CurrentRound), EXCEL_VALUE_PLAIN},
        {"$COUNTRY", federationName, EXCEL_VALUE_PLAIN},
    };
    for (const auto& single : singles) {
        sheet.ReplacePlaceholder(single.code, single.value, single.mode);
        sheet.StepProgress();
    }

    const int count = static_cast<int>(players.size());
    // The template already holds one row and one column, so 10 players need 9 copies of each.
    if (count > 1) {
        sheet.CopyTemplateColumn("$RND", count - 1);
        sheet.CopyTemplateRow("$RND", count - 1);
    }

    // In ranking order the place is a running number; otherwise the column shows pairing numbers.
    if (orderedByRanking) {
        std::vector<std::string> positions;
        for (int k = 1; k <= count; ++k)
            positions.push_back(std::to_string(k));
        sheet.WriteDownwards("$PP", positions);
    } else {
        sheet.FillColumn("$PP", ColumnValues(players, ColFormatPairingNo));
    }
    sheet.StepProgress();
    for (const sPlayerCode& column : kPlayerCodes) {
        sheet.FillColumn(column.code, ColumnValues(players, column.format));
        sheet.StepProgress();
    }

    // k is the column and j the row. The cells from the found "$RND" downwards are overwritten,
    // which lets the next pass find the following placeholder.
    for (int k = 0; k < count; ++k) {
        sheet.StepProgress();
        sheet.ReplacePlaceholder("$R", platform::FormatText("%d", k + 1), EXCEL_VALUE_PLAIN);
        const std::optional<CXlRange> first = sheet.FindPlaceholder("$RND");
        if (!first)
            continue;
        for (int j = 0; j < count; ++j) {
            const CXlRange cell = first->Offset(j, 0);
            if (j == k) {
                cell.Interior().SetColorIndex(colours.diagonal);
                cell.SetValue2("");
            } else {
                WriteCrossCell(cell, tournament, *players[static_cast<std::size_t>(j)],
                               *players[static_cast<std::size_t>(k)], colours);
            }
        }
    }
    // Ends Excel's copy mode, which copying the template cells can leave active.
    sheet.Session().application.SetCutCopyMode(0);
}
