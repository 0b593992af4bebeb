#pragma once
// The pairing cards of the round shown: one card per board, two cards a row, ten a
// printed page, each with the pairing, room for the result and both signatures.
#include "reports/card_canvas.h"

class CTournament;

constexpr int CARDS_ON_SCREEN = -1;  // the page number that draws every card
constexpr int PAIRING_CARD_TABLES_PER_PAGE = 10;

struct sCardArea {
    int width = 0;
    int height = 0;
};

// Pages that carry the round's tables; at least 1.
int PairingCardPageCount(int playerCount);

// Draws the cards of page (1-based), or every card with CARDS_ON_SCREEN, below a
// margin of that many lines. A printed page's font shrinks to fit pageArea; on screen
// pass an empty area. Returns the size the cards take at the screen's font.
sCardArea DrawPairingCards(ICardCanvas& canvas, const CTournament& tournament, int page, int margin,
                           const sCardArea& pageArea);
