#pragma once
// The programs that check what we write without our own code: tidy for the pages,
// pgn-extract for the PGN files, Debian's python3 for JSON and CSV.
#include <filesystem>
#include <string>

struct sToolRun {
    int exitCode = -1;
    std::string output;  // standard output and error together
};

// Runs a command line built from fixed words and quoted scratch paths.
sToolRun RunTool(const std::string& commandLine);
// The path in single quotes for the shell.
std::string ShellQuoted(const std::filesystem::path& path);
