#pragma once
// A folder name with letters beyond ASCII, and whether a message names a path as the arbiter
// reads it: messages are Windows-1252, paths UTF-8 bytes.
#include <filesystem>
#include <string>

#include "platform/text.h"

// "Jürgen é ö" in UTF-8.
inline const std::string NON_ASCII_NAME = "J\xC3\xBCrgen \xC3\xA9 \xC3\xB6";

inline bool NamesPath(const std::string& message, const std::filesystem::path& path)
{
    return platform::Cp1252ToUtf8(message).find(path.string()) != std::string::npos;
}
