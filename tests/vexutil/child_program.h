#pragma once
// Runs a program as a child process in a chosen working folder and environment and
// collects what it writes to standard output.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct sChildRun {
    std::string output;  // standard output; standard error is left to the test's own
    int exitCode = -1;   // -1 when the program could not be started or did not exit normally
};

// Variables named in changes are set to their value, or removed when it is nullopt;
// every other variable of the test process is passed on.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

sChildRun RunChildProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                          const std::filesystem::path& workingFolder, const EnvironmentChanges& changes = {});

// The lines of a text, without their "\n".
std::vector<std::string> SplitLines(const std::string& text);
