// The template dialog of the Excel exports and the settings it stores at once.
#include "app/dialogs/export_excel_dlg.h"
#include "app/qt/qt_settings_store.h"
#include "app/qt/qt_ui.h"

// The dialog works with the caller's templates, while orderedByRanking is written only after
// acceptance.
bool CQtUi::ChooseExcelTemplate(ExcelExportKind kind, sExcelTemplateState& templates, bool& orderedByRanking,
                                const std::filesystem::path& userTemplateFolder)
{
    CExportExcel dialog(kind, templates, userTemplateFolder, m_Parent, m_HelpFolder);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    orderedByRanking = dialog.OrderedByRanking();
    return true;
}

void CQtUi::StoreSetting(const std::string& section, const std::string& key, const std::string& value)
{
    CQtSettingsStore store;
    store.WriteString(section, key, value);
    // Writes the value out before returning, so a store opened afterwards, even by another
    // process, can read it.
    store.Sync();
}
