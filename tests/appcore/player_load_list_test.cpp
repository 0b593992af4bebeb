/*
 * Takes rating lists through the path from file to player: a list is opened, a filter turns
 * criteria and header clicks into visible rows, and the chosen row becomes a new player or fills
 * the edit fields. The filter is handed the list again on its calls, so the two must be used as a
 * pair. A row number is only a place in the present view; EntryAt translates it to the list entry
 * that adding and filling expect. An empty optional means success, a filled one carries the
 * message for the user.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/players/player_birth_date.h"
#include "app/core/players/player_fields.h"
#include "app/core/players/player_from_list.h"
#include "app/core/players/player_list_filter.h"
#include "app/core/players/player_roster.h"
#include "support/fixture_files.h"
#include "support/tournament_fixture.h"

namespace {

// Starts each test with the ten entries of one national list open and all of them visible, so a
// test only sets the criteria it is about.
class LoadPlayersTest : public TournamentFixture {
protected:
    void SetUp() override
    {
        ASSERT_NE(list.Open(FixturePath("appcore/load_players.csv"), RLT_NATIONAL_CSV), 0);
        ASSERT_EQ(list.GetEntryCount(), 10);
        ASSERT_EQ(filter.Apply(list, {}), std::nullopt);
    }

    // Reads column 1 row by row in display order, so comparing the result checks the sort order as
    // well as which entries passed.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int row = 0; row < filter.RowCount(); ++row)
            names.push_back(filter.CellText(list, row, 1));
        return names;
    }

    CPlayerInfo list;
    CPlayerListFilter filter;
};

TEST_F(LoadPlayersTest, FiltersAndTheirCounts)
{
    // Without a criterion the text says "loaded"; once one is active it says "filtered", even
    // though both report the number of rows.
    EXPECT_EQ(filter.CountText(list), "10 records loaded");
    EXPECT_EQ(filter.CellText(list, 0, 0), "1");
    EXPECT_EQ(filter.CellText(list, 0, 1), "Aalders, Bram");

    // Criteria within one case must all hold. The texts also show the tolerated input: a date with
    // dots and single digits, and a federation in lower case.
    const struct {
        sPlayerListFilterTexts texts;
        std::vector<std::string> names;
    } cases[] = {
        {{.gender = "Female"}, {"Bos, Carla", "Dekker, Eva", "Feld, Gina", "Hendriks, Iris"}},
        {{.gender = "Non-binary"}, {"Ito, Jun"}},
        {{.title = "IM"}, {"Claes, Dirk", "Jong, Kees"}},
        {{.title = "WGM", .gender = "Female"}, {"Bos, Carla"}},
        {{.birthDate = "17-05-1990"}, {"Bos, Carla", "Dekker, Eva", "Hendriks, Iris"}},
        {{.birthDate = "5.4.2001"}, {"Feld, Gina"}},
        {{.federation = "ned", .gender = "Male"}, {"Aalders, Bram", "Graaf, Hugo", "Jong, Kees"}},
    };
    for (const auto& c : cases) {
        // Each call starts again from the whole list. If it narrowed the previous rows,
        // "Non-binary" directly after "Female" would leave nothing instead of one name.
        ASSERT_EQ(filter.Apply(list, c.texts), std::nullopt);
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(filter.CountText(list), std::to_string(c.names.size()) + " records filtered");
    }

    // "NM" is no title of the lists: no criterion at all.
    ASSERT_EQ(filter.Apply(list, {.title = "NM"}), std::nullopt);
    EXPECT_EQ(filter.CountText(list), "10 records loaded");
}

// Lists spell titles in full ("GM") or short ("g"); the title box finds them either way.
TEST(LoadPlayersTitleTest, TheTitleFilterMatchesTheSpellingOfTheList)
{
    const struct {
        const char* fixture;
        RatingListType type;
        const char* title;
        std::vector<std::string> names;
    } cases[] = {
        {"ratinglist/players.xml", RLT_FIDE_XML_STANDARD, "GM", {"Carlsen, Magnus"}},
        {"ratinglist/national.csv", RLT_NATIONAL_CSV, "WIM", {"de Vries, Anna"}},
        {"ratinglist/national.csv", RLT_NATIONAL_CSV, "FM", {"Jansen, Piet"}},
        {"ratinglist/tournament.qvt", RLT_TOURNAMENT_FILE, "WIM", {"Bravo, Bert"}},
        {"ratinglist/fide_b.txt", RLT_FIDE_TXT, "IM", {"Kasparov-Weinstein, Garry Kimovic"}},
        {"appcore/load_players.csv", RLT_NATIONAL_CSV, "GM", {"Aalders, Bram"}},
    };
    for (const auto& c : cases) {
        // A new list for each case keeps entries of the previous file, which may be of another
        // type, out of the result.
        CPlayerInfo list;
        ::testing::internal::CaptureStdout();  // the FIDE text reader reports double entries
        ASSERT_NE(list.Open(FixturePath(c.fixture), c.type), 0) << c.fixture;
        ::testing::internal::GetCapturedStdout();
        CPlayerListFilter filter;
        ASSERT_EQ(filter.Apply(list, {.title = c.title}), std::nullopt);
        std::vector<std::string> names;
        for (int row = 0; row < filter.RowCount(); ++row)
            names.push_back(filter.CellText(list, row, 1));
        EXPECT_EQ(names, c.names) << c.fixture << " " << c.title;
    }
}

TEST_F(LoadPlayersTest, AnInvalidBirthDateIsRefusedAndKeepsTheRows)
{
    // Puts four known rows in the view, so that a refused call can be told from one that cleared
    // or reset it.
    ASSERT_EQ(filter.Apply(list, {.gender = "Female"}), std::nullopt);
    // The first text has the right form but names a day that does not exist, the second is only a
    // year and the third is no date at all.
    for (const char* text : {"31-02-1990", "1990", "someday"}) {
        EXPECT_EQ(filter.Apply(list, {.birthDate = text}), INVALID_DATE_MESSAGE) << text;
        EXPECT_EQ(filter.RowCount(), 4) << text;
    }
}

TEST_F(LoadPlayersTest, HeaderClicksSortTheRows)
{
    ASSERT_EQ(filter.Apply(list, {.gender = "Female"}), std::nullopt);
    filter.ClickColumn(list, 0);  // "Nr" never sorts
    EXPECT_EQ(Names().front(), "Bos, Carla");
    filter.ClickColumn(list, 1);  // the name column, first click: ascending
    EXPECT_TRUE(filter.SortAscending());
    EXPECT_EQ(Names(), (std::vector<std::string>{"Bos, Carla", "Dekker, Eva", "Feld, Gina", "Hendriks, Iris"}));
    // A second click on the same column reverses it, so the last of the four names comes first.
    filter.ClickColumn(list, 1);
    EXPECT_EQ(Names().front(), "Hendriks, Iris");
    // A newly clicked column takes its own starting direction. The name column was just left
    // descending, yet rating begins ascending with the lowest rated of the four.
    filter.ClickColumn(list, 2);  // rating starts ascending
    EXPECT_TRUE(filter.SortAscending());
    EXPECT_EQ(Names().front(), "Hendriks, Iris");
    filter.ClickColumn(list, 4);  // any other column starts descending
    EXPECT_FALSE(filter.SortAscending());

    // A birth-date filter keeps its rows in the sorted order.
    ASSERT_EQ(filter.Apply(list, {.birthDate = "17-05-90"}), std::nullopt);
    // The sort was on column 4, so the first click here selects rating ascending and the second
    // turns it to descending: Bos with 2390 comes before Dekker with 2280.
    filter.ClickColumn(list, 2);
    filter.ClickColumn(list, 2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Bos, Carla", "Dekker, Eva", "Hendriks, Iris"}));
}

TEST_F(LoadPlayersTest, AddedEntryBecomesALateEntrantAndItsIdCannotComeTwice)
{
    for (const int rating : {2000, 1900})
        AddPlayer("Entered", rating);
    Play(0, 0, 1, RESULT_WIN);
    Play(1, 1, 0, RESULT_DRAW);
    Play(2, 0, 1, RESULT_LOSS);
    // Must be set before the entry is added, because the number of paired rounds decides how many
    // rounds the newcomer gets filled in.
    g_RoundsPaired = 3;

    ASSERT_EQ(filter.Apply(list, {.name = "Bos"}), std::nullopt);
    // Row 0 is the only "Bos" in the view, not entry 0 of the list; passing the row number on
    // would add someone else.
    const int entry = filter.EntryAt(list, 0);
    ASSERT_EQ(AddPlayerFromEntry(list, entry), std::nullopt);
    ASSERT_EQ(g_PlayerCount, 3);
    const CPlayer& added = Player(2);
    EXPECT_STREQ(added.GetName(), "Bos, Carla");
    EXPECT_EQ(added.GetRating(), 2390);
    EXPECT_EQ(added.GetTitle(), TITLE_WGM);
    EXPECT_STREQ(added.GetFederation(), "NED");
    EXPECT_TRUE(added.IsFemale());
    EXPECT_FALSE(added.IsRatingNonFide());
    EXPECT_EQ(added.m_BirthDate, CDate(1990, 5, 17));
    // Rounds 0 to 2 are already paired, so each becomes a bye worth nothing, without opponent.
    // Round 3 is the first in which the newcomer can be paired.
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(added.GetGameType(r), GAME_BYE) << r;
        EXPECT_EQ(added.GetResultCode(r), RESULT_LOSS) << r;
        EXPECT_FALSE(added.CanBePaired(r)) << r;
        EXPECT_EQ(added.GetOpponent(r), nullptr) << r;
    }
    EXPECT_TRUE(added.CanBePaired(3));

    // The first call stored the id of this entry, so the same entry is now refused and the count
    // stays at 3.
    EXPECT_EQ(AddPlayerFromEntry(list, entry), DUPLICATE_ID_MESSAGE);
    EXPECT_EQ(g_PlayerCount, 3);
}

TEST_F(LoadPlayersTest, EntryFillsTheEditFieldsAndMarksWhatDiffers)
{
    // Agrees with the list entry except for the rating, 2200 against 2280, and the flags, so
    // exactly those two marks are expected.
    CPlayer& player = AddPlayer("Dekker, Eva", 2200);
    player.SetFederation("NED");
    player.SetId("1004");
    player.SetSex('F');
    player.SetTitle(TITLE_WIM);
    player.SetFlags("own");
    ASSERT_EQ(filter.Apply(list, {.name = "Dekker"}), std::nullopt);
    const std::vector<std::string> codes = {"BEL", "NED", "NEP"};
    sPlayerFields fields;
    sRedMarks marks;
    FillFieldsFromEntry(list, filter.EntryAt(list, 0), codes, &player, fields, marks);
    EXPECT_EQ(fields.name, "Dekker, Eva");
    EXPECT_EQ(fields.rating, "2280");
    EXPECT_EQ(fields.birthDate, "17-05-1990");
    EXPECT_EQ(fields.federation, "NED");
    EXPECT_EQ(fields.gender, GENDER_FEMALE);
    EXPECT_TRUE(fields.fide);
    EXPECT_TRUE(marks.rating);
    EXPECT_TRUE(marks.flags);
    // While an existing player is compared, the flags field is locked; this goes with the player's
    // own flags surviving WriteFields below.
    EXPECT_FALSE(fields.flagsEnabled);
    EXPECT_FALSE(marks.name || marks.id || marks.title || marks.federation || marks.gender);

    // Writing keeps the player's own flags.
    WriteFields(player, fields);
    EXPECT_EQ(player.GetRating(), 2280);
    EXPECT_STREQ(player.GetFlags(), "own");

    // Without a player to compare nothing is marked.
    FillFieldsFromEntry(list, filter.EntryAt(list, 0), codes, nullptr, fields, marks);
    // The same marks object still held two set marks from the first call, so the call has to clear
    // them and not just add new ones.
    EXPECT_FALSE(marks.rating || marks.flags);
    EXPECT_TRUE(fields.flagsEnabled);
}

}  // namespace
