// The scripted answers of the Excel template dialog and the stored settings.
#include <gtest/gtest.h>

#include "support/scripted_ui.h"

void CScriptedUi::ExpectExcelDialog(ExcelDialogAnswer answer)
{
    // These answers queue apart from m_Script, so their order relative to messages and file
    // dialogs is not checked.
    m_ExcelDialogAnswers.push_back(std::move(answer));
}

bool CScriptedUi::ChooseExcelTemplate(ExcelExportKind kind, sExcelTemplateState& templates, bool& orderedByRanking,
                                      const std::filesystem::path&)
{
    // Recorded before the script is consulted, so an unexpected dialog appears here too.
    m_ExcelDialogsShown.push_back(kind);
    if (m_ExcelDialogAnswers.empty()) {
        ADD_FAILURE() << "unexpected Export to Excel dialog";
        return false;
    }
    const ExcelDialogAnswer answer = std::move(m_ExcelDialogAnswers.front());
    m_ExcelDialogAnswers.pop_front();
    // The answer edits templates and orderedByRanking in place; false means cancelled.
    return answer(kind, templates, orderedByRanking);
}

void CScriptedUi::StoreSetting(const std::string& section, const std::string& key, const std::string& value)
{
    m_StoredSettings.push_back({section, key, value});
}
