#pragma once
// Printing and previewing the pages of a card view.
#include <functional>

#include "reports/pairing_cards.h"

class ICardCanvas;
class QPrinter;
class QWidget;

// Draws one page (1-based) of cards into the page area.
using CardPageDraw = std::function<void(ICardCanvas& canvas, int page, const sCardArea& pageArea)>;

// Prints pages 1..pageCount, or the range the printer was given; returns the pages printed.
int PrintCardPages(QPrinter& printer, int pageCount, const CardPageDraw& draw);
// The print dialog on the program's printer, then the pages.
void PrintCardsWithDialog(QWidget* parent, const std::function<int()>& pageCount, const CardPageDraw& draw);
// The preview; every pass counts and draws the pages afresh.
void PreviewCards(QWidget* parent, const std::function<int()>& pageCount, const CardPageDraw& draw);
