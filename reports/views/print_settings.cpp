/*
 * Keeps one shared QPrinter, created on first use, so a changed orientation carries over to later
 * jobs.
 */
#include "reports/views/print_settings.h"

#include <QPageLayout>
#include <QPrinter>

QPrinter& ApplicationPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

void SetPrintOrientation(int landscape)
{
    ApplicationPrinter().setPageOrientation(landscape != 0 ? QPageLayout::Landscape : QPageLayout::Portrait);
}
