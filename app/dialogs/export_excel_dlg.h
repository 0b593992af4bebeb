#pragma once
// "Export to Excel": the choice of the workbook template of one export kind.
#include <QDialog>

#include <filesystem>

#include "reports/excel/template_choice.h"

class QCheckBox;
class QComboBox;

class CExportExcel : public QDialog {
    Q_OBJECT
public:
    // F1 opens the dialog's help page from helpFolder, when one is given.
    CExportExcel(ExcelExportKind kind, sExcelTemplateState& templates, std::filesystem::path userTemplateFolder,
                 QWidget* parent, std::filesystem::path helpFolder = {});

    bool OrderedByRanking() const;
    void accept() override;

private:
    void FillTemplates();
    void OnLoadTemplate();

    ExcelExportKind m_nKind;
    sExcelTemplateState& m_Templates;
    std::filesystem::path m_UserTemplateFolder;
    QComboBox* m_Template = nullptr;
    QCheckBox* m_OrderedByRanking = nullptr;
};
