/*
 * Drives the players sheet's edit page with simulated keys and mouse clicks, then checks the
 * roster, the list widget, the form's own fields and the hints sent to the views. A test fills the
 * roster or leaves it empty, calls Open, and from then on reaches controls by object name under
 * the page. The helpers depend on that order, because the page pointer is null until Open has run.
 * An expected message is scripted before the click or key that raises it.
 */
#include "app/sheets/players/players_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "app/core/commands/command_ids.h"
#include "app/core/players/player_fields.h"
#include "app/core/players/player_roster.h"
#include "app/views/player_list_widget.h"
#include "app/sheets/players/players_sheet.h"
#include "support/fixture_files.h"
#include "player_pages_fixture.h"

namespace {

using platform::MessageAnswer;

class PlayerEditTest : public PlayerPagesFixture {
protected:
    PlayerEditTest()
    {
        // The sort state is a global and outlives the sheet. Putting it back to column 0 ascending
        // lets tests count on row 0 being the first player, whatever was sorted before.
        g_EditPlayerColumns.sortColumn = 0;
        g_EditPlayerColumns.ascending = true;
    }

    void Open(CPlayer* preset = nullptr)
    {
        // The new sheet is built before the assignment destroys the former one, so a test may call
        // Open repeatedly. The page pointer is then fetched again, as the old one belonged to the
        // former sheet.
        sheet = std::make_unique<CPlayersSheet>(document, preset);
        sheet->resize(820, 620);
        sheet->show();
        page = sheet->EditPage();
    }

