// The Website Generation dialog offscreen: its language list, the start-page rules,
// OK and Cancel through the Qt answers of the document's question.
#include "app/dialogs/dlg_web.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "app/dialogs/dlg_get_path.h"
#include "app/qt/qt_ui.h"
#include "app_fixture.h"

namespace {

// Each test fills a complete sWebDialogValues with Values(), hands it to CDlgWeb directly or
// through CQtUi::EditWebSettings, and reads the outcome from the controls or from the values that
// come back. Controls are found by object name, "ctl_" and a number, so the ids used here have to
// match the names the dialog gives them. A modal window blocks the call that opens it, so the
// tests queue their answer with a zero-delay timer beforehand and the window's own event loop runs
// it.
class DlgWebTest : public AppFixture {
protected:
    static sWebDialogValues Values(bool roundRobin, int startPage, std::string language)
    {
        sWebDialogValues values;
        values.folder = "/home/arbiter/Web Publish";
        values.styleSheet = "/opt/vexil/vexil.css";
        values.language = std::move(language);
        // 0xE7 is "ç" as a single Windows-1252 byte. The literal is split because "a" is a hex
        // digit too and would otherwise be read as part of the escape.
        values.languages = {"Default (English)", "Deutsch", "Fran\xE7" "ais"};
        values.programDir = "/opt/vexil";
        values.roundRobin = roundRobin;
        values.options.startPage = startPage;
        // Off on purpose: where the cross-table box turns up ticked, the start page has ticked it
        // and not this value.
        values.options.crossTable = 0;
        values.options.crossTableSize = 12;
        values.options.pgn = 1;
        return values;
    }

    template <typename T>
    static T* Control(QWidget& dialog, int id)
    {
        // The search goes by type as well as name, so id 1241 asked for as a QLineEdit would not
        // find the list.
        T* control = dialog.findChild<T*>(QString("ctl_%1").arg(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }

    // Clicks a button of the modal dialog that is open once the event loop runs.
    static void ClickWhenOpen(const char* button)
    {
        QTimer::singleShot(0, [button] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
        });
    }
};

TEST_F(DlgWebTest, TheLanguageListSelectsTheFirstEntryThatBeginsWithTheLanguage)
{
    // The start of a name is enough: "Fran" selects row 2. "Klingon" begins no entry and falls
    // back to row 0.
    const struct {
        const char* language;
        int row;
    } cases[] = {{"Default (English)", 0}, {"Deutsch", 1}, {"Fran", 2}, {"Klingon", 0}, {"", 0}};
    for (const auto& entry : cases) {
        CDlgWeb dialog(Values(false, 0, entry.language), nullptr);
        QListWidget* list = Control<QListWidget>(dialog, 1241);
        ASSERT_EQ(list->count(), 3);
        // The list shows decoded text, so the one byte 0xE7 is compared here as the two UTF-8
        // bytes C3 A7.
        EXPECT_EQ(list->item(2)->text(), QString::fromUtf8("Fran\xC3\xA7" "ais"));
        EXPECT_EQ(list->currentRow(), entry.row) << entry.language;
        // The full entry in its stored bytes comes back, not the text asked for: "Fran" returns
        // the whole third entry and "Klingon" returns "Default (English)".
        EXPECT_EQ(dialog.Values().language, Values(false, 0, "").languages[entry.row]);
    }
}

TEST_F(DlgWebTest, ACrossTableStartPageNeedsARoundRobinAndKeepsItsMenuBox)
{
    // Start page 2 is not open to a Swiss tournament, so the dialog moves to radio button 1015 and
    // returns 1. The cross-table box 1247 stays free, as the page can still be published without
    // being the start page.
    CDlgWeb swiss(Values(false, 2, "Deutsch"), nullptr);
    EXPECT_FALSE(Control<QRadioButton>(swiss, 1016)->isEnabled());
    EXPECT_TRUE(Control<QRadioButton>(swiss, 1015)->isChecked());
    EXPECT_TRUE(Control<QCheckBox>(swiss, 1247)->isEnabled());
    EXPECT_EQ(swiss.Values().options.startPage, 1);

    CDlgWeb roundRobin(Values(true, 2, "Deutsch"), nullptr);
    roundRobin.show();
    QCheckBox* crossTable = Control<QCheckBox>(roundRobin, 1247);
    EXPECT_TRUE(Control<QRadioButton>(roundRobin, 1016)->isChecked());
    EXPECT_TRUE(crossTable->isChecked());
    EXPECT_FALSE(crossTable->isEnabled());
    // Another start page only unlocks the box. It stays ticked, which is why the next click clears
    // it.
    Control<QRadioButton>(roundRobin, 1014)->click();
    EXPECT_TRUE(crossTable->isEnabled());
    crossTable->click();
    EXPECT_FALSE(crossTable->isChecked());
    // Going back to the cross table ticks and locks the cleared box again, so start page 2 is
    // returned together with crossTable 1.
    Control<QRadioButton>(roundRobin, 1016)->click();
    EXPECT_TRUE(crossTable->isChecked());
    EXPECT_FALSE(crossTable->isEnabled());
    EXPECT_EQ(roundRobin.Values().options.startPage, 2);
    EXPECT_EQ(roundRobin.Values().options.crossTable, 1);
    Screenshot(roundRobin, "website_generation");
}

TEST_F(DlgWebTest, CancelGivesNothingAndOkGivesTheEditedValues)
{
    CQtUi ui;
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        // An edit made before Cancel (ctl_2) shows that changed values are dropped too, not just
        // untouched ones.
        dialog->findChild<QLineEdit*>("ctl_1053")->setText("/srv/sites");
        QTest::mouseClick(dialog->findChild<QPushButton*>("ctl_2"), Qt::LeftButton);
    });
    EXPECT_FALSE(ui.EditWebSettings(Values(true, 0, "Deutsch")).has_value());

    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>("ctl_1053")->setText("/srv/sites");
        dialog->findChild<QLineEdit*>("ctl_1248")->setText("30");
        dialog->findChild<QCheckBox*>("ctl_1249")->setChecked(false);
        dialog->findChild<QListWidget*>("ctl_1241")->setCurrentRow(2);
        QTest::mouseClick(dialog->findChild<QPushButton*>("ctl_1"), Qt::LeftButton);
    });
    const std::optional<sWebDialogValues> chosen = ui.EditWebSettings(Values(true, 0, "Deutsch"));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->folder, "/srv/sites");
    // The style sheet was not edited and has to pass through OK unchanged.
    EXPECT_EQ(chosen->styleSheet, "/opt/vexil/vexil.css");
    EXPECT_EQ(chosen->language, "Fran\xE7" "ais");
    EXPECT_EQ(chosen->options.crossTableSize, 30);
    EXPECT_EQ(chosen->options.pgn, 0);
}

