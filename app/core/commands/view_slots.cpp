/*
 * Ties view commands to the numbered slots of the main frame. The row number in the table is the
 * slot number, and ViewSlotFromCommand finds it by searching for the command id.
 */
#include "app/core/commands/view_slots.h"

#include "app/core/commands/command_ids.h"

// Rows must follow the order of the ViewSlot enum: row 12 holds ID_SHOW_LOG because
// SLOT_PAIRING_LOG is 12. Swapping two rows would compile and show the wrong view.
const std::array<sViewSlotInfo, VIEW_SLOT_COUNT>& ViewSlotTable()
{
    static const std::array<sViewSlotInfo, VIEW_SLOT_COUNT> table = {{
        {ID_VIEW_OVERVIEW, "Overview"},
        {ID_VIEW_RESULTS, "Pairings & Results"},
        {ID_VIEW_TOURNAMENT, "Tournament"},
        {ID_VIEW_PLAYERS, "Players"},
        {ID_REPORT_RANKING, "Ranking"},
        {ID_REPORT_TOURNAMENT, "Tournament Results"},
        {ID_REPORT_RATINGS, "Rating Results"},
        {ID_REPORT_CROSS_TABLE, "Cross Table"},
        {ID_REPORT_PAIRING, "Pairing"},
        {ID_REPORT_PLAYER_CARDS, "Player Cards"},
        {ID_REPORT_RANKING_GAMES, "Ranking & Games"},
        {ID_REPORT_TITLE, "Title Results"},
        {ID_SHOW_LOG, "Pairing Log"},
        {ID_PAIRING_CARDS, "Pairing Cards"},
        {ID_REPORT_TRF, "FIDE Rating Report (TRF)"},
        {ID_REPORT_IT3, "IT3 Report"},
        {ID_REPORT_BOARD_LIST, "Board List"},
    }};
    return table;
}

int ViewSlotFromCommand(int commandId)
{
    // For example 32816 becomes 32847, which is found in row 1, SLOT_RESULTS.
    if (commandId == ID_VIEW_PAIRINGS_RESULTS)
        commandId = ID_VIEW_RESULTS;
    const auto& table = ViewSlotTable();
    for (int slot = 0; slot < VIEW_SLOT_COUNT; ++slot)
        if (table[slot].commandId == commandId)
            return slot;
    // Zero cannot mean "not found", as it is the overview's slot.
    return -1;
}
