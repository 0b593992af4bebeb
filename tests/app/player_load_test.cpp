/*
 * Exercises the sheet's load page, where records of a rating list are filtered, sorted and added
 * to the roster, and where the list itself is chosen. Open loads a fixture of ten records into the
 * document, builds the sheet on it and turns to the second tab. Tests then set filter fields,
 * apply them with a button or Return, and read the result back through the table's model. Because
 * the document holds the attached list, the last test can move between the two pages and expect
 * the same choice and count on both.
 */
#include "app/sheets/players/players_load.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "app/core/commands/command_ids.h"
#include "app/core/players/player_roster.h"
#include "app/views/player_list_widget.h"
#include "app/sheets/players/players_edit.h"
#include "app/sheets/players/players_sheet.h"
#include "support/fixture_files.h"
#include "player_pages_fixture.h"

namespace {

class PlayerLoadTest : public PlayerPagesFixture {
protected:
    void Open()
    {
        // The list is attached before the sheet exists, so the page has records to show when its
        // tab is opened.
        ASSERT_TRUE(document.LoadRatingListFile(FixturePath("appcore/load_players.csv")));
        sheet = std::make_unique<CPlayersSheet>(document, nullptr);
        sheet->resize(820, 620);
        sheet->show();
        sheet->Tabs()->setCurrentIndex(1);
        page = sheet->LoadPage();
    }

    template <class T>
    T* Control(const char* name)
    {
        T* control = page->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    void Click(const char* name) { QTest::mouseClick(Control<QPushButton>(name), Qt::LeftButton); }
    QString CountText() { return Control<QLabel>("ctl_1102")->text(); }
    QStringList Names()
    {
        QStringList names;
        // Reading through the view's model gives the rows as displayed, after filtering and
        // sorting. Column 1 holds the name.
        const QAbstractItemModel* model = page->List()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 1).data().toString();
        return names;
    }
    void SelectRow(int row) { page->List()->selectRow(row); }

