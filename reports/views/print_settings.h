#pragma once
// The program's printer settings: every print job and preview starts from them, and
// Print Setup changes them.
class QPrinter;

QPrinter& ApplicationPrinter();
// 0 portrait, 1 landscape, for the next print job.
void SetPrintOrientation(int landscape);
