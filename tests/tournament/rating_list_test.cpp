/*
 * Checks the in-memory rating list: its name order, filters, sorting, searches, field access and
 * behaviour after failed opens. Most tests share a fixture that opens a list of twenty players and
 * refers to them by entry index. Filter, ShowAll and SortFiltered decide which entries are shown
 * and in what order, and Shown reads that view back. FindByName sets a cursor in the name order,
 * which StepMatch then moves. The remaining tests write small lists of their own or check types
 * and exception texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rating_list_test_support.h"
#include "support/scratch_folder.h"
#include "tournament/rating_lists/rating_list.h"

namespace {

// Entry indexes of the twenty-player list, in file order.
enum : int {
    // The values are positions in twenty.xml, so CARLSEN is 0 and ZHU is 19. Moving a player in
    // that file means moving the name here, or the expected lists below point at someone else.
    CARLSEN, CARUANA, CARLSSON, HOU, JU, OZTURK_AYLA, OZTURK_DENIZ, EMILE, ANAND, LAGNO,
    NEPOMNIACHTCHI, SMITH_NO_ID, SMITH_NO_FEDERATION, SMITH_JOAN, KOSTENIUK, GIRI, FIROUZJA,
    DOMINGUEZ, SO, ZHU,
};

class RatingListTest : public ::testing::Test {
protected:
    // Open returns 1 on success. A fatal failure in SetUp keeps the test body from running, so no
    // test works on an empty list.
    void SetUp() override { ASSERT_EQ(1, list.Open(RatingListFixture("twenty.xml"), RLT_FIDE_XML_STANDARD)); }

    std::vector<int> Shown() const
    {
        // GetFilteredEntry gives a negative value past the last shown position, which ends the
        // walk without asking for a count. An empty view gives an empty vector.
        std::vector<int> shown;
        for (int position = 0; list.GetFilteredEntry(position) >= 0; ++position)
            shown.push_back(list.GetFilteredEntry(position));
        return shown;
    }

    std::string Name(int entry) const
    {
        char name[80];
        return list.GetName(entry, name) ? name : "(none)";
    }

    CPlayerInfo list;
};

// The list in name order, which differs from the file order. The two SMITH entries without id or
// federation share one name and therefore stay in file order, 11 before 12. EMILE and OZTURK_AYLA
// come last, behind ZHU, while OZTURK_DENIZ is sorted among the ASCII names.
const std::vector<int> kNameOrder{ANAND,        CARLSEN,     CARLSSON,  CARUANA,     DOMINGUEZ,   FIROUZJA,
                                  GIRI,         HOU,         JU,        KOSTENIUK,   LAGNO,       NEPOMNIACHTCHI,
                                  OZTURK_DENIZ, SMITH_JOAN,  SMITH_NO_ID, SMITH_NO_FEDERATION, SO, ZHU,
                                  EMILE,        OZTURK_AYLA};

TEST_F(RatingListTest, OpenBuildsTheNameOrderFoldingOnlyAsciiLetters)
{
    EXPECT_EQ(20, list.GetEntryCount());
    EXPECT_EQ(RLT_FIDE_XML_STANDARD, list.GetType());
    // Opening a list shows nothing yet; the view is filled by ShowAll or Filter.
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(20, list.ShowAll());
    // Bytes from 0x80 on sort after every ASCII letter; equal names keep file order.
    EXPECT_EQ(kNameOrder, Shown());
}

std::vector<int> AllEntries()
{
    std::vector<int> entries;
    for (int entry = 0; entry < 20; ++entry)
        entries.push_back(entry);
    return entries;
}

// The criteria are set by designated initializers, so a field left out is no criterion at all.
// That differs from an empty text, which is a criterion: an empty flags text lets nobody through.
struct sFilterCase {
    const char* label;
    sRatingListFilter criteria;
    std::vector<int> expected;
};

TEST_F(RatingListTest, FilterKeepsFileOrderAndMeetsEveryCriterion)
{
    // A bar ends the criterion, so "smi|th" searches for "smi" and "usa|x" for "usa". Without a
    // star a name has to match from its start, which is why "CARL" finds two players. "*SEN" finds
    // CARLSEN but not CARLSSON.
    const std::vector<sFilterCase> cases{
        {"prefix in any case", {.name = "CARL"}, {CARLSEN, CARLSSON}},
        {"star finds the text anywhere", {.name = "*SEN"}, {CARLSEN}},
        {"lone star", {.name = "*"}, AllEntries()},
        {"cut at the bar", {.name = "smi|th"}, {SMITH_NO_ID, SMITH_NO_FEDERATION, SMITH_JOAN}},
        {"bytes from 0x80 match themselves", {.name = "\xD6z"}, {OZTURK_AYLA}},
        {"sex F only, an empty sex drops out", {.sex = "F"}, {HOU, JU, OZTURK_AYLA, LAGNO, SMITH_JOAN, KOSTENIUK, ZHU}},
        {"absent federation satisfies", {.federation = "usa|x"}, {CARUANA, SMITH_NO_FEDERATION, DOMINGUEZ, SO}},
        {"title without case", {.title = "WG"}, {JU, ZHU}},
        {"empty text fails a field", {.flags = ""}, {}},
        {"every criterion", {.name = "*n", .federation = "CHN", .sex = "f", .flags = "W"}, {HOU, JU, ZHU}},
        {"criterion cut at its limit, absent federation passes", {.federation = "CHNXXXXX"}, {SMITH_NO_FEDERATION}},
        {"an absent id never matches", {.id = ""}, {}},
        {"id", {.id = "400001"}, {SMITH_NO_FEDERATION}},
    };
    for (const sFilterCase& c : cases) {
        EXPECT_EQ(static_cast<int>(c.expected.size()), list.Filter(c.criteria)) << c.label;
        EXPECT_EQ(c.expected, Shown()) << c.label;
    }
}

TEST_F(RatingListTest, FilterWithAnEmptyNameOrNoCriterionShowsEveryone)
{
    // Both calls show all twenty, but in different orders: an empty name still counts as a
    // criterion and gives file order, starting with entry 0. Without any criterion the list starts
    // with ANAND.
    EXPECT_EQ(20, list.Filter({.name = ""}));
    EXPECT_EQ(CARLSEN, Shown().front()) << "a name criterion keeps file order";
    EXPECT_EQ(20, list.Filter({}));
    EXPECT_EQ(kNameOrder, Shown()) << "no criterion at all is the name order";
}

TEST_F(RatingListTest, SortFilteredComparesTextsWithoutCaseInBothDirections)
{
    list.Filter({.federation = "rus|"});
    list.SortFiltered(RLC_NAME, false);
    EXPECT_EQ((std::vector<int>{SMITH_NO_FEDERATION, NEPOMNIACHTCHI, LAGNO}), Shown());

    // The lone star shows everyone in file order, so the order of equal ratings after the sort can
    // be checked against the file.
    list.Filter({.name = "*"});
    list.SortFiltered(RLC_RATING, true);
    std::vector<int> ascending = Shown();
    // Ratings compare as texts: 999 sorts after 2830; the two 2100 keep file order.
    EXPECT_EQ(SMITH_NO_FEDERATION, ascending.front());
    EXPECT_EQ(SMITH_NO_ID, ascending.back());
    EXPECT_EQ(CARLSSON, ascending[4]);
    EXPECT_EQ(OZTURK_AYLA, ascending[5]);

    list.SortFiltered(RLC_RATING, false);
    const std::vector<int> descending = Shown();
    EXPECT_EQ(SMITH_NO_ID, descending.front());
    // A descending sort is not the ascending one reversed. Reversal would move CARLSSON from
    // position 4 to 15 and OZTURK_AYLA from 5 to 14; they stand the other way round because ties
    // keep file order.
    EXPECT_EQ(CARLSSON, descending[14]) << "equal texts keep file order descending too";
    EXPECT_EQ(OZTURK_AYLA, descending[15]);

    // A column outside the list leaves the view alone. The view is in descending order and the
    // call asks for ascending, so a sort that took place after all would show.
    for (const int column : {RATING_LIST_COLUMNS, 9, -1}) {
        list.SortFiltered(column, true);
        EXPECT_EQ(descending, Shown()) << column;
    }
}

TEST_F(RatingListTest, ShowAllRestoresTheNameOrderAfterASort)
{
    list.ShowAll();
    list.SortFiltered(RLC_ID, false);
    EXPECT_EQ(20, list.ShowAll());
    EXPECT_EQ(kNameOrder, Shown());
}

TEST_F(RatingListTest, FindByIdGoesByFileOrderAndPassesOverAbsentIds)
{
    EXPECT_EQ(SMITH_JOAN, list.FindById("400002"));
    EXPECT_EQ(-1, list.FindById(""));
    // Part of an id is not enough: "4000" is the start of "400002" and still finds nothing.
    EXPECT_EQ(-1, list.FindById("4000"));
}

TEST_F(RatingListTest, FindByNameAndStepMatchWalkTheNameOrder)
{
    EXPECT_EQ(ANAND, list.FindByName("")) << "an empty text is the first name";
    EXPECT_EQ(-1, list.StepMatch(-1));
    EXPECT_EQ(ANAND, list.StepMatch(0)) << "a failed step leaves the cursor";

    EXPECT_EQ(SMITH_JOAN, list.FindByName("SMITH, J"));
    EXPECT_EQ(SMITH_NO_ID, list.StepMatch(1));
    EXPECT_EQ(SMITH_NO_FEDERATION, list.StepMatch(1));
    // The cursor stands at position 15 of the name order after the two steps from SMITH_JOAN at
    // 13. Thirteen back is position 2, CARLSSON.
    EXPECT_EQ(CARLSSON, list.StepMatch(-13));

    EXPECT_EQ(OZTURK_AYLA, list.FindByName("\xD6Z")) << "a name that starts with a byte from 0x80";
    EXPECT_EQ(-1, list.StepMatch(1)) << "a step past the end";
    EXPECT_EQ(OZTURK_AYLA, list.StepMatch(0));
    EXPECT_EQ(EMILE, list.StepMatch(-1));

    EXPECT_EQ(ANAND, list.FindByName("a"));
    EXPECT_EQ(-1, list.FindByName("Aa")) << "before the first name";
    // A failed search also drops the earlier cursor, unlike a failed step, so even a step of 0
    // finds nothing.
    EXPECT_EQ(-1, list.StepMatch(0)) << "no match, no cursor";
    EXPECT_EQ(-1, list.FindByName("\xFF")) << "after the last name";
    // The search text may be shorter than the name but not longer.
    EXPECT_EQ(-1, list.FindByName("Carlsen, Magnus Oystein"));
    EXPECT_EQ(CARLSEN, list.FindByName("carlsen, magnus"));
}

TEST_F(RatingListTest, GetFieldCopiesOnlyWhatFits)
{
    char exact[16];
    EXPECT_TRUE(list.GetName(CARLSEN, exact));
    EXPECT_STREQ("Carlsen, Magnus", exact);
    // The buffer starts with a known text, so the check below shows that a refused copy writes
    // nothing, not even a part of the name.
    char small[15] = "unchanged";
    EXPECT_FALSE(list.GetName(CARLSEN, small)) << "fifteen characters need sixteen bytes";
    EXPECT_STREQ("unchanged", small);
    char any[80];
    EXPECT_FALSE(list.GetField(-1, any, RLC_NAME));
    EXPECT_FALSE(list.GetField(20, any, RLC_NAME));
    EXPECT_FALSE(list.GetField(0, any, 9));
    EXPECT_TRUE(list.CheckEntry(19));
    EXPECT_FALSE(list.CheckEntry(20));
    EXPECT_TRUE(list.GetId(SMITH_NO_ID, any));
    EXPECT_STREQ("", any) << "an absent text reads as empty";
    EXPECT_EQ(-1, list.GetFilteredEntry(-1));
}

TEST_F(RatingListTest, AFailedOpenLeavesTheListAsItWas)
{
    // Open fails in two ways, by an exception or by returning 0, and both have to keep the
    // entries, type, file name and search of the list opened before.
    EXPECT_THROW(list.Open(RatingListFixture("truncated.xml"), RLT_FIDE_XML_STANDARD), CVexilException);
    EXPECT_THROW(list.Open(RatingListFixture("missing.xml"), RLT_FIDE_XML_STANDARD), CVexilException);
    EXPECT_THROW(list.Open(RatingListFixture("national_inner_empty.csv"), RLT_NATIONAL_CSV), CVexilException);
    EXPECT_EQ(0, list.Open(RatingListFixture("fide_unknown_header.txt"), RLT_FIDE_TXT));
    EXPECT_EQ(0, list.Open(RatingListFixture("fide_a.txt"), RLT_NO_LIST));
    EXPECT_EQ(20, list.GetEntryCount());
    EXPECT_EQ(RLT_FIDE_XML_STANDARD, list.GetType());
    EXPECT_EQ(RatingListFixture("twenty.xml"), list.GetFileName());
    EXPECT_EQ(CARLSEN, list.FindByName("Carlsen"));
}

TEST_F(RatingListTest, ClearEmptiesEverythingAndSearchesStayInBounds)
{
    list.ShowAll();
    // Sets a cursor on top of the filled view, so Clear has both to drop. A leftover cursor or
    // view would let StepMatch or GetFilteredEntry return an index into an empty list.
    list.FindByName("Giri");
    list.Clear();
    EXPECT_EQ(0, list.GetEntryCount());
    EXPECT_EQ(RLT_UNDETERMINED, list.GetType());
    EXPECT_EQ("", list.GetFileName());
    EXPECT_EQ(-1, list.GetFilteredEntry(0));
    EXPECT_EQ(-1, list.StepMatch(0));
    EXPECT_EQ(-1, list.FindByName(""));
    EXPECT_EQ(0, list.ShowAll());
    EXPECT_EQ(0, list.Filter({.name = "*"}));
}

TEST(RatingListTypeTest, FideListsAreTheXmlAndTextTypes)
{
    const CScratchFolder folder;
    const std::string xml = folder.Write("list.xml", "<l><player><name>A</name></player></l>").string();
    const std::string csv = folder.Write("list.csv", "1;A;;NED;1500;0;2000;\n").string();
    const std::string qvt = ReadFixture("ratinglist/tournament.qvt");
    const std::string tournamentFile = folder.Write("list.qvt", qvt).string();
    // A list taken from a tournament file counts as a FIDE list as well; of the types tried here
    // only the national one does not. A list that was never opened is none either.
    const struct {
        std::string path;
        RatingListType type;
        bool fide;
    } cases[] = {{xml, RLT_FIDE_XML_STANDARD, true}, {xml, RLT_FIDE_XML_RAPID, true}, {xml, RLT_FIDE_XML_BLITZ, true},
                 {csv, RLT_NATIONAL_CSV, false},     {tournamentFile, RLT_TOURNAMENT_FILE, true}};
    for (const auto& c : cases) {
        CPlayerInfo list;
        ASSERT_EQ(1, list.Open(c.path, c.type)) << c.type;
        EXPECT_EQ(c.fide, list.IsFideList()) << c.type;
    }
    EXPECT_FALSE(CPlayerInfo().IsFideList());
}

TEST(VexilExceptionTest, GetErrorMessageCutsToTheBuffer)
{
    const CVexilException error("Cannot open file /a/long/path");
    // Twelve bytes hold eleven characters and the terminator, which is exactly "Cannot open". The
    // function returns true although the text was cut.
    char small[12];
    EXPECT_TRUE(error.GetErrorMessage(small));
    EXPECT_STREQ("Cannot open", small);
    char large[64];
    EXPECT_TRUE(error.GetErrorMessage(large));
    EXPECT_STREQ("Cannot open file /a/long/path", large);
}

}  // namespace

namespace {

// Names alike in their first eight or sixteen bytes are ordered and found by the rest.
TEST(RatingListOrderTest, NamesAlikeInTheirStartOrderByTheRest)
{
    const CScratchFolder folder;
    // Entries 0 to 6 come from the lines numbered 1 to 7. Folded to one case, the shorter of two
    // names with the same start comes first, which puts entries 4, 3 and 2 in front. Entries 1 and
    // 5 are equal and keep file order, and entry 6 is last because its ninth byte is above every
    // ASCII letter.
    const std::string path = folder.Write("list.csv", "1;Abcdefghijklmnopq2;;;;;;\n"
                                                      "2;abcdefghijklmnopq1;;;;;;\n"
                                                      "3;ABCDEFGHIJKLMNOP;;;;;;\n"
                                                      "4;abcdefgh;;;;;;\n"
                                                      "5;Abcdefg;;;;;;\n"
                                                      "6;abcdefghijklmnopq1;;;;;;\n"
                                                      "7;Abcdefgh\xE9;;;;;;\n")
                                 .string();
    CPlayerInfo list;
    ASSERT_EQ(1, list.Open(path, RLT_NATIONAL_CSV));
    list.ShowAll();
    std::vector<int> shown;
    for (int position = 0; list.GetFilteredEntry(position) >= 0; ++position)
        shown.push_back(list.GetFilteredEntry(position));
    EXPECT_EQ((std::vector<int>{4, 3, 2, 1, 5, 0, 6}), shown);
    EXPECT_EQ(3, list.FindByName("ABCDEFGH"));
    // Three names start with this text; the first of them in name order is returned.
    EXPECT_EQ(1, list.FindByName("abcdefghijklmnopq"));
    EXPECT_EQ(0, list.FindByName("abcdefghijklmnopq2"));
    EXPECT_EQ(6, list.FindByName("abcdefgh\xE9"));
    // Belongs between entries 0 and 6 in the order, and neither of them starts with it.
    EXPECT_EQ(-1, list.FindByName("abcdefghijklmnopq3"));
    EXPECT_EQ(-1, list.FindByName("abcdefgi"));
}

}  // namespace
