/*
 * Starts a program with posix_spawn and collects its standard output through a pipe.
 * RunChildProgram prepares the argument and environment texts, spawns the child, reads to the end
 * of the output and waits for the child last. If the pipe or the start fails, the result keeps its
 * exit code of -1.
 */
#include "child_program.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>

extern char** environ;

namespace {

// Leaves out the inherited entry of every changed name and appends the new values afterwards, so a
// changed variable does not appear twice.
std::vector<std::string> ChangedEnvironment(const EnvironmentChanges& changes)
{
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        if (!changes.contains(variable.substr(0, variable.find('='))))
            variables.push_back(variable);
    }
    for (const auto& [name, value] : changes)
        if (value)
            variables.push_back(name + "=" + *value);
    return variables;
}

// The pointers lead into texts, which must outlive them and stay unchanged while they are in use.
std::vector<char*> NullTerminated(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

sChildRun RunChildProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                          const std::filesystem::path& workingFolder, const EnvironmentChanges& changes)
{
    sChildRun run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return run;

    std::vector<std::string> argumentTexts{program.string()};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environmentTexts = ChangedEnvironment(changes);
    std::vector<char*> argv = NullTerminated(argumentTexts);
    std::vector<char*> envp = NullTerminated(environmentTexts);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child performs these actions in the order they are added, before it starts the program.
    // A relative program path is therefore looked up in workingFolder.
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this copy of the write end is open, read would not report the end of the output and
    // the loop below would hang.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return run;
    }

    char buffer[4096];
    // Reading comes before waitpid, because a child that fills the pipe blocks until someone
    // reads. An interrupted read is repeated.
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            run.output.append(buffer, static_cast<std::size_t>(got));
        else if (errno != EINTR)
            break;
    }
    close(pipeEnds[0]);
    int status = 0;
    pid_t waited = 0;
    do {
        waited = waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);
    // A child ended by a signal has no exit code, so -1 stays.
    if (waited == child && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final "\n" adds no empty line: "a\nb\n" gives a and b.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
