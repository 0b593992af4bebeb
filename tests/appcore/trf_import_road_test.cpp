/*
 * Imports TRF files through the document, as the command does, and follows the result into the
 * tournament, the saved file and the FIDE report. The user's answers are queued first and are used
 * up in order while the import runs, so the order of the expectations is part of each test. Some
 * files are fixtures, and others are fixtures altered in memory or text built line by line. Rounds
 * count from zero, so a current round equal to the number of paired rounds is the one after the
 * last paired.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/core/commands/command_ids.h"
#include "app/core/commands/command_state.h"
#include "reports/report_kind.h"
#include "support/artifacts.h"
#include "support/document_fixture.h"
#include "support/fixture_files.h"
#include "support/replaced.h"
#include "tournament/trf_test_support.h"

namespace {

constexpr sTrfImportChoice ACCEPT_TRF{0, 0, false};

class TrfImportRoad : public DocumentFixture {
protected:
    bool Import(const std::string& bytes, const char* name = "import.trf")
    {
        // The mode tells the document how to read the file, so it is set again for each import and
        // has to be changed before a saved document is opened.
        session.m_OpenMode = OPEN_IMPORT_TRF;
        return document.OpenDocumentFile(folder.Write(name, bytes));
    }
};

// What the UTF-8 file of another program holds, in the program's own characters.
void ExpectShortFormsKept(const CTournament& tournament)
{
    // The expected text is in Windows-1252, one byte a character: B0 is the degree sign and FC is
    // "ü", each of which takes two bytes in the UTF-8 file.
    EXPECT_STREQ(tournament.m_Name, "4\xB0 Open Gr\xFCnwald");
    EXPECT_STREQ(tournament.m_ChiefArbiter, "Wei\xDF, Arbiter");
    EXPECT_STREQ(tournament.m_DeputyArbiters, "Deputy, One; Deputy, Two");
    EXPECT_EQ(tournament.m_StartDate, CDate(2024, 5, 10));
    EXPECT_EQ(tournament.m_EndDate, CDate(2024, 5, 12));
    // The slots read below are valid only with four players, so a wrong count ends the helper
    // here.
    ASSERT_EQ(g_PlayerCount, 4);
    const CPlayer& first = *g_Players[1];
    EXPECT_STREQ(first.GetName(), "M\xFCller, J\xF6rg");
    EXPECT_EQ(first.GetTitle(), TITLE_GM);
    // The file gives only a year, and the date keeps that kind instead of gaining an invented day
    // and month.
    EXPECT_EQ(first.m_BirthDate.GetKind(), DATE_YEAR);
    EXPECT_EQ(first.m_BirthDate.GetYear(), 1978);
    const CPlayer& second = *g_Players[2];
    EXPECT_STREQ(second.GetName(), "\xD6zdemir, Ayla");
    EXPECT_EQ(second.GetTitle(), TITLE_WFM);
    EXPECT_EQ(second.m_BirthDate.GetYear(), 1995);
    EXPECT_EQ(g_Players[3]->GetTitle(), TITLE_FM);
    // Byte 9A is "š" in Windows-1252 but a control character in Latin-1, so this name tells the
    // two apart.
    EXPECT_STREQ(g_Players[4]->GetName(), "Novak, Tom\xE1\x9A");
}

TEST_F(TrfImportRoad, Utf8FileWithShortFormsIsKeptThroughSaveAndExport)
{
    ui.ExpectTrfImportOptions(ACCEPT_TRF);
    ASSERT_TRUE(Import(ReadFixture("trf/utf8_short_forms.trf")));
    ExpectShortFormsKept(session.m_Tournament);
    // The title is the name of the tournament, not the name of the imported file.
    EXPECT_EQ(document.GetTitle(), "4\xB0 Open Gr\xFCnwald");

    const std::filesystem::path saved = folder.Path() / "open.qvt";
    ui.ExpectSaveFile(saved);
    ASSERT_TRUE(document.OnFileSaveAs());
    // Import left the mode at TRF; without this line the saved document would be read as one.
    session.m_OpenMode = OPEN_FILE;
    ASSERT_TRUE(document.OpenDocumentFile(saved));
    ExpectShortFormsKept(session.m_Tournament);

    const std::filesystem::path exported = folder.Path() / "fide.txt";
    ui.ExpectSaveFile(exported);
    ASSERT_TRUE(document.SaveReportAs(REPORT_FIDE_RATING, 0, false));
    const std::string report = ReadFileBytes(exported);
    EXPECT_NE(report.find("012 4\xB0 Open Gr\xFCnwald"), std::string::npos);
    // A birth date with only a year keeps the width of the date column, with blanks for month and
    // day.
    EXPECT_NE(report.find("001    1 m GM M\xFCller, J\xF6rg                      2510 GER     4600001 1978/  /    2.5"),
              std::string::npos);
    EXPECT_NE(report.find("001    2 wWFM \xD6zdemir, Ayla                     2105 TUR             1995/  /    2.0"),
              std::string::npos);
    // The year of birth identifies the player without an id.
    EXPECT_EQ(report.substr(0, report.find("012 ")).find("\xD6zdemir"), std::string::npos);
    const char* const test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    KeepArtifact(test, saved);
    KeepArtifact(test, exported);
}

// Every round of the file has its results: the import stands at "final", and the FIDE
// rating report holds the last round. A file whose last round lacks results stands on it.
TEST_F(TrfImportRoad, FinishedEventEndsAtFinal)
{
    ui.ExpectTrfImportOptions(ACCEPT_TRF);
    ASSERT_TRUE(Import(ReadFixture("trf/individual.trf")));
    EXPECT_EQ(g_RoundsPaired, 4);
    // Four rounds are paired, with indexes 0 to 3, so a current round of 4 stands past the last
    // one.
    EXPECT_EQ(g_CurrentRound, 4);
    EXPECT_EQ(g_RoundCount, 4);
    EXPECT_FALSE(GetCommandState(ID_MAKE_NEW_PAIRING, document, views).enabled);

    const std::filesystem::path exported = folder.Path() / "fide.txt";
    ui.ExpectSaveFile(exported);
    ASSERT_TRUE(document.SaveReportAs(REPORT_FIDE_RATING, 0, false));
    const std::string report = ReadFileBytes(exported);
    EXPECT_NE(report.find("1985/04/12  2.5    2     4 b 1     3 w 1     5 b 0     2 w ="), std::string::npos);
    EXPECT_EQ(report.find("left out"), std::string::npos);

    // Blanks both sides of the last-round draw between players 1 and 2, so the two lines still
    // agree about the game.
    const std::string open = Replaced(Replaced(ReadFixture("trf/individual.trf"), "     2 w =\n", "     2 w  \n"),
                                      "     1 b =\n", "     1 b  \n");
    // The first import is still open and unsaved, so the document asks about it before reading the
    // next file.
    ui.ExpectMessage("Save changes to", platform::MessageAnswer::No);
    // The totals in the file still include the half points of the removed draw and no longer match
    // the results.
    ui.ExpectMessage("The points in the file fit none");
    ui.ExpectTrfImportOptions(ACCEPT_TRF);
    ASSERT_TRUE(Import(open));
    EXPECT_EQ(g_RoundsPaired, 4);
    // Index 3 is the fourth round, where the missing results are still to be entered.
    EXPECT_EQ(g_CurrentRound, 3);
}

// The byes asked for the round to be paired: that round is still to be paired.
TEST_F(TrfImportRoad, ByesAskedForTheNextRoundLeaveItToBePaired)
{
    const std::string text = "012 Before round 2\n062 3\n" +
                             PlayerLine(1, "A", " 1.0", Block("   2", 'w', '1') + Block("0000", '-', 'Z')) + "\n" +
                             PlayerLine(2, "B", " 0.0", Block("   1", 'b', '0') + Block("0000", '-', 'H')) + "\n" +
                             PlayerLine(3, "C", " 1.0", Block("0000", '-', 'U')) + "\n";
    ui.ExpectTrfImportOptions(ACCEPT_TRF);
    ASSERT_TRUE(Import(text));
    EXPECT_EQ(g_RoundsPaired, 1);
    EXPECT_EQ(g_CurrentRound, 1);
    // In round 2 the Z of player 1 becomes an absence and the H of player 2 a bye. Player 3 has no
    // entry for that round and stays free to be paired. None of this counts as a paired round.
    EXPECT_TRUE(g_Players[1]->IsAbsent(1));
    EXPECT_EQ(g_Players[2]->GetGameType(1), GAME_BYE);
    EXPECT_EQ(g_Players[3]->GetGameType(1), GAME_NONE);
    EXPECT_TRUE(GetCommandState(ID_MAKE_NEW_PAIRING, document, views).enabled);
}

// What the import could keep only in part is said before the scoring question.
TEST_F(TrfImportRoad, NotesComeBeforeTheScoringQuestion)
{
    std::string text = ReadFixture("trf/individual.trf");
    // Sets the totals to 0.0 so that no scoring fits the results. The replacement is as long as
    // the text it replaces, because TRF fields are found by column.
    for (const char* points : {"2.5", "3.0", "1.0", "2.0", "1.5"})
        text = Replaced(text, std::string("  ") + points + "    ", "  0.0    ");
    // Both names fill 33 characters with their blanks (14 + 19 and 28 + 5), so the columns after
    // the name stay in place.
    text = Replaced(text, "Aronsen, Bjorn" + std::string(19, ' '),
                    "Aronsen-Haugland, Bjorn Olav" + std::string(5, ' '));
    // The cut name and the remark on the points arrive in a single message, and the message gives
    // the name in full.
    ui.ExpectMessage("1 name was longer than 26 characters and cut to fit:\nAronsen-Haugland, Bjorn Olav\n\n"
                     "The points in the file fit none of the four configurations");
    ui.ExpectTrfImportOptions(ACCEPT_TRF);
    ASSERT_TRUE(Import(text));
    ASSERT_EQ(ui.TrfOffers().size(), 1u);
    // The first 26 of the 28 characters are kept, which drops the final "av".
    EXPECT_STREQ(g_Players[1]->GetName(), "Aronsen-Haugland, Bjorn Ol");
}

}  // namespace
