/*
 * Tests the page that reorders players and renumbers them, working on a dialog built directly over
 * the document, without the sheet. One test moves a row by hand, applies the order and follows it
 * into the roster, the hints and the modified flag. The other checks that the page is locked in
 * strict mode after four paired rounds.
 */
#include "app/sheets/players/players_pairing_numbers.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/core/commands/command_ids.h"
#include "app/views/player_list_widget.h"
#include "player_pages_fixture.h"

namespace {

class PairingNumbersPageTest : public PlayerPagesFixture {
protected:
    // The column sort is global, so it is reset to number order, which the row indexes below
    // depend on.
    PairingNumbersPageTest() { g_PairingNumberColumns.sortColumn = 0; g_PairingNumberColumns.ascending = true; }

    template <class T>
    static T* Control(QWidget& page, const char* name)
    {
        T* control = page.findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
};

TEST_F(PairingNumbersPageTest, ManualOrderThenReassignNumbersTheRowsAsShown)
{
    // The ratings are deliberately out of order: rows 0, 1 and 2 start as 1800, 2300 and 2000.
    for (const int rating : {1800, 2300, 2000})
        AddPlayer("Rated " + std::to_string(rating), rating);
    CPlayersDlgPairingNumbers page(document);
    page.resize(640, 420);
    page.show();
    auto* list = Control<CPlayerListWidget>(page, "ctl_1018");
    // isVisible is true only while the parents are shown too, so this check means something only
    // after page.show().
    EXPECT_FALSE(Control<QLabel>(page, "ctl_1278")->isVisible());

    list->SelectRow(2);
    QTest::mouseClick(Control<QPushButton>(page, "ctl_1134"), Qt::LeftButton);  // Move up
    // Moving a row selects the manual order by itself; otherwise Go would sort by another rule and
    // lose the move.
    EXPECT_TRUE(Control<QRadioButton>(page, "order_2")->isChecked());
    EXPECT_EQ(page.m_Order, 2);
    EXPECT_EQ(list->PlayerAt(1)->GetRating(), 2000);

    QTest::mouseClick(Control<QPushButton>(page, "ctl_3"), Qt::LeftButton);  // Go
    QTest::mouseClick(Control<QPushButton>(page, "ctl_1143"), Qt::LeftButton);  // Reassign
    EXPECT_EQ(Player(0).GetRating(), 1800);
    EXPECT_EQ(Player(1).GetRating(), 2000);
    EXPECT_EQ(Player(2).GetRating(), 2300);
    // Pairing numbers count from 0 and must equal the position in the roster once numbers are
    // reassigned.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Player(k).GetPairingNumber(), k);
    EXPECT_EQ(views.hints, (std::vector<int>{HINT_ROUND_CHOSEN, HINT_ROUND_CHOSEN}));
    EXPECT_TRUE(document.IsModified());

    Control<QRadioButton>(page, "order_0")->click();
    // Choosing the first order changes nothing until Go is clicked. It then puts the highest
    // rating, 2300, in front.
    QTest::mouseClick(Control<QPushButton>(page, "ctl_3"), Qt::LeftButton);
    EXPECT_EQ(Player(0).GetRating(), 2300);
    Screenshot(page, "pairing_numbers");
}

TEST_F(PairingNumbersPageTest, StrictFideModeAfterFourRoundsShowsOnlyTheList)
{
    for (int k = 0; k < 4; ++k)
        AddPlayer("P" + std::to_string(k), 2000);
    // Mode and round count are set before the page is built, as nothing later in the test tells it
    // of a change.
    Tournament().m_StrictFide = 1;
    g_RoundsPaired = 4;
    CPlayersDlgPairingNumbers page(document);
    page.resize(640, 420);
    page.show();
    EXPECT_TRUE(Control<QLabel>(page, "ctl_1278")->isVisible());
    for (const char* name : {"ctl_3", "ctl_1143", "ctl_1134", "ctl_1135"})
        EXPECT_FALSE(Control<QPushButton>(page, name)->isEnabled()) << name;
    for (const char* name : {"order_0", "order_1", "order_2"})
        EXPECT_FALSE(Control<QRadioButton>(page, name)->isEnabled()) << name;
    EXPECT_EQ(Control<CPlayerListWidget>(page, "ctl_1018")->topLevelItemCount(), 4);
    Screenshot(page, "pairing_numbers_locked");
}

}  // namespace
