/*
 * Checks what a session takes from the settings store and the ini file, and what it writes back on
 * exit. Most tests fill an in-memory store, load it into the session, save it and look at the raw
 * keys or load again. The lists, folders and federation table live in the session, while the store
 * is passed to each call, so one session can be run against several stores. The scratch folder
 * stands in for both the program folder and the documents folder.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "app/core/session.h"
#include "support/scratch_folder.h"
#include "support/scripted_ui.h"
#include "support/tournament_fixture.h"

namespace {

class SessionSettings : public ::testing::Test {
protected:
    // The session gets its two paths before the folders exist, since they are made in the body,
    // after the members are constructed.
    SessionSettings() : session(folder.Path() / "program", folder.Path() / "documents")
    {
        std::filesystem::create_directories(folder.Path() / "program");
        std::filesystem::create_directories(folder.Path() / "documents");
    }

    // Members are constructed in this order and destroyed in reverse. The folder must come before
    // the session, whose constructor arguments use its path, and the reset of the globals outlives
    // both.
    sGlobalStateReset globalReset;
    CScratchFolder folder;
    CMemorySettings settings;
    CVexilSession session;
};

// A gap in the stored lists is skipped; the next exit renumbers them and leaves the
// old higher values alone, unused by the count.
TEST_F(SessionSettings, RatingListsWithAGapAreRenumberedOnExit)
{
    settings.WriteInt("Rating Lists", "RLCount", 3);
    settings.WriteString("Rating Lists", "RLPath1", "/lists/fide.xml");
    settings.WriteString("Rating Lists", "RLLabel1", "FIDE");
    settings.WriteInt("Rating Lists", "RLType1", 6);
    // An empty path makes this entry a gap, although the count of 3 includes it.
    settings.WriteString("Rating Lists", "RLPath2", "");
    settings.WriteString("Rating Lists", "RLPath3", "/lists/club.csv");
    settings.WriteInt("Rating Lists", "RLType3", 0);

    session.LoadRatingLists(settings);
    ASSERT_EQ(session.m_RatingLists.size(), 2u);
    EXPECT_EQ(session.m_RatingLists[0], (sRatinglistInfo{RLT_FIDE_XML_STANDARD, "FIDE", "/lists/fide.xml"}));
    // The third entry has no label and is named after its stored number, 3, even though it is now
    // second in the list. The next save then writes that name out as the label of entry 2.
    EXPECT_EQ(session.m_RatingLists[1], (sRatinglistInfo{RLT_NATIONAL_CSV, "List 3", "/lists/club.csv"}));

    session.SaveSettings(settings);
    EXPECT_EQ(settings.values["Rating Lists/RLCount"], "2");
    EXPECT_EQ(settings.values["Rating Lists/RLPath2"], "/lists/club.csv");
    EXPECT_EQ(settings.values["Rating Lists/RLLabel2"], "List 3");
    EXPECT_EQ(settings.values["Rating Lists/RLType2"], "0");
    EXPECT_EQ(settings.values["Rating Lists/RLPath3"], "/lists/club.csv");
}

// Labels are the program's Windows-1252 text and the store holds UTF-8: a label with "ü"
// reads back as it was written.
TEST_F(SessionSettings, RatingListLabelsSurviveTheStoreInUtf8)
{
    // The path is already in UTF-8 and must not be converted a second time. In the label below,
    // the single byte FC becomes the two bytes C3 BC in the store.
    const std::string path = "/lists/M\xC3\xBCller.csv";
    session.m_RatingLists.push_back({RLT_NATIONAL_CSV, "M\xFCller Liste", path});
    session.SaveSettings(settings);
    EXPECT_EQ(settings.values["Rating Lists/RLLabel1"], "M\xC3\xBCller Liste");
    EXPECT_EQ(settings.values["Rating Lists/RLPath1"], path) << "paths are stored as their bytes";

    CVexilSession again(folder.Path() / "program", folder.Path() / "documents");
    again.LoadRatingLists(settings);
    ASSERT_EQ(again.m_RatingLists.size(), 1u);
    EXPECT_EQ(again.m_RatingLists[0], session.m_RatingLists[0]);
}

// Stored codes and the types they read as; every type written reads back as itself.
TEST_F(SessionSettings, RatingListTypesSurviveTheirStoredCodes)
{
    // Stored codes are not the enum values: code 0 reads as type 7 and code 10 as type 6. A
    // missing key and codes such as -1, 5 and 11 read as type 0.
    const std::vector<std::pair<std::optional<int>, int>> cases = {
        {std::nullopt, 0}, {-1, 0}, {0, 7}, {1, 1}, {2, 2}, {3, 3}, {4, 9},
        {5, 0},            {6, 4},  {7, 5}, {8, 0}, {9, 8}, {10, 6}, {11, 0},
    };
    for (const auto& [code, type] : cases) {
        CMemorySettings stored;
        stored.WriteInt("Rating Lists", "RLCount", 1);
        stored.WriteString("Rating Lists", "RLPath1", "/l");
        if (code)
            stored.WriteInt("Rating Lists", "RLType1", *code);
        // The same session loads one store after another and must hold a single entry each time,
        // so loading replaces the list instead of adding to it.
        session.LoadRatingLists(stored);
        ASSERT_EQ(session.m_RatingLists.size(), 1u);
        EXPECT_EQ(session.m_RatingLists[0].type, type) << "code " << code.value_or(-99);
    }
    // Goes through the enum up to its count, so a new type without a stored code of its own fails
    // here when it reads back as another.
    for (int type = 0; type < RATING_LIST_TYPE_COUNT; ++type) {
        session.m_RatingLists = {{static_cast<RatingListType>(type), "L", "/l"}};
        CMemorySettings stored;
        session.SaveSettings(stored);
        session.LoadRatingLists(stored);
        // With at(), an empty list throws and fails the test instead of being read out of bounds.
        EXPECT_EQ(session.m_RatingLists.at(0).type, type);
    }
}

// Four user templates are kept, most recent first; a fifth falls off, a missing one is
// removed; the last choice is kept only while it names an entry of the list.
TEST_F(SessionSettings, TemplateListAtExitAndLastTemplate)
{
    // The first two entries are fixed and do not count toward the four that are kept. Index 2 is
    // therefore "A", the first user template, and "E" is the one dropped.
    session.m_ExcelTemplates = {NO_TEMPLATE_ENTRY, DEFAULT_TEMPLATE_ENTRY, "A", "B", "C", "D", "E"};
    session.m_LastTemplate = 2;
    session.SaveSettings(settings);
    session.LoadExcelTemplates(settings);
    EXPECT_EQ(session.m_ExcelTemplates,
              (std::vector<std::string>{NO_TEMPLATE_ENTRY, DEFAULT_TEMPLATE_ENTRY, "A", "B", "C", "D"}));
    EXPECT_EQ(session.m_LastTemplate, 2);

    session.m_ExcelTemplates = {NO_TEMPLATE_ENTRY, DEFAULT_TEMPLATE_ENTRY, "A"};
    // Index 5 lies beyond the three entries of this list, so loading falls back to 0.
    session.m_LastTemplate = 5;
    session.SaveSettings(settings);
    // The save before this one stored four templates, so this key existed. Left in place, it would
    // bring an old template back at the next load.
    EXPECT_EQ(settings.values.count("Excel Templates/Template2"), 0u);
    session.LoadExcelTemplates(settings);
    EXPECT_EQ(session.m_ExcelTemplates.size(), 3u);
    EXPECT_EQ(session.m_LastTemplate, 0);
}

TEST_F(SessionSettings, DefaultFoldersFollowTheUserDataFolder)
{
    session.LoadPathSettings(settings);
    const std::filesystem::path userData = folder.Path() / "documents" / "Vantrel";
    EXPECT_TRUE(std::filesystem::is_directory(userData));
    // With nothing stored, each folder in this range of the enum takes the user-data folder. The
    // shipped templates come from the program folder instead.
    for (int i = DEFPATH_USER_DATA; i <= DEFPATH_EXCEL_USER_TEMPLATES; ++i)
        EXPECT_EQ(session.m_DefPaths[i].value, userData.string()) << session.m_DefPaths[i].key;
    EXPECT_EQ(session.m_DefPaths[DEFPATH_EXCEL_TEMPLATES].value, (folder.Path() / "program" / "templates").string());
    EXPECT_EQ(session.m_DefTemplates[0].value, (folder.Path() / "program" / "templates" / "Tournament.xltx").string());

    // A stored templates folder keeps its trailing separators; the files get exactly one.
    settings.WriteString("Settings", "DefPath_UserData", "/data");
    settings.WriteString("Settings", "DefPath_ExcelTemplates", "/tpl//");
    // A template stored with its own path ignores the templates folder, while the tournament
    // template, which has none, is built from it.
    settings.WriteString("Settings", "DefTemplate_Pairing", "/mine/p.xltx");
    session.LoadPathSettings(settings);
    // This folder has no key of its own, so the second load must derive it again from the new
    // user-data folder and not keep the value of the first load.
    EXPECT_EQ(session.m_DefPaths[DEFPATH_TOURNAMENT_FILES].value, "/data");
    EXPECT_EQ(session.m_DefPaths[DEFPATH_EXCEL_TEMPLATES].value, "/tpl//");
    EXPECT_EQ(session.m_DefTemplates[0].value, "/tpl/Tournament.xltx");
    EXPECT_EQ(session.m_DefTemplates[1].value, "/mine/p.xltx");
}

// A fresh account may not have its documents folder yet: the user-data folder comes with it.
TEST_F(SessionSettings, UserDataFolderIsCreatedWithItsParents)
{
    // Neither "fresh home" nor "Documents" exists, so creating just the last folder would fail.
    const std::filesystem::path documents = folder.Path() / "fresh home" / "Documents";
    CVexilSession fresh(folder.Path() / "program", documents);
    fresh.LoadPathSettings(settings);
    EXPECT_TRUE(std::filesystem::is_directory(documents / "Vantrel"));
    EXPECT_EQ(fresh.m_DefPaths[DEFPATH_TOURNAMENT_FILES].value, (documents / "Vantrel").string());
}

TEST_F(SessionSettings, IniFileGivesRatingFloorAndFederations)
{
    // Each federation row is a number, a code and a name ended by a semicolon. The number is the
    // table index and a later row replaces an earlier one, so 12 ends as "Iceland again". Blanks
    // before the number and a tab after it are accepted. "ABCD" is cut to "ABC", whereas the row
    // with the 17-letter code is dropped and slot 8 stays empty. Names are cut to 29 characters.
    // The row numbered 300 must not end up in slot 0.
    folder.Write("program/vexil.ini", "[rating]\r\nminimal = 1000\r\n[Debug]\r\nKeepPairingFiles=1\r\n"
                                      "[Federations]\r\n"
                                      "12 ISL Iceland; the north\r\n"
                                      "300 XXX Nowhere;\r\n"
                                      "  7\tABCD Fourletter;\r\n"
                                      "8 TOOLONGCODEWORDXY Long;\r\n"
                                      "9 LNG A name that is far longer than twenty-nine;\r\n"
                                      "; a comment\r\n"
                                      "12 ISL Iceland again;\r\n");
    session.LoadIniSettings();
    EXPECT_EQ(session.m_MinimalRating, 1000);
    EXPECT_TRUE(session.m_KeepPairingFiles);
    EXPECT_STREQ(session.m_FedCodes[12], "ISL");
    EXPECT_STREQ(session.m_FedNames[12], "Iceland again");
    EXPECT_STREQ(session.m_FedCodes[0], "");
    EXPECT_STREQ(session.m_FedCodes[7], "ABC");
    EXPECT_STREQ(session.m_FedNames[7], "Fourletter");
    EXPECT_STREQ(session.m_FedCodes[8], "");
    EXPECT_EQ(std::string(session.m_FedNames[9]), std::string("A name that is far longer than twenty-nine").substr(0, 29));

    // The code is set in lower case while the table holds "ISL", so the lookup must ignore case.
    session.m_Tournament.m_Federation[0] = 'i';
    session.m_Tournament.m_Federation[1] = 's';
    session.m_Tournament.m_Federation[2] = 'l';
    EXPECT_EQ(session.GetTournamentFedName(), "Iceland again");
}

TEST_F(SessionSettings, MissingIniFileGivesDefaults)
{
    // No ini file was written to the program folder, so the rating floor is the built-in 1200.
    session.LoadIniSettings();
    EXPECT_EQ(session.m_MinimalRating, 1200);
    EXPECT_FALSE(session.m_KeepPairingFiles);
    EXPECT_STREQ(session.m_FedCodes[0], "");
}

// The shipped ini file fills the federation table.
TEST_F(SessionSettings, ShippedIniHasTheFederations)
{
    // Uses the resource folder as the program folder, so the real ini file is parsed here instead
    // of text made up for a test.
    CVexilSession shipped(VEXIL_RESOURCE_DIR, folder.Path());
    shipped.LoadIniSettings();
    std::strcpy(shipped.m_Tournament.m_Federation, "GER");
    EXPECT_EQ(shipped.GetTournamentFedName(), "Germany");
}

}  // namespace
