/*
 * Draws one vector picture at whatever size is asked for, so the icon and the larger logo share
 * the same shapes.
 */
#include "app/frame/program_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// A pennant on a pole with a chequered field: the program's mark.
QPixmap DrawPennant(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shapes are laid out on a 16 by 16 grid; at size 32 one unit is 2 pixels.
    const qreal unit = size / 16.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 70, 70));
    painter.drawRect(QRectF(2 * unit, 1 * unit, 1.2 * unit, 14 * unit));
    QPainterPath pennant;
    pennant.moveTo(3.2 * unit, 1.5 * unit);
    pennant.lineTo(14.5 * unit, 5 * unit);
    pennant.lineTo(3.2 * unit, 8.5 * unit);
    pennant.closeSubpath();
    painter.setBrush(QColor(178, 34, 34));
    painter.drawPath(pennant);
    // The 6 by 4 chequer spans 3.2 to 14.6 across and 1.5 to 8.5 down, a full rectangle; the clip
    // cuts it to the triangle.
    painter.setClipPath(pennant);
    painter.setBrush(Qt::white);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 6; ++column)
            if ((row + column) % 2 == 0)
                painter.drawRect(QRectF((3.2 + column * 1.9) * unit, (1.5 + row * 1.75) * unit, 1.9 * unit, 1.75 * unit));
    return pixmap;
}

}  // namespace

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addPixmap(DrawPennant(size));
    return icon;
}

QPixmap LogoPicture()
{
    return DrawPennant(128);
}
