// "Export to Excel..." of the tournament, results and players views exports that view.
#include "app/core/commands/command_ids.h"
#include "app/core/doc/vexil_doc.h"
#include "app/core/commands/view_slots.h"
#include "app/views/slot_views.h"
#include "app_fixture.h"
#include "platform/excel/workbook_show.h"
#include "reports/excel/excel_export_kind.h"
#include "app/views/vexil_view.h"
#include "support/fixture_files.h"

namespace {

// Opens a real tournament and gives each of the three report kinds its default template, so that a
// view's export command can run to the end. Finished workbooks are only noted by file name.
class ViewExcelExport : public AppFixture {
protected:
    ViewExcelExport() : session(folder.Path() / "program", folder.Path()), document(session, ui, views)
    {
        session.m_OpenMode = OPEN_FILE;
        document.OpenDocumentFile(folder.Write("small.qvt", ReadFixture("qvt/small.qvt")));
        session.m_ExcelTemplates = {NO_TEMPLATE_ENTRY, DEFAULT_TEMPLATE_ENTRY};
        session.m_DefPaths[DEFPATH_USER_DATA].value = (folder.Path() / "Vantrel").string();
        // The template name comes from the table of export kinds, so the loop needs no file names
        // of its own.
        for (const ExcelExportKind kind : {EXCEL_TOURNAMENT_REPORT, EXCEL_PAIRING_LIST, EXCEL_PLAYERS_RANKING})
            session.m_DefTemplates[kind].value =
                std::string(VEXIL_TEMPLATES_DIR) + "/" + ExcelKindInfo(kind).defaultTemplate;
        // The lambda holds this fixture while the opener is global; the destructor has to take it
        // out again before the members are gone.
        xl::SetWorkbookOpener([this](const std::filesystem::path& file) {
            shown.push_back(file.filename().string());
            return true;
        });
    }
    ~ViewExcelExport() override { xl::SetWorkbookOpener({}); }

    // The order of declaration matters: the document is built last, from references to the three
    // members before it.
    CScriptedUi ui;
    CRecordingViews views;
    CVexilSession session;
    CVexilDoc document;
    std::vector<std::string> shown;
};

TEST_F(ViewExcelExport, EachViewExportsItsOwnReport)
{
    // All three views share one document and one command id, so only the view that receives the
    // command can decide which report is made.
    for (const int slot : {SLOT_TOURNAMENT, SLOT_RESULTS, SLOT_PLAYERS}) {
        std::unique_ptr<CVexilView> view(CreateSlotView(slot, document, nullptr));
        ASSERT_NE(view, nullptr);
        view->RefreshView();
        // One answer is queued for each pass, and the dialog takes it up when the command runs.
        ui.ExpectExcelDialog([](ExcelExportKind, sExcelTemplateState& templates, bool&) {
            templates.lastTemplate = TEMPLATE_DEFAULT;
            return true;
        });
        EXPECT_TRUE(view->OnCommand(ID_EXPORT_EXCEL)) << "slot " << slot;
    }
    // Names and kinds are compared in the order of the slots, so a swapped or doubled export would
    // show up as well.
    EXPECT_EQ(shown, (std::vector<std::string>{"tournament-report.xlsx", "pairing-list.xlsx", "players-ranking.xlsx"}));
    EXPECT_EQ(ui.ExcelDialogsShown(),
              (std::vector<ExcelExportKind>{EXCEL_TOURNAMENT_REPORT, EXCEL_PAIRING_LIST, EXCEL_PLAYERS_RANKING}));
}

}  // namespace
