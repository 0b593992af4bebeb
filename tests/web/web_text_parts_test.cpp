// Captions and their formats, file names from the players' data, and the site folder
// that keeps every written path inside it.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/profile.h"
#include "reports/web/html_text.h"
#include "reports/web/site_folder.h"
#include "reports/web/web_captions.h"
#include "reports/web/web_names.h"
#include "support/scratch_folder.h"
#include "web_fixture.h"

namespace {

TEST(WebCaptionsTest, DefaultsAreTheEnglishTextsAndBothFederationCaptionsShareTheirKey)
{
    const CWebCaptions captions;
    EXPECT_EQ(captions.Text(WebCaption::RankingAfterRound), "Ranking after round %d");
    EXPECT_EQ(captions.Text(WebCaption::PABScore), "Pair.Alloc.Bye");
    EXPECT_EQ(captions.Text(WebCaption::FederationShort), "Fed.");
    EXPECT_EQ(captions.Text(WebCaption::FederationLong), "Federation");
    // With a shared key, one entry in a caption file translates the short and the long form alike.
    EXPECT_EQ(captions.Label(WebCaption::FederationShort).key, captions.Label(WebCaption::FederationLong).key);
}

TEST(WebCaptionsTest, TranslationsAreFormatsOnlyWithTheConversionsOfTheEnglishText)
{
    const CScratchFolder scratch;
    const std::string longText(200, 'x');
    // The section is asked for as TEST below, so names match without regard to case. Where a
    // section or key occurs twice, the first one wins: Platz stays, and White from the second
    // section is not used.
    const auto file = scratch.Write("captions.ini",
                                    "[Other]\r\nRank=Wrong section\r\n"
                                    "[test]\r\n"
                                    "RankingAfterRound = Stand nach %2d. Runde\r\n"
                                    "PairingsRound=Round %s\r\n"
                                    "CrossTableAfterRound=%d of %d\r\n"
                                    "PlayersByFed=Fed %n\r\n"
                                    "PlayersByFlag=Flag %c (100%%)\r\n"
                                    "Players=All %d\r\n"
                                    "Final=" + longText + "\r\n"
                                    "rank=Platz\r\n"
                                    "Rank=Second entry\r\n"
                                    "[Test]\r\nWhite=Second section\r\n");
    CWebCaptions captions;
    captions.Load(file, "TEST");
    // A translation is accepted if its conversions agree with the English text; a width as in %2d
    // may differ. A %s or %n in place of the expected conversion, a second %d, or a %d where
    // English has none brings back the English text. The 200 letters are kept only up to
    // WEB_CAPTION_MAX_LENGTH, and Black has no entry at all.
    const struct {
        WebCaption caption;
        std::string expected;
    } cases[] = {
        {WebCaption::RankingAfterRound, "Stand nach %2d. Runde"},
        {WebCaption::PairingsRound, "Pairings round %d"},
        {WebCaption::CrossTableAfterRound, "Cross table after round %d"},
        {WebCaption::PlayersByFed, "Players by fed %s"},
        {WebCaption::PlayersByFlag, "Flag %c (100%%)"},
        {WebCaption::Players, "Players"},
        {WebCaption::Final, std::string(WEB_CAPTION_MAX_LENGTH, 'x')},
        {WebCaption::Rank, "Platz"},
        {WebCaption::White, "White"},
        {WebCaption::Black, "Black"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(captions.Text(entry.caption), entry.expected) << captions.Label(entry.caption).key;

    // The width of 2 pads the 7 with a space, hence the two spaces in the result.
    EXPECT_EQ(FormatCaptionNumber(captions.Text(WebCaption::RankingAfterRound), 7), "Stand nach  7. Runde");
    // An escaped character is several characters long, so the %c in the caption has to take a
    // whole string, and %% comes out as a single percent sign.
    EXPECT_EQ(FormatCaptionText(captions.Text(WebCaption::PlayersByFlag), "&amp;"), "Flag &amp; (100%)");
    // Data put into a caption is never read as a format.
    EXPECT_EQ(FormatCaptionText("Players by fed %s", "%s%n%d"), "Players by fed %s%n%d");
}

TEST(WebCaptionsTest, AMissingFileOrSectionLeavesTheEnglishTexts)
{
    CWebCaptions captions;
    captions.Load("/nonexistent/vexil_web.ini", "Deutsch");
    EXPECT_EQ(captions.Text(WebCaption::Pairings), "Pairings");
    // Here the file exists but the section does not, which is a different path to the same result.
    captions.Load(ResourcePath("vexil_web.ini"), "Klingon");
    EXPECT_EQ(captions.Text(WebCaption::Pairings), "Pairings");
}

TEST(WebCaptionsTest, TheShippedCaptionFileTranslatesEveryCaption)
{
    const platform::CProfile file = platform::CProfile::Load(ResourcePath("vexil_web.ini"));
    const std::vector<std::string> sections = file.SectionNames();
    // The literal is split because a is a hexadecimal digit and would otherwise be read as part of
    // the escape.
    ASSERT_EQ(sections, (std::vector<std::string>{"Deutsch", "Fran\xE7" "ais"}));
    for (const std::string& section : sections) {
        CWebCaptions captions;
        captions.Load(ResourcePath("vexil_web.ini"), section);
        for (int slot = 0; slot < WEB_CAPTION_COUNT; ++slot) {
            const sWebLabel& label = captions.Label(static_cast<WebCaption>(slot));
            const auto value = file.GetRawString(section, label.key);
            ASSERT_TRUE(value.has_value()) << section << " " << label.key;
            // A shipped translation that the loader refused for its conversions, or shortened,
            // would differ from the raw value and fail here.
            EXPECT_EQ(label.text, *value) << section << " " << label.key;
        }
    }
    CWebCaptions german;
    german.Load(ResourcePath("vexil_web.ini"), "Deutsch");
    EXPECT_EQ(german.Text(WebCaption::White), "Wei\xDF");
}

TEST(WebNamesTest, FileNamesKeepLettersAndDigitsAndSpellEveryOtherByte)
{
    // Bytes other than letters and digits become an underscore and two hexadecimal digits, as 2F
    // for the slash in a/b. The underscore is itself spelled out as _5F, which keeps it apart from
    // the lone _ used for an empty code.
    const struct {
        std::string code;
        std::string name;
    } cases[] = {
        {"FRA", "FRA"}, {"???", "_3F_3F_3F"}, {"", "_"}, {" ", "_20"}, {"a/b", "a_2Fb"},
        {"..", "_2E_2E"}, {"\xE9", "_E9"}, {"_", "_5F"}, {"Ab1", "Ab1"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(SafeFileName(entry.code), entry.name) << entry.code;
}

TEST(WebNamesTest, PicturesAreNamedByATrimmedIdWithoutPath)
{
    EXPECT_EQ(PictureName("  1170001"), "1170001");
    EXPECT_EQ(PictureName("12 "), "12");
    // An id that is empty after trimming, or holds a slash, a backslash or two dots in a row,
    // gives no name at all instead of a repaired one.
    for (const char* id : {"", "   ", "../x", "a/b", "a\\b", "1..2"})
        EXPECT_FALSE(PictureName(id).has_value()) << id;
}

TEST(WebNamesTest, FileUrlsSpellEveryByteThatIsNotPlain)
{
    EXPECT_EQ(FileUrl("/home/arbiter/My Sites/QVTSite/index.html"),
              "file:///home/arbiter/My%20Sites/QVTSite/index.html");
    // A raw # or ? would end the path and begin a fragment or query, and a raw % would be read as
    // an escape. The byte E9 is encoded as it stands, without conversion to UTF-8.
    EXPECT_EQ(FileUrl("/tmp/a#b?c%\xE9/index.html"), "file:///tmp/a%23b%3Fc%25%E9/index.html");
    // A rating id in an address keeps only letters and digits.
    EXPECT_EQ(PercentEncoded("12 3/4.5~\xE9", ""), "12%203%2F4%2E5%7E%E9");
}

TEST(WebNamesTest, HtmlEscapeReplacesEveryCharacterWithAMeaning)
{
    EXPECT_EQ(HtmlEscape("A&B <\"O'Neil\"> \xE9"), "A&amp;B &lt;&quot;O&#39;Neil&quot;&gt; \xE9");
}

TEST(SiteFolderTest, PathsStayInsideTheSiteFolder)
{
    const CScratchFolder scratch;
    const CSiteFolder site(scratch.Path() / "QVTSite");
    ASSERT_TRUE(site.MakeFolder());
    ASSERT_TRUE(site.MakeFolder("players"));
    std::filesystem::create_directory(scratch.Path() / "outside");
    // The path fed/x.html looks harmless as text but leads out of the site through this link, so
    // comparing names alone would not catch it.
    std::filesystem::create_directory_symlink(scratch.Path() / "outside", scratch.Path() / "QVTSite" / "fed");

    // Covers an empty path, an absolute one, climbing out directly and through an existing folder,
    // the link, and paths with dots that would stay inside, such as ./index.html, which are
    // refused as well.
    for (const char* relative : {"", "/etc/passwd", "../escape.html", "players/../../escape.html", "./index.html",
                                 "fed/x.html", "players/.."})
        EXPECT_FALSE(site.WriteFile(relative, "x")) << relative;
    // The return value alone would not prove that nothing was written, so the places the paths
    // aimed at are checked too.
    EXPECT_TRUE(std::filesystem::is_empty(scratch.Path() / "outside"));
    EXPECT_FALSE(std::filesystem::exists(scratch.Path() / "escape.html"));

    EXPECT_TRUE(site.WriteFile("players/p001.html", "page"));
    EXPECT_EQ(ReadFileBytes(scratch.Path() / "QVTSite/players/p001.html"), "page");
    EXPECT_TRUE(site.HasFile("players/p001.html"));
    EXPECT_FALSE(site.HasFile("players"));
    EXPECT_FALSE(site.WriteFile("players", "a folder is no file"));
    // WriteFile does not create folders, which is why the folder tree has to be made before
    // anything is published.
    EXPECT_FALSE(site.WriteFile("missing/p.html", "no folder"));
}

}  // namespace
