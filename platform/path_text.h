#pragma once
// Paths are UTF-8 bytes, the program's text is Windows-1252: a path named in a message,
// or a text used as a file name, crosses here and nowhere else.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The path as the program's text; letters Windows-1252 cannot hold become '?'.
std::string PathText(const std::filesystem::path& path);

// A text of the program (such as a tournament name) as a file name.
std::filesystem::path PathFromText(std::string_view text);

}  // namespace platform
