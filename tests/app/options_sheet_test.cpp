/*
 * Works the options sheet through its real controls and checks what reaches the settings store and
 * the session. Settings live in memory, and answers to folder, file and message prompts are
 * scripted in advance through ui, so each expectation must be set before the click that asks for
 * it. Modal dialogs are handled by a zero timer queued before the click that opens them. The help
 * tests swap the program's URL opener for one that records addresses, and put the old one back.
 */
#include "app/sheets/options/options_sheet.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "app/dialogs/help.h"
#include "app/sheets/options/rating_list_dialog.h"
#include "app/qt/url_opener.h"
#include "app_fixture.h"
#include "support/fixture_files.h"

namespace {

class OptionsSheetTest : public AppFixture {
protected:
    OptionsSheetTest() : session(folder.Path() / "program", folder.Path() / "docs")
    {
        // Loaded before a test copies settings.values, so the copy is a fair base for counting
        // what the sheet adds.
        session.LoadPathSettings(settings);
    }

    // Makes the page current as well as returning it; the F1 check depends on that, since help
    // follows the current page.
    QWidget* Page(COptionsSheet& sheet, int index) const
    {
        sheet.Tabs()->setCurrentIndex(index);
        return sheet.Tabs()->widget(index);
    }
    // Searches below the given parent, because ids repeat between pages: 1222 is Default on the
    // first two and Delete on the third. EXPECT is used since ASSERT cannot stand in a function
    // that returns a value.
    template <typename T>
    static T* Control(QWidget* parent, int id)
    {
        T* control = parent->findChild<T*>(QString("ctl_%1").arg(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }
    // Rows are numbered from 0, and on the folders page they follow the DEFPATH_ order, so those
    // constants serve as row numbers.
    static void SelectRow(QWidget* page, int row)
    {
        auto* list = Control<QTreeWidget>(page, 1000);
        list->setCurrentItem(list->topLevelItem(row));
    }

    CMemorySettings settings;
    CScriptedUi ui;
    CVexilSession session;
};

// Modify and Default wait for a row; OK stores the edited rows, Cancel nothing.
TEST_F(OptionsSheetTest, FolderAndTemplatePages)
{
    const auto stored = settings.values;
    {
        COptionsSheet sheet(session, ui, settings, nullptr);
        sheet.show();
        QWidget* folders = Page(sheet, 0);
        EXPECT_FALSE(Control<QPushButton>(folders, 1221)->isEnabled());
        Screenshot(sheet, "default_file_locations");
        SelectRow(folders, DEFPATH_PUBLISH);
        ASSERT_TRUE(Control<QPushButton>(folders, 1221)->isEnabled());
        ui.ExpectFolder(std::filesystem::path("/srv/site"));
        Control<QPushButton>(folders, 1221)->click();
        // The list shows the new folder at once, while the store is checked after the sheet was
        // accepted.
        EXPECT_EQ(Control<QTreeWidget>(folders, 1000)->topLevelItem(DEFPATH_PUBLISH)->text(1), "/srv/site");

        QWidget* templates = Page(sheet, 1);
        Screenshot(sheet, "excel_templates");
        SelectRow(templates, 0);
        // Changed after the page was built, to show that Default works out its path at the click:
        // "/tpl/" and the file name give "/tpl/Tournament.xltx".
        session.m_DefPaths[DEFPATH_EXCEL_TEMPLATES].value = "/tpl/";
        Control<QPushButton>(templates, 1222)->click();
        sheet.accept();
    }
    EXPECT_EQ(settings.values["Settings/DefPath_Publish"], "/srv/site");
    EXPECT_EQ(settings.values["Settings/DefTemplate_Tournament"], "/tpl/Tournament.xltx");
    // Two new keys, one for each edited row. Neither the untouched rows nor the folder changed
    // directly in the session add a third.
    EXPECT_EQ(settings.values.size(), stored.size() + 2);

    const auto accepted = settings.values;
    COptionsSheet cancelled(session, ui, settings, nullptr);
    SelectRow(Page(cancelled, 0), 0);
    Control<QPushButton>(Page(cancelled, 0), 1222)->click();
    cancelled.reject();
    // The whole map is compared, so a changed value would show as well as a new key.
    EXPECT_EQ(settings.values, accepted);
}

// Add reads the list before it registers it; Delete asks first; Modify keeps a type
// that was left unchosen.
TEST_F(OptionsSheetTest, RatingListsPage)
{
    const std::filesystem::path csv = folder.Write("lists/players.csv", ReadFixture("ratinglist/national.csv"));
    COptionsSheet sheet(session, ui, settings, nullptr);
    sheet.show();
    QWidget* page = Page(sheet, 2);
    EXPECT_FALSE(Control<QPushButton>(page, 1222)->isEnabled());

    // Runs inside the Add dialog's event loop, so it has to be queued before the click on 1223,
    // which returns when the dialog closes.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CRatingListDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        Control<QComboBox>(dialog, 1085)->setCurrentIndex(PositionFromRatingListType(RLT_NATIONAL_CSV));
        ui.ExpectOpenFile(csv);
        Control<QPushButton>(dialog, 1265)->click();
        // The name is filled in from the chosen file: "players.csv" gives "players".
        EXPECT_EQ(Control<QLineEdit>(dialog, 1053)->text(), "players");
        Screenshot(*dialog, "add_rating_list");
        Control<QPushButton>(dialog, 1)->click();
    });
    Control<QPushButton>(page, 1223)->click();
    ASSERT_EQ(session.m_RatingLists.size(), 1u);
    // The session's list is changed as soon as the dialog ends, without waiting for the sheet to
    // be accepted.
    EXPECT_EQ(session.m_RatingLists[0], (sRatinglistInfo{RLT_NATIONAL_CSV, "players", csv.string()}));
    Screenshot(sheet, "rating_lists");

