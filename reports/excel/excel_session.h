#pragma once
// One export's spreadsheet: starting it from the chosen template, the progress window while
// the fill runs, handing the finished workbook to the user, and the automation errors.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/excel/xl_drivers.h"
#include "reports/excel/excel_export_kind.h"
#include "reports/excel/template_choice.h"

// The progress bar of the "Exporting to Excel" window.
class IExcelProgress {
public:
    virtual ~IExcelProgress() = default;
    virtual void SetProgressRange(int count) = 0;
    virtual void StepProgress() = 0;
};

// What the desktop program gives an export: the file dialog, the settings, the progress
// window (which also tells that the program is busy).
class IExcelHost : public IExcelProgress {
public:
    // The file dialog after a template failed to open, starting at the failed path; nullopt
    // when the user cancels.
    virtual std::optional<std::string> ChooseReplacementTemplate(const std::string& failedPath) = 0;
    // A replacement for a kind's default template, stored at once.
    virtual void StoreDefaultTemplate(ExcelExportKind kind, const std::string& path) = 0;
    virtual void OpenProgress() = 0;
    virtual void CloseProgress() = 0;
};

struct sExcelEnvironment {
    std::filesystem::path userDataFolder;   // where shown workbooks are saved
    std::filesystem::path templatesFolder;  // the shipped templates
};

// The driver set of one export.
struct sExcelSession {
    CXlApplication application;
    CXlWorkbooks workbooks;
    CXlWorkbook workbook;
    CXlSheets sheets;
    CXlWorksheet worksheet;
    CXlRange range;
    int majorVersion = 8;
    int minorVersion = 0;
    bool progressOpen = false;
};

// Opens the workbook of the kind's template choice and the progress window; false when the
// export cannot go on (the user cancelled the file dialog).
bool StartExcel(sExcelSession& session, ExcelExportKind kind, sExcelTemplateState& templates,
                const sExcelEnvironment& environment, IExcelHost& host);
// Shows the workbook and lets go of the drivers and the progress window.
void FinishExcel(sExcelSession& session, IExcelHost& host);

// Start, fill, finish. An automation error on the way is shown in its message box and ends
// the export: no workbook is shown, the progress window is gone. True when it was shown.
bool RunExcelExport(ExcelExportKind kind, sExcelTemplateState& templates, const sExcelEnvironment& environment,
                    IExcelHost& host, const std::function<void(sExcelSession&)>& fill);

// "16.0" gives 16 and 0; a text that does not read as two numbers gives 8 and 0.
void ParseExcelVersion(const std::string& text, int& major, int& minor);

// The file a template choice names: the kind's default (a bare name is looked up in the
// templates folder) or the user template.
std::filesystem::path TemplatePath(const sExcelTemplateState& templates, int choice,
                                   const sExcelEnvironment& environment);
