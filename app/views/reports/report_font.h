#pragma once
// The face of the text reports: their columns line up only in a fixed-pitch typewriter
// face, on screen and on paper.
#include <QFont>

class QPaintDevice;

// The face with characters of the given height in device pixels.
QFont ReportFont(int pixelHeight);

struct sReportFontMetrics {
    int charWidth = 1;
    int lineHeight = 1;  // character height plus external leading
};
sReportFontMetrics ReportFontMetrics(const QFont& font, QPaintDevice* device);
