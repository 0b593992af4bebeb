// The rows of the cross tables: one cell per player of the ranking order.
#include <algorithm>
#include <span>

#include "reports/report_buffer.h"
#include "reports/report_text.h"
#include "tournament/globals.h"
#include "tournament/player.h"

namespace {

constexpr int kNarrowColumns = 24;
constexpr int kWideColumns = 48;

char PlayedGameMark(int points)
{
    if (g_TeamTournament) {
        switch (points) {
        case 0:
            return '-';
        case 1:
            return '=';
        case 2:
        case 6:
            return '+';
        default:
            return '?';
        }
    }
    switch (points) {
    case 0:
        return '0';
    case 1:
        return '\xBD';
    case 2:
        return '1';
    case 6:
        return '3';
    default:
        return '?';
    }
}

// The mark of the first game of row against column in the rounds before the round shown.
char CrossTableMark(const CPlayer& row, const CPlayer& column, int rounds)
{
    for (int r = 0; r < rounds; ++r) {
        if (row.GetOpponent(r) != &column)
            continue;
        switch (row.GetGameType(r)) {
        case GAME_NORMAL:
        case GAME_UNRATED:
            return PlayedGameMark(row.GetPoints(r));
        case GAME_FORFEIT:
            // By result code, so that a 3-1-0 draw or win by default keeps its sign.
            return ResultSignChar(row.GetResult(r));
        case GAME_PAB:
        case GAME_BYE:
            return '.';
        default:
            return '?';
        }
    }
    return row.GetListPosition() == column.GetListPosition() ? 'x' : ' ';
}

void WriteCrossTableRow(const CPlayer& row, std::span<const int> order, int columns, bool wide)
{
    const int rounds = RoundsBeforeShown();
    ReportPrintf("%3d %-26.26s", row.GetPairingNumber() + 1, row.GetName());
    const int shown = std::min<int>(columns, static_cast<int>(order.size()));
    for (int k = 0; k < shown; ++k) {
        const CPlayer* const column = PlayerAtPosition(order[k]);
        const char mark = column != nullptr ? CrossTableMark(row, *column, rounds) : ' ';
        if (wide)
            ReportPrintf("%c", mark);
        else
            ReportPrintf(" %c", mark);
    }
    ReportPrintf("\n");
}

}  // namespace

void CPlayer::WriteCrossTableLine(std::span<const int> order) const
{
    WriteCrossTableRow(*this, order, kNarrowColumns, false);
}

void CPlayer::WriteCrossTableLineWide(std::span<const int> order) const
{
    WriteCrossTableRow(*this, order, kWideColumns, true);
}
