/*
 * Paints a fixed-size blue box from the text RoundBoxText returns at each paint, so the widget
 * keeps no copy of it.
 */
#include "app/frame/round_box.h"

#include <QPainter>

#include "reports/tournament_view_fields.h"

namespace {

QFont ArialOfHeight(int pixels)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

CRoundBox::CRoundBox(QWidget* parent) : QWidget(parent)
{
    setObjectName("ctl_1203");
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize CRoundBox::sizeHint() const
{
    return {110, 72};
}

void CRoundBox::paintEvent(QPaintEvent*)
{
    // Emitted before the text is read, so a directly connected slot runs first; painting does not
    // clear the flag.
    if (m_Stale)
        emit PaintedWhileStale();
    QPainter painter(this);
    // At the hinted 110 by 72 this leaves 106 by 68.
    const QRect area = rect().adjusted(1, 1, -3, -3);
    painter.fillRect(area, QColor(0, 0, 255));
    painter.setPen(Qt::white);
    const sRoundBoxText text = RoundBoxText();
    if (text.final) {
        painter.setFont(ArialOfHeight(24));
        painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(text.caption));
        return;
    }
    // Drawn in the widget's own font; the 36 pixel font is set only afterwards, for the number.
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(text.caption));
    painter.setFont(ArialOfHeight(36));
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, QString::fromStdString(text.number));
}
