#pragma once
// The scrolling text pane of a report view: it paints the report that its view has
// just regenerated, and hands its right-button click to the view.
#include <QAbstractScrollArea>

class CRankingView;

class CReportsView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CReportsView(CRankingView& owner);

    // The report's size in pixels; the scroll bars follow it.
    void SetContentSize(const QSize& size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateScrollBars();

    CRankingView& m_Owner;
    QSize m_ContentSize{100, 100};
};
