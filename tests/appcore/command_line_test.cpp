/*
 * Runs ParseCommandLine over a table of argument lists and compares the action and the optional
 * file of each result.
 */
#include "app/core/command_line.h"

#include <gtest/gtest.h>

namespace {

struct sCommandLineCase {
    std::vector<std::string> arguments;
    StartAction action;
    std::optional<std::string> file;
};

// A switch is the whole last argument; a path is never a switch, whatever it contains.
TEST(CommandLine, SwitchesAreWholeLastArguments)
{
    // With "-RegServer" followed by "t.qvt" the switch is not last, so the program runs and opens
    // t.qvt. "-RegServerX" matches no switch and is not taken as a file either, while
    // "/home/a/RegServer" starts with a slash like a switch but stays a path.
    const std::vector<sCommandLineCase> cases = {
        {{}, StartAction::Run, std::nullopt},
        {{"-RegServer"}, StartAction::RegisterServer, std::nullopt},
        {{"/unregserver"}, StartAction::UnregisterServer, std::nullopt},
        {{"/UNREGSERVER"}, StartAction::UnregisterServer, std::nullopt},
        {{"-RegServer", "t.qvt"}, StartAction::Run, "t.qvt"},
        {{"-RegServerX"}, StartAction::Run, std::nullopt},
        {{"/home/a/RegServer"}, StartAction::Run, "/home/a/RegServer"},
        {{"/tmp/x-UnregServer.qvt"}, StartAction::Run, "/tmp/x-UnregServer.qvt"},
        {{"tests/fixtures/a.qvt"}, StartAction::Run, "tests/fixtures/a.qvt"},
    };
    for (const sCommandLineCase& c : cases) {
        const sCommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << testing::PrintToString(c.arguments);
        // The path is turned into a string so that a missing file and a wrong name both show up in
        // one comparison.
        EXPECT_EQ(line.file ? std::optional<std::string>(line.file->string()) : std::nullopt, c.file)
            << testing::PrintToString(c.arguments);
    }
}

}  // namespace
