/*
 * Checks what the tournament view displays and when it refreshes. Each test prepares the session
 * and global state, builds a CTournamentView over the document, and reads fields by control
 * number, the list of special pairings or the context menu. Changes made directly in the session
 * reach an existing view through OnUpdate or, once its slot is shown, through the next paint.
 */
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

#include "app/core/commands/command_ids.h"
#include "app/core/commands/view_slots.h"
#include "app/frame/round_box.h"
#include "app/views/tournament_view.h"
#include "view_fixture.h"

namespace {

// The suite needs nothing beyond ViewFixture; its own name keeps its tests and their screenshot
// folders apart from those of other suites.
class TournamentViewTest : public ViewFixture {};

TEST_F(TournamentViewTest, FieldsOfAThreeOneZeroTournamentWithAStartDateOnly)
{
    BuildSixPlayersInDocument();
    // Set after the build, because UseBuiltTournament copies the fixture's scoring system over
    // whatever the session holds.
    session.m_Tournament.m_ScoringSystem = SCORING_3_1_0;
    session.m_Tournament.m_StartDate.Set(2026, 4, 11);
    std::snprintf(session.m_Tournament.m_ChiefArbiter, sizeof session.m_Tournament.m_ChiefArbiter, "Arbiter, Ada");
    CTournamentView view(document, nullptr);
    EXPECT_EQ(view.FieldText(1001), "Spring Open");
    EXPECT_EQ(view.FieldText(1070), "Arbiter, Ada");
    EXPECT_EQ(view.FieldText(1074), "Lyon");
    EXPECT_EQ(view.FieldText(1069), "FRA");
    EXPECT_EQ(view.FieldText(1075), "2026-04-11");
    EXPECT_EQ(view.FieldText(1076), "");
    EXPECT_EQ(view.FieldText(1002), "6");
    EXPECT_EQ(view.FieldText(1003), "4");
    EXPECT_EQ(view.FieldText(1004), "1");
    // The controls are not numbered in the order win, draw, loss: 1006 holds the 3, 1005 the 1 and
    // 1007 the 0.
    EXPECT_EQ(QStringList({view.FieldText(1006), view.FieldText(1005), view.FieldText(1007)}).join(" "), "3 1 0");
    view.resize(900, 520);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    Screenshot(view, "tournament_view");
}

TEST_F(TournamentViewTest, ATeamTournamentScoresTwoOneZero)
{
    BuildSixTeams();
    // BuildSixTeams leaves its header data in the fixture's tournament, so it has to be copied
    // into the session that the view reads.
    UseBuiltTournament();
    CTournamentView view(document, nullptr);
    EXPECT_EQ(QStringList({view.FieldText(1006), view.FieldText(1005), view.FieldText(1007)}).join(" "), "2 1 0");
    EXPECT_EQ(view.FieldText(1002), "6");
}

TEST_F(TournamentViewTest, FixedPairingsAndTheListWidth)
{
    BuildSixPlayersInDocument();
    g_ForbiddenPairCount = 1;
    session.m_Tournament.m_ForbiddenPairs[0][0] = 1;
    session.m_Tournament.m_ForbiddenPairs[0][1] = 2;
    // An absence adds a row of its own after the forbidden pair of 1 and 2, which makes two rows
    // in all.
    Player(4).SetAbsent(3, true);
    CTournamentView view(document, nullptr);
    ASSERT_EQ(view.List()->topLevelItemCount(), 2);
    EXPECT_EQ(view.List()->topLevelItem(0)->text(3), "forbidden");
    EXPECT_EQ(view.List()->topLevelItem(1)->text(3), "absent");
    view.resize(1400, 500);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // In a window 1400 wide the list stays within 360, so it may not grow along with the window.
    EXPECT_LE(view.List()->width(), 360);
}

TEST_F(TournamentViewTest, AnUpdateSkippedWhileCoveredIsCaughtUpWhenPaintedAgain)
{
    BuildSixPlayersInDocument();
    CTournamentView view(document, nullptr);
    view.resize(900, 520);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    std::snprintf(session.m_Tournament.m_Name, sizeof session.m_Tournament.m_Name, "Renamed Open");
    view.OnUpdate(HINT_TOURNAMENT_DATA);
    EXPECT_EQ(view.FieldText(1001), "Spring Open");  // neither slot 0 nor slot 2 is shown

    Show(SLOT_TOURNAMENT);
    // repaint() paints at once, and that paint has to notice the skipped update; no further
    // OnUpdate is sent. processEvents then runs whatever the refresh has queued.
    view.RoundBox()->repaint();
    QApplication::processEvents();
    EXPECT_EQ(view.FieldText(1001), "Renamed Open");

    // Hint 0 always refreshes.
    views.shownSlots.clear();
    std::snprintf(session.m_Tournament.m_Name, sizeof session.m_Tournament.m_Name, "Forced");
    view.OnUpdate(HINT_FORCED_PAIR);
    EXPECT_EQ(view.FieldText(1001), "Forced");
}

TEST_F(TournamentViewTest, ContextMenuEditsOrExports)
{
    CTournamentView view(document, nullptr);
    const std::unique_ptr<QMenu> menu = view.BuildContextMenu();
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries << (action->isSeparator() ? QString("-") : action->text() + " " + action->objectName());
    // Each entry is its text followed by its object name, which carries the command number, so the
    // test pins both wording and command without opening the menu.
    EXPECT_EQ(entries.join("|").toStdString(), "Edit Tournament Info... cmd_32777|-|Export to Excel... cmd_105");
}

}  // namespace
