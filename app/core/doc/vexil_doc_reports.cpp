/*
 * Asks for a target file and, unless the choice is cancelled, makes the report first and then
 * saves its text to the chosen path.
 */
#include "app/core/ui.h"
#include "app/core/doc/vexil_doc.h"
#include "reports/make_report.h"
#include "reports/report_buffer.h"

bool CVexilDoc::SaveReportAs(int kind, int startRound, bool oldTrf06)
{
    sFileChoice choice;
    choice.filter = "Text file (*.txt; *.trf)|*.txt;*.trf||";
    choice.defaultExtension = "txt";
    const std::optional<std::filesystem::path> path = m_Ui.ChooseFileToSave(choice);
    if (!path)
        return false;
    MakeReport(Tournament(), kind, startRound, oldTrf06);
    return SaveReportText(*path);
}