    template <class T>
    T* Control(const char* name)
    {
        // The lookup matches both type and object name. The name goes into the failure text
        // because the line number here is the same for all callers.
        T* control = page->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QLineEdit* Edit(const char* name) { return Control<QLineEdit>(name); }
    CPlayerListWidget* List() { return Control<CPlayerListWidget>("ctl_1018"); }
    void Click(const char* name) { QTest::mouseClick(Control<QPushButton>(name), Qt::LeftButton); }
    void Type(const char* name, const QString& text)
    {
        // Selecting the old text makes the first key replace it: 2210 becomes 2290 and not a mix
        // of both. Real key events also run the page's reactions to typing, which setText would
        // partly bypass, since it emits no textEdited.
        Edit(name)->setFocus();
        Edit(name)->selectAll();
        QTest::keyClicks(Edit(name), text);
    }
    // One button serves three modes, and its caption tells which is active: "&Add", "&Apply" or
    // "Ch&ange". The ampersand marks the shortcut letter and is part of the text.
    QString ActionText() { return Control<QPushButton>("ctl_1021")->text(); }
    void AttachFixtureList()
    {
        // The file goes into the document first; OnSetActive, called by hand, then lets the
        // already open page take it up.
        ASSERT_TRUE(document.LoadRatingListFile(FixturePath("appcore/load_players.csv")));
        page->OnSetActive();
    }

    std::unique_ptr<CPlayersSheet> sheet;
    CPlayersEdit* page = nullptr;
};

TEST_F(PlayerEditTest, AddingTypedPlayersAndRefusingADuplicateId)
{
    BuildSixPlayers();
    Open();
    EXPECT_EQ(sheet->Tabs()->tabText(0), "Edit Players");
    EXPECT_EQ(List()->topLevelItemCount(), 6);
    EXPECT_EQ(ActionText(), "&Add");

    Type("ctl_1014", "Quist, Ida");
    // No federation has been chosen, so the page fills in BRA from the id alone.
    Type("ctl_1016", "2512345");
    EXPECT_EQ(Control<QComboBox>("ctl_1095")->currentText(), "BRA");
    Type("ctl_1015", "1999");
    // Day comes first: 05-04-2001 must be stored as 5 April. Both numbers are valid months, so a
    // swap would show up in the comparison below.
    Type("ctl_1103", "05-04-2001");
    Control<QComboBox>("ctl_1093")->setCurrentIndex(GENDER_FEMALE);
    Screenshot(*sheet, "edit_players");
    Click("ctl_1021");
    ASSERT_EQ(g_PlayerCount, 7);
    const CPlayer& added = Player(6);
    EXPECT_STREQ(added.GetName(), "Quist, Ida");
    EXPECT_STREQ(added.GetFederation(), "BRA");
    EXPECT_EQ(added.GetRating(), 1999);
    EXPECT_EQ(added.m_BirthDate, CDate(2001, 4, 5));
    EXPECT_TRUE(added.IsFemale());
    // A late entrant: the two paired rounds are byes without points.
    EXPECT_EQ(added.GetGameType(0), GAME_BYE);
    EXPECT_EQ(added.Score(2), 0);
    EXPECT_EQ(List()->topLevelItemCount(), 7);
    EXPECT_TRUE(Edit("ctl_1014")->text().isEmpty());
    // Comparing the whole vector also proves that the addition sent exactly one hint.
    EXPECT_EQ(views.hints, (std::vector<int>{HINT_PLAYERS}));

    Type("ctl_1016", "12345");
    EXPECT_TRUE(Control<QComboBox>("ctl_1095")->currentText().isEmpty());  // five characters: no choice
    Type("ctl_1014", "Twin");
    // Player(3) already holds 4611111. The blanks typed around the id must not hide the match.
    Type("ctl_1016", " 4611111 ");
    ui.ExpectMessage(DUPLICATE_ID_MESSAGE);
    Click("ctl_1021");
    Type("ctl_1016", "");
    Type("ctl_1015", "6000");
    ui.ExpectMessage(RATING_RANGE_MESSAGE);
    Click("ctl_1021");
    EXPECT_EQ(g_PlayerCount, 7);
}

// Enter adds as the default button; a federation typed by the user survives a rating id
// typed after it; a player without a name is refused.
TEST_F(PlayerEditTest, EnterAddsKeepsTheChosenFederationAndRefusesAnEmptyName)
{
    BuildSixPlayers();
    Open();
    Type("ctl_1014", "Keyboard, Kai");
    QLineEdit* federation = Control<QComboBox>("ctl_1095")->lineEdit();
    federation->setFocus();
    // The keys go to the combo box's own line edit, so this counts as the user's choice. The id
    // typed next gives BRA in the test above, yet must not replace NED.
    QTest::keyClicks(federation, "NED");
    Type("ctl_1016", "2512345");
    EXPECT_EQ(Control<QComboBox>("ctl_1095")->currentText(), "NED");
    QTest::keyClick(Edit("ctl_1015"), Qt::Key_Return);
    ASSERT_EQ(g_PlayerCount, 7);
    EXPECT_STREQ(Player(6).GetName(), "Keyboard, Kai");
    EXPECT_STREQ(Player(6).GetFederation(), "NED");

    // The cleared form takes the federation from the id again.
    Type("ctl_1016", "2512346");
    EXPECT_EQ(Control<QComboBox>("ctl_1095")->currentText(), "BRA");
    // A name of blanks counts as empty.
    Type("ctl_1014", "  ");
    ui.ExpectMessage(EMPTY_NAME_MESSAGE);
    QTest::keyClick(Edit("ctl_1014"), Qt::Key_Return);
    EXPECT_EQ(g_PlayerCount, 7);
}

TEST_F(PlayerEditTest, EditModeChangesTheSelectedPlayerAndDeleteAsks)
{
    BuildSixPlayers();
    Open(&Player(1));
    EXPECT_EQ(List()->SelectedPlayer(), &Player(1));
    Click("ctl_1154");
    EXPECT_EQ(ActionText(), "&Apply");
    EXPECT_FALSE(Control<QSpinBox>("ctl_1193")->isEnabled());
    EXPECT_EQ(Edit("ctl_1014")->text(), "Lindqvist, Eva");
    // The stored date CDate(1990, 5, 17) comes back in the same day-month-year form that is typed.
    EXPECT_EQ(Edit("ctl_1103")->text(), "17-05-1990");
    EXPECT_EQ(Control<QComboBox>("ctl_1093")->currentText(), "Female");
    Type("ctl_1015", "2290");
    Click("ctl_1021");
    EXPECT_EQ(Player(1).GetRating(), 2290);
    // The count is still six, so Apply wrote into the selected player and did not append one. The
    // button then returns to "&Add", which the addition further down relies on.
    EXPECT_EQ(g_PlayerCount, 6);
    EXPECT_EQ(ActionText(), "&Add");
    EXPECT_EQ(List()->topLevelItem(List()->RowOf(&Player(1)))->text(2), "2290");

    // Everyone has played: removing is refused. A new player without games can go.
    List()->SelectRow(List()->RowOf(&Player(0)));
    ui.ExpectMessage("cannot be removed");
    Click("ctl_1022");
    // This late entrant gets byes for the two paired rounds. Byes do not count as games, so
    // removal is offered after a question, unlike for Player(0).
    Type("ctl_1014", "Late, Comer");
    Click("ctl_1021");
    ASSERT_EQ(g_PlayerCount, 7);
    List()->SelectRow(List()->RowOf(&Player(6)));
    // The question numbers players from 1, so position 6 appears as #7.
    ui.ExpectMessage("Do you want to remove #7 (Late, Comer)?", MessageAnswer::Yes);
    Click("ctl_1022");
    EXPECT_EQ(g_PlayerCount, 6);
    EXPECT_EQ(List()->topLevelItemCount(), 6);
}

TEST_F(PlayerEditTest, EveryTitleSurvivesEditAndApply)
{
    BuildSixPlayers();
    // The loop relies on the title values being consecutive and equal to the combo box's indexes,
    // with TITLE_NONE as the last one.
    for (int title = TITLE_GM; title <= TITLE_NONE; ++title) {
        Player(1).SetTitle(title);
        Open(&Player(1));
        Click("ctl_1154");
        EXPECT_EQ(Control<QComboBox>("ctl_1017")->currentIndex(), title) << g_TitleNames[title];
        // The title alone would look right even if Apply did nothing. A rating that differs per
        // title, 2000 for value 0 and 2001 for value 1, proves that the form was written back.
        Type("ctl_1015", QString::number(2000 + title));
        Click("ctl_1021");
        EXPECT_EQ(Player(1).GetRating(), 2000 + title);
        EXPECT_EQ(Player(1).GetTitle(), title) << g_TitleNames[title];
    }
}

TEST_F(PlayerEditTest, TypingANameFillsTheFieldsFromTheRatingList)
{
    Open();
    AttachFixtureList();
    EXPECT_TRUE(Control<QPushButton>("ctl_1153")->isEnabled());
    EXPECT_EQ(Control<QComboBox>("ctl_1092")->itemText(0), "--- use no list ---");
    QLineEdit* name = Edit("ctl_1014");
    name->setFocus();
    // Three letters complete to the first match in the list's spelling. The added part stays
    // selected, so the next key typed replaces it.
    QTest::keyClicks(name, "dek");
    EXPECT_EQ(name->text(), "Dekker, Eva");
    EXPECT_EQ(name->selectedText(), "ker, Eva");
    EXPECT_EQ(Edit("ctl_1015")->text(), "2280");
    EXPECT_EQ(Edit("ctl_1103")->text(), "17-05-1990");
    EXPECT_EQ(Control<QComboBox>("ctl_1095")->currentText(), "NED");
    EXPECT_TRUE(Control<QCheckBox>("ctl_1152")->isChecked());

    QTest::keyClick(name, Qt::Key_Down);
    EXPECT_EQ(name->text(), "Evers, Frank");
    QTest::keyClick(name, Qt::Key_Up);
    EXPECT_EQ(name->text(), "Dekker, Eva");

    name->clear();
    QTest::keyClicks(name, "dek");
    // Backspace removes the selected completion and must not complete again, or the text could
    // never be shortened. The values taken from the list go with it: the rating falls to 0 and the
    // birthday is emptied.
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_EQ(name->text(), "Dek");
    EXPECT_EQ(Edit("ctl_1015")->text(), "0");
    EXPECT_TRUE(Edit("ctl_1103")->text().isEmpty());
    Screenshot(*sheet, "edit_players_lookup");
}

TEST_F(PlayerEditTest, LookupChangesFromTheListAndKeepsTheOwnFlags)
{
    CPlayer& first = AddPlayer("Bos, Carla", 2000);
    first.SetId("1002");
    first.SetFlags("mine");
    AddPlayer("Jong, Kees", 2300);
    Open();
    AttachFixtureList();
    List()->SelectRow(0);
    Click("ctl_1153");
    EXPECT_EQ(ActionText(), "Ch&ange");
    EXPECT_EQ(Edit("ctl_1015")->text(), "2390");
    EXPECT_FALSE(Edit("ctl_1197")->isEnabled());  // the list's flags differ
    Screenshot(*sheet, "edit_players_marks");
    Click("ctl_1021");
    EXPECT_EQ(first.GetRating(), 2390);
    EXPECT_EQ(first.GetTitle(), TITLE_WGM);
    // Rating and title come from the list, while the player's own flags survive the change.
    EXPECT_STREQ(first.GetFlags(), "mine");
    // The next row is looked up by its name; on the last row lookup ends.
    EXPECT_EQ(List()->SelectedPlayer(), &Player(1));
    EXPECT_EQ(Edit("ctl_1015")->text(), "2402");
    Click("ctl_1021");
    EXPECT_EQ(Player(1).GetRating(), 2402);
    // The id taken from the list is stored right-aligned in nine characters: five blanks and four
    // digits.
    EXPECT_STREQ(Player(1).GetId(), "     1010");
    EXPECT_EQ(ActionText(), "&Add");
}

}  // namespace
