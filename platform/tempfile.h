#pragma once
// Temporary files of the outside-engine runs ("vxt" for the input, "vxp" for the output).
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// Creates a new, empty file readable by its owner only, with a unique name that
// begins with prefix, in the temporary folder. The name is never one that existed
// before. Fails (nullopt) when the folder is missing or not writable, or when
// prefix holds a '/'.
std::optional<std::filesystem::path> CreateTempFile(std::string_view prefix);

// Deletes the file when it exists; an empty path or a missing file is no error.
void DeleteFileIfExists(const std::filesystem::path& path);

}  // namespace platform
