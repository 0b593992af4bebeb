/*
 * Checks the view that lists players with their standing, as shown on screen and as printed. The
 * columns depend on global settings: the ranking order adds criteria at the end, and a team
 * tournament adds board points. Since the view does not watch those globals, a test calls OnUpdate
 * or RefreshView after changing them, or sets them before the view is built and shown.
 */
#include "app/views/player_view.h"

#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QTest>

#include <cstring>

#include "app/core/commands/command_ids.h"
#include "app/views/player_list_widget.h"
#include "player_pages_fixture.h"

namespace {

class PlayerViewTest : public PlayerPagesFixture {
protected:
    // The sort choice is a global that outlasts a view, so it is cleared before each test.
    PlayerViewTest() { g_PlayerViewColumns = {}; }

    static QStringList Column(const CPlayerListWidget& list, int column)
    {
        QStringList texts;
        for (int row = 0; row < list.topLevelItemCount(); ++row)
            texts << list.topLevelItem(row)->text(column);
        return texts;
    }

    static QStringList Headings(const CPlayerListWidget& list)
    {
        QStringList headings;
        for (int k = 0; k < list.columnCount(); ++k)
            headings << list.headerItem()->text(k);
        return headings;
    }

    static void ClickHeading(CPlayerListWidget& list, int column)
    {
        QHeaderView* header = list.header();
        // sectionViewportPosition takes horizontal scrolling into account. The middle of the
        // section keeps the click off the edges, where a press would start resizing a column.
        const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    }
};

TEST_F(PlayerViewTest, ShowsTheStandingAndSortsOnHeadingClicks)
{
    BuildSixPlayers();
    // The array is global, so old criteria are wiped first. The third entry supplies the last
    // column, Rating: setting it to 0 below takes the headings from 12 to 11.
    std::fill(std::begin(g_RankingOrder), std::end(g_RankingOrder), 0);
    g_RankingOrder[0] = 2;
    g_RankingOrder[1] = 5;
    g_RankingOrder[2] = 1;
    CPlayerView view(document);
    view.resize(900, 300);
    view.show();
    CPlayerListWidget& list = *view.List();
    EXPECT_EQ(view.Caption()->text(), "Players list and ranking after round 2");
    EXPECT_EQ(Headings(list), (QStringList{"Rank", "PNo", "Name", "Score", "Title", "Fed.", "Rating Id", "Birthday",
                                           "Gender", "Flags", "Buchholz", "Rating"}));
    EXPECT_EQ(Column(list, 0), (QStringList{"1", "2", "3", "4", "5", "6"}));
    // Player 0, for example, has a win and a draw, 1 + 0.5. Three players share 1.5 points and
    // still get the separate ranks 1, 2 and 3.
    EXPECT_EQ(Column(list, 3), (QStringList{"1.5", "1.5", "1.5", "1.0", "0.5", "0.0"}));
    Screenshot(view, "player_view");

    ClickHeading(list, 2);  // "Name"
    EXPECT_EQ(Column(list, 2).front(), "Kowalski, Jan");
    EXPECT_EQ(Column(list, 2).back(), "Petit, Marc");
    ClickHeading(list, 2);
    EXPECT_EQ(Column(list, 2).front(), "Petit, Marc");
    ClickHeading(list, 11);  // "Rating": highest first
    EXPECT_EQ(Column(list, 11), (QStringList{"2350", "2210", "2105", "1980", "1850", "1720"}));
    // PlayerAt must follow the sorted rows; if it kept the old order, a selection would hit the
    // wrong player.
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(list.topLevelItem(row)->text(2), list.PlayerAt(row)->GetName()) << row;

    // Tournament data changed: fewer columns; the sort column is no longer there.
    g_RankingOrder[2] = 0;
    g_CurrentRound = 0;
    view.OnUpdate(HINT_TOURNAMENT_DATA);
    EXPECT_EQ(list.columnCount(), 11);
    // Sorting was on column 11, but with 11 columns the last index is 10, so the view falls back
    // to column 0.
    EXPECT_EQ(g_PlayerViewColumns.sortColumn, 0);
    EXPECT_EQ(view.Caption()->text(), "Players list and ranking before first round");
}

TEST_F(PlayerViewTest, PrintsTheListIntoAPdf)
{
    BuildSixPlayers();
    CPlayerView view(document);
    view.resize(900, 300);
    const std::filesystem::path pdf = folder.Path() / "players.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    // The view is never shown here, so printing cannot depend on it being visible.
    view.PrintPlayers(printer);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 1000U);
    KeepArtifact(CurrentTestName(), pdf);
}

TEST_F(PlayerViewTest, TeamTournamentShowsBoardPointsAfterTheScore)
{
    g_TeamTournament = 1;
    g_BoardsPerMatch = 4;
    for (int k = 0; k < 4; ++k)
        AddPlayer("Team " + std::to_string(k + 1), 2000 - k);
    g_RoundCount = 3;
    // Results count half board points here: 5 gives White 2.5 of the 4 boards and leaves Black
    // 1.5. In the next match, 4 gives 2.0 to both sides.
    Play(0, 1, 0, 1, 5);
    Play(0, 2, 2, 3, 4);
    g_RoundsPaired = 1;
    g_CurrentRound = 1;
    CPlayerView view(document);
    view.OnUpdate(HINT_TOURNAMENT_DATA);
    CPlayerListWidget& list = *view.List();
    ASSERT_EQ(list.headerItem()->text(4), "BoardSc");
    QStringList boardPoints;
    // Rows stand in ranking order, so each team is looked up by its roster position.
    for (int position = 0; position < 4; ++position)
        boardPoints << list.topLevelItem(list.RowOf(&Player(position)))->text(4);
    EXPECT_EQ(boardPoints, (QStringList{"2.5", "1.5", "2.0", "2.0"}));
    g_TeamTournament = 0;
}

// The printed list is headed by what it is and the tournament's name.
TEST_F(PlayerViewTest, PrintedListIsTitledWithTheTournament)
{
    BuildSixPlayers();
    std::strcpy(Tournament().m_Name, "Spring Open");
    CPlayerView view(document);
    view.RefreshView();
    // The printed title is the caption, then " of " and the tournament's name.
    EXPECT_EQ(view.PrintTitle(), "Players list and ranking after round 2 of Spring Open");
}

}  // namespace
