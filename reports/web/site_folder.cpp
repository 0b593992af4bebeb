/*
 * Makes folders and writes or tests files under one root. Each operation on a relative path first
 * asks Place for the full path and fails when it gets none; only making the root itself bypasses
 * it. Place checks the parts as written, then where the path really leads on disk.
 */
#include "reports/web/site_folder.h"

#include <fstream>
#include <system_error>
#include <utility>

namespace {

// Compares whole parts, so "/site2" is not below "/site" although the text begins the same. The
// root counts as below itself, which Place rules out separately.
bool IsBelow(const std::filesystem::path& path, const std::filesystem::path& root)
{
    auto part = path.begin();
    for (auto rootPart = root.begin(); rootPart != root.end(); ++rootPart, ++part) {
        if (rootPart->empty())
            continue;
        if (part == path.end() || *part != *rootPart)
            return false;
    }
    return true;
}

}  // namespace

CSiteFolder::CSiteFolder(std::filesystem::path root) : m_Root(std::move(root)) {}

std::optional<std::filesystem::path> CSiteFolder::Place(const std::filesystem::path& relative) const
{
    // Joining an absolute path with "/" would discard m_Root.
    if (m_Root.empty() || relative.empty() || relative.has_root_path())
        return std::nullopt;
    // A trailing slash gives an empty last part, so "players/" is refused.
    for (const std::filesystem::path& part : relative)
        if (part.empty() || part == "." || part == "..")
            return std::nullopt;
    const std::filesystem::path full = m_Root / relative;
    std::error_code error;
    const std::filesystem::path resolvedRoot = std::filesystem::weakly_canonical(m_Root, error);
    if (error)
        return std::nullopt;
    // Resolves the part that exists and keeps the rest, so a file not yet written can be checked
    // too.
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(full, error);
    if (error || resolved == resolvedRoot || !IsBelow(resolved, resolvedRoot))
        return std::nullopt;
    return full;
}

bool CSiteFolder::MakeFolder(const std::filesystem::path& relative) const
{
    std::error_code error;
    if (relative.empty()) {
        if (m_Root.empty())
            return false;
        std::filesystem::create_directories(m_Root, error);
        return std::filesystem::is_directory(m_Root, error);
    }
    const std::optional<std::filesystem::path> path = Place(relative);
    if (!path)
        return false;
    // Makes a single level, so the parent must exist. The return value is false for an existing
    // folder, hence the test that follows.
    std::filesystem::create_directory(*path, error);
    return std::filesystem::is_directory(*path, error);
}

bool CSiteFolder::WriteFile(const std::filesystem::path& relative, std::string_view bytes) const
{
    const std::optional<std::filesystem::path> path = Place(relative);
    if (!path)
        return false;
    std::error_code error;
    if (std::filesystem::is_directory(*path, error))
        return false;
    std::ofstream out(*path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk shows up in fail().
    out.close();
    return !out.fail();
}

bool CSiteFolder::HasFile(const std::filesystem::path& relative) const
{
    const std::optional<std::filesystem::path> path = Place(relative);
    std::error_code error;
    return path && std::filesystem::is_regular_file(*path, error);
}
