#include "reports/web/web_names.h"

#include "platform/format.h"

namespace {

bool IsAsciiAlnum(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string SafeFileName(std::string_view code)
{
    if (code.empty())
        return "_";
    std::string name;
    for (const char c : code) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsAsciiAlnum(byte))
            name += c;
        else
            platform::AppendFormat(name, "_%02X", byte);
    }
    return name;
}

std::string_view TrimLeadingBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::optional<std::string> PictureName(std::string_view ratingId)
{
    const std::string_view id = TrimBlanks(ratingId);
    if (id.empty() || id.find_first_of("/\\") != std::string_view::npos || id.find("..") != std::string_view::npos)
        return std::nullopt;
    return std::string(id);
}

std::string FileUrl(const std::filesystem::path& absolutePath)
{
    std::string url = "file://";
    for (const char c : absolutePath.string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsAsciiAlnum(byte) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~')
            url += c;
        else
            platform::AppendFormat(url, "%%%02X", byte);
    }
    return url;
}
