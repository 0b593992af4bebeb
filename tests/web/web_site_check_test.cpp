// A tournament whose texts hold every character with a meaning in HTML, CSV or PGN and
// bytes above 0x7F: its site is read back by tools that are not ours.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <utility>
#include <regex>
#include <set>

#include "outside_tools.h"
#include "support/artifacts.h"
#include "support/replaced.h"
#include "web_fixture.h"

namespace {

// Holds the ampersand, both angle brackets and both kinds of quote, so a missed escape in text or
// in an attribute shows.
const char* const kHostile = "A&B <\"O'Neil\">";
// In an address "#" starts the fragment and "?" the query, so unescaped they would cut the file
// name short. "50%25" would be decoded to "50%" and miss its file.
const std::pair<int, const char*> kAddressIds[] = {{2, "12#34"}, {3, "50%25"}, {4, "12<'>"}, {5, "7?8"}};

class WebSiteCheckTest : public WebFixture {
protected:
    void SetUp() override
    {
        WebFixture::SetUp();
        BuildSixPlayers();
        AddDatesAndFlags();
        // The bytes E9 and 80 are an accented e and the euro sign in Windows-1252; the second
        // differs from Latin-1, where 80 is a control character.
        std::snprintf(tournament.m_Name, sizeof tournament.m_Name, "%s Caf\xE9 \x80 Open", kHostile);
        std::snprintf(tournament.m_City, sizeof tournament.m_City, "S\xE3o \\Paulo\"");
        std::snprintf(tournament.m_TablePrefix, sizeof tournament.m_TablePrefix, "T&<");
        Player(0).SetName(std::string(kHostile) + " M\xFCller");
        // The semicolon would split a CSV field and the quotes would end it early unless the name
        // is quoted properly.
        Player(1).SetName("O'Brien; \"Sons\"\xE6");
        // Federation and flags also become file names, so these characters must be replaced there
        // and not only escaped in the text.
        Player(2).SetFederation("<&'");
        Player(3).SetFlags("'\"<&>\xE9");
        // Pictures are found by the player's id. They have to be in place before PublishSite,
        // since the pages link only to what is there; the third id has a thumbnail but no full
        // picture.
        m_Scratch.Write("QVTSite/pictures/1170001.jpg", "full");
        m_Scratch.Write("QVTSite/pictures/t_1170001.jpg", "thumb");
        m_Scratch.Write("QVTSite/pictures/t_1710002.jpg", "thumb only");
        // Ids with the characters that mean something in an address or a page, with both pictures.
        for (const auto& [player, id] : kAddressIds) {
            Player(player).SetId(id);
            m_Scratch.Write("QVTSite/pictures/" + std::string(id) + ".jpg", "full");
            m_Scratch.Write("QVTSite/pictures/t_" + std::string(id) + ".jpg", "thumb");
        }
        PublishSite();
        KeepSite("web_hostile_site");
    }

    std::vector<std::string> FilesEndingWith(const std::string& suffix) const
    {
        std::vector<std::string> found;
        for (const std::string& file : SiteFiles())
            if (file.ends_with(suffix))
                found.push_back(file);
        return found;
    }

    // The script lies beside the site folder, not in it, so SiteFiles and the kept copy do not
    // contain it.
    std::filesystem::path Script(const std::string& name, const std::string& text) const
    {
        return m_Scratch.Write(name, text);
    }

