/*
 * Runs print jobs and previews on one shared QPrinter, whose settings last between jobs while
 * CWholeDocumentScope resets its page range around each.
 */
#include "app/views/print_settings.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>

namespace {

// Clears the printer's page range on entry and on exit, so that no range outlives its job.
class CWholeDocumentScope {
public:
    explicit CWholeDocumentScope(QPrinter& printer) : m_Printer(printer) { PrintAllPages(); }
    ~CWholeDocumentScope() { PrintAllPages(); }
    CWholeDocumentScope(const CWholeDocumentScope&) = delete;
    CWholeDocumentScope& operator=(const CWholeDocumentScope&) = delete;

private:
    void PrintAllPages()
    {
        m_Printer.setPrintRange(QPrinter::AllPages);
        m_Printer.setFromTo(0, 0);
    }

    QPrinter& m_Printer;
};

}  // namespace

QPrinter& ApplicationPrinter()
{
    // Built on the first call, which has to come after the application object exists.
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

void SetPrintOrientation(int landscape)
{
    ApplicationPrinter().setPageOrientation(landscape != 0 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

sPrintedPages PrintedPages(const QPrinter& printer, int pageCount)
{
    if (printer.printRange() != QPrinter::PageRange || printer.fromPage() <= 0)
        return {1, pageCount};
    const int first = printer.fromPage();
    // Of 10 pages, a range of 3 to 20 gives 3 to 10, and 12 to 15 gives 12 to 10, which prints
    // nothing.
    return {first, std::min(pageCount, std::max(first, printer.toPage()))};
}

void PrintWithDialog(QWidget* parent, const PrintJob& job)
{
    QPrinter& printer = ApplicationPrinter();
    // Declared before the dialog so that it opens with all pages chosen; the reset on exit comes
    // after the job, which still sees the user's range.
    const CWholeDocumentScope wholeDocument(printer);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted)
        job(printer);
}

void PreviewPrintJob(QWidget* parent, const PrintJob& job)
{
    QPrinter& printer = ApplicationPrinter();
    const CWholeDocumentScope wholeDocument(printer);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName("print_preview");
    // job is captured by reference, which holds because this function stays in exec while the
    // preview asks for pages.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&job](QPrinter* target) { job(*target); });
    dialog.exec();
}
