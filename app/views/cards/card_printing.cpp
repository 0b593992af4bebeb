/*
 * Runs card pages through a printer, one canvas per page on a shared painter. The dialog and
 * preview entry points wrap the same pass in a job for the print helpers, and ask for the page
 * count inside that job.
 */
#include "app/views/cards/card_printing.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

#include "app/views/cards/qt_card_canvas.h"
#include "app/views/print_settings.h"

int PrintCardPages(QPrinter& printer, int pageCount, const CardPageDraw& draw)
{
    const auto [first, last] = PrintedPages(printer, pageCount);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    QPainter painter(&printer);
    for (int number = first; number <= last; ++number) {
        // The painter already starts on a page, so pages 3..5 need two breaks, not three.
        if (number > first)
            printer.newPage();
        CQtCardCanvas canvas(painter, printer.resolution());
        draw(canvas, number, {page.width(), page.height()});
    }
    // An empty range such as 1..0 counts as 0 pages.
    return std::max(0, last - first + 1);
}

void PrintCardsWithDialog(QWidget* parent, const std::function<int()>& pageCount, const CardPageDraw& draw)
{
    PrintWithDialog(parent, [&](QPrinter& printer) { PrintCardPages(printer, pageCount(), draw); });
}

void PreviewCards(QWidget* parent, const std::function<int()>& pageCount, const CardPageDraw& draw)
{
    PreviewPrintJob(parent, [&](QPrinter& printer) { PrintCardPages(printer, pageCount(), draw); });
}