    // Does nothing without an artifacts folder. Existing files are overwritten because SetUp
    // repeats the copy for each test.
    void KeepSite(const std::string& artifactName) const
    {
        if (const auto folder = ArtifactsFolder(artifactName))
            std::filesystem::copy(m_Site, *folder / "QVTSite",
                                  std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }

    void ExpectTidyFindsNoError() const
    {
        for (const std::string& page : FilesEndingWith(".html")) {
            // The encoding must be named, as the pages hold single bytes above 0x7F that are not
            // valid UTF-8.
            const sToolRun run = RunTool("/usr/bin/tidy -q -e -win1252 " + ShellQuoted(m_Site / page));
            EXPECT_LT(run.exitCode, 2) << page << "\n" << run.output;
            EXPECT_GE(run.exitCode, 0) << page;
        }
    }

    // Every address of every page as a browser reads it (without its fragment or query,
    // percent-decoded) names a file inside the site; returns those files.
    std::set<std::string> ExpectEveryLinkResolves() const
    {
        // Group 1 is the attribute, group 2 a value in single quotes, group 3 one in double
        // quotes. A raw quote inside a value would end the match early and leave an address that
        // does not resolve.
        const std::regex attribute(R"re((href|src|value)=(?:'([^']*)'|"([^"]*)"))re");
        // Both sides are made canonical, since a symbolic link in the path of the scratch folder
        // would otherwise make targets look as if they lay outside.
        const std::filesystem::path root = std::filesystem::weakly_canonical(m_Site);
        std::set<std::string> targets;
        for (const std::string& page : FilesEndingWith(".html")) {
            const std::string text = SiteFile(page);
            for (auto match = std::sregex_iterator(text.begin(), text.end(), attribute);
                 match != std::sregex_iterator(); ++match) {
                const std::string kind = (*match)[1];
                // The order is that of a browser: character references are resolved first, as part
                // of the HTML, and percent codes afterwards, as part of the address.
                const std::string link = HtmlUnescaped((*match)[2].matched ? (*match)[2].str() : (*match)[3].str());
                // Leaves out addresses on the web and "value" attributes that do not name a page
                // or a game file, such as plain form values.
                if (link.starts_with("https://") || (kind == "value" && !link.ends_with(".html") && !link.ends_with(".pgn")))
                    continue;
                // An address counts from the folder of its page: "../pictures/a.jpg" on
                // players/p001.html becomes pictures/a.jpg.
                const std::filesystem::path target = std::filesystem::weakly_canonical(
                    m_Site / std::filesystem::path(page).parent_path() / BrowserPath(link));
                const std::string relative = std::filesystem::relative(target, root).string();
                // A relative path that begins with ".." has left the site, even if a file happens
                // to exist there.
                EXPECT_FALSE(relative.starts_with("..")) << page << ": " << link;
                EXPECT_TRUE(std::filesystem::is_regular_file(target)) << page << ": " << link;
                targets.insert(relative);
            }
        }
        return targets;
    }

    void ExpectPgnExtractReadsEveryGame(std::size_t fileCount) const
    {
        const std::vector<std::string> files = FilesEndingWith(".pgn");
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_EQ(files.size(), fileCount);
        for (const std::string& file : files) {
            const std::string text = SiteFile(file);
            std::size_t games = 0;
            // The blank after Event keeps a tag such as EventDate from being counted as a game.
            for (std::size_t at = text.find("[Event "); at != std::string::npos; at = text.find("[Event ", at + 1))
                ++games;
            const std::filesystem::path copy = m_Scratch.Path() / "extracted.pgn";
            // Each run writes to the same copy, which is read before the next file. The tool reads
            // the games and writes them out again, so one it could not read would be missing from
            // the count.
            const sToolRun run =
                RunTool("/usr/games/pgn-extract -s -o " + ShellQuoted(copy) + " " + ShellQuoted(m_Site / file));
            EXPECT_EQ(run.exitCode, 0) << file;
            EXPECT_EQ(run.output, "") << file;
            const std::string extracted = ReadFileBytes(copy);
            std::size_t read = 0;
            for (std::size_t at = extracted.find("[Event "); at != std::string::npos;
                 at = extracted.find("[Event ", at + 1))
                ++read;
            EXPECT_EQ(read, games) << file;
            // Without this a file with no games would pass as 0 read of 0.
            EXPECT_GT(games, 0u) << file;
        }
    }

private:
    // The character references our pages use, back to their characters.
    static std::string HtmlUnescaped(std::string text)
    {
        // The ampersand must come last. "&amp;lt;" stands for the text "&lt;"; with "&amp;"
        // replaced first, it would be turned into "<" in a second step.
        static const std::pair<const char*, const char*> references[] = {
            {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
        for (const auto& [reference, character] : references)
            text = Replaced(std::move(text), reference, character);
        return text;
    }

    // The file part of a relative address: cut at "#" or "?", then %XX decoded.
    static std::string BrowserPath(const std::string& link)
    {
        // Cutting comes before decoding, so a "#" written as %23 stays in the name: "12%2334.jpg"
        // gives "12#34.jpg". Without either character find_first_of returns npos and the whole
        // address is kept.
        const std::string address = link.substr(0, link.find_first_of("#?"));
        std::string path;
        for (std::size_t i = 0; i < address.size(); ++i) {
            // Two hex digits must follow, otherwise the "%" is kept as it is. The casts are needed
            // because isxdigit is undefined for negative values, which bytes above 0x7F have where
            // char is signed.
            if (address[i] == '%' && i + 2 < address.size() && std::isxdigit(static_cast<unsigned char>(address[i + 1])) &&
                std::isxdigit(static_cast<unsigned char>(address[i + 2]))) {
                path += static_cast<char>(std::stoi(address.substr(i + 1, 2), nullptr, 16));
                // Skips the two digits; the loop's own step passes the "%".
                i += 2;
            } else {
                path += address[i];
            }
        }
        return path;
    }
};

TEST_F(WebSiteCheckTest, PagesHoldNoRawText)
{
    for (const std::string& page : FilesEndingWith(".html")) {
        SCOPED_TRACE(page);
        const std::string text = SiteFile(page);
        // The needles are raw pieces of the names, federation and flags set above. The escaped
        // form, such as "A&amp;B", does not contain them, so a hit means text that went out
        // unescaped.
        EXPECT_EQ(text.find("O'Neil"), std::string::npos);
        EXPECT_EQ(text.find("<\"O"), std::string::npos);
        EXPECT_EQ(text.find("A&B"), std::string::npos);
        EXPECT_EQ(text.find("O'Brien"), std::string::npos);
        EXPECT_EQ(text.find("<&"), std::string::npos);
    }
    // Only the characters with a meaning in HTML are replaced; the bytes E9 and 80 pass through
    // unchanged.
    EXPECT_NE(SiteFile("index.html").find("<title>A&amp;B &lt;&quot;O&#39;Neil&quot;&gt; Caf\xE9 \x80 Open</title>"),
              std::string::npos);
    // The apostrophe inside a single-quoted title attribute of a result link.
    EXPECT_NE(SiteFile("rnd03/ranking.html").find("title='WFM O&#39;Brien; &quot;Sons&quot;\xE6'"), std::string::npos);
    // The table prefix "T&<" is escaped as well and joined to the table number 1.
    EXPECT_NE(SiteFile("rnd01/pairings.html").find("<td>T&amp;&lt;1</td>"), std::string::npos);
}

TEST_F(WebSiteCheckTest, TidyFindsNoErrorOnAnyPage)
{
    ExpectTidyFindsNoError();
}

TEST_F(WebSiteCheckTest, EveryLinkAndPictureResolvesInsideTheSite)
{
    const std::set<std::string> targets = ExpectEveryLinkResolves();
    // The pictures: the thumbnail leads to the full picture; a thumbnail alone is not shown.
    EXPECT_TRUE(targets.count("pictures/1170001.jpg"));
    EXPECT_TRUE(targets.count("pictures/t_1170001.jpg"));
    // Player 1's thumbnail exists on disk but has no full picture to lead to, so no page may refer
    // to it.
    EXPECT_FALSE(targets.count("pictures/t_1710002.jpg"));
    for (const auto& [player, id] : kAddressIds) {
        EXPECT_TRUE(targets.count("pictures/" + std::string(id) + ".jpg")) << id;
        EXPECT_TRUE(targets.count("pictures/t_" + std::string(id) + ".jpg")) << id;
    }
    // In these file names a special character becomes "_" and its byte in hex: "<&'" is 3C 26 27.
    // That needs no percent code in the address and no escape in the page.
    EXPECT_TRUE(targets.count("fed/_3C_26_27.html"));
    EXPECT_TRUE(targets.count("flag/_26.html"));
}

TEST_F(WebSiteCheckTest, PythonRedumpsDataJsonToTheSameBytes)
{
    // Equal bytes after a round trip prove several things at once: valid UTF-8, sorted members, no
    // spaces between them, and numbers in the form Python prints, where 0.0 keeps its fraction.
    const std::filesystem::path script = Script("redump.py", R"(import json, sys
raw = open(sys.argv[1], 'rb').read()
document = json.loads(raw.decode('utf-8'))
again = json.dumps(document, ensure_ascii=False, separators=(',', ':'), sort_keys=True).encode('utf-8')
if again != raw:
    print(raw[:200]); print(again[:200]); sys.exit(1)
print(document['name'])
)");
    const sToolRun run = RunTool("/usr/bin/python3 " + ShellQuoted(script) + " " + ShellQuoted(m_Site / "data.json"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // data.json is UTF-8, unlike the pages: E9 has become C3 A9 and the euro sign 80 has become E2
    // 82 AC. The line feed comes from Python's print.
    EXPECT_EQ(run.output, "A&B <\"O'Neil\"> Caf\xC3\xA9 \xE2\x82\xAC Open\n");
}

TEST_F(WebSiteCheckTest, PythonReadsEveryCsvFileAsStrictUtf8WithOneFieldCount)
{
    // The file is opened with newline='' so that the csv module sees the line ends itself, and
    // strict=True turns bad quoting into an error. Printed is the column of names, the second in a
    // ranking and the fourth in a pairings file.
    const std::filesystem::path script = Script("csvcheck.py", R"(import csv, sys
for path in sys.argv[1:]:
    with open(path, newline='', encoding='utf-8', errors='strict') as f:
        rows = list(csv.reader(f, delimiter=';', strict=True))
    counts = {len(row) for row in rows}
    if len(counts) != 1:
        print(path, counts); sys.exit(1)
    for row in rows:
        print(row[1] if path.endswith('ranking.csv') else row[3])
)");
    std::string arguments;
    const std::vector<std::string> files = FilesEndingWith(".csv");
    // Pairings and ranking for each of the three rounds. With no file at all the script would have
    // nothing to object to.
    ASSERT_EQ(files.size(), 6u);
    for (const std::string& file : files)
        arguments += " " + ShellQuoted(m_Site / file);
    const sToolRun run = RunTool("/usr/bin/python3 " + ShellQuoted(script) + arguments);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The reader has removed the quoting, so the name must come back exactly as it was set, now in
    // UTF-8.
    EXPECT_NE(run.output.find("A&B <\"O'Neil\"> M\xC3\xBCller\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("O'Brien; \"Sons\"\xC3\xA6\n"), std::string::npos) << run.output;
}

TEST_F(WebSiteCheckTest, PgnExtractReadsEveryGameWithoutComplaint)
{
    ExpectPgnExtractReadsEveryGame(3);
    // PGN needs only the quote and the backslash escaped, so "&" and "<" stay. The umlaut remains
    // the single byte FC, where the CSV files have two.
    EXPECT_NE(SiteFile("rnd01/rnd_01.pgn").find("[White \"A&B <\\\"O'Neil\\\"> M\xFCller\"]\r\n"), std::string::npos);
    EXPECT_NE(SiteFile("rnd01/rnd_01.pgn").find("[Site \"S\xE3o \\\\Paulo\\\", France\"]\r\n"), std::string::npos);
}

// The team fixture's site: the same outside checks, and the match results in its PGN files.
class WebTeamSiteCheckTest : public WebSiteCheckTest {
protected:
    // Calls WebFixture's SetUp and not that of its direct base, which would build and publish the
    // six players first. Only the checking helpers are inherited from there.
    void SetUp() override
    {
        WebFixture::SetUp();
        BuildSixTeams();
        PublishSite();
        KeepSite("web_team_site");
    }
};

TEST_F(WebTeamSiteCheckTest, PassesTidyAndEveryLinkResolves)
{
    ExpectTidyFindsNoError();
    // The helper loops over the pages it finds and would pass with none; a set that is not empty
    // shows that links were really followed.
    EXPECT_FALSE(ExpectEveryLinkResolves().empty());
}

TEST_F(WebTeamSiteCheckTest, PgnFilesHoldTheMatchResults)
{
    // One file for each of the three rounds, read by the outside tool before single results are
    // looked at.
    ExpectPgnExtractReadsEveryGame(3);
    const std::string round1 = SiteFile("rnd01/rnd_01.pgn");
    EXPECT_NE(round1.find("[White \"Rooks of Lyon\"]\r\n"), std::string::npos);
    EXPECT_NE(round1.find("[Result \"1-0\"]\r\n\r\n1-0\r\n"), std::string::npos);
    EXPECT_NE(round1.find("[Result \"1/2-1/2\"]\r\n\r\n1/2-1/2\r\n"), std::string::npos);
    EXPECT_NE(round1.find("[Result \"*\"]\r\n\r\n*\r\n"), std::string::npos);
    EXPECT_NE(SiteFile("rnd03/rnd_03.pgn").find("[Result \"0-1\"]"), std::string::npos);
}

}  // namespace
