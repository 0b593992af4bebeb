/*
 * Supplies the fixed-pitch report font and the size of its character cell, measured for the device
 * drawn on.
 */
#include "app/views/reports/report_font.h"

#include <QFontMetrics>

#include <algorithm>

QFont ReportFont(int pixelHeight)
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter, QFont::PreferMatch);
    font.setFixedPitch(true);
    font.setWeight(QFont::Normal);
    font.setPixelSize(std::max(1, pixelHeight));
    return font;
}

sReportFontMetrics ReportFontMetrics(const QFont& font, QPaintDevice* device)
{
    const QFontMetrics metrics(font, device);
    // Neither size goes below 1, since the report views divide by the line height.
    return {std::max(1, metrics.horizontalAdvance(QLatin1Char('0'))), std::max(1, metrics.lineSpacing())};
}
