/*
 * Draws a list control as text on paper or screen, without the widget's own painting.
 * PrintListPages picks the pages and opens the painter, and PrintList draws one page from scratch:
 * it measures the columns, shrinks the drawing if they are too wide for the paper, then places
 * title, header and rows. Nothing is kept between pages, so each one repeats the measuring.
 */
#include "app/views/print_list.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTreeWidget>

#include "app/core/list_print_layout.h"
#include "app/views/print_settings.h"
#include "app/views/qt_text.h"

namespace {

void DrawCell(QPainter& painter, const QRect& cell, const QString& text)
{
    painter.save();
    painter.setClipRect(cell);
    painter.drawText(cell, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, text);
    painter.restore();
}

}  // namespace

void PrintList(const QTreeWidget& list, QPainter& painter, int page, bool printing, const QString& title)
{
    painter.save();
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    // An eighth of an inch on a printer: 75 pixels at 600 dpi.
    font.setPixelSize(printing ? painter.device()->logicalDpiY() / 8 : 12);
    painter.setFont(font);
    const QFontMetrics metrics(font, painter.device());
    const int lineHeight = metrics.height() + metrics.leading();
    const int characterWidth = metrics.averageCharWidth();

    const QTreeWidgetItem* header = list.headerItem();
    const int columns = list.columnCount();
    const int rows = list.topLevelItemCount();
    std::vector<int> widths;
    for (int column = 0; column < columns; ++column) {
        // Every row is measured, not just this page's, so the columns stay in place from page to
        // page.
        std::vector<std::string> items;
        for (int row = 0; row < rows; ++row)
            items.push_back(FromQString(list.topLevelItem(row)->text(column)));
        widths.push_back(ListColumnWidth(FromQString(header->text(column)), items));
    }
    const std::vector<sListColumnSpan> spans = ListColumnSpans(widths, characterWidth);
    // A list wider than the page is drawn smaller rather than losing its last columns.
    const int listWidth = spans.empty() ? 0 : spans.back().right;
    if (printing && listWidth > painter.device()->width()) {
        // A list 6000 wide on a page 4800 wide is drawn at 0.8. The restore at the end undoes
        // this, or the next page would shrink again.
        const double scale = static_cast<double>(painter.device()->width()) / listWidth;
        painter.scale(scale, scale);
    }
    const auto cell = [&](int column, int top) {
        // A span's right edge is exclusive while QRect's second corner is inclusive, hence the -1:
        // a span from 10 to 50 covers pixels 10 to 49.
        return QRect(QPoint(spans[column].left, top), QPoint(spans[column].right - 1, top + lineHeight - 1));
    };
    QFont titleFont = font;
    titleFont.setWeight(QFont::Bold);
    painter.setFont(titleFont);
    DrawCell(painter, QRect(characterWidth, 0, std::max(listWidth, painter.device()->width()), lineHeight), title);
    painter.setFont(font);
    for (int column = 0; column < columns; ++column)
        DrawCell(painter, cell(column, lineHeight), header->text(column).left(LIST_HEADER_CHARACTERS));
    const sListPageRows pageRows = ListPageRows(rows, page);
    for (int row = pageRows.first; row < pageRows.last; ++row)
        for (int column = 0; column < columns; ++column)
            DrawCell(painter, cell(column, ListRowTop(row - pageRows.first, lineHeight)),
                     list.topLevelItem(row)->text(column));
    painter.restore();
}

void PrintListPages(const QTreeWidget& list, QPrinter& printer, const QString& title)
{
    const auto [first, last] = PrintedPages(printer, ListPageCount(list.topLevelItemCount()));
    QPainter painter(&printer);
    for (int page = first; page <= last; ++page) {
        // Opening the painter has already started the first sheet, so a new one is needed only
        // between pages.
        if (page > first)
            printer.newPage();
        PrintList(list, painter, page, true, title);
    }
}
