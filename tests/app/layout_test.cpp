// The windows at the size an arbiter meets them: what they show must not be cut off.
// With VEXIL_ARTIFACTS set, each leaves a screenshot in the "layout_1280x800" folder.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "app/core/commands/command_ids.h"
#include "app/core/commands/view_slots.h"
#include "app/core/rounds/round_tournament_info.h"
#include "app/sheets/pairing/pairing_sheet.h"
#include "app/sheets/players/players_pairing_numbers.h"
#include "app/sheets/players/players_sheet.h"
#include "app/dialogs/results_dlg.h"
#include "app/views/results_view.h"
#include "app/qt/round_windows_qt.h"
#include "app/views/splitter_view.h"
#include "app/sheets/tournament/tournament_sheet.h"
#include "app/views/tournament_view.h"
#include "main_frame_fixture.h"
#include "support/fixture_files.h"
#include "support/screenshot.h"

namespace {

constexpr QSize kScreen{1280, 800};

class LayoutTest : public MainFrameFixture {
protected:
    LayoutTest()
    {
        frame->resize(kScreen);
        frame->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        const std::filesystem::path path = folder.Write("small.qvt", ReadFixture("qvt/small.qvt"));
        session.LoadIniSettings();
        session.m_OpenMode = OPEN_FILE;
        EXPECT_TRUE(frame->Document().OpenDocumentFile(path));
        Settle();
    }

    static void Settle()
    {
        for (int pass = 0; pass < 3; ++pass)
            QApplication::processEvents();
    }

    // Shows a window at its own size and photographs it.
    static void ShowAndShoot(QWidget& window, const std::string& name)
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        Settle();
        Shoot(window, name);
    }
    static void Shoot(QWidget& window, const std::string& name) { KeepScreenshot("layout_1280x800", window, name); }

    // The columns of a list that lie wholly inside its visible width.
    static void ExpectColumnsVisible(const QTreeView& list, const std::string& what)
    {
        const int visible = list.viewport()->width();
        const QHeaderView& header = *list.header();
        for (int column = 0; column < header.count(); ++column) {
            const int right = header.sectionViewportPosition(column) + header.sectionSize(column);
            EXPECT_LE(right, visible) << what << ": column " << column << " ("
                                      << list.model()->headerData(column, Qt::Horizontal).toString().toStdString()
                                      << ") ends past the visible width";
        }
    }
};

// A text field shows its whole text and takes no typing.
void ExpectWholeTextShown(const QWidget& field, const std::string& what)
{
    const auto* label = qobject_cast<const QLabel*>(&field);
    ASSERT_NE(label, nullptr) << what << " is not a read-only field";
    const QRect room = label->contentsRect();
    const QRect needed = label->fontMetrics().boundingRect(room, Qt::TextWordWrap, label->text());
    EXPECT_LE(needed.width(), room.width()) << what;
    EXPECT_LE(needed.height(), room.height()) << what;
}

// The overview at the first-start size of a small screen, at a laptop's and at 1280x800.
TEST_F(LayoutTest, Overview)
{
    for (const QSize screen : {QSize(1024, 600), QSize(1366, 720), kScreen}) {
        const std::string size = std::to_string(screen.width()) + "x" + std::to_string(screen.height());
        frame->resize(screen);
        Settle();
        auto* tournament = qobject_cast<CTournamentView*>(frame->SlotView(SLOT_OVERVIEW)->findChild<CTournamentView*>());
        ASSERT_NE(tournament, nullptr);
        ExpectWholeTextShown(*tournament->findChild<QWidget*>("ctl_1078"), "pairing type at " + size);
        ExpectWholeTextShown(*tournament->findChild<QWidget*>("ctl_1001"), "name at " + size);
        ExpectColumnsVisible(*tournament->List(), "fixed pairings at " + size);
        EXPECT_LE(tournament->List()->width(), 360) << size;
        EXPECT_FALSE(tournament->findChild<QScrollArea*>()->horizontalScrollBar()->isVisible()) << size;

        const auto* pairings = frame->SlotView(SLOT_OVERVIEW)->findChild<CResultsView*>()->findChild<QTreeWidget*>("ctl_1018");
        const int rowHeight = pairings->sizeHintForRow(0);
        ASSERT_GT(rowHeight, 0);
        EXPECT_GE(pairings->viewport()->height() / rowHeight, 8) << "rows of the pairings pane at " << size;
        Shoot(*frame, "overview_" + size);
    }
}