// "..." beside the folder opens the program's own folder picker on the site folder.
TEST_F(DlgWebTest, TheFolderButtonOpensTheFolderPicker)
{
    const std::filesystem::path site = folder.Path() / "site";
    std::filesystem::create_directories(site / "public");
    sWebDialogValues values = Values(false, 0, "");
    values.folder = site.string();
    CDlgWeb dialog(values, nullptr);
    dialog.show();
    bool picker = false;
    QTimer::singleShot(0, [&picker, &site] {
        auto* chooser = qobject_cast<CDlgGetPath*>(QApplication::activeModalWidget());
        picker = chooser != nullptr;
        // Any other modal window must be closed here, or the mouseClick that opened it would not
        // return and the test would hang.
        if (!picker) {
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        // The picker has to start on the folder in the edit field, not on its parent or on
        // "public".
        EXPECT_EQ(chooser->ChosenPath(), site);
        chooser->accept();
    });
    // Returns once the picker has closed, so the locals the timer captured by reference are still
    // alive when it runs.
    QTest::mouseClick(Control<QPushButton>(dialog, 1060), Qt::LeftButton);
    EXPECT_TRUE(picker);
    EXPECT_EQ(Control<QLineEdit>(dialog, 1053)->text().toStdString(), site.string());
}

TEST_F(DlgWebTest, ASizeThatIsNoWholeNumberKeepsTheDialogOpen)
{
    CDlgWeb dialog(Values(true, 0, ""), nullptr);
    dialog.show();
    Control<QLineEdit>(dialog, 1248)->setText("-");
    bool warned = false;
    QTimer::singleShot(0, [&warned] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        warned = box->text() == "Please enter an integer.";
        box->accept();
    });
    QTest::mouseClick(Control<QPushButton>(dialog, 1), Qt::LeftButton);
    EXPECT_TRUE(warned);
    EXPECT_TRUE(dialog.isVisible());
    // An accepted dialog would have result 1; 0 with the window still visible means that OK did
    // not finish it.
    EXPECT_EQ(dialog.result(), 0);
}

}  // namespace
