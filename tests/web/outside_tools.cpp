/*
 * Runs a command line through the shell and returns its combined output and exit code; ShellQuoted
 * turns a path into a single shell word.
 */
#include "outside_tools.h"

#include <stdio.h>
#include <sys/wait.h>

#include <array>

sToolRun RunTool(const std::string& commandLine)
{
    sToolRun run;
    FILE* const pipe = popen((commandLine + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return run;
    std::array<char, 4096> buffer{};
    std::size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.output.append(buffer.data(), read);
    // Called after the output has been read to its end; it waits for the command and returns its
    // status.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string ShellQuoted(const std::filesystem::path& path)
{
    std::string quoted = "'";
    // A quote inside closes the quoted text, adds an escaped quote and opens it again: a'b becomes
    // 'a'\''b'.
    for (const char c : path.string())
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
