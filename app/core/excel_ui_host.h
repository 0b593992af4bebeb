#pragma once
// The desktop side of an Excel export, through the document's interfaces: the file dialog
// after a template failed, the settings, the "Exporting to Excel" window.
#include "app/core/session.h"
#include "app/core/ui.h"
#include "reports/excel/excel_session.h"

class CExcelUiHost : public IExcelHost {
public:
    explicit CExcelUiHost(IUi& ui) : m_Ui(ui) {}

    std::optional<std::string> ChooseReplacementTemplate(const std::string& failedPath) override;
    void StoreDefaultTemplate(ExcelExportKind kind, const std::string& path) override;
    void OpenProgress() override;
    void CloseProgress() override;
    void SetProgressRange(int count) override;
    void StepProgress() override;

private:
    IUi& m_Ui;
};

// The session's template list, last choice and the kind's default template.
sExcelTemplateState ExcelTemplateState(CVexilSession& session, ExcelExportKind kind);
// Where shown workbooks go and where the shipped templates are.
sExcelEnvironment ExcelEnvironment(const CVexilSession& session);
