/*
 * Paints card pages with one loop that serves both the print dialog and the preview. The dialog
 * asks for the page count only once it is accepted, the preview again for each paint request.
 */
#include "app/card_printing.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>

#include "app/qt_card_canvas.h"

int PrintCardPages(QPrinter& printer, int pageCount, const CardPageDraw& draw)
{
    int first = 1;
    int last = pageCount;
    // The range is clamped to the pages there are: of 10 pages, 3 to 20 prints 3 to 10, while 12
    // to 15 leaves first above last, so the loop is skipped and 0 returned.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(1, printer.fromPage());
        last = std::min(pageCount, std::max(first, printer.toPage()));
    }
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    QPainter painter(&printer);
    for (int number = first; number <= last; ++number) {
        // Starting the painter already opens the first sheet, so a new page is asked for only
        // between pages.
        if (number > first)
            printer.newPage();
        CQtCardCanvas canvas(painter, printer.resolution());
        draw(canvas, number, {page.width(), page.height()});
    }
    return std::max(0, last - first + 1);
}

void PrintCardsWithDialog(QPrinter& printer, QWidget* parent, const std::function<int()>& pageCount,
                          const CardPageDraw& draw)
{
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted)
        PrintCardPages(printer, pageCount(), draw);
}

void PreviewCards(QPrinter& printer, QWidget* parent, const std::function<int()>& pageCount, const CardPageDraw& draw)
{
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName("print_preview");
    // Capturing by reference is enough because exec() blocks and the dialog is gone before the
    // parameters are.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, parent,
                     [&pageCount, &draw](QPrinter* target) { PrintCardPages(*target, pageCount(), draw); });
    dialog.exec();
}
