#pragma once
// Folders the program looks in: its own, the current one, the user's documents,
// and the shipped resources.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// Reads one environment variable; nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// The lookup in the real environment of the process.
std::optional<std::string> ProcessEnvironment(const std::string& name);

// The folder of the running executable; empty when it cannot be found.
std::filesystem::path ProgramFolder();

// The working folder; empty when it cannot be found.
std::filesystem::path CurrentFolder();

// $XDG_DOCUMENTS_DIR, else the XDG_DOCUMENTS_DIR entry of the user-dirs file
// ($XDG_CONFIG_HOME, else $HOME/.config), else $HOME/Documents; empty without any of them.
std::filesystem::path DocumentsFolder(const EnvironmentLookup& environment = ProcessEnvironment);

// A shipped file, by its path relative to the resource folder: first beside the
// program, then in ../share/vexil from there; nullopt when neither exists.
std::optional<std::filesystem::path> FindResource(const std::filesystem::path& relative,
                                                  const std::filesystem::path& programFolder = ProgramFolder());

// True for an existing path that is not a folder (symbolic links are followed).
bool FileExists(const std::filesystem::path& path);

}  // namespace platform
