/*
 * Maps a command id to a toolbar picture. File and round commands mostly take the style's standard
 * icons, while printing, views and reports get a drawn sheet with a short mark and a coloured
 * band.
 */
#include "app/frame/toolbar_icons.h"

#include <QPainter>
#include <QStyle>

#include "app/core/commands/command_ids.h"

namespace {

// A sheet of paper with a short mark, for the views and reports.
QIcon PageIcon(const QString& mark, const QColor& colour)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 90), 1.5));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4.5, 2.5, 23, 27));
    // The 1.5 wide outline is centred on the sheet's edge, so it reaches in to 5.25 and 3.25; the
    // band starts there and ends at 26.75, leaving the frame uncovered.
    painter.fillRect(QRectF(5.25, 3.25, 21.5, 7), colour);
    QFont font("DejaVu Sans");
    // Marks of three characters, such as "TRF" or "P&R", get 10 pixels; "Pl" and shorter ones get
    // 12.
    font.setPixelSize(mark.size() > 2 ? 10 : 12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 40));
    painter.drawText(QRectF(4, 10, 24, 19), Qt::AlignCenter, mark);
    return QIcon(pixmap);
}

}  // namespace

// The style is dereferenced for the standard icons, so it must not be null for those ids.
QIcon ToolbarIcon(int commandId, const QStyle* style)
{
    // The band's colour tells the groups apart: blue for views, red for reports; printing has its
    // own grey.
    const QColor view(70, 130, 180);
    const QColor report(178, 34, 34);
    switch (commandId) {
    case ID_FILE_NEW:
        return style->standardIcon(QStyle::SP_FileIcon);
    case ID_FILE_OPEN:
        return style->standardIcon(QStyle::SP_DialogOpenButton);
    case ID_FILE_SAVE:
        return style->standardIcon(QStyle::SP_DialogSaveButton);
    case ID_FILE_PRINT:
        return PageIcon("P", QColor(120, 120, 120));
    case ID_FIRST_ROUND:
        return style->standardIcon(QStyle::SP_MediaSkipBackward);
    case ID_PREVIOUS_ROUND:
        return style->standardIcon(QStyle::SP_MediaSeekBackward);
    case ID_NEXT_ROUND:
        return style->standardIcon(QStyle::SP_MediaSeekForward);
    case ID_LAST_ROUND:
        return style->standardIcon(QStyle::SP_MediaSkipForward);
    case ID_VIEW_OVERVIEW:
        return PageIcon("O", view);
    case ID_VIEW_TOURNAMENT:
        return PageIcon("T", view);
    case ID_VIEW_PLAYERS:
        return PageIcon("Pl", view);
    case ID_VIEW_PAIRINGS_RESULTS:
        return PageIcon("P&R", view);
    case ID_REPORT_RANKING:
        return PageIcon("R", report);
    case ID_REPORT_RANKING_GAMES:
        return PageIcon("RG", report);
    case ID_REPORT_TITLE:
        return PageIcon("N", report);
    case ID_REPORT_TOURNAMENT:
        return PageIcon("TR", report);
    case ID_REPORT_RATINGS:
        return PageIcon("Elo", report);
    case ID_REPORT_PLAYER_CARDS:
        return PageIcon("C", report);
    case ID_REPORT_PAIRING:
        return PageIcon("Pg", report);
    case ID_REPORT_CROSS_TABLE:
        return PageIcon("X", report);
    case ID_REPORT_TRF:
        return PageIcon("TRF", report);
    default:
        // An id without a picture yields a null icon.
        return {};
    }
}
