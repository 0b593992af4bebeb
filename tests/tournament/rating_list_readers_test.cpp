/*
 * Runs rating-list fixtures of several forms through the program and compares a text dump of the
 * outcome with a golden file. DumpOpen reads a file twice, first through CPlayerInfo::Open and
 * then through ReadRatingList, and turns results, exceptions and printed text into lines of the
 * dump. DumpMatchesGolden then removes the machine's own path before the comparison. Two further
 * tests provoke errors with scratch files and folders and check the text of the CVexilException,
 * converting it to UTF-8 first.
 */
#include <gtest/gtest.h>

#include <string>

#include "rating_list_test_support.h"
#include "platform/text.h"
#include "support/path_letters.h"
#include "support/scratch_folder.h"
#include "tournament/rating_lists/rating_list.h"
#include "tournament/rating_lists/rating_list_readers.h"

namespace {

// One row of the table below: a fixture, the type it is opened as, and the golden file with the
// expected dump. The type is a request and may not fit the file, as when national.csv is opened as
// a tournament file.
struct sReaderCase {
    const char* file;
    RatingListType type;
    const char* golden;
};

// What Open made of the file, then what the reader itself read (a failed read leaves the
// store as it was, so the reader shows how far it got).
std::string DumpOpen(const std::string& path, RatingListType type)
{
    std::string dump;
    CPlayerInfo list;
    ::testing::internal::CaptureStdout();
    // The catch stands inside the capture, so GetCapturedStdout runs after a throw as well. Google
    // Test allows one stdout capture at a time, and the second CaptureStdout below would abort if
    // this one were still open.
    try {
        const int result = list.Open(path, type);
        dump += "open: result " + std::to_string(result) + ", type " + std::to_string(list.GetType()) + ", " +
                std::to_string(list.GetEntryCount()) + " entries\n";
    } catch (const CVexilException& error) {
        dump += "open: CVexilException \"" + std::string(error.what()) + "\"\n";
    }
    const std::string printed = ::testing::internal::GetCapturedStdout();
    if (!printed.empty())
        dump += "stdout of open:\n" + printed;
    ::testing::internal::CaptureStdout();
    try {
        // Whatever the reader prints goes into the second capture, whose text is dropped, so the
        // dump shows the output of Open alone. An exception leaves a single line here, without its
        // text and without entries.
        const sRatingListRead read = ReadRatingList(path, type);
        dump += "read: result " + std::to_string(read.result) + ", type " + std::to_string(read.type) + "\n";
        dump += DumpEntries(read.entries);
    } catch (const CVexilException& error) {
        dump += "read: CVexilException\n";
    }
    ::testing::internal::GetCapturedStdout();
    return dump;
}

class RatingListReaderTest : public ::testing::TestWithParam<sReaderCase> {};

TEST_P(RatingListReaderTest, DumpMatchesGolden)
{
    const sReaderCase& c = GetParam();
    // An empty name gives the fixture folder itself, and every occurrence of it is replaced by a
    // fixed placeholder. The loop ends because the placeholder does not contain the folder it
    // replaces.
    std::string dump = DumpOpen(RatingListFixture(c.file), c.type);
    // The path differs from machine to machine.
    for (std::size_t at; (at = dump.find(RatingListFixture(""))) != std::string::npos;)
        dump.replace(at, RatingListFixture("").size(), "<fixtures>/");
    ExpectMatchesRatingListGolden(c.golden, dump);
}

// A fixture may appear in several rows, but each row has a golden of its own, since the dump
// depends on the type asked for. players.xml, for example, is read as a standard, a rapid and a
// blitz list.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, RatingListReaderTest,
    ::testing::Values(sReaderCase{"fide_a.txt", RLT_FIDE_TXT, "fide_a.golden"},
                      sReaderCase{"fide_b.txt", RLT_FIDE_TXT, "fide_b.golden"},
                      sReaderCase{"fide_c.txt", RLT_FIDE_TXT, "fide_c.golden"},
                      sReaderCase{"fide_unknown_header.txt", RLT_FIDE_TXT, "fide_unknown_header.golden"},
                      sReaderCase{"players.xml", RLT_FIDE_XML_STANDARD, "players_standard.golden"},
                      sReaderCase{"players.xml", RLT_FIDE_XML_RAPID, "players_rapid.golden"},
                      sReaderCase{"players.xml", RLT_FIDE_XML_BLITZ, "players_blitz.golden"},
                      sReaderCase{"latin1.xml", RLT_FIDE_XML_STANDARD, "latin1.golden"},
                      sReaderCase{"bom.xml", RLT_FIDE_XML_STANDARD, "bom.golden"},
                      sReaderCase{"three_attributes.xml", RLT_FIDE_XML_STANDARD, "three_attributes.golden"},
                      sReaderCase{"no_markup.xml", RLT_FIDE_XML_STANDARD, "no_markup.golden"},
                      sReaderCase{"truncated.xml", RLT_FIDE_XML_STANDARD, "truncated.golden"},
                      sReaderCase{"inside_record.xml", RLT_FIDE_XML_STANDARD, "inside_record.golden"},
                      sReaderCase{"malformed.xml", RLT_FIDE_XML_STANDARD, "malformed.golden"},
                      sReaderCase{"national.csv", RLT_NATIONAL_CSV, "national.golden"},
                      sReaderCase{"national_inner_empty.csv", RLT_NATIONAL_CSV, "national_inner_empty.golden"},
                      sReaderCase{"national_blank_end.csv", RLT_NATIONAL_CSV, "national_blank_end.golden"},
                      sReaderCase{"national_short_line.csv", RLT_NATIONAL_CSV, "national_short_line.golden"},
                      sReaderCase{"national_long_line.csv", RLT_NATIONAL_CSV, "national_long_line.golden"},
                      sReaderCase{"tournament.qvt", RLT_TOURNAMENT_FILE, "tournament.golden"},
                      sReaderCase{"national.csv", RLT_TOURNAMENT_FILE, "not_a_tournament.golden"},
                      sReaderCase{"fide_a.txt", RLT_UNDETERMINED, "detect_fide_a.golden"},
                      sReaderCase{"bom.xml", RLT_UNDETERMINED, "detect_bom.golden"},
                      sReaderCase{"national.csv", RLT_UNDETERMINED, "detect_national.golden"},
                      sReaderCase{"fide_unknown_header.txt", RLT_UNDETERMINED, "detect_unknown.golden"},
                      sReaderCase{"missing.txt", RLT_FIDE_TXT, "missing.golden"},
                      sReaderCase{"fide_a.txt", RLT_CUSTOM, "custom.golden"},
                      sReaderCase{"missing.txt", RLT_NO_LIST, "missing_no_list.golden"}));