    SelectRow(page, 0);
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CRatingListDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Control<QPushButton>(dialog, 1)->text(), "&Modify");
        // Index -1 leaves the type box empty. The entry must keep its type and path and take just
        // the new name, "Club".
        Control<QComboBox>(dialog, 1085)->setCurrentIndex(-1);
        Control<QLineEdit>(dialog, 1053)->setText("Club");
        Control<QPushButton>(dialog, 1)->click();
    });
    Control<QPushButton>(page, 1221)->click();
    EXPECT_EQ(session.m_RatingLists[0], (sRatinglistInfo{RLT_NATIONAL_CSV, "Club", csv.string()}));

    // The same click is made twice: No leaves the entry in place, Yes removes it from the session
    // and from the visible list.
    ui.ExpectMessage("Are you sure you want to remove list 'Club'", platform::MessageAnswer::No);
    Control<QPushButton>(page, 1222)->click();
    EXPECT_EQ(session.m_RatingLists.size(), 1u);
    ui.ExpectMessage("Are you sure you want to remove list 'Club'", platform::MessageAnswer::Yes);
    Control<QPushButton>(page, 1222)->click();
    EXPECT_TRUE(session.m_RatingLists.empty());
    EXPECT_EQ(Control<QTreeWidget>(page, 1000)->topLevelItemCount(), 0);
}

TEST_F(OptionsSheetTest, HelpButtonsOpenTheirTopics)
{
    // The pages have to exist, because a topic without one opens the index instead.
    for (const char* page : {"default_file_locations.html", "excel_templates.html", "rating_lists.html"})
        folder.Write(std::filesystem::path("program/help") / page, "<html></html>");
    std::vector<QUrl> opened;
    // The recorder refers to the local vector, so the previous opener is restored before the first
    // ASSERT that follows the recording; one that outlived the test would write to a dead object.
    const UrlOpener previous = SetUrlOpener([&](const QUrl& url) { opened.push_back(url); });
    COptionsSheet sheet(session, ui, settings, nullptr);
    for (int page = 0; page < 3; ++page)
        Control<QPushButton>(Page(sheet, page), 57670)->click();
    sheet.show();
    sheet.activateWindow();
    // A key press needs an active window, so the test waits for it before sending F1.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    // Page 1 is chosen because the loop ended on page 2; the fourth address then proves that F1
    // follows the current page, not the last button used.
    Page(sheet, 1);
    QTest::keyClick(&sheet, Qt::Key_F1);
    SetUrlOpener(previous);
    // The number is asserted first, as the lines below index up to opened[3].
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_TRUE(opened[3].toLocalFile().endsWith("help/excel_templates.html"));
    EXPECT_TRUE(opened[0].toLocalFile().endsWith("help/default_file_locations.html"));
    EXPECT_TRUE(opened[1].toLocalFile().endsWith("help/excel_templates.html"));
    EXPECT_TRUE(opened[2].toLocalFile().endsWith("help/rating_lists.html"));
}

TEST_F(OptionsSheetTest, ATopicWithoutAPageOpensTheHelpIndex)
{
    // The index is the one page in this help folder, so the unknown topic has nothing else to
    // open.
    folder.Write("program/help/index.html", "<html></html>");
    std::vector<QUrl> opened;
    const UrlOpener previous = SetUrlOpener([&](const QUrl& url) { opened.push_back(url); });
    OpenHelpTopic(session, "no_such_topic.html");
    SetUrlOpener(previous);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].toLocalFile().endsWith("help/index.html"));
}

}  // namespace
