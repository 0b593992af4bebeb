/*
 * Starts a child with posix_spawn, after listing what must happen to its descriptors, and blocks
 * until it ends. A failure before or during the start returns the default result, with started
 * false and status -1.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

// Owns the action list and destroys it only if its initialization succeeded. Copying is disabled,
// as two owners would destroy the same list.
class CSpawnFileActions {
public:
    CSpawnFileActions() { m_Valid = posix_spawn_file_actions_init(&m_Actions) == 0; }
    ~CSpawnFileActions()
    {
        if (m_Valid)
            posix_spawn_file_actions_destroy(&m_Actions);
    }
    CSpawnFileActions(const CSpawnFileActions&) = delete;
    CSpawnFileActions& operator=(const CSpawnFileActions&) = delete;

    bool IsValid() const { return m_Valid; }
    posix_spawn_file_actions_t* Get() { return &m_Actions; }

private:
    posix_spawn_file_actions_t m_Actions{};
    bool m_Valid = false;
};

bool PrepareDescriptors(CSpawnFileActions& actions, ChildOutput output)
{
    // Descriptors opened elsewhere without close-on-exec must not reach the engine either.
    if (posix_spawn_file_actions_addclosefrom_np(actions.Get(), STDERR_FILENO + 1) != 0)
        return false;
    if (output == ChildOutput::Inherit)
        return true;
    // Actions run in the order they were added: standard output is opened on /dev/null first, then
    // standard error is made a duplicate of it.
    return posix_spawn_file_actions_addopen(actions.Get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0) == 0 &&
           posix_spawn_file_actions_adddup2(actions.Get(), STDOUT_FILENO, STDERR_FILENO) == 0;
}

int WaitForExit(pid_t child)
{
    int status = 0;
    // A signal handled in this process can interrupt the wait; only other errors give up.
    while (waitpid(child, &status, 0) == -1) {
        if (errno != EINTR)
            return -1;
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    // A child ended by signal 9 yields 137, as shells report it.
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace

sProcessResult RunProcess(const std::vector<std::string>& arguments, ChildOutput output)
{
    if (arguments.empty())
        return {};
    CSpawnFileActions actions;
    if (!actions.IsValid() || !PrepareDescriptors(actions, output))
        return {};

    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));  // posix_spawn does not write them
    // The argument array must end with a null pointer. Its other entries point into the caller's
    // strings, which outlive the call.
    argv.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawn(&child, argv[0], actions.Get(), nullptr, argv.data(), environ) != 0)
        return {};
    // From here started is true even if waiting fails and the status is -1.
    return {true, WaitForExit(child)};
}

}  // namespace platform
