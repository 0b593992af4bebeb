#pragma once
// The program's command line: a file to open, or a registration switch that ends the
// program at once. A switch is a whole argument, the last one, "-" or "/" followed by
// "RegServer" or "UnregServer" in any case; a path is never a switch.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

enum class StartAction { Run, RegisterServer, UnregisterServer };

struct sCommandLine {
    StartAction action = StartAction::Run;
    std::optional<std::filesystem::path> file;
};

// arguments without the program name.
sCommandLine ParseCommandLine(const std::vector<std::string>& arguments);
