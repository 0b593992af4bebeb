/*
 * Defines the column tables of the player lists, where a column is a heading, a compare function,
 * a format function and a width. Two tables are filled where they are defined; the player view's
 * starts empty and is put together by BuildPlayerViewColumns from the fixed columns and the
 * tiebreaks in g_RankingOrder. That function has to run before the table is used, and again when
 * the ranking order or the team setting changes.
 */
#include "reports/list_column_table.h"
#include "tournament/globals.h"

namespace {

const sListColumn g_FixedViewColumns[] = {
    {"Rank", ColCompareRank, ColFormatRank, 45},
    {"PNo", ColComparePairingNo, ColFormatPairingNo, 35},
    {"Name", ColCompareName, ColFormatName, 120},
    {"Score", ColCompareScore, ColFormatRankingScore, 50},
    {"BoardSc", ColCompareBoardPoints, ColFormatBoardPoints, 50},
    {"Title", ColCompareTitle, ColFormatTitle, 50},
    {"Fed.", ColCompareFed, ColFormatFed, 50},
    {"Rating Id", ColCompareRatingId, ColFormatRatingId, 70},
    {"Birthday", ColCompareBirthday, ColFormatBirthday, 70},
    {"Gender", ColCompareGender, ColFormatGender, 50},
    {"Flags", ColCompareFlags, ColFormatFlags, 40},
};
// Index of the BoardSc row above; it must move with that row, or the builder leaves out the wrong
// column when the tournament is not a team one.
constexpr int BOARD_POINTS_COLUMN = 4;

}  // namespace

sListColumnTable g_PlayerViewColumns;

sListColumnTable g_EditPlayerColumns{{
    {"PNo", ColComparePairingNo, ColFormatPairingNo, 37},
    {"Name", ColCompareName, ColFormatName, 125},
    {"Rating", ColCompareRating, ColFormatRating, 45},
    {"Title", ColCompareTitle, ColFormatTitle, 35},
    {"Fed.", ColCompareFed, ColFormatFed, 38},
    {"ID", ColCompareRatingId, ColFormatRatingId, 60},
    {"Birthday", ColCompareBirthday, ColFormatBirthday, 70},
    {"M/F/X", ColCompareGender, ColFormatGender, 35},
    {"Flags", ColCompareFlags, ColFormatFlags, 38},
}};

sListColumnTable g_PairingNumberColumns{{
    {"PNo", ColComparePairingNo, ColFormatPairingNo, 37},
    {"Nr", ColCompareListPosition, ColFormatListPosition, 37},
    {"Name", ColCompareName, ColFormatName, 125},
    {"Rating", ColCompareRating, ColFormatRating, 45},
    {"Title", ColCompareTitle, ColFormatTitle, 35},
    {"Fed.", ColCompareFed, ColFormatFed, 38},
    {"ID", ColCompareRatingId, ColFormatRatingId, 60},
    {"Birthday", ColCompareBirthday, ColFormatBirthday, 70},
}};

// Maps a ranking code to its column. Codes without a case, such as 5 and 6, yield no value, and
// the builder passes over them.
std::optional<sListColumn> TiebreakColumn(int code)
{
    switch (code) {
    case 1:
        return sListColumn{"Rating", ColCompareRating, ColFormatRating, 50};
    case 2:
        return sListColumn{"Buchholz", ColCompareBuchholz, ColFormatBuchholz, 70};
    case 3:
        return sListColumn{"SB", ColCompareSb, ColFormatSb, 50};
    case 4:
        return sListColumn{"PS", ColCompareProgressive, ColFormatProgressive, 80};
    case 7:
        return sListColumn{"Rat-HiLo", ColCompareRatingAvgCut, ColFormatRatingAvgCut, 50};
    case 8:
        return sListColumn{"Col.Bal.", ColCompareColorBalance, ColFormatColorBalance, 80};
    case 9:
        return sListColumn{"TPR", ColCompareTpr, ColFormatTpr, 50};
    case 10:
        return sListColumn{"TPR Mixed", ColCompareTprMixed, ColFormatTprMixed, 50};
    case 11:
        return sListColumn{"Buchholz-HiLo", ColCompareBuchholzCut, ColFormatBuchholzCut, 50};
    case 12:
        return sListColumn{"Mutual", ColCompareMutual, ColFormatMutual, 50};
    default:
        return std::nullopt;
    }
}

void BuildPlayerViewColumns()
{
    std::vector<sListColumn>& columns = g_PlayerViewColumns.columns;
    columns.clear();
    // Indexes g_FixedViewColumns directly, so PLAYER_VIEW_FIXED_ROOM must not exceed the 11 rows
    // there.
    for (int k = 0; k < PLAYER_VIEW_FIXED_ROOM; ++k)
        if (k != BOARD_POINTS_COLUMN || g_TeamTournament)
            columns.push_back(g_FixedViewColumns[k]);
    int tiebreaks = 0;
    for (const int code : g_RankingOrder) {
        // The limit is on columns added, not codes read, so a code without a column takes up no
        // room.
        if (tiebreaks == PLAYER_VIEW_TIEBREAK_ROOM)
            break;
        if (const auto column = TiebreakColumn(code)) {
            columns.push_back(*column);
            ++tiebreaks;
        }
    }
    // Comes last because the rebuilt list may be shorter than the one in which the sort column was
    // chosen.
    ClampSortColumn(g_PlayerViewColumns);
}
