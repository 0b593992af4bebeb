// Tab walks every dialog in the order the arbiter sees its controls.
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "app/core/rounds/round_tournament_info.h"
#include "app/dialogs/dlg_web.h"
#include "app/sheets/options/options_sheet.h"
#include "app/sheets/pairing/pairing_sheet.h"
#include "app/sheets/players/players_sheet.h"
#include "app/qt/qt_settings_store.h"
#include "app/sheets/options/rating_list_dialog.h"
#include "app/dialogs/results_dlg.h"
#include "app/qt/round_windows_qt.h"
#include "app/qt/tab_order.h"
#include "app/sheets/tournament/tournament_sheet.h"
#include "player_pages_fixture.h"

namespace {

// Offers two ways to check the order: PressTab sends real key presses, while
// ExpectTabFollowsLayout follows Qt's focus chain without any keys and compares it with the
// layouts.
class TabOrderTest : public PlayerPagesFixture {
protected:
    // The controls that Tab reaches from first, pressed steps times.
    static QStringList PressTab(QWidget& window, QWidget& first, int steps)
    {
        window.show();
        window.activateWindow();
        // Qt gives the keyboard focus only within an active window. Without this wait
        // focusWidget() could be null when the first key is sent.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        first.setFocus();
        // The list begins with the starting control, so 11 steps give 12 names.
        QStringList names{first.objectName()};
        for (int step = 0; step < steps; ++step) {
            // The focus widget is asked for anew on each step, since the key before has moved it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            names << QApplication::focusWidget()->objectName();
        }
        return names;
    }

    // Every visible control of the window reached by Tab in the order of its layouts.
    static void ExpectTabFollowsLayout(QWidget& window, const std::string& what)
    {
        // Controls on tab pages that are not in front count as invisible and drop out here, so one
        // call covers the current page only. The class name is added to tell apart controls that
        // have no object name of their own.
        QStringList expected;
        for (QWidget* control : ControlsInLayoutOrder(window))
            if (control->isVisible() && control->isEnabled() && qobject_cast<QTabWidget*>(control) == nullptr)
                expected << control->objectName() + " " + control->metaObject()->className();
        // Without this check a window that was never shown would compare two empty lists and pass.
        ASSERT_FALSE(expected.isEmpty()) << what;
        QStringList walked;
        const QWidget* const start = ControlsInLayoutOrder(window).front();
        const QWidget* at = start;
        // The focus chain is a ring, and the walk starts at its end condition, so the test has to
        // come after the first step. It stops on returning to the start or once as many controls
        // are collected as expected.
        do {
            // The chain also holds widgets where Tab does not stop: hidden or disabled ones, those
            // without a Tab focus policy and those that hand the focus to a proxy. Tab bars are
            // left out to match the expected list, which skips the tab widgets.
            if (at->isVisible() && at->isEnabled() && (at->focusPolicy() & Qt::TabFocus) && at->focusProxy() == nullptr &&
                qobject_cast<const QTabBar*>(at) == nullptr && at->window() == &window)
                walked << at->objectName() + " " + at->metaObject()->className();
            at = at->nextInFocusChain();
        } while (at != start && walked.size() < expected.size());
        EXPECT_EQ(walked.join(", ").toStdString(), expected.join(", ").toStdString()) << what;
    }

    // Shows the window itself, because visibility decides what is compared. Events are processed
    // after each page change so that the new page is in place before it is read. Pages are
    // numbered from 1 in messages.
    static void ExpectEveryPageFollowsLayout(QWidget& window, QTabWidget& tabs, const std::string& what)
    {
        window.show();
        for (int page = 0; page < tabs.count(); ++page) {
            tabs.setCurrentIndex(page);
            QApplication::processEvents();
            ExpectTabFollowsLayout(window, what + " page " + std::to_string(page + 1));
        }
    }
};

// The dates come where they stand, between the country and the size.
TEST_F(TabOrderTest, TournamentInfoInTheOrderOfItsRows)
{
    CTournamentSheet sheet(document, ReadTournamentInfo(Tournament()), nullptr);
    QWidget& name = *sheet.findChild<QWidget*>("ctl_1001");
    EXPECT_EQ(PressTab(sheet, name, 11).join(" ").toStdString(),
              "ctl_1001 ctl_1074 ctl_1095 ctl_1156 ctl_1261_on ctl_1261 ctl_1073_on ctl_1073 ctl_1002 ctl_1003 "
              "ctl_1004 ctl_1107");
}

// Close is the last control of the results dialog, below the option.
TEST_F(TabOrderTest, ResultsDialogEndsOnClose)
{
    BuildSixPlayers();
    CResultsDlg dialog(document, nullptr);
    QWidget& setResult = *dialog.findChild<QWidget*>("ctl_1060");
    EXPECT_EQ(PressTab(dialog, setResult, 2).join(" ").toStdString(), "ctl_1060 ctl_1154 ctl_8");
}

TEST_F(TabOrderTest, EveryPageOfTheSheetsFollowsItsLayout)
{
    BuildSixPlayers();
    CTournamentSheet tournament(document, ReadTournamentInfo(Tournament()), nullptr);
    ExpectEveryPageFollowsLayout(tournament, tournament.Tabs(), "tournament info");
    CPlayersSheet players(document, nullptr, nullptr);
    ExpectEveryPageFollowsLayout(players, *players.Tabs(), "players");
    // Both kinds use the same sheet class, and its pages are added after construction. The edit
    // flag and the sheet kind are chosen together so that they agree.
    for (const bool edit : {false, true}) {
        CPairingSheet sheet(edit ? "Edit Pairings" : "Make Pairing", edit, session, nullptr);
        AddPairingSheetPages(sheet, document, edit ? PairingSheetKind::EditPairings : PairingSheetKind::MakePairing);
        ExpectEveryPageFollowsLayout(sheet, sheet.Tabs(), edit ? "edit pairings" : "make pairing");
    }
}

TEST_F(TabOrderTest, TheSmallDialogsFollowTheirLayout)
{
    sWebDialogValues values;
    values.languages = {"Default (English)"};
    CDlgWeb web(values, nullptr);
    // ExpectTabFollowsLayout does not show the window, so dialogs without pages are shown here
    // first.
    web.show();
    ExpectTabFollowsLayout(web, "website generation");
    CRatingListDialog ratingList(ui, std::nullopt, nullptr);
    ratingList.show();
    ExpectTabFollowsLayout(ratingList, "add rating list");
    CQtSettingsStore store;
    COptionsSheet options(session, ui, store, nullptr);
    ExpectEveryPageFollowsLayout(options, *options.Tabs(), "options");
}

}  // namespace
