// Report › Excel Report Pairing exports the results list in the order the view shows it.
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

#include "app/core/commands/command_ids.h"
#include "app/views/splitter_view.h"
#include "main_frame_fixture.h"
#include "platform/excel/cell_reference.h"
#include "platform/excel/xl_drivers.h"
#include "app/views/qt_text.h"
#include "support/fixture_files.h"
#include "support/shown_workbooks.h"

namespace {

// Opens a small tournament in a shown main window and lets the tests compare two readings of the
// pairings: the names in a list on screen and the names in the workbook that the export command
// produced.
class ResultsViewExcel : public MainFrameFixture {
protected:
    ResultsViewExcel()
    {
        // The window gets a real size and is shown first, because the tests click at positions
        // computed from the laid-out header.
        frame->resize(1000, 700);
        frame->show();
        session.m_OpenMode = OPEN_FILE;
        frame->Document().OpenDocumentFile(folder.Write("small.qvt", ReadFixture("qvt/small.qvt")));
        session.m_ExcelTemplates = {NO_TEMPLATE_ENTRY, DEFAULT_TEMPLATE_ENTRY};
        session.m_DefPaths[DEFPATH_USER_DATA].value = (folder.Path() / "Vantrel").string();
        session.m_DefTemplates[EXCEL_PAIRING_LIST].value = std::string(VEXIL_TEMPLATES_DIR) + "/PairingList.xltx";
    }

    // Builds the scripted answer to the export dialog: it stores the template choice in the
    // dialog's state and returns true to accept. The number is captured by value, since the answer
    // runs after this function has returned.
    static CScriptedUi::ExcelDialogAnswer Choose(int lastTemplate)
    {
        return [lastTemplate](ExcelExportKind, sExcelTemplateState& templates, bool&) {
            templates.lastTemplate = lastTemplate;
            return true;
        };
    }

    QTreeWidget& OverviewList() const
    {
        auto* overview = dynamic_cast<CSplitterView*>(frame->SlotView(SLOT_OVERVIEW));
        EXPECT_NE(overview, nullptr);
        return *overview->ResultsPane()->findChild<QTreeWidget*>("ctl_1018");
    }

    // Clicks the middle of a column's header. A section that starts at x = 120 and is 80 wide is
    // hit at x = 160. The event goes to the viewport, which is the widget that receives the
    // header's mouse input.
    static void ClickHeader(const QTreeWidget& list, int section)
    {
        const QHeaderView* header = list.header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                                 header->height() / 2));
    }

    // The texts of one column of the shown list, rows that have a name in "White" only.
    static std::vector<std::string> ShownWhiteNames(const QTreeWidget& list)
    {
        std::vector<std::string> names;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            if (!list.topLevelItem(i)->text(1).isEmpty())
                names.push_back(FromQString(list.topLevelItem(i)->text(1)));
        return names;
    }

    // The non-empty texts of a column of the shown workbook from a row on.
    std::vector<std::string> WorkbookColumn(const char* column, int firstRow) const
    {
        const CXlApplication reader = CXlApplication::Create({folder.Path(), "reader"});
        const CXlWorksheet sheet = reader.Workbooks().Add(shown.files.back()).Sheets().Item(1);
        std::vector<std::string> texts;
        // Forty rows are looked at, so a first row of 2 covers rows 2 to 41. Empty cells are
        // skipped and do not end the search, so gaps between names leave no trace in the result.
        for (int row = firstRow; row < firstRow + 40; ++row) {
            const std::string cell = column + std::to_string(row);
            const std::string text = sheet.Range(cell, cell).GetValue2();
            if (!text.empty())
                texts.push_back(text);
        }
        return texts;
    }

    // Collects the workbooks that the exports show; the newest is at the back, which is the one
    // WorkbookColumn reads.
    CShownWorkbooks shown;
};

TEST_F(ResultsViewExcel, TheReportMenuExportFollowsTheSortedView)
{
    QTreeWidget& list = OverviewList();
    const std::vector<std::string> byTable = ShownWhiteNames(list);
    ClickHeader(list, 1);
    const std::vector<std::string> names = ShownWhiteNames(list);
    ASSERT_GT(names.size(), 2u);
    // The click has to change the order, or an export that ignored the sorting would pass as well.
    ASSERT_NE(names, byTable);

    // The answer is registered before the command runs, because the command asks for it while it
    // is running.
    ui.ExpectExcelDialog(Choose(TEMPLATE_NONE));
    frame->RunCommand(ID_EXCEL_PAIRING);
    ASSERT_EQ(shown.files.size(), 1u);
    EXPECT_EQ(WorkbookColumn("B", 2), names);

    ui.ExpectExcelDialog(Choose(TEMPLATE_DEFAULT));
    frame->RunCommand(ID_EXCEL_PAIRING);
    ASSERT_EQ(shown.files.size(), 2u);
    const CXlApplication reader = CXlApplication::Create({folder.Path(), "reader"});
    const CXlWorksheet sheet = reader.Workbooks().Add(shown.files.back()).Sheets().Item(1);
    // With the template the names may start in any column, so the cell of the first sorted name
    // gives both the column and the row to read from.
    const auto firstName = sheet.Range("A1", "AZ1000").Find(names.front(), true);
    ASSERT_TRUE(firstName.has_value());
    const std::string column = xl::ColumnLetters(firstName->Column());
    std::vector<std::string> exported = WorkbookColumn(column.c_str(), firstName->Row());
    // Text below the list is cut off, but a short export stays short: with 10 names, 13 texts
    // become 10, while 8 remain 8 and fail the comparison.
    exported.resize(std::min(exported.size(), names.size()));
    EXPECT_EQ(exported, names);
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(ResultsViewExcel, TheActivePairingsViewIsExportedRatherThanTheOverview)
{
    frame->RunCommand(ID_VIEW_PAIRINGS_RESULTS);
    QMdiSubWindow* window = frame->SlotWindow(SLOT_RESULTS);
    ASSERT_NE(window, nullptr);
    // Side by side, so that the overview is shown too.
    frame->MdiArea()->tileSubWindows();
    // Activated after the tiling, so that the pairings window is certainly the active one when the
    // command picks its source.
    frame->MdiArea()->setActiveSubWindow(window);
    ASSERT_TRUE(frame->IsViewShown(SLOT_OVERVIEW));
    QTreeWidget& list = *window->widget()->findChild<QTreeWidget*>("ctl_1018");
    ClickHeader(list, 3);
    const std::vector<std::string> names = ShownWhiteNames(list);
    // The two lists must differ in order, otherwise the result would not tell which of them was
    // exported.
    ASSERT_NE(names, ShownWhiteNames(OverviewList()));

    ui.ExpectExcelDialog(Choose(TEMPLATE_NONE));
    frame->RunCommand(ID_EXCEL_PAIRING);
    ASSERT_EQ(shown.files.size(), 1u);
    EXPECT_EQ(WorkbookColumn("B", 2), names);
}

}  // namespace
