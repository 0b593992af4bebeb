/*
 * Defines the column tables that drive the player, bye, absence and results lists. Each column
 * joins a heading, a comparison for sorting, a function giving the cell text, and a width. The
 * tables are global and changeable, and each list has one of its own even where the columns are
 * equal, so sorting one list does not reorder another.
 */
#include "app/core/pairing_sheet/pairing_sheet_columns.h"

#include "tournament/player.h"

namespace {

// Returns a fresh set on each call; the four player tables below start alike but share nothing
// afterwards.
std::vector<sListColumn> PlayerColumns()
{
    return {
        {"PNo", ColComparePairingNo, ColFormatPairingNo, 35},
        {"Name", ColCompareName, ColFormatName, 120},
        {"Score", ColCompareScore, ColFormatScore, 50},
        {"Rating", ColCompareRating, ColFormatRating, 50},
        {"Title", ColCompareTitle, ColFormatTitle, 50},
        {"Fed.", ColCompareFed, ColFormatFed, 50},
    };
}

// Orders by the displayed text, not by round number, so "10" comes before "2" and an empty text
// comes before both.
int CompareAbsentRounds(const CPlayer* a, const CPlayer* b)
{
    std::string x;
    std::string y;
    ColFormatAbsentRounds(a, x);
    ColFormatAbsentRounds(b, y);
    return x.compare(y);
}

}  // namespace

void ColFormatAbsentRounds(const CPlayer* player, std::string& text)
{
    // Cleared first, so a null player gives an empty cell rather than what the caller's string
    // held before.
    text.clear();
    if (player != nullptr)
        player->GetAbsentRoundsText(text);
}

sListColumnTable g_PairingPlayerColumns{PlayerColumns()};
sListColumnTable g_ByePlayerColumns{PlayerColumns()};
sListColumnTable g_ForbidPlayerColumns{PlayerColumns()};
sListColumnTable g_AbsentPlayerColumns{PlayerColumns()};
sListColumnTable g_ByeResultColumns{{
    {"PNo", ColComparePairingNo, ColFormatPairingNo, 35},
    {"Name", ColCompareName, ColFormatName, 120},
    {"Result", ColCompareResult, ResultCell, 70},
}};
sListColumnTable g_AbsentListColumns{{
    {"PNo", ColComparePairingNo, ColFormatPairingNo, 35},
    {"Name", ColCompareName, ColFormatName, 120},
    {"Rounds", CompareAbsentRounds, ColFormatAbsentRounds, 100},
}};
// A row stands for a game and is held by its white player; the black column reaches the other
// player through the opponent functions.
sListColumnTable g_ResultsDlgColumns{{
    {"Table", ColCompareTable, ColFormatTable, 40},
    {"White", ColCompareName, ColFormatName, 100},
    {"Black", ColCompareOpponentName, ColFormatOpponentName, 100},
    {"Nrs", ColComparePairNumbers, ColFormatPairNumbers, 60},
    {"Results", ColCompareResult, ResultCell, 70},
}};
// Follows the same white-player rule as g_ResultsDlgColumns. The two "Score" headings differ only
// in whose score they show, so columns cannot be told apart by name.
sListColumnTable g_ResultsViewColumns{
    {
        {"Table", ColCompareTable, ColFormatTable, 40},
        {"White", ColCompareName, ColFormatName, 88},
        {"Score", ColCompareScore, ColFormatScore, 40},
        {"Black", ColCompareOpponentName, ColFormatOpponentName, 88},
        {"Score", ColCompareOpponentScore, ColFormatOpponentScore, 40},
        {"Results", ColCompareResult, ResultCell, 70},
        {"Nrs", ColComparePairNumbers, ColFormatPairNumbers, 60},
        {"WFed.", ColCompareFed, ColFormatFed, 50},
        {"BFed.", ColCompareOpponentFed, ColFormatOpponentFed, 50},
    },
    1,
    true};
