/*
 * Forwards what an Excel export asks of its host to the user interface, and gathers from the
 * session the values an export starts with. The progress calls form a bracket: OpenProgress sets
 * the busy state and CloseProgress ends it, with the range and steps reported in between. The two
 * free functions read the session directly and need no host object.
 */
#include "app/core/excel_ui_host.h"

std::optional<std::string> CExcelUiHost::ChooseReplacementTemplate(const std::string& failedPath)
{
    // The dialog starts in the failed file's folder with its name filled in. Cancelling gives
    // nullopt, which the caller must tell apart from a path.
    const std::filesystem::path failed(failedPath);
    const sFileChoice choice{"Open Vexil Report file (Excel)", "Vantrel Excel Template (*.xltx)|*.xltx||",
                             failed.parent_path(), failed.filename().string(), "xltx"};
    const std::optional<std::filesystem::path> chosen = m_Ui.ChooseFileToOpen(choice);
    if (!chosen)
        return std::nullopt;
    return chosen->string();
}

void CExcelUiHost::StoreDefaultTemplate(ExcelExportKind kind, const std::string& path)
{
    m_Ui.StoreSetting(SETTINGS_SECTION, ExcelKindInfo(kind).settingKey, path);
}

// The wait cursor lasts as long as the progress window: the export blocks the program meanwhile.
void CExcelUiHost::OpenProgress()
{
    m_Ui.SetBusy(true);
    m_Ui.OpenProgress(ProgressKind::ExcelExport);
    m_Ui.UpdateProgressBar(1, 1);
    m_Ui.UpdateProgressBar(2, 0);
}

void CExcelUiHost::CloseProgress()
{
    // Undoes OpenProgress in reverse order: the window goes first, then the busy state.
    m_Ui.CloseProgress();
    m_Ui.SetBusy(false);
}

void CExcelUiHost::SetProgressRange(int count)
{
    m_Ui.UpdateProgressBar(0, count);
}

void CExcelUiHost::StepProgress()
{
    m_Ui.UpdateProgressBar(3, 0);
}

sExcelTemplateState ExcelTemplateState(CVexilSession& session, ExcelExportKind kind)
{
    // A list with fewer than two entries is replaced by the two fixed ones, which is why the
    // session is not const here. A longer list is left as it is.
    if (session.m_ExcelTemplates.size() < 2)
        session.m_ExcelTemplates = {NO_TEMPLATE_ENTRY, DEFAULT_TEMPLATE_ENTRY};
    return {session.m_ExcelTemplates, session.m_LastTemplate, session.m_DefTemplates[kind].value};
}

sExcelEnvironment ExcelEnvironment(const CVexilSession& session)
{
    return {session.m_DefPaths[DEFPATH_USER_DATA].value, session.m_DefPaths[DEFPATH_EXCEL_TEMPLATES].value};
}
