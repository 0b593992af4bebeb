/*
 * Runs the vexutil program as a child process and checks its standard output, its exit code and
 * the files it leaves behind. Run starts it in a scratch folder with a controlled environment,
 * Lines builds the expected output, and Usage fetches the help text from the program itself, so
 * that the other tests need not repeat its wording. The tests go from rejected options through
 * announced settings and failed validations to the log, the trace, the fallback between engines
 * and Baku acceleration.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "child_program.h"
#include "support/scratch_folder.h"

namespace {

// The child runs in the scratch folder, so this path and the one below have to be absolute to be
// found from there.
const std::filesystem::path kProgram = VEXUTIL_PROGRAM;
const std::string kFourPlayers = VEXIL_FIXTURES_DIR "/vexutil/four_players.trf";

// A run in a scratch working folder (the own engine leaves its trace there) whose
// environment offers no outside engine and no Java.
class Vexutil : public ::testing::Test {
protected:
    sChildRun Run(const std::vector<std::string>& arguments, const std::filesystem::path& program = kProgram)
    {
        // PATH is set to an existing empty folder and not removed, since a lookup without PATH may
        // fall back to the system's default folders. Creating the folder again on a second Run
        // does no harm.
        std::filesystem::create_directories(m_Scratch.Path() / "empty path");
        return RunChildProgram(program, arguments, m_Scratch.Path(),
                               {{"PATH", (m_Scratch.Path() / "empty path").string()},
                                {"JAVA_HOME", std::nullopt},
                                {"XDG_DOCUMENTS_DIR", (m_Scratch.Path() / "documents").string()},
                                {"TMPDIR", m_Scratch.Path().string()}});
    }

    // Returns a value, so it can use EXPECT but not ASSERT, which needs a function returning void.
    std::string Usage()
    {
        const sChildRun help = Run({"--help"});
        EXPECT_EQ(help.exitCode, 0);
        return help.output;
    }

    CScratchFolder m_Scratch;
};

// Ends every line with "\n", as the program does. An empty list gives an empty text, which suits
// the cases where nothing precedes the usage text.
std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST_F(Vexutil, UsageNamesEveryOption)
{
    const std::string usage = Usage();
    EXPECT_NE(usage.find("Vantrel pairing verification tool"), std::string::npos);
    // The usage text contains the path the program was started with, so Usage() matches runs of
    // kProgram but not those of a copy elsewhere.
    EXPECT_NE(usage.find(kProgram.string()), std::string::npos);
    for (const char* option : {"-h, --help", "-p, --pair-engine", "-b, --baku", "-k, --keep-files", "-t, --trf",
                               "-o, --out", "-s, --scoring", "-P, --pab"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    EXPECT_NE(usage.find("Pairing Allocated Bye score (win(default) or draw)"), std::string::npos);
}

// One row of the two tables below. The table of settings compares the lines alone, so its rows
// leave usage false.
struct sOptionCase {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> lines;  // standard output before the usage text
    bool usage;                      // the usage text follows
    int exitCode;
};

TEST_F(Vexutil, OptionErrorsEndTheRunBeforeValidating)
{
    const std::string trf = kFourPlayers;
    // Several rows contain more than one mistake, and the expected message shows which check comes
    // first: "-p own" without a file reports the engine and not the file. A wrong or missing
    // option brings the usage text, while a path that is not an existing file brings just its
    // message.
    const std::vector<sOptionCase> cases = {
        {"no arguments", {}, {"No TRF file given"}, true, 1},
        {"help wins over everything", {"-h", "-p", "bad"}, {}, true, 0},
        {"engine names are case-sensitive", {"-p", "WM", "-t", trf, "-o", "-"}, {"Bad pairing engine: WM"}, true, 1},
        {"engine checked before the TRF file", {"-p", "own"}, {"Bad pairing engine: own"}, true, 1},
        {"TRF file missing on disk", {"-t", "no such.trf", "-o", "-"}, {"TRF file no such.trf does not exist"},
         false, 1},
        {"a folder is no TRF file", {"-t", ".", "-o", "-"}, {"TRF file . does not exist"}, false, 1},
        {"no output", {"-t", trf}, {"No output file given"}, true, 1},
        {"Baku needs JaVaFo",
         {"-t", trf, "-o", "-", "-p", "wm", "-b"},
         {"Only javafo pairing engine supports Baku Acceleration"},
         true,
         1},
    };
    // Fetched once before the loop, because every call starts another process.
    const std::string usage = Usage();
    for (const sOptionCase& c : cases) {
        const sChildRun run = Run(c.arguments);
        EXPECT_EQ(run.output, Lines(c.lines) + (c.usage ? usage : "")) << c.name;
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
    }
}

TEST_F(Vexutil, ParseErrorsShowTheLibraryMessageAndUsage)
{
    const std::string usage = Usage();
    // An unknown option, a word where scoring takes a number, and an option without its value. The
    // type named in the first entry gives the list its element type.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--colour"}, {"-t", kFourPlayers, "-o", "-", "-s", "three"}, {"-t"}}) {
        const sChildRun run = Run(arguments);
        EXPECT_EQ(run.output.rfind("Error parsing options: ", 0), 0u) << run.output;
        // Without this guard a shorter output would make the unsigned subtraction below wrap
        // around, and substr would throw.
        ASSERT_GE(run.output.size(), usage.size() + 2);
        // The 2 stands for the two line ends between the message and the usage text. The parser's
        // own wording in between is not compared.
        EXPECT_EQ(run.output.substr(run.output.size() - usage.size() - 2), "\n\n" + usage);
        EXPECT_EQ(run.exitCode, 1);
    }
}

TEST_F(Vexutil, SettingsAreAnnouncedAndTheRunGoesOn)
{
    // With "-o -" the log goes to standard output, so the verdict appears there after the progress
    // line.
    const std::string verdict = kFourPlayers + ": Round 1: OK";
    // The settings are announced before the first round. A value that is not recognised is
    // reported and dropped, and the run still ends with 0.
    const std::vector<sOptionCase> cases = {
        {"plain run", {"-p", "wm", "-t", kFourPlayers, "-o", "-"}, {"Validating round 1", verdict}, false, 0},
        {"scoring 1 / 0.5 / 0",
         {"-p", "wm", "-t", kFourPlayers, "-o", "-", "--scoring", "1"},
         {"Setting scoring system to 1 / 0.5 / 0", "Validating round 1", verdict},
         false,
         0},
        {"unknown scoring is left to the file",
         {"-p", "wm", "-t", kFourPlayers, "-o", "-", "-s", "2"},
         {"Scoring system parameter must be 3 or 1. Ignoring...", "Validating round 1", verdict},
         false,
         0},
        {"PAB value in any case",
         {"-p", "wm", "-t", kFourPlayers, "-o", "-", "-P", "Draw"},
         {"Setting PAB Score to draw", "Validating round 1", verdict},
         false,
         0},
        {"empty PAB value means win",
         {"-p", "wm", "-t", kFourPlayers, "-o", "-", "--pab="},
         {"Setting PAB Score to win", "Validating round 1", verdict},
         false,
         0},
        {"unknown PAB value is left to the file",
         {"-p", "wm", "-t", kFourPlayers, "-o", "-", "-P", "half"},
         {"Warning: don't recognize value for PAB Score. Only WIN or DRAW is allowed. Ignoring...",
          "Validating round 1", verdict},
         false,
         0},
        {"keep-files only warns",
         {"-p", "wm", "-k", "-t", kFourPlayers, "-o", "-"},
         {"Warning: option keep-files only works with javafo pairing engine. Ignoring option", "Validating round 1",
          verdict},
         false,
         0},
        {"both given against the file",
         {"-p", "wm", "-t", kFourPlayers, "-o", "-", "-s", "3", "-P", "win"},
         {"Setting scoring system to 3 / 1 / 0", "Setting PAB Score to win",
          "Forced scoresystem and PAB score, despite not matching the TRF file.", "Validating round 1", verdict},
         false,
         0},
    };
    for (const sOptionCase& c : cases) {
        const sChildRun run = Run(c.arguments);
        EXPECT_EQ(run.output, Lines(c.lines)) << c.name;
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
    }
}

TEST_F(Vexutil, AFailedValidationEndsWithExitCodeOne)
{
    const std::string noMatch =
        "No matching score system/PAB score found. Set BOTH parameters to continue validating.";
    // The scoring alone does not fit the file and ends the run. The table above has the same "-s
    // 3" together with "-P win", and there the validation goes on.
    sChildRun run = Run({"-p", "wm", "-t", kFourPlayers, "-o", "-", "-s", "3"});
    // The message goes to standard output and to the log; once when the log is standard output.
    EXPECT_EQ(run.output, Lines({"Setting scoring system to 3 / 1 / 0", noMatch, "Validation failed"}));
    EXPECT_EQ(run.exitCode, 1);

    // The file has a tournament name but no 001 line, hence no players.
    const std::string noPlayers = m_Scratch.Write("no_players.trf", "012 Nobody\n").string();
    run = Run({"-p", "wm", "-t", noPlayers, "-o", "-"});
    EXPECT_EQ(run.output,
              Lines({"No players found, probably problem reading TRF. All rounds DIFFERENT.", "Validation failed"}));
    EXPECT_EQ(run.exitCode, 1);

    // The folder of the log does not exist. "Validating round 1" is missing from the output, so
    // the run ends before the first round is announced.
    run = Run({"-p", "wm", "-t", kFourPlayers, "-o", (m_Scratch.Path() / "missing folder" / "log.txt").string()});
    EXPECT_EQ(run.output, "Validation failed\n");
    EXPECT_EQ(run.exitCode, 1);
}

TEST_F(Vexutil, TheLogGoesToTheOutputFile)
{
    const std::filesystem::path log = m_Scratch.Path() / "log.txt";
    // The older content shows that the log is replaced and not extended, since the comparison
    // below is exact.
    m_Scratch.Write("log.txt", "an older log\n");
    const sChildRun run = Run({"-p", "wm", "-t", kFourPlayers, "-o", log.string()});
    EXPECT_EQ(run.output, "Validating round 1\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(ReadFileBytes(log), kFourPlayers + ": Round 1: OK\n");
}

TEST_F(Vexutil, TheOwnEngineLeavesItsTraceInTheWorkingFolder)
{
    const sChildRun run = Run({"-p", "wm", "-t", kFourPlayers, "-o", "-"});
    // Stops here on failure, as the trace of a failed run would say nothing.
    ASSERT_EQ(run.exitCode, 0);
    // The processor clock is the one value that changes from run to run.
    const std::regex clock("nodes in [0-9]+0 mseconds");
    // The pattern wants a number ending in 0 and the replacement keeps that 0: "nodes in 120
    // mseconds" becomes "nodes in <clock>0 mseconds". The stored trace has to contain the same
    // placeholder.
    const std::string trace =
        std::regex_replace(ReadFileBytes(m_Scratch.Path() / "explain.txt"), clock, "nodes in <clock>0 mseconds");
    EXPECT_EQ(trace, ReadFileBytes(VEXIL_FIXTURES_DIR "/vexutil/four_players_explain.txt"));
}

TEST_F(Vexutil, WithoutJaVaFoTheRunFallsBackToBbpPairings)
{
    // The tool looks for the engines beside itself first.
    const std::filesystem::path folder = m_Scratch.Path() / "program";
    std::filesystem::create_directories(folder);
    // A copy in a folder of its own lets the test put an engine beside the tool without touching
    // the folder of the real program.
    const std::filesystem::path program = folder / "vexutil";
    std::filesystem::copy_file(kProgram, program);
    std::filesystem::copy_file(VEXIL_FAKE_ENGINE, folder / "bbpPairings");
    // The number of pairs, then one pair per line: 1 against 3 and 4 against 2.
    m_Scratch.Write("program/bbpPairings.reply", "2\n1 3\n4 2\n");

    const sChildRun run = Run({"-t", kFourPlayers, "-o", "-"}, program);
    const std::vector<std::string> lines = SplitLines(run.output);
    // Keeps front and back below from being called on an empty list.
    ASSERT_GE(lines.size(), 3u) << run.output;
    EXPECT_EQ(lines.front(), "Validating round 1");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Java or JAR not found, falling back to bbpPairings"), lines.end())
        << run.output;
    EXPECT_EQ(lines.back(), kFourPlayers + ": Round 1: OK");
    EXPECT_EQ(run.exitCode, 0);
    // The file appears beside the copied engine and is taken as the sign that it was really
    // started.
    EXPECT_TRUE(std::filesystem::exists(folder / "bbpPairings.args"));
}

TEST_F(Vexutil, BakuGroupIsCountedOnThePlayersOfRoundOne)
{
    // One player had the pairing-allocated bye in round 1, the other a requested bye:
    // the group of one closes at that player, although half rounded up would be two.
    const std::string trf = VEXIL_FIXTURES_DIR "/vexutil/nine_rounds.trf";
    // No -p here: Baku acceleration is refused with the wm engine, as the table of option errors
    // shows.
    const sChildRun run = Run({"-t", trf, "-o", "-", "-b"});
    const std::vector<std::string> lines = SplitLines(run.output);
    ASSERT_GE(lines.size(), 3u) << run.output;
    EXPECT_EQ(lines[0], "paired players in round 1: 1");
    EXPECT_EQ(lines[1], "size GA in round 1: 1");
    // Rounds are validated from the last to the first, so round 9 is announced first and the
    // verdict on round 1 closes the output.
    EXPECT_EQ(lines[2], "Validating round 9");
    EXPECT_EQ(lines.back(), trf + ": Round 1: OK");
    EXPECT_EQ(run.exitCode, 0);

    const std::string shortTrf = kFourPlayers;
    // This file has fewer than nine rounds. The option is then dropped with a message before the
    // validation starts.
    const sChildRun ignored = Run({"-t", shortTrf, "-o", "-", "-b"});
    EXPECT_EQ(SplitLines(ignored.output).front(), "Baku Acceleration requires at least 9 rounds, ignoring");
}

}  // namespace
