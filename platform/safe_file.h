#pragma once
// Files written whole or not at all: the bytes go to a new file beside the target,
// which replaces the target only when everything was written and flushed to disk.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// False with the reason when the file could not be written; the old file is then untouched.
bool WriteFileReplacing(const std::filesystem::path& target, std::string_view bytes, std::string& error);

// The whole file, refused (false with the reason) when it cannot be read or exceeds maxBytes.
bool ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& bytes, std::string& error);

}  // namespace platform
