/*
 * Opens each small dialog directly, without the main window, and checks it through its child
 * widgets, which are found by numeric control id. A test builds a dialog, feeds it by constructor
 * arguments, clicks or setters, and reads back labels, buttons or the dialog's own answer, such as
 * Choice() or ChosenPath(). The import dialog turns the offer read from a file into preset radio
 * buttons, and the later clicks change what Choice() returns. Screenshots are taken while a dialog
 * is on screen, so the dialog has to be shown first.
 */
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "app/dialogs/dlg_credits.h"
#include "app/dialogs/dlg_get_path.h"
#include "app/dialogs/dlg_import_trf.h"
#include "app/dialogs/dlg_logo.h"
#include "app/dialogs/progress_dlg.h"
#include "app/qt/url_opener.h"
#include "app_fixture.h"
#include "app/views/qt_text.h"

namespace {

class SmallDialogs : public AppFixture {};

// Finds the child by object name and type, so id 1282 with QLabel looks for a QLabel called
// "ctl_1282". A missing control is reported with its id, but the call still returns null. Callers
// use the result at once, so the id and the type must both match the dialog.
template <typename T>
T* Control(QWidget& dialog, int id)
{
    T* control = dialog.findChild<T*>(QString("ctl_%1").arg(id));
    EXPECT_NE(control, nullptr) << "control " << id;
    return control;
}

// One offer with the label text and buttons it must lead to. scoring3 picks 1276 over 1275, and
// draw picks 1281 over 1280.
struct sImportCase {
    sTrfImportOffer offer;
    std::string text;
    bool scoring3;
    bool draw;
};

// The configurations the file fits, in flag order; the first one chooses the buttons.
TEST_F(SmallDialogs, ImportOptionsNameTheFittingConfigurations)
{
    // The flag index is twice the scoring plus the bye score. In the first case flags 1 and 2 are
    // set; the first, 1, means scoring 0 with a draw bye, so 1275 and 1281 are checked. Flag 3
    // alone gives 1276 and 1281. With no flag set the label ends after its colon and the buttons
    // are those of index 0.
    const std::vector<sImportCase> cases = {
        {{{false, true, true, false}, false},
         "Preferred configuration(s): score 1 / \xBD / 0  PAB draw, score 3 / 1 / 0  PAB win", false, true},
        {{{false, false, false, false}, false}, "Preferred configuration(s): ", false, false},
        {{{false, false, false, true}, false}, "Preferred configuration(s): score 3 / 1 / 0  PAB draw", true, true},
        {{{true, true, true, true}, false},
         "Preferred configuration(s): score 1 / \xBD / 0  PAB win, score 1 / \xBD / 0  PAB draw, "
         "score 3 / 1 / 0  PAB win, score 3 / 1 / 0  PAB draw",
         false, false},
    };
    for (const sImportCase& c : cases) {
        CDlgImportTrf dialog(c.offer, nullptr);
        EXPECT_EQ(FromQString(Control<QLabel>(dialog, 1282)->text()), c.text);
        EXPECT_EQ(Control<QRadioButton>(dialog, 1276)->isChecked(), c.scoring3) << c.text;
        EXPECT_EQ(Control<QRadioButton>(dialog, 1275)->isChecked(), !c.scoring3) << c.text;
        EXPECT_EQ(Control<QRadioButton>(dialog, 1281)->isChecked(), c.draw) << c.text;
        EXPECT_EQ(Control<QRadioButton>(dialog, 1280)->isChecked(), !c.draw) << c.text;
    }
}

// Baku acceleration rules out 3-1-0 scoring, both preset by the file and clicked.
TEST_F(SmallDialogs, ImportOptionsBakuRulesOutThreePointScoring)
{
    // Flag 2 alone would choose 3-1-0 scoring, but the Baku value in the same offer wins: 1275 is
    // checked and 1276 is disabled.
    CDlgImportTrf preset({{false, false, true, false}, true}, nullptr);
    EXPECT_TRUE(Control<QRadioButton>(preset, 1275)->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(preset, 1276)->isEnabled());
    EXPECT_TRUE(Control<QCheckBox>(preset, 1268)->isChecked());

    CDlgImportTrf dialog({{false, false, true, false}, false}, nullptr);
    dialog.show();
    Screenshot(dialog, "import_trf");
    auto* baku = Control<QCheckBox>(dialog, 1268);
    // The click goes near the left edge, where the check box has its indicator, because a
    // stretched check box does not react to clicks in the blank area beyond its text.
    QTest::mouseClick(baku, Qt::LeftButton, {}, QPoint(4, baku->height() / 2));
    EXPECT_TRUE(baku->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(dialog, 1276)->isEnabled());
    // The file fits only 3-1-0, so a scoring of 0 shows that the click on Baku also moved the
    // selection, not just disabled the button.
    EXPECT_EQ(dialog.Choice().scoring, 0);
    QTest::mouseClick(baku, Qt::LeftButton, {}, QPoint(4, baku->height() / 2));
    EXPECT_TRUE(Control<QRadioButton>(dialog, 1276)->isEnabled());
    Control<QRadioButton>(dialog, 1281)->click();
    const sTrfImportChoice choice = dialog.Choice();
    EXPECT_EQ(choice.byeScore, 1);
    EXPECT_FALSE(choice.baku);
}

TEST_F(SmallDialogs, FolderPickerOpensAlongTheStartPath)
{
    // Writing a file also creates its folders. "Qvt" comes first here, yet "Other" is expected as
    // child 0 below.
    folder.Write("Data/Qvt/t.qvt", "");
    folder.Write("Data/Other/x", "");
    CDlgGetPath dialog(folder.Path() / "Data" / "Qvt", nullptr);
    dialog.show();
    EXPECT_EQ(dialog.ChosenPath(), folder.Path() / "Data" / "Qvt");
    EXPECT_EQ(Control<QLabel>(dialog, 1219)->text().toStdString(), (folder.Path() / "Data" / "Qvt").string());
    EXPECT_TRUE(Control<QPushButton>(dialog, 1)->isEnabled());
    const QTreeWidgetItem* data = dialog.Tree()->currentItem()->parent();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(0), "Data");
    EXPECT_EQ(data->childCount(), 2);
    EXPECT_EQ(data->child(0)->text(0), "Other");
    Screenshot(dialog, "folder_picker");

