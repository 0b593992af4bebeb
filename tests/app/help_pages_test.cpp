// Every help topic the windows open has its page, and the pages are sound HTML.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "support/scratch_folder.h"
#include "web/outside_tools.h"

namespace {

const std::filesystem::path SOURCE_ROOT = std::filesystem::path(VEXIL_RESOURCE_DIR).parent_path();
const std::filesystem::path HELP_FOLDER = std::filesystem::path(VEXIL_RESOURCE_DIR) / "help";

// The page names the windows' sources pass to their help: the program's own windows and the
// report views with their table of topics. The web site's pages live elsewhere.
std::set<std::string> TopicsTheWindowsOpen()
{
    std::vector<std::filesystem::path> sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE_ROOT / "app"))
        if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
            sources.push_back(entry.path());
    sources.push_back(SOURCE_ROOT / "reports/report_view_kinds.cpp");

    const std::regex literal(R"re("([A-Za-z0-9_]+\.html)")re");
    std::set<std::string> topics;
    for (const std::filesystem::path& source : sources) {
        const std::string text = ReadFileBytes(source);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it)
            topics.insert((*it)[1]);
    }
    return topics;
}

TEST(HelpPages, EveryTopicAWindowOpensHasItsPage)
{
    const std::set<std::string> topics = TopicsTheWindowsOpen();
    ASSERT_TRUE(topics.count("export_to_excel.html") == 1 && topics.count("ranking.html") == 1)
        << "the sources were not found under " << SOURCE_ROOT;
    for (const std::string& topic : topics)
        EXPECT_TRUE(std::filesystem::is_regular_file(HELP_FOLDER / topic)) << topic << " has no page";
}

TEST(HelpPages, EveryPageIsCleanHtmlAndLeadsBackToTheContents)
{
    for (const auto& entry : std::filesystem::directory_iterator(HELP_FOLDER)) {
        const std::string name = entry.path().filename().string();
        const sToolRun run = RunTool("/usr/bin/tidy -q -e -utf8 " + ShellQuoted(entry.path()));
        EXPECT_EQ(run.exitCode, 0) << name << "\n" << run.output;
        if (name != "index.html") {
            EXPECT_NE(ReadFileBytes(entry.path()).find("<a href=\"index.html\">"), std::string::npos) << name;
        }
    }
}

}  // namespace
