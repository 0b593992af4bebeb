#pragma once
// The published site's folder. Every folder made and every file written below it goes
// through Place, which keeps the path inside the site folder whatever the relative
// path or a symbolic link in it says.
#include <filesystem>
#include <optional>
#include <string_view>

class CSiteFolder {
public:
    explicit CSiteFolder(std::filesystem::path root);

    // The full path of a relative path below the root; nullopt for an empty or absolute
    // path, a "." or ".." part, or a path that leads outside the root once resolved.
    std::optional<std::filesystem::path> Place(const std::filesystem::path& relative) const;

    // Makes the root (with its missing parents) when relative is empty, else one folder
    // below it; an existing folder is fine.
    bool MakeFolder(const std::filesystem::path& relative = {}) const;
    // Replaces the file with the bytes; false when it could not be written completely.
    bool WriteFile(const std::filesystem::path& relative, std::string_view bytes) const;
    // A regular file below the root.
    bool HasFile(const std::filesystem::path& relative) const;

private:
    std::filesystem::path m_Root;
};
