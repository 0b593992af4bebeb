/*
 * Runs real child processes, mostly through /bin/sh, and checks what RunProcess reports about
 * them. The scripts make the child's view observable: its exit status, the arguments it received,
 * the output it wrote and the descriptors it can see. One test also disturbs the parent with a
 * timer signal while it waits. That test changes process-wide signal state and puts it back before
 * it checks the result.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace {

using platform::ChildOutput;
using platform::RunProcess;

std::vector<std::string> Shell(const std::string& script)
{
    return {"/bin/sh", "-c", script};
}

struct sExitCase {
    const char* script;
    int exitStatus;
};

// A child ended by a signal is reported as the shell does it, as 128 plus the signal number:
// SIGTERM is 15, so the last case expects 143.
TEST(RunProcess, ReportsHowTheChildEnded)
{
    const sExitCase cases[] = {
        {"exit 0", 0},
        {"exit 3", 3},
        {"exit 255", 255},
        {"kill -TERM $$", 128 + SIGTERM},
    };
    for (const sExitCase& c : cases) {
        SCOPED_TRACE(c.script);
        const platform::sProcessResult result = RunProcess(Shell(c.script));
        EXPECT_TRUE(result.started);
        EXPECT_EQ(result.exitStatus, c.exitStatus);
    }
}

TEST(RunProcess, PassesEveryArgumentThroughUnchanged)
{
    const CScratchFolder scratch;
    const std::string listing = (scratch.Path() / "arguments").string();
    const std::vector<std::string> passed = {
        "C:\\Program Files\\engine.exe", "\"quoted\"", "it's", "two  spaces", "", "*", "$HOME", "$(touch x)", "; exit 9",
    };
    // The first argument after the script becomes $0, here the file to write, and the rest become
    // "$@". printf repeats its format for each of them, so every argument ends in a bar and the
    // empty one shows as two bars in a row.
    std::vector<std::string> command = {"/bin/sh", "-c", "printf '%s|' \"$@\" > \"$0\"", listing};
    command.insert(command.end(), passed.begin(), passed.end());

    const platform::sProcessResult result = RunProcess(command);

    ASSERT_TRUE(result.started);
    EXPECT_EQ(result.exitStatus, 0);
    std::string expected;
    for (const std::string& argument : passed)
        expected += argument + "|";
    EXPECT_EQ(ReadFileBytes(listing), expected);
}

TEST(RunProcess, FailsToStartWhatCannotRun)
{
    const CScratchFolder scratch;
    const std::string notExecutable = scratch.Write("engine", "#!/bin/sh\nexit 0\n").string();
    // Covers an empty command, a missing file, a script without execute permission, a folder and a
    // bare name.
    const std::vector<std::vector<std::string>> commands = {
        {},
        {(scratch.Path() / "missing").string()},
        {notExecutable},
        {scratch.Path().string()},
        {"sh", "-c", "exit 0"},  // no PATH search
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.empty() ? "(empty)" : command[0]);
        EXPECT_FALSE(RunProcess(command).started);
    }
}

TEST(RunProcess, DiscardsOutputOnlyWhenAsked)
{
    const auto script = Shell("echo to-out; echo to-err >&2");

    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    RunProcess(script, ChildOutput::Inherit);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "to-out\n");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "to-err\n");

    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const platform::sProcessResult result = RunProcess(script, ChildOutput::Discard);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.exitStatus, 0);
}

TEST(RunProcess, ChildInheritsNoOtherDescriptor)
{
    const int inheritable = open("/dev/null", O_RDONLY);  // deliberately without close-on-exec
    ASSERT_GE(inheritable, 0);
    // The shell looks for the descriptor number among its own. test exits with 1 when the path is
    // absent, so 1 means that the descriptor was not passed on.
    const std::string probe = "test -e /proc/self/fd/" + std::to_string(inheritable);

    const platform::sProcessResult result = RunProcess(Shell(probe));
    close(inheritable);

    ASSERT_TRUE(result.started);
    EXPECT_EQ(result.exitStatus, 1);
}

// An empty handler is needed because an ignored signal would not interrupt the wait at all.
void IgnoreAlarm(int) {}

TEST(RunProcess, KeepsWaitingWhenASignalInterruptsTheWait)
{
    struct sigaction alarm {};
    alarm.sa_handler = IgnoreAlarm;  // no SA_RESTART: the signal interrupts waitpid
    struct sigaction previous {};
    ASSERT_EQ(sigaction(SIGALRM, &alarm, &previous), 0);
    itimerval timer{};
    // 50 ms falls well inside the child's sleep of 300 ms, so the signal arrives during the wait.
    timer.it_value.tv_usec = 50'000;
    setitimer(ITIMER_REAL, &timer, nullptr);

    const platform::sProcessResult result = RunProcess(Shell("sleep 0.3; exit 5"));

    // The timer is stopped before the old handler returns, since a late SIGALRM under the default
    // action would end the test program.
    timer = {};
    setitimer(ITIMER_REAL, &timer, nullptr);
    sigaction(SIGALRM, &previous, nullptr);
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.exitStatus, 5);
}

}  // namespace
