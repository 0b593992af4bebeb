/*
 * Converts between paths and program text with the platform/text.h functions, taking path strings
 * as UTF-8.
 */
#include "platform/path_text.h"

#include "platform/text.h"

namespace platform {

std::string PathText(const std::filesystem::path& path)
{
    return Utf8ToCp1252(path.string());
}

std::filesystem::path PathFromText(std::string_view text)
{
    return std::filesystem::path(Cp1252ToUtf8(text));
}

}  // namespace platform