// Beside a restored overview a report opens large enough to read; alone it fills the frame.
TEST_F(LayoutTest, ReportView)
{
    frame->SlotWindow(SLOT_OVERVIEW)->showNormal();
    frame->ShowView(ID_REPORT_RANKING);
    Settle();
    const QSize area = frame->MdiArea()->viewport()->size();
    const QSize opened = frame->SlotWindow(SLOT_RANKING)->size();
    EXPECT_GE(opened.width(), area.width() * 3 / 4);
    EXPECT_GE(opened.height(), area.height() * 3 / 4);
    EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(frame->SlotWindow(SLOT_RANKING)->geometry()));
    Shoot(*frame, "report_view");

    for (QMdiSubWindow* window : frame->MdiArea()->subWindowList())
        delete window;
    frame->ShowView(ID_REPORT_CROSS_TABLE);
    Settle();
    EXPECT_TRUE(frame->SlotWindow(SLOT_CROSS_TABLE)->isMaximized());
}

// Every view, opened beside a restored overview at this screen size, lies wholly inside
// the frame, and can be made small enough to stay inside it when the windows are cascaded.
TEST_F(LayoutTest, EveryViewOpensInsideTheFrame)
{
    frame->SlotWindow(SLOT_OVERVIEW)->showNormal();
    const QSize area = frame->MdiArea()->viewport()->size();
    for (int slot = SLOT_OVERVIEW + 1; slot < VIEW_SLOT_COUNT; ++slot) {
        frame->ShowView(ViewSlotTable()[slot].commandId);
        Settle();
        const QMdiSubWindow* window = frame->SlotWindow(slot);
        ASSERT_NE(window, nullptr) << slot;
        EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(window->geometry()))
            << ViewSlotTable()[slot].title << ": " << window->geometry().height() << " in " << area.height();
        // Cascading and tiling size the windows down to their minimum: that must fit too.
        EXPECT_LE(window->minimumSizeHint().height(), area.height()) << ViewSlotTable()[slot].title;
        EXPECT_LE(window->minimumSizeHint().width(), area.width()) << ViewSlotTable()[slot].title;
    }
    Shoot(*frame, "every_view");
}

TEST_F(LayoutTest, PairingSheet)
{
    // The next round, with one pair forced: both lists then have rows to size their columns by.
    g_CurrentRound = g_RoundsPaired;
    CPairingSheet sheet("Make Pairing for round 4", false, session, frame.get());
    AddPairingSheetPages(sheet, frame->Document(), PairingSheetKind::MakePairing);
    sheet.SetPairingTypeText(QString::fromStdString(frame->Document().GetPairingTypeText()));
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    Settle();
    QWidget& force = *sheet.Tabs().widget(0);
    QTest::keyClicks(force.findChild<QLineEdit*>("ctl_1105"), "1");
    QTest::keyClicks(force.findChild<QLineEdit*>("ctl_1106"), "2");
    ui.ExpectMessage("This pairing is invalid");
    QTest::mouseClick(force.findChild<QPushButton*>("ctl_1049"), Qt::LeftButton);
    ShowAndShoot(sheet, "pairing_sheet");
    // A page squeezed below its minimum lays its lists over one another.
    EXPECT_GE(force.width(), force.minimumSizeHint().width()) << "the forced pair widened the list past the dialog";
    ASSERT_EQ(force.findChild<QTreeView*>("ctl_1124")->model()->rowCount(), g_PlayerCount - 2);
    ExpectColumnsVisible(*force.findChild<QTreeView*>("ctl_1124"), "players to pair");
    ExpectColumnsVisible(*force.findChild<QTreeView*>("ctl_1045"), "registered pairings");
}

TEST_F(LayoutTest, EditPairings)
{
    CPairingSheet sheet("Edit Pairings", true, session, frame.get());
    AddPairingSheetPages(sheet, frame->Document(), PairingSheetKind::EditPairings);
    ShowAndShoot(sheet, "edit_pairings");
    ExpectColumnsVisible(*sheet.Tabs().widget(0)->findChild<QTreeView*>("ctl_1045"), "registered pairings");
}

TEST_F(LayoutTest, EditResultsOfTeamMatches)
{
    g_TeamTournament = 1;
    CResultsDlg dialog(frame->Document(), frame.get());
    ShowAndShoot(dialog, "edit_results_teams");
    const auto& boards = *dialog.findChild<QTreeWidget*>("ctl_1018");
    ExpectColumnsVisible(boards, "boards");
}

TEST_F(LayoutTest, PairingNumbersPage)
{
    CPlayersSheet sheet(frame->Document(), nullptr, frame.get());
    sheet.Tabs()->setCurrentIndex(2);
    ShowAndShoot(sheet, "pairing_numbers");
    ExpectColumnsVisible(*sheet.NumbersPage()->findChild<QTreeView*>("ctl_1018"), "pairing numbers");
}

TEST_F(LayoutTest, TournamentInfoSheet)
{
    CTournamentSheet sheet(frame->Document(), ReadTournamentInfo(session.m_Tournament), frame.get());
    ShowAndShoot(sheet, "tournament_info");
    const QTabBar& tabs = *sheet.Tabs().tabBar();
    EXPECT_LE(tabs.tabRect(tabs.count() - 1).right(), tabs.width()) << "the last tab lies behind the scroll arrows";
}

}  // namespace
