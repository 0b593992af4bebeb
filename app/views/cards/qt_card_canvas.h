#pragma once
// The card canvas over a QPainter, on screen or on a printer page.
#include <QRect>

#include "reports/card_canvas.h"

class QPainter;

class CQtCardCanvas : public ICardCanvas {
public:
    // exposed is the part to paint; an empty rectangle paints everything (a printed page).
    CQtCardCanvas(QPainter& painter, int dotsPerInch, const QRect& exposed = {});

    int DotsPerInch() const override { return m_Dpi; }
    void SelectFont(CardFont font, int height) override;
    sCardMetrics Metrics() const override;
    int TextWidth(std::string_view text) const override;
    void SelectPen(CardPen pen) override;
    void Text(const sCardRect& cell, int align, std::string_view text) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void Square(int left, int bottom, int side) override;
    void Scissors(int x, int y) override;
    bool IsVisible(const sCardRect& area) const override;

private:
    QPainter& m_Painter;
    const int m_Dpi;
    const QRect m_Exposed;
};