    // A start path that goes on where no folder exists stops at the last one that does.
    CDlgGetPath partial(folder.Path() / "Data" / "Missing" / "Deeper", nullptr);
    EXPECT_EQ(partial.ChosenPath(), folder.Path() / "Data");
}

TEST_F(SmallDialogs, SplashClosesItselfAndCannotBeDismissed)
{
    // The splash shows itself in its constructor and has no parent, and the test never deletes it.
    // The QPointer turns null only once the splash has deleted itself; the wait keeps the event
    // loop running so that this can happen.
    QPointer<CDlgLogo> splash = new CDlgLogo(nullptr, 300);
    ASSERT_TRUE(splash->isVisible());
    EXPECT_FALSE(Control<QPushButton>(*splash, 1)->isEnabled());
    Screenshot(*splash, "splash");
    QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 3000);
}

TEST_F(SmallDialogs, AboutBoxLinksToTheWebPage)
{
    std::vector<QUrl> opened;
    // The opener is shared by the whole program and the lambda refers to a local vector. The
    // previous opener is therefore put back before the first ASSERT, which could leave the test
    // early.
    const UrlOpener previous = SetUrlOpener([&](const QUrl& url) { opened.push_back(url); });
    CDlgLogo about(nullptr, 0);
    about.show();
    EXPECT_TRUE(Control<QPushButton>(about, 1)->isEnabled());
    Control<QPushButton>(about, 1232)->click();
    SetUrlOpener(previous);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(PRODUCT_WEB_PAGE));
    Screenshot(about, "about");
}

TEST_F(SmallDialogs, CreditsAndProgressWindows)
{
    CDlgCredits credits(nullptr);
    credits.show();
    Screenshot(credits, "credits");

    CProgressDlg pairing(ProgressKind::Pairing, nullptr);
    pairing.show();
    pairing.SetText(1, "Bracket 3 of 7");
    pairing.SetText(4, "Level 4");
    EXPECT_EQ(Control<QLabel>(pairing, 1236)->text(), "Bracket 3 of 7");
    EXPECT_EQ(Control<QLabel>(pairing, 1237)->text(), "Level 4");
    // isVisibleTo asks about the control's own state within the dialog, whether or not the dialog
    // itself is on screen.
    EXPECT_FALSE(Control<QCheckBox>(pairing, 1148)->isVisibleTo(&pairing));
    Screenshot(pairing, "progress_pairing");

    CProgressDlg excel(ProgressKind::ExcelExport, nullptr);
    excel.show();
    auto* bar = Control<QProgressBar>(excel, 1146);
    // The bar is read only after all four calls. Its maximum is the 10 of the first call, and its
    // value 5 is the 3 of the second plus the 2 of the third.
    excel.UpdateBar(0, 10);
    excel.UpdateBar(1, 3);
    excel.UpdateBar(2, 2);
    excel.UpdateBar(3, 0);
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), 10);
    EXPECT_EQ(bar->value(), 5);
    Screenshot(excel, "progress_excel");
}

}  // namespace
