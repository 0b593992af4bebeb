#pragma once
// The player cards: a player's card text from the report generator in a drawn frame,
// one on screen, four (from round 17 on three, in landscape) to a printed page.
#include "reports/card_canvas.h"
#include "reports/pairing_cards.h"

class CPlayer;
class CTournament;

// From round 17 on the cards are wider: three to a landscape page.
bool PlayerCardsInLandscape();
int PlayerCardsPerPage();
// Pages that carry the players' cards; at least 1.
int PlayerCardPageCount(int playerCount);

// The player's card on screen; writes it into the report buffer first. Returns its size.
sCardArea DrawPlayerCard(ICardCanvas& canvas, const CTournament& tournament, const CPlayer& player);

// One printed page (1-based) of cards in list order, below a margin of that many lines;
// the font shrinks to fit pageArea. Writes the page's cards into the report buffer.
void PrintPlayerCards(ICardCanvas& canvas, const CTournament& tournament, int page, int margin,
                      const sCardArea& pageArea);
