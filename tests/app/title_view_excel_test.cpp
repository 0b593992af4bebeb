// The title view's "List..." and "Details..." buttons export workbooks through the document.
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "app/core/doc/vexil_doc.h"
#include "app/core/commands/view_slots.h"
#include "app/views/slot_views.h"
#include "app_fixture.h"
#include "platform/excel/workbook_show.h"
#include "app/views/reports/title_view.h"
#include "support/fixture_files.h"

namespace {

// Sets up an open tournament, the two norm templates and a recording workbook opener, so that a
// button click runs the export through to the finished file without starting another program.
class TitleViewExcel : public AppFixture {
protected:
    TitleViewExcel() : session(folder.Path() / "program", folder.Path()), document(session, ui, views)
    {
        // The open mode is read when the document opens a file, so it is set first.
        session.m_OpenMode = OPEN_FILE;
        document.OpenDocumentFile(folder.Write("small.qvt", ReadFixture("qvt/small.qvt")));
        session.m_ExcelTemplates = {NO_TEMPLATE_ENTRY, DEFAULT_TEMPLATE_ENTRY};
        session.m_DefPaths[DEFPATH_USER_DATA].value = (folder.Path() / "Vantrel").string();
        session.m_DefTemplates[EXCEL_NORM_LIST].value = std::string(VEXIL_TEMPLATES_DIR) + "/NormList.xltx";
        session.m_DefTemplates[EXCEL_NORM_DETAILS].value = std::string(VEXIL_TEMPLATES_DIR) + "/NormDetails.xltx";
        // The opener is global and captures this fixture, so the destructor clears it. It returns
        // true, as if the workbook had been opened.
        xl::SetWorkbookOpener([this](const std::filesystem::path& file) {
            shown.push_back(file.filename().string());
            return true;
        });
    }
    ~TitleViewExcel() override { xl::SetWorkbookOpener({}); }

    // Answers the export dialog as a user would who picks the default template and confirms.
    static CScriptedUi::ExcelDialogAnswer Accept()
    {
        return [](ExcelExportKind, sExcelTemplateState& templates, bool&) {
            templates.lastTemplate = TEMPLATE_DEFAULT;
            return true;
        };
    }

    // The document refers to the three members above it, so they must be declared, and thus built,
    // before it.
    CScriptedUi ui;
    CRecordingViews views;
    CVexilSession session;
    CVexilDoc document;
    std::vector<std::string> shown;
};

TEST_F(TitleViewExcel, TheButtonsExportTheListAndTheSelectedPlayer)
{
    std::unique_ptr<CVexilView> view(CreateSlotView(SLOT_TITLE_RESULTS, document, nullptr));
    auto* title = dynamic_cast<CTitleView*>(view.get());
    ASSERT_NE(title, nullptr);
    title->show();
    title->RefreshView();
    // The answer is queued before the click, because the dialog is asked for while the click is
    // still being handled.
    ui.ExpectExcelDialog(Accept());
    QTest::mouseClick(title->findChild<QPushButton*>("ctl_1060"), Qt::LeftButton);
    // The details export concerns one player, so a row is selected before the second button is
    // pressed.
    title->PlayerList()->setCurrentItem(title->PlayerList()->topLevelItem(0));
    ui.ExpectExcelDialog(Accept());
    QTest::mouseClick(title->findChild<QPushButton*>("ctl_1061"), Qt::LeftButton);
    EXPECT_EQ(shown, (std::vector<std::string>{"norm-list.xlsx", "norm-details.xlsx"}));
    EXPECT_EQ(ui.ExcelDialogsShown(), (std::vector<ExcelExportKind>{EXCEL_NORM_LIST, EXCEL_NORM_DETAILS}));
}

}  // namespace
