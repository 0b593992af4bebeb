/*
 * Paints a scrollable area by shifting the painter to the scroll position and giving the draw
 * callback a canvas that knows the exposed part. The size the callback returns sets the scroll
 * ranges, so these are known only after a paint. A resize reuses the last size and changes just
 * the page.
 */
#include "app/views/cards/card_pane.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "app/views/cards/qt_card_canvas.h"

CCardPane::CCardPane(Draw draw, QWidget* parent) : QAbstractScrollArea(parent), m_Draw(std::move(draw))
{
    setFrameShape(QFrame::StyledPanel);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
}

void CCardPane::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    painter.translate(-scrolled);
    // The exposed rectangle moves into content coordinates: scrolled down by 200, rows 0..99 of
    // the viewport become 200..299.
    CQtCardCanvas canvas(painter, logicalDpiY(), event->rect().translated(scrolled));
    const sCardArea area = m_Draw(canvas);
    const QSize size(area.width, area.height);
    if (size != m_ContentSize) {
        m_ContentSize = size;
        UpdateScrollBars();
    }
}

void CCardPane::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void CCardPane::UpdateScrollBars()
{
    const QSize page = viewport()->size();
    // Content 900 wide in a page of 600 scrolls 0..300; narrower content gives 0.
    horizontalScrollBar()->setRange(0, std::max(0, m_ContentSize.width() - page.width()));
    horizontalScrollBar()->setPageStep(page.width());
    verticalScrollBar()->setRange(0, std::max(0, m_ContentSize.height() - page.height()));
    verticalScrollBar()->setPageStep(page.height());
}