// A folder opens for reading but cannot be read: every reader says so instead of taking it
// for an empty list.
TEST(RatingListReadErrorTest, AnUnreadableFileIsAnErrorForEveryReader)
{
    const CScratchFolder folder;
    const std::string path = (folder.Path() / NON_ASCII_NAME).string();
    // The folder itself carries the non-ASCII name, so the error text has to keep those letters
    // too.
    std::filesystem::create_directories(path);
    for (const RatingListType type : {RLT_UNDETERMINED, RLT_FIDE_XML_STANDARD, RLT_NATIONAL_CSV, RLT_TOURNAMENT_FILE,
                                      RLT_FIDE_TXT}) {
        CPlayerInfo list;
        try {
            list.Open(path, type);
            // Reached when Open returns without throwing. ADD_FAILURE is not fatal, so the
            // remaining types are still tried.
            ADD_FAILURE() << "no error for type " << type;
        } catch (const CVexilException& error) {
            // The exception text is converted from Windows-1252 before the comparison;
            // unconverted, the non-ASCII letters of the path would differ in their bytes.
            EXPECT_EQ("Cannot read file " + path, platform::Cp1252ToUtf8(error.what())) << type;
        }
    }
}

// The messages are the program's text; they name the file with the letters of its path.
TEST(RatingListReadErrorTest, MessagesNameTheFileWithItsOwnLetters)
{
    const CScratchFolder folder;
    const std::filesystem::path unknown = folder.Write(std::filesystem::path(NON_ASCII_NAME) / "list.txt", "hello\n");
    // This name is not written to disk, so opening it has to fail. It lies in the same folder as
    // the existing file, which puts the non-ASCII letters into both messages.
    const std::filesystem::path missing = unknown.parent_path() / "missing.txt";
    const struct {
        std::filesystem::path path;
        RatingListType type;
        std::string message;
    } cases[] = {
        {missing, RLT_FIDE_TXT, "Cannot open file " + missing.string()},
        {unknown, RLT_UNDETERMINED, "The file " + unknown.string() + " is not a rating list of a known form"},
    };
    for (const auto& c : cases) {
        CPlayerInfo list;
        try {
            list.Open(c.path.string(), c.type);
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const CVexilException& error) {
            EXPECT_EQ(platform::Cp1252ToUtf8(error.what()), c.message);
        }
    }
}

}  // namespace
