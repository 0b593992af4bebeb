#pragma once
// The program's printer settings: every print job and preview starts from them, and
// Print Setup changes them.
#include <functional>

class QPrinter;
class QWidget;

QPrinter& ApplicationPrinter();
// 0 portrait, 1 landscape, for the next print job.
void SetPrintOrientation(int landscape);

// The 1-based pages a job prints, first to last inclusive; none when last < first.
struct sPrintedPages {
    int first;
    int last;
};
// The pages of a job of pageCount pages that the printer's range chooses (all when it has none).
sPrintedPages PrintedPages(const QPrinter& printer, int pageCount);

using PrintJob = std::function<void(QPrinter& printer)>;
// The print dialog on the program's printer, then the job when it is accepted. A page range
// chosen there holds for this job only: every dialog and preview starts from all pages.
void PrintWithDialog(QWidget* parent, const PrintJob& job);
// The preview of the program's printer; every pass runs the job over all pages.
void PreviewPrintJob(QWidget* parent, const PrintJob& job);
