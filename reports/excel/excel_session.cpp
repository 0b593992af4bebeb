/*
 * Runs one spreadsheet export from creating the application to showing the workbook.
 * RunExcelExport has StartExcel open the workbook, its first sheet and the progress display, lets
 * the caller's fill write into the session, and ends with FinishExcel. The session holds the
 * automation objects and the progress flag, so Release can clean up from whatever point was
 * reached. Automation errors travel as exceptions to RunExcelExport, except while a template is
 * being opened, where OpenTemplate reports them and asks for another file.
 */
#include "reports/excel/excel_session.h"

#include <cstdio>

#include "platform/format.h"
#include "platform/messages.h"
#include "platform/path_text.h"

namespace {

void ShowAutomationMessage(const std::string& text, const std::string& caption)
{
    platform::ShowMessage(text, platform::MessageIcon::None, platform::MessageButtons::Ok, caption);
}

std::string DispatchMessageText(const COleDispatchException& error)
{
    return platform::FormatText("COleDispatchException. SCODE: %08lx, Description: \"%s\".",
                                static_cast<unsigned long>(error.m_scError), error.m_strDescription.c_str());
}

std::string OleMessageText(const COleException& error)
{
    return platform::FormatText("COleException. SCODE: %08lx.", static_cast<unsigned long>(error.m_sc));
}

void Release(sExcelSession& session, IExcelHost& host)
{
    // Copied out first, because the next line overwrites the flag together with the automation
    // objects. CloseProgress then runs only if StartExcel got as far as opening the display.
    const bool progressOpen = session.progressOpen;
    session = sExcelSession();
    if (progressOpen)
        host.CloseProgress();
}

// Opens the template, asking for another file as long as one fails; false on Cancel.
bool OpenTemplate(sExcelSession& session, ExcelExportKind kind, sExcelTemplateState& templates,
                  const sExcelEnvironment& environment, IExcelHost& host, int choice)
{
    std::string path = TemplatePath(templates, choice, environment).string();
    // Ends only when a workbook opens or the user cancels; each failure shows its message before
    // the next file is asked for.
    for (;;) {
        try {
            session.workbook = session.workbooks.Add(path);
            return true;
        } catch (const COleDispatchException& error) {
            std::string text =
                platform::FormatText("Error %08lx: Could not load [%s]\n\n", static_cast<unsigned long>(error.m_wCode),
                                     platform::PathText(path).c_str());
            // A failing user template is taken off the list, while the default one stays and the
            // message explains how to change it. The COleException branch below touches neither.
            if (choice == TEMPLATE_USER)
                RemoveFailedTemplate(templates, kind, path);
            else
                text += "You will now be asked to choose a filename as the default.\nIf you wish to change the "
                        "default afterwards, choose Tools - Options from the menu.";
            ShowAutomationMessage(text, "Could not load report template");
        } catch (const COleException& error) {
            ShowAutomationMessage(OleMessageText(error), "COleException");
        }
        const std::optional<std::string> chosen = host.ChooseReplacementTemplate(path);
        if (!chosen)
            return false;
        path = *chosen;
        // Only a replacement for the default template is remembered and stored; one chosen for a
        // user template serves just this run.
        if (choice == TEMPLATE_DEFAULT) {
            templates.defaultTemplate = path;
            host.StoreDefaultTemplate(kind, path);
        }
    }
}

}  // namespace

void ParseExcelVersion(const std::string& text, int& major, int& minor)
{
    // Both numbers must be present: "16.0" gives 16 and 0, while "16" alone falls back to 8 and 0,
    // replacing the major number already read.
    if (std::sscanf(text.c_str(), "%d.%d", &major, &minor) != 2) {
        major = 8;
        minor = 0;
    }
}

std::filesystem::path TemplatePath(const sExcelTemplateState& templates, int choice,
                                   const sExcelEnvironment& environment)
{
    // A list too short to hold the user entry falls through to the default template instead of
    // being indexed past its end.
    if (choice == TEMPLATE_USER && templates.templates.size() > TEMPLATE_USER)
        return templates.templates[TEMPLATE_USER];
    const std::filesystem::path path = templates.defaultTemplate;
    // A bare file name is looked for in the templates folder; a path with a folder part, or an
    // empty one, is returned unchanged.
    if (!path.empty() && !path.has_parent_path())
        return environment.templatesFolder / path;
    return path;
}

bool StartExcel(sExcelSession& session, ExcelExportKind kind, sExcelTemplateState& templates,
                const sExcelEnvironment& environment, IExcelHost& host)
{
    session.application = CXlApplication::Create({environment.userDataFolder, ExcelKindInfo(kind).fileBaseName});
    ParseExcelVersion(session.application.Version(), session.majorVersion, session.minorVersion);
    session.workbooks = session.application.Workbooks();
    // The clamped choice is written back, so the caller's state shows the entry this run starts
    // from.
    templates.lastTemplate = ClampedLastTemplate(templates.templates, templates.lastTemplate, kind);
    const int choice = templates.lastTemplate;
    if (choice == TEMPLATE_NONE)
        session.workbook = session.workbooks.Add();
    else if (!OpenTemplate(session, kind, templates, environment, host, choice))
        return false;
    session.sheets = session.workbook.Sheets();
    // Worksheets are numbered from 1, so this is the first sheet.
    session.worksheet = session.sheets.Item(1);
    // Opened only after the template questions are settled, so a cancelled choice never brings up
    // the progress display.
    host.OpenProgress();
    session.progressOpen = true;
    return true;
}

void FinishExcel(sExcelSession& session, IExcelHost& host)
{
    // Must come before Release, which resets the session and with it the application object used
    // here.
    session.application.SetVisible(true);
    Release(session, host);
}

bool RunExcelExport(ExcelExportKind kind, sExcelTemplateState& templates, const sExcelEnvironment& environment,
                    IExcelHost& host, const std::function<void(sExcelSession&)>& fill)
{
    // Declared outside the try block so that the handlers can still release it.
    sExcelSession session;
    try {
        if (!StartExcel(session, kind, templates, environment, host)) {
            // Cancelling is not an error: the session is released and false returned without a
            // message.
            Release(session, host);
            return false;
        }
        fill(session);
        FinishExcel(session, host);
        return true;
    } catch (const COleDispatchException& error) {
        // Released before the message, so the progress display is closed by the time the user has
        // to answer.
        Release(session, host);
        ShowAutomationMessage(DispatchMessageText(error), "COleDispatchException");
    } catch (const COleException& error) {
        Release(session, host);
        ShowAutomationMessage(OleMessageText(error), "COleException");
    }
    return false;
}
