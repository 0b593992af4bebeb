/*
 * Looks for an executable java, first under JAVA_HOME and then in the folders of PATH. A JAVA_HOME
 * that is unset, empty or without an executable bin/java is no error: the search moves on to PATH.
 */
#include "pairing/java_location.h"

#include <unistd.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

bool IsExecutableFile(const std::filesystem::path& path)
{
    return platform::FileExists(path) && access(path.c_str(), X_OK) == 0;
}

// PATH lookup as a shell does it; an empty entry stands for the current folder.
std::optional<std::filesystem::path> FindOnPath(const std::string& path, std::string_view program)
{
    std::string_view rest = path;
    while (true) {
        // For "/a::/b" the entries are "/a", the current folder and "/b". Without a colon npos
        // makes substr take all the rest, which is the last entry.
        const std::size_t colon = rest.find(':');
        const std::string_view entry = rest.substr(0, colon);
        const std::filesystem::path folder = entry.empty() ? std::filesystem::path(".") : std::filesystem::path(entry);
        std::filesystem::path candidate = folder / program;
        if (IsExecutableFile(candidate))
            return candidate;
        if (colon == std::string_view::npos)
            return std::nullopt;
        rest.remove_prefix(colon + 1);
    }
}

}  // namespace

bool CJavaLocation::Find(const platform::EnvironmentLookup& environment)
{
    // Cleared first, so that a repeated search that fails does not keep an earlier result.
    m_JavaHome.clear();
    m_JavaExe.clear();
    m_Found = false;

    if (const std::optional<std::string> home = environment("JAVA_HOME"); home && !home->empty()) {
        const std::filesystem::path java = std::filesystem::path(*home) / "bin" / "java";
        if (IsExecutableFile(java)) {
            m_JavaHome = *home;
            m_JavaExe = java;
            m_Found = true;
            return true;
        }
    }
    if (const std::optional<std::string> path = environment("PATH"); path && !path->empty()) {
        if (std::optional<std::filesystem::path> java = FindOnPath(*path, "java")) {
            // m_JavaHome stays empty here, which tells this case from a java found through
            // JAVA_HOME.
            m_JavaExe = *java;
            m_Found = true;
        }
    }
    return m_Found;
}
