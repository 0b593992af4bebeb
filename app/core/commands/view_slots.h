#pragma once
// The kinds of view the main frame can show: one slot each, at most one window per slot.
#include <array>

constexpr int VIEW_SLOT_COUNT = 17;

enum ViewSlot : int {
    SLOT_OVERVIEW = 0,
    SLOT_RESULTS = 1,
    SLOT_TOURNAMENT = 2,
    SLOT_PLAYERS = 3,
    SLOT_RANKING = 4,
    SLOT_TOURNAMENT_RESULTS = 5,
    SLOT_RATING_RESULTS = 6,
    SLOT_CROSS_TABLE = 7,
    SLOT_PAIRING = 8,
    SLOT_PLAYER_CARDS = 9,
    SLOT_RANKING_GAMES = 10,
    SLOT_TITLE_RESULTS = 11,
    SLOT_PAIRING_LOG = 12,
    SLOT_PAIRING_CARDS = 13,
    SLOT_TRF_REPORT = 14,
    SLOT_IT3_REPORT = 15,
    SLOT_BOARD_LIST = 16,
};

struct sViewSlotInfo {
    int commandId;
    const char* title;  // the caption of the view's window
};

const std::array<sViewSlotInfo, VIEW_SLOT_COUNT>& ViewSlotTable();

// The slot that a view command shows; -1 for every other id. The menu's
// "Pairings && Results" command shows the results slot too.
int ViewSlotFromCommand(int commandId);
