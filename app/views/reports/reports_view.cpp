/*
 * Scrolls a report by whole pixels and leaves the drawing to the owning view. The scroll bar
 * values are the offset of the viewport within the report, and their ranges are renewed whenever
 * the report or the viewport changes size.
 */
#include "app/views/reports/reports_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "app/views/reports/ranking_view.h"

CReportsView::CReportsView(CRankingView& owner) : QAbstractScrollArea(&owner), m_Owner(owner)
{
    setObjectName("ctl_106");
    setFrameShape(QFrame::StyledPanel);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
}

void CReportsView::SetContentSize(const QSize& size)
{
    if (size == m_ContentSize)
        return;
    m_ContentSize = size;
    UpdateScrollBars();
}

void CReportsView::UpdateScrollBars()
{
    const QSize page = viewport()->size();
    // A report 800 wide in a viewport of 600 scrolls from 0 to 200; a narrower one gets the empty
    // range 0 to 0.
    horizontalScrollBar()->setRange(0, std::max(0, m_ContentSize.width() - page.width()));
    horizontalScrollBar()->setPageStep(page.width());
    verticalScrollBar()->setRange(0, std::max(0, m_ContentSize.height() - page.height()));
    verticalScrollBar()->setPageStep(page.height());
    verticalScrollBar()->setSingleStep(12);
}

void CReportsView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    painter.translate(-scrolled);
    m_Owner.DrawReportOnScreen(painter, event->rect().translated(scrolled));
}

void CReportsView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}
