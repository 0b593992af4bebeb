/*
 * Finds folders and shipped files from the environment, the proc file system and the user-dirs
 * file. Failures are reported as empty paths or nullopt instead of exceptions from the file system
 * calls. DocumentsFolder takes its environment as a function, so its search can run against other
 * variables than those of the process.
 */
#include "platform/paths.h"

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <system_error>

namespace platform {
namespace {

// Treats a variable that is set but empty like one that is not set, so the callers go on to their
// next choice.
std::optional<std::string> NonEmpty(const EnvironmentLookup& environment, const std::string& name)
{
    std::optional<std::string> value = environment(name);
    if (value && value->empty())
        return std::nullopt;
    return value;
}

// One line of user-dirs.dirs: XDG_DOCUMENTS_DIR="$HOME/Documents" or ="/absolute/path".
// Values in any other form are ignored, as the user-dirs rules allow only these two.
std::optional<std::filesystem::path> DocumentsEntry(std::string_view line, const std::optional<std::string>& home)
{
    constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=\"";
    constexpr std::string_view kHome = "$HOME";
    if (!line.starts_with(kKey))
        return std::nullopt;
    line.remove_prefix(kKey.size());
    const std::size_t close = line.find('"');
    // A value without its closing quote is ignored; anything after that quote is not looked at.
    if (close == std::string_view::npos)
        return std::nullopt;
    const std::string_view value = line.substr(0, close);
    if (value.starts_with('/'))
        return std::filesystem::path(value);
    if (!home || !value.starts_with(kHome))
        return std::nullopt;
    const std::string_view rest = value.substr(kHome.size());
    // The name must end right after $HOME: "$HOME/Papers" and plain "$HOME" pass, "$HOMEX/Papers"
    // does not.
    if (!rest.empty() && !rest.starts_with('/'))
        return std::nullopt;
    // Joined as strings because the rest starts with a slash; the path operator / would take it as
    // absolute and drop the home folder.
    return std::filesystem::path(*home + std::string(rest));
}

std::optional<std::filesystem::path> UserDirsDocuments(const EnvironmentLookup& environment,
                                                       const std::optional<std::string>& home)
{
    std::filesystem::path configFolder;
    if (const auto configHome = NonEmpty(environment, "XDG_CONFIG_HOME"))
        configFolder = *configHome;
    else if (home)
        configFolder = std::filesystem::path(*home) / ".config";
    else
        return std::nullopt;

    // A file that cannot be opened gives no lines, so the result is nullopt and the caller falls
    // back.
    std::ifstream file(configFolder / "user-dirs.dirs");
    std::optional<std::filesystem::path> found;
    std::string line;
    // Later lines win, as when the file is sourced by a shell.
    while (std::getline(file, line)) {
        // getline leaves the carriage return of a CRLF line in place.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A later line that is rejected does not clear an entry found earlier.
        if (auto entry = DocumentsEntry(line, home))
            found = std::move(entry);
    }
    return found;
}

}  // namespace

std::optional<std::string> ProcessEnvironment(const std::string& name)
{
    const char* value = std::getenv(name.c_str());
    if (value == nullptr)
        return std::nullopt;
    return std::string(value);
}

std::filesystem::path ProgramFolder()
{
    std::error_code error;
    // On Linux this link points to the running executable, so the result does not depend on the
    // working folder or on how the program was called.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return executable.parent_path();
}

std::filesystem::path CurrentFolder()
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::current_path(error);
    if (error)
        return {};
    return folder;
}

std::filesystem::path DocumentsFolder(const EnvironmentLookup& environment)
{
    if (const auto documents = NonEmpty(environment, "XDG_DOCUMENTS_DIR"))
        return *documents;
    // An empty HOME counts as missing, which rules out both the default configuration folder and
    // the last fallback below.
    const std::optional<std::string> home = NonEmpty(environment, "HOME");
    if (auto documents = UserDirsDocuments(environment, home))
        return *documents;
    if (home)
        return std::filesystem::path(*home) / "Documents";
    return {};
}

std::optional<std::filesystem::path> FindResource(const std::filesystem::path& relative,
                                                  const std::filesystem::path& programFolder)
{
    // With an empty folder the candidates would be relative and would be looked up from the
    // working folder.
    if (programFolder.empty())
        return std::nullopt;
    // The order matters: a file beside the program hides one of the same name in the shared
    // folder.
    for (const std::filesystem::path& folder : {programFolder, programFolder / ".." / "share" / "vexil"}) {
        std::filesystem::path candidate = folder / relative;
        if (FileExists(candidate))
            return candidate;
    }
    return std::nullopt;
}

bool FileExists(const std::filesystem::path& path)
{
    std::error_code error;
    // The overload with an error code does not throw; a missing path, a dangling link or a folder
    // that may not be searched all end as false.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

}  // namespace platform
