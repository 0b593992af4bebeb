// The "Export to Excel" dialog, driven offscreen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/dialogs/export_excel_dlg.h"
#include "app/qt/url_opener.h"
#include "support/screenshot.h"
#include "support/scratch_folder.h"

namespace {

// The tests give CExportExcel a template state built from this struct, work its controls, accept
// it and then read the struct again. What the dialog stores on accept arrives in these fields, so
// the struct has to be declared before the state and the dialog and outlive both. The report type
// passed to the constructor decides which template entries and which extra controls appear.
struct sDialogState {
    // Positions matter: 0 is no template, 1 the default template, and user files start at 2.
    std::vector<std::string> templates{"--- no template ---", "- default template -", "/t/mine.xltx"};
    int lastTemplate = 0;
    std::string defaultTemplate;
    sExcelTemplateState State() { return {templates, lastTemplate, defaultTemplate}; }
};

QStringList Entries(const QComboBox& combo)
{
    QStringList entries;
    for (int row = 0; row < combo.count(); ++row)
        entries << combo.itemText(row);
    return entries;
}

TEST(ExportExcelDialog, TheReportsOfferNoEmptyTemplateAndPreselectTheDefault)
{
    sDialogState values;
    sExcelTemplateState state = values.State();
    // A cross table leaves out "no template", so combo row 0 stands for position 1 of the full
    // list.
    CExportExcel dialog(EXCEL_CROSS_TABLE, state, "/t", nullptr);
    dialog.show();
    auto* combo = dialog.findChild<QComboBox*>("ctl_1006");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(Entries(*combo), (QStringList{"- default template -", "/t/mine.xltx"}));
    EXPECT_EQ(combo->currentIndex(), 0);
    // isVisible() is true only within a shown window, hence the show() before these checks.
    EXPECT_FALSE(dialog.findChild<QLabel*>("ctl_1231")->isVisible());
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("ctl_1104")->isVisible());
    KeepScreenshot("ExportExcelDialog", dialog, "cross_table");

    dialog.findChild<QCheckBox*>("ctl_1104")->setChecked(true);
    dialog.accept();
    // Row 0 was selected, yet TEMPLATE_DEFAULT is stored: the row is shifted back to its place in
    // the full list.
    EXPECT_EQ(values.lastTemplate, TEMPLATE_DEFAULT);
    EXPECT_TRUE(dialog.OrderedByRanking());
}

TEST(ExportExcelDialog, TypedTextBecomesUserTemplateTwo)
{
    sDialogState values;
    // Position 2 is "/t/mine.xltx". The ranking list offers all three entries, so here row and
    // position agree.
    values.lastTemplate = 2;
    sExcelTemplateState state = values.State();
    CExportExcel dialog(EXCEL_PLAYERS_RANKING, state, "/t", nullptr);
    dialog.show();
    auto* combo = dialog.findChild<QComboBox*>("ctl_1006");
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), "/t/mine.xltx");
    EXPECT_TRUE(dialog.findChild<QLabel*>("ctl_1231")->isVisible());
    EXPECT_FALSE(dialog.findChild<QCheckBox*>("ctl_1104")->isVisible());
    KeepScreenshot("ExportExcelDialog", dialog, "ranking_list");

    // keyClicks adds to the text already there, so the preselected path has to go first.
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), "/t/typed.xltx");
    dialog.accept();
    EXPECT_EQ(values.lastTemplate, TEMPLATE_USER);
    // The typed path takes position 2 and moves "/t/mine.xltx" to 3; the two fixed entries keep
    // their places.
    EXPECT_EQ(values.templates, (std::vector<std::string>{"--- no template ---", "- default template -",
                                                          "/t/typed.xltx", "/t/mine.xltx"}));
}

TEST(ExportExcelDialog, F1OpensItsHelpPage)
{
    CScratchFolder folder;
    const std::filesystem::path page = folder.Write("help/export_to_excel.html", "<html></html>");
    std::vector<QUrl> opened;
    // The recorder refers to the local list, so the opener it replaced is kept and put back after
    // the key press.
    const UrlOpener previous = SetUrlOpener([&opened](const QUrl& url) { opened.push_back(url); });
    sDialogState values;
    sExcelTemplateState state = values.State();
    CExportExcel dialog(EXCEL_PAIRING_LIST, state, "/t", nullptr, folder.Path() / "help");
    dialog.show();
    dialog.activateWindow();
    // Activation by the window system is asynchronous, so the key waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_F1);
    SetUrlOpener(previous);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toLocalFile().toStdString(), page.string());
}

}  // namespace
