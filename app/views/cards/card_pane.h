#pragma once
// The scrolling pane a card view draws its cards on; it repaints from the tournament
// each time and keeps no data of its own.
#include <QAbstractScrollArea>

#include <functional>

#include "reports/pairing_cards.h"

class ICardCanvas;

class CCardPane : public QAbstractScrollArea {
    Q_OBJECT
public:
    // draw paints what is exposed and returns the size of everything it would paint.
    using Draw = std::function<sCardArea(ICardCanvas& canvas)>;
    CCardPane(Draw draw, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateScrollBars();

    Draw m_Draw;
    QSize m_ContentSize;
};
