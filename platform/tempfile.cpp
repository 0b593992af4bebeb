/*
 * Makes uniquely named empty files in the system's temporary folder and removes files again,
 * reporting failure by nullopt or not at all.
 */
#include "platform/tempfile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <system_error>

namespace platform {

std::optional<std::filesystem::path> CreateTempFile(std::string_view prefix)
{
    if (prefix.find('/') != std::string_view::npos)
        return std::nullopt;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error)
        return std::nullopt;

    // mkostemp overwrites the six X's in place, so name holds the real path only after the call.
    std::string name = (folder / prefix).string() + "XXXXXX";
    // mkostemp creates the file exclusively (O_EXCL) with mode 0600.
    const int descriptor = mkostemp(name.data(), O_CLOEXEC);
    if (descriptor == -1)
        return std::nullopt;
    // Only the path is returned, so the descriptor must not stay open.
    close(descriptor);
    return std::filesystem::path(name);
}

void DeleteFileIfExists(const std::filesystem::path& path)
{
    if (path.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

}  // namespace platform