    std::unique_ptr<CPlayersSheet> sheet;
    CPlayers* page = nullptr;
};

TEST_F(PlayerLoadTest, FiltersCountsAndTheInvalidDate)
{
    Open();
    EXPECT_EQ(page->List()->model()->rowCount(), 10);
    EXPECT_EQ(CountText(), "10 records loaded");
    EXPECT_EQ(page->List()->model()->headerData(0, Qt::Horizontal).toString(), "Nr");
    Screenshot(*sheet, "load_players");

    Control<QComboBox>("ctl_1093")->setCurrentText("Female");
    Click("ctl_1100");
    EXPECT_EQ(Names(), (QStringList{"Bos, Carla", "Dekker, Eva", "Feld, Gina", "Hendriks, Iris"}));
    EXPECT_EQ(CountText(), "4 records filtered");

    // Gender is still set to Female, so the conditions combine: the four women shrink to the one
    // with the WGM title.
    Control<QComboBox>("ctl_1094")->setCurrentText("WGM");
    Click("ctl_1100");
    EXPECT_EQ(Names(), (QStringList{"Bos, Carla"}));

    // This text has the right form but names a day that does not exist. The filter is refused with
    // an error and the rows found before remain.
    QTest::keyClicks(Control<QLineEdit>("ctl_1103"), "31-02-1990");
    ui.ExpectMessage("Invalid date entered. Enter date as DD-MM-YY or DD-MM-YYYY");
    Click("ctl_1100");
    EXPECT_EQ(Names(), (QStringList{"Bos, Carla"}));
    EXPECT_EQ(ui.Messages().back().icon, platform::MessageIcon::Error);

    Click("ctl_1108");
    EXPECT_EQ(CountText(), "10 records loaded");
    QTest::keyClicks(Control<QLineEdit>("ctl_1001"), "Bos");
    // Return in a filter field has to apply the filter and leave the sheet open, although Return
    // often closes a dialog.
    QTest::keyClick(Control<QLineEdit>("ctl_1001"), Qt::Key_Return);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(Names(), (QStringList{"Bos, Carla"}));
    Click("ctl_1108");
    EXPECT_TRUE(Control<QComboBox>("ctl_1093")->currentText().isEmpty());
    // A one-digit month and a two-digit year are accepted: 17-5-90 finds Dekker, Eva, whose
    // birthday the edit page shows as 17-05-1990. The gender was emptied by the reset, so the date
    // is the sole condition here.
    QTest::keyClicks(Control<QLineEdit>("ctl_1103"), "17-5-90");
    Click("ctl_1100");
    EXPECT_EQ(Names(), (QStringList{"Bos, Carla", "Dekker, Eva", "Hendriks, Iris"}));
    Screenshot(*sheet, "load_players_filtered");
}

TEST_F(PlayerLoadTest, HeadingsSortButNrDoesNot)
{
    Open();
    QHeaderView* header = page->List()->horizontalHeader();
    // The click goes to the header's viewport, which is the widget that receives mouse events,
    // five pixels inside the section and at half its height.
    const auto click = [header](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    // The first column is a mere row number. Clicking it must leave the order as loaded, with
    // Aalders in front.
    click(0);
    EXPECT_EQ(Names().front(), "Aalders, Bram");
    click(1);
    EXPECT_EQ(Names().front(), "Aalders, Bram");
    // The first click on the names sorts upwards and the second turns the order round, which
    // brings Jong to the front.
    click(1);
    EXPECT_EQ(Names().front(), "Jong, Kees");
    click(4);  // federation, first click descending
    EXPECT_EQ(page->List()->model()->index(0, 4).data().toString(), "NED");
}

TEST_F(PlayerLoadTest, AddedPlayerIsALateEntrantAndItsIdComesOnce)
{
    BuildSixPlayers();
    Open();
    // Filtering down to a single record makes row 0 a known player for the selection and for the
    // double click later.
    QTest::keyClicks(Control<QLineEdit>("ctl_1001"), "Ito");
    Click("ctl_1100");
    ASSERT_EQ(Names(), (QStringList{"Ito, Jun"}));
    SelectRow(0);
    Click("ctl_1021");
    ASSERT_EQ(g_PlayerCount, 7);
    const CPlayer& added = Player(6);
    EXPECT_STREQ(added.GetName(), "Ito, Jun");
    EXPECT_EQ(added.GetRating(), 1999);
    EXPECT_TRUE(added.IsNonBinary());
    // Two rounds are already paired, so the newcomer gets a bye in rounds 0 and 1. The loss code
    // means no points, and CanBePaired is false so that neither round can be paired for them
    // again.
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(added.GetGameType(r), GAME_BYE) << r;
        EXPECT_EQ(added.GetResultCode(r), RESULT_LOSS) << r;
        EXPECT_FALSE(added.CanBePaired(r)) << r;
    }
    // Adding from this page sends HINT_ROUND_CHOSEN, where the edit page sends HINT_PLAYERS.
    EXPECT_EQ(views.hints, (std::vector<int>{HINT_ROUND_CHOSEN}));

    ui.ExpectMessage(DUPLICATE_ID_MESSAGE);
    const QPoint cell = page->List()->visualRect(page->List()->model()->index(0, 1)).center();
    // An item view accepts a double click only on the cell it last saw pressed, so a plain click
    // goes first. The double click then tries to add the same record again, and its id is refused
    // as a duplicate.
    QTest::mouseClick(page->List()->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(page->List()->viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(g_PlayerCount, 7);

    // Back on the edit page the new player is in the list and selected.
    sheet->Tabs()->setCurrentIndex(0);
    auto* list = sheet->EditPage()->findChild<CPlayerListWidget*>("ctl_1018");
    EXPECT_EQ(list->topLevelItemCount(), 7);
    EXPECT_EQ(list->SelectedPlayer(), &Player(6));
}

TEST_F(PlayerLoadTest, ChoosingARegisteredListAndDroppingIt)
{
    session.m_RatingLists.push_back({RLT_NATIONAL_CSV, "Fixture", FixturePath("appcore/load_players.csv")});
    Open();
    // Open attached the file directly. Dropping it and activating the page again gives a start
    // without a list, so that the choice below is what loads the records.
    document.DropRatingList();
    page->OnSetActive();
    QComboBox* choice = Control<QComboBox>("ctl_1092");
    // Entry 0 stands for no list, and registered lists follow from entry 1 in the order they were
    // pushed.
    ASSERT_EQ(choice->count(), 2);
    EXPECT_EQ(choice->itemText(1), QString("Fixture (%1)").arg(g_RatingListTypeNames[RLT_NATIONAL_CSV]));
    choice->setCurrentIndex(1);
    EXPECT_EQ(document.GetRatingListCount(), 10);
    EXPECT_EQ(page->List()->model()->rowCount(), 10);
    // The empty table carries a tool tip, which goes away once there are rows and returns when the
    // list is dropped.
    EXPECT_TRUE(page->List()->viewport()->toolTip().isEmpty());
    choice->setCurrentIndex(0);
    EXPECT_EQ(page->List()->model()->rowCount(), 0);
    EXPECT_EQ(document.RatingList(), nullptr);
    EXPECT_FALSE(page->List()->viewport()->toolTip().isEmpty());
}

TEST_F(PlayerLoadTest, CountAndBothChoicesFollowTheAttachedList)
{
    session.m_RatingLists.push_back({RLT_NATIONAL_CSV, "Fixture", FixturePath("appcore/load_players.csv")});
    session.m_RatingLists.push_back({RLT_NATIONAL_CSV, "Broken", FixturePath("ratinglist/national_short_line.csv")});
    Open();
    QComboBox* choice = Control<QComboBox>("ctl_1092");
    choice->setCurrentIndex(1);
    EXPECT_EQ(CountText(), "10 records loaded");

    // The edit page shows the list chosen here.
    sheet->Tabs()->setCurrentIndex(0);
    auto* editChoice = sheet->EditPage()->findChild<QComboBox*>("ctl_1092");
    EXPECT_EQ(editChoice->currentIndex(), 1);
    EXPECT_EQ(sheet->EditPage()->findChild<QLabel*>("ctl_1102")->text(), "10 records loaded");
    sheet->Tabs()->setCurrentIndex(1);

    // A list that cannot be read: the message, and the list before stays, named and counted.
    ui.ExpectMessage("The national list ends at line 2,");
    choice->setCurrentIndex(2);
    // The combo box had already moved to index 2 when loading failed, so the page has to set it
    // back to 1 to agree with the ten records still attached.
    EXPECT_EQ(choice->currentIndex(), 1);
    EXPECT_EQ(CountText(), "10 records loaded");
    EXPECT_EQ(page->List()->model()->rowCount(), 10);

    choice->setCurrentIndex(0);
    EXPECT_EQ(page->List()->model()->rowCount(), 0);
    EXPECT_EQ(CountText(), "0 records loaded");
    // The pages meet through the document, and switching tabs is what brings the other page's
    // choice up to date.
    sheet->Tabs()->setCurrentIndex(0);
    EXPECT_EQ(editChoice->currentIndex(), 0);

    // Chosen on the edit page, seen on this one.
    editChoice->setCurrentIndex(1);
    sheet->Tabs()->setCurrentIndex(1);
    EXPECT_EQ(choice->currentIndex(), 1);
    EXPECT_EQ(CountText(), "10 records loaded");
}

}  // namespace
