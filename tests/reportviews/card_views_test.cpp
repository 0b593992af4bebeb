#include <algorithm>

#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QTest>
#include <QTreeWidget>

#include "app/views/cards/card_pane.h"
#include "app/core/commands/command_ids.h"
#include "app/views/cards/pairing_cards_view.h"
#include "app/views/cards/player_cards_view.h"
#include "pdf_pages.h"
#include "app/views/qt_text.h"
#include "view_fixture.h"

namespace {

class CardViewsTest : public ViewFixture {
protected:
    std::vector<sPdfPage> Print(const std::function<int(QPrinter&)>& print, const std::string& name,
                                QPageLayout::Orientation orientation, int* printed = nullptr)
    {
        const std::filesystem::path path = folder.Path() / (name + ".pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path.string()));
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(orientation);
        const int pages = print(printer);
        if (printed != nullptr)
            *printed = pages;
        KeepArtifact(CurrentTestName(), path);
        return PdfPages(path);
    }
};

TEST_F(CardViewsTest, FortyTwoPlayersPrintThreePagesOfPairingCards)
{
    BuildNumberedPlayers(42);
    UseBuiltTournament();
    g_CurrentRound = 0;
    CPairingCardsView view(document, nullptr);
    EXPECT_EQ(view.PageCount(), 3);
    int printed = 0;
    const auto pages = Print([&view](QPrinter& printer) { return view.PrintCards(printer); }, "pairing_cards",
                             QPageLayout::Portrait, &printed);
    // The page count is compared in three places: what the view predicts, what printing returns
    // and what the file really holds.
    EXPECT_EQ(printed, 3);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_FALSE(pages[0].Landscape());
    view.resize(1000, 700);
    view.show();
    // A screenshot makes sense only once the window system has exposed the window, hence the wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    Screenshot(view, "pairing_cards");
}

TEST_F(CardViewsTest, PairingCardsOfSixPlayersOnScreen)
{
    BuildSixPlayersInDocument();
    g_CurrentRound = 2;
    CPairingCardsView view(document, nullptr);
    view.resize(1100, 560);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    Screenshot(view, "pairing_cards_round3");
    Print([&view](QPrinter& printer) { return view.PrintCards(printer); }, "pairing_cards_round3",
          QPageLayout::Portrait);
    // Index 3 is the round after the one shown so far, and the screenshot is meant to show the
    // view without a pairing. The hint tells the view that the global has changed, and repaint()
    // draws at once instead of waiting for the event loop.
    g_CurrentRound = 3;
    view.OnUpdate(HINT_ROUND_CHOSEN);
    view.Pane()->viewport()->repaint();
    Screenshot(view, "no_pairing");
}

TEST_F(CardViewsTest, PlayerCardsChosenByListComboOrNumber)
{
    BuildSixPlayersInDocument();
    CPlayerCardsView view(document, nullptr);
    ASSERT_EQ(view.PlayerList()->topLevelItemCount(), 6);
    ASSERT_EQ(view.PlayerBox()->count(), 6);
    EXPECT_EQ(view.PlayerBox()->itemText(0), "Kowalski, Jan (1)");
    EXPECT_EQ(view.ChosenPlayer(), &Player(0));

    EXPECT_EQ(view.NumberBox()->text(), "1");
    // The box already holds "1"; without clearing it first, the typed digit would be added to that
    // text and name another number.
    view.NumberBox()->clear();
    QTest::keyClicks(view.NumberBox(), "4");
    // Numbers count from one, so 4 is Player(3), and the combo box has to follow to index 3.
    EXPECT_EQ(view.ChosenPlayer(), &Player(3));
    EXPECT_EQ(view.PlayerBox()->currentIndex(), 3);
    // Numbers that name nobody change nothing.
    for (const char* typed : {"7", "0"}) {
        view.NumberBox()->clear();
        QTest::keyClicks(view.NumberBox(), typed);
        EXPECT_EQ(view.ChosenPlayer(), &Player(3)) << typed;
    }
    // Novak: three rounds before the round shown, round 2 the pairing-allocated bye.
    ASSERT_EQ(view.OpponentList()->topLevelItemCount(), 3);
    EXPECT_EQ(view.OpponentList()->topLevelItem(0)->text(2), "Kowalski, Jan");
    // Column 6 holds the result, which ends in a space when no note follows. A bye leaves the
    // opponent in column 2 empty and adds its note, as in "1  bye(PA)".
    EXPECT_EQ(view.OpponentList()->topLevelItem(0)->text(6), "0 ");
    EXPECT_EQ(view.OpponentList()->topLevelItem(1)->text(2), "");
    EXPECT_EQ(view.OpponentList()->topLevelItem(1)->text(6), "1  bye(PA)");

    // QComboBox emits activated() only for a choice by the user, not for setCurrentIndex(), so the
    // test emits it itself.
    emit view.PlayerBox()->activated(1);
    EXPECT_EQ(view.ChosenPlayer(), &Player(1));
    EXPECT_EQ(view.NumberBox()->text(), "2");
    view.resize(1100, 600);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    Screenshot(view, "player_cards");
}

TEST_F(CardViewsTest, PlayerBoxFollowsANewOrderAndNewNames)
{
    BuildSixPlayersInDocument();
    CPlayerCardsView view(document, nullptr);
    CPlayer* const kowalski = g_Players[1];
    CPlayer* const petit = g_Players[6];
    emit view.PlayerBox()->activated(5);
    ASSERT_EQ(view.ChosenPlayer(), petit);

    // The list order reversed, as the pairing-number page's Go does, and one player renamed.
    std::reverse(g_Players + 1, g_Players + 7);
    for (int slot = 1; slot <= 6; ++slot)
        g_Players[slot]->SetListPosition(slot - 1);
    kowalski->SetName("Kowalska, Jana");
    view.OnUpdate(HINT_ROUND_CHOSEN);
    EXPECT_EQ(view.PlayerBox()->itemText(0), "Petit, Lea (1)");
    EXPECT_EQ(view.PlayerBox()->itemText(5), "Kowalska, Jana (6)");
    EXPECT_EQ(view.PlayerBox()->currentIndex(), 0);
    EXPECT_EQ(view.NumberBox()->text(), "1");
    EXPECT_EQ(view.ChosenPlayer(), petit);

    for (int line = 0; line < 6; ++line) {
        emit view.PlayerBox()->activated(line);
        EXPECT_EQ(view.ChosenPlayer(), g_Players[line + 1]) << line;
        EXPECT_EQ(view.PlayerBox()->currentIndex(), line);
    }
    view.NumberBox()->clear();
    QTest::keyClicks(view.NumberBox(), "6");
    EXPECT_EQ(view.ChosenPlayer(), kowalski);
    EXPECT_EQ(view.PlayerBox()->currentText(), "Kowalska, Jana (6)");
}

TEST_F(CardViewsTest, PlayerCardsPrintFourToAPageThenThreeInLandscape)
{
    BuildNumberedPlayers(9);
    UseBuiltTournament();
    CPlayerCardsView view(document, nullptr);
    // Nine cards at four to a page need three pages, the last holding a single card.
    EXPECT_EQ(view.PageCount(), 3);
    auto pages = Print([&view](QPrinter& printer) { return view.PrintCards(printer); }, "player_cards",
                       QPageLayout::Portrait);
    EXPECT_EQ(pages.size(), 3u);

    // Round index 16 of 20 makes the cards wide enough for landscape. Three cards to a page then
    // give 9 / 3 = 3 pages, the same count as before, so the orientation has to be checked
    // separately.
    g_RoundCount = 20;
    g_CurrentRound = 16;
    // Print() sets the orientation it is told, so the view's own choice is read from a separate
    // printer.
    QPrinter probe;
    view.SetPrintOrientation(probe);
    EXPECT_EQ(probe.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(view.PageCount(), 3);
    pages = Print([&view](QPrinter& printer) { return view.PrintCards(printer); }, "player_cards_round17",
                  QPageLayout::Landscape);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(pages[0].Landscape());
}

TEST_F(CardViewsTest, TeamMatchResultsOnThePlayerCard)
{
    BuildSixTeams();
    UseBuiltTournament();
    CPlayerCardsView view(document, nullptr);
    view.ChoosePlayer(&Player(2));
    // Round 1: won 8-0 by forfeit; round 2: drawn 4-4; round 3: won 6-2.
    ASSERT_EQ(view.OpponentList()->topLevelItemCount(), 3);
    // The text gives match points first and game points in brackets. The scores in the comment
    // above are twice the bracketed ones: 8-0 shows as 4-0, 4-4 as 2-2 and 6-2 as 3-1.
    EXPECT_EQ(view.OpponentList()->topLevelItem(0)->text(6), ToQString("2-0 (4-0)  forf"));
    EXPECT_EQ(view.OpponentList()->topLevelItem(1)->text(6), ToQString("1-1 (2-2) "));
    EXPECT_EQ(view.OpponentList()->topLevelItem(2)->text(6), ToQString("2-0 (3-1) "));
}

}  // namespace
