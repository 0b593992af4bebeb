/*
 * Carries out the card drawing calls on a QPainter, turning the canvas's fonts, alignment flags
 * and rectangles into Qt's. The font and pen live in the painter, so SelectFont must come before
 * measuring or writing text, and a selection holds until the next one. Coordinates go to the
 * painter unchanged, in the units of its device.
 */
#include "app/views/cards/qt_card_canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "app/views/qt_text.h"
#include "app/views/reports/report_font.h"

namespace {

QFont CardQtFont(CardFont font, int height)
{
    if (font == CardFont::Mono)
        return ReportFont(height);
    QFont face(QStringLiteral("Arial"));
    face.setStyleHint(QFont::SansSerif);
    // Height is in pixels; Qt refuses a pixel size of 0 or less, hence the floor of 1.
    face.setPixelSize(std::max(1, height));
    face.setBold(font == CardFont::Bold);
    return face;
}

Qt::Alignment QtAlignment(int align)
{
    // If several flags are set, centre wins over right and vertical centre over bottom; with none
    // the text goes to the top left.
    Qt::Alignment result = (align & ALIGN_CENTER)  ? Qt::AlignHCenter
                           : (align & ALIGN_RIGHT) ? Qt::AlignRight
                                                   : Qt::AlignLeft;
    result |= (align & ALIGN_VCENTER) ? Qt::AlignVCenter : (align & ALIGN_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    return result;
}

}  // namespace

CQtCardCanvas::CQtCardCanvas(QPainter& painter, int dotsPerInch, const QRect& exposed)
    : m_Painter(painter), m_Dpi(dotsPerInch), m_Exposed(exposed)
{
    // A pen of width 0 draws one device pixel wide under any scaling.
    m_Painter.setPen(QPen(Qt::black, 0));
    m_Painter.setBrush(Qt::NoBrush);
}

void CQtCardCanvas::SelectFont(CardFont font, int height)
{
    m_Painter.setFont(CardQtFont(font, height));
}

sCardMetrics CQtCardCanvas::Metrics() const
{
    // Measured for the painter's own device, so that the sizes fit its resolution on screen and on
    // paper. Both results are at least 1.
    const QFontMetrics metrics(m_Painter.font(), m_Painter.device());
    return {std::max(1, metrics.averageCharWidth()), std::max(1, metrics.lineSpacing())};
}

int CQtCardCanvas::TextWidth(std::string_view text) const
{
    return QFontMetrics(m_Painter.font(), m_Painter.device()).horizontalAdvance(ToQString(text));
}

void CQtCardCanvas::SelectPen(CardPen pen)
{
    m_Painter.setPen(QPen(Qt::black, 0, pen == CardPen::Dashed ? Qt::DashLine : Qt::SolidLine));
}

void CQtCardCanvas::Text(const sCardRect& cell, int align, std::string_view text)
{
    // The cell's right and bottom lie outside it, while QRect's corners lie inside: left 10 and
    // right 50 cover pixels 10..49.
    const QRect rect(QPoint(cell.left, cell.top), QPoint(cell.right - 1, cell.bottom - 1));
    m_Painter.drawText(rect, static_cast<int>(QtAlignment(align)) | Qt::TextDontClip | Qt::TextSingleLine,
                       ToQString(text));
}

void CQtCardCanvas::Line(int x1, int y1, int x2, int y2)
{
    m_Painter.drawLine(x1, y1, x2, y2);
}

void CQtCardCanvas::Square(int left, int bottom, int side)
{
    // The square stands on its bottom edge: bottom 100 and side 20 start at 80.
    m_Painter.drawRect(left, bottom - side, side, side);
}

void CQtCardCanvas::Scissors(int x, int y)
{
    const QFont previous = m_Painter.font();
    QFont symbol(QStringLiteral("DejaVu Sans"));
    // The symbol takes the size of the selected font, which is put back afterwards so that later
    // text is unaffected.
    symbol.setPixelSize(std::max(1, previous.pixelSize()));
    m_Painter.setFont(symbol);
    // drawText takes a baseline; lifting it by the descent puts the bottom of the font's line at
    // y.
    m_Painter.drawText(QPoint(x, y - QFontMetrics(symbol, m_Painter.device()).descent()), QString(QChar(0x2702)));
    m_Painter.setFont(previous);
}

bool CQtCardCanvas::IsVisible(const sCardRect& area) const
{
    return m_Exposed.isEmpty() ||
           m_Exposed.intersects(QRect(QPoint(area.left, area.top), QPoint(area.right, area.bottom)));
}
