/*
 * Checks how edited options reach the session and the settings store, which values the default
 * buttons offer, and how rating lists are registered and attached. Options go through free
 * functions that work on the session, while the document holds the one list attached to it. A list
 * is read before anything is changed, so a failed read leaves both the registered lists and the
 * attached list as they were. Expected messages are queued on ui before the call that shows them.
 */
#include <gtest/gtest.h>

#include "app/core/options_edit.h"
#include "support/document_fixture.h"
#include "support/fixture_files.h"
#include "tournament/rating_lists/rating_list.h"

namespace {

// Adds a settings store in memory to the document fixture. The session's paths are loaded from it
// in the constructor body, when the member is already built, so each test starts from the
// defaults.
class OptionsAndLists : public DocumentFixture {
protected:
    OptionsAndLists() : DocumentFixture("program", "docs")
    {
        session.LoadPathSettings(settings);
    }

    CMemorySettings settings;
};

// OK stores only what was edited; nothing edited stores nothing.
TEST_F(OptionsAndLists, AcceptingStoresOnlyEditedValues)
{
    // Taken after the constructor has loaded the paths, so it is the state that accepting without
    // edits must keep.
    const auto before = settings.values;
    ApplyOptionsEdits(session, settings, {});
    EXPECT_EQ(settings.values, before);

    sOptionsEdits edits;
    edits.paths[DEFPATH_PUBLISH] = "/srv/www";
    // The index is the template kind; 2 is the ranking list, as the key checked below shows.
    edits.templates[2] = "/mine/r.xltx";
    ApplyOptionsEdits(session, settings, edits);
    EXPECT_EQ(settings.values["Settings/DefPath_Publish"], "/srv/www");
    EXPECT_EQ(settings.values["Settings/DefTemplate_Ranking"], "/mine/r.xltx");
    EXPECT_EQ(session.m_DefPaths[DEFPATH_PUBLISH].value, "/srv/www");
    // Two more entries than before means that both keys are new and that no unedited value was
    // written along with them.
    EXPECT_EQ(settings.values.size(), before.size() + 2);
}

TEST_F(OptionsAndLists, DefaultButtons)
{
    const std::string userData = (folder.Path() / "docs" / "Vantrel").string();
    EXPECT_EQ(DefaultFolderValue(session, DEFPATH_USER_DATA), userData);
    // The user data folder as stored, not as edited on the page but not yet accepted.
    session.m_DefPaths[DEFPATH_USER_DATA].value = "/old/data/";
    // The separator at the end is dropped, so /old/data/ becomes /old/data.
    EXPECT_EQ(DefaultFolderValue(session, DEFPATH_TOURNAMENT_FILES), "/old/data");
    EXPECT_EQ(DefaultFolderValue(session, DEFPATH_EXCEL_TEMPLATES), (folder.Path() / "program" / "templates").string());
    // The root is the exception to that rule: without its only separator nothing would be left of
    // the path.
    session.m_DefPaths[DEFPATH_USER_DATA].value = "/";
    EXPECT_EQ(DefaultFolderValue(session, DEFPATH_RATING_LISTS), "/");

    session.m_DefPaths[DEFPATH_EXCEL_TEMPLATES].value = "/tpl//";
    // Both separators at the end go before the file name is added, which gives
    // /tpl/CrossTable.xltx and not a path with doubled separators.
    EXPECT_EQ(DefaultTemplateValue(session, 5), "/tpl/CrossTable.xltx");
}

TEST_F(OptionsAndLists, TypePositionsAndBrowsedLabels)
{
    // Positions 0 to 6 are valid. The values just outside, -1 and 7, give no type instead of a
    // wrong one.
    EXPECT_EQ(RatingListTypeFromPosition(0), RLT_UNNAMED);
    EXPECT_EQ(RatingListTypeFromPosition(6), RLT_FIDE_TXT);
    EXPECT_EQ(RatingListTypeFromPosition(-1), std::nullopt);
    EXPECT_EQ(RatingListTypeFromPosition(7), std::nullopt);
    EXPECT_EQ(PositionFromRatingListType(RLT_NATIONAL_CSV), 4);
    // A label of blanks counts as missing and is replaced by the file name without folder and
    // extension. A label with text is kept and only trimmed.
    EXPECT_EQ(LabelForBrowsedFile("  ", "/lists/players.csv"), "players");
    EXPECT_EQ(LabelForBrowsedFile(" Club ", "/lists/players.csv"), "Club");
}

// A list is registered only when its reader reads it; the reader's own message is shown.
TEST_F(OptionsAndLists, AddTriesTheListFirst)
{
    const std::filesystem::path csv = folder.Write("club.csv", ReadFixture("ratinglist/national.csv"));
    EXPECT_TRUE(TryAddRatingList(session, ui, {RLT_NATIONAL_CSV, "Club", csv.string()}));
    ASSERT_EQ(session.m_RatingLists.size(), 1u);

    ui.ExpectMessage("Cannot open file");
    EXPECT_FALSE(TryAddRatingList(session, ui, {RLT_NATIONAL_CSV, "Gone", (folder.Path() / "gone.csv").string()}));
    const std::filesystem::path notXml = folder.Write("list.xml", ReadFixture("ratinglist/no_markup.xml"));
    ui.ExpectMessage("");
    EXPECT_FALSE(TryAddRatingList(session, ui, {RLT_FIDE_XML_STANDARD, "X", notXml.string()}));
    // Still the one list from the first call, so neither failed attempt was registered.
    EXPECT_EQ(session.m_RatingLists.size(), 1u);
    EXPECT_EQ(DeleteRatingListQuestion(session.m_RatingLists[0]),
              "Are you sure you want to remove list 'Club'\n(File: " + csv.string() + ")?");
}

// The document's list: chosen by extension, dropped on request, and never attached half-read.
TEST_F(OptionsAndLists, DocumentAttachesOnlyListsThatRead)
{
    const std::filesystem::path csv = folder.Write("club.csv", ReadFixture("ratinglist/national.csv"));
    // Only a path is passed, so the type checked below has to come from the .csv extension.
    EXPECT_TRUE(document.LoadRatingListFile(csv.string()));
    ASSERT_NE(document.RatingList(), nullptr);
    EXPECT_EQ(document.RatingList()->GetType(), RLT_NATIONAL_CSV);
    EXPECT_GT(document.GetRatingListCount(), 0);

    // Dropping the list counts as success, although no file is read. Afterwards the list is null
    // and its count 0.
    EXPECT_TRUE(document.LoadRatingListFile(CVexilDoc::NO_LIST_ENTRY));
    EXPECT_EQ(document.RatingList(), nullptr);
    EXPECT_EQ(document.GetRatingListCount(), 0);

    const sRatinglistInfo club{RLT_NATIONAL_CSV, "Club", csv.string()};
    EXPECT_TRUE(document.LoadRatingList(club));
    // The source is a pointer that may be null, so it is asserted before it is dereferenced.
    ASSERT_NE(document.RatingListSource(), nullptr);
    EXPECT_EQ(*document.RatingListSource(), club);
}

// A list that cannot be read says why and leaves the list attached before in place.
TEST_F(OptionsAndLists, AFailedListKeepsTheAttachedOne)
{
    const std::filesystem::path csv = folder.Write("club.csv", ReadFixture("ratinglist/national.csv"));
    const sRatinglistInfo club{RLT_NATIONAL_CSV, "Club", csv.string()};
    ASSERT_TRUE(document.LoadRatingList(club));
    const int clubCount = document.GetRatingListCount();
    // Each row fails in its own way: a file cut off, a line too short, an empty line between
    // entries, and a header the reader does not know.
    const struct {
        const char* fixture;
        const char* name;
        RatingListType type;
        const char* message;
    } failures[] = {
        {"ratinglist/truncated.xml", "cut.xml", RLT_FIDE_XML_STANDARD, ""},
        {"ratinglist/national_short_line.csv", "short.csv", RLT_NATIONAL_CSV, "The national list ends at line 2,"},
        {"ratinglist/national_inner_empty.csv", "gap.csv", RLT_NATIONAL_CSV, "The national list ends at line 9,"},
        {"ratinglist/fide_unknown_header.txt", "odd.txt", RLT_FIDE_TXT, "Can't parse ratinglist of the given type."},
    };
    // The club list is attached once, before the loop, so every failure has to leave it in place
    // for the next one. Count and source are both compared, as a half-made change could alter just
    // one of them.
    for (const auto& failure : failures) {
        const std::filesystem::path path = folder.Write(failure.name, ReadFixture(failure.fixture));
        ui.ExpectMessage(failure.message);
        EXPECT_FALSE(document.LoadRatingList({failure.type, "Bad", path.string()})) << failure.name;
        EXPECT_EQ(document.GetRatingListCount(), clubCount) << failure.name;
        ASSERT_NE(document.RatingListSource(), nullptr);
        EXPECT_EQ(*document.RatingListSource(), club) << failure.name;
    }
    // The same rule for the way in that takes only a path, here with a file that does not exist.
    ui.ExpectMessage("Cannot open file ");
    EXPECT_FALSE(document.LoadRatingListFile((folder.Path() / "gone.csv").string()));
    EXPECT_EQ(document.GetRatingListCount(), clubCount);

    // Blank lines at the end of a national list only end it.
    const std::filesystem::path ending = folder.Write("ending.csv", ReadFixture("ratinglist/national_blank_end.csv"));
    EXPECT_TRUE(document.LoadRatingListFile(ending.string()));
    // The new count shows that a list that reads does replace the club list. The blank lines add
    // no entries and, unlike the inner gap above, bring no message.
    EXPECT_EQ(document.GetRatingListCount(), 3);
    EXPECT_EQ(*document.RatingListSource(), (sRatinglistInfo{RLT_NATIONAL_CSV, "", ending.string()}));
}

}  // namespace
