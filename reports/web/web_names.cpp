/*
 * Turns codes, ids and paths from the tournament data into file names and browser addresses. File
 * names use "_XX" and addresses "%XX", so a name made by SafeFileName passes through SiteAddress
 * unchanged.
 */
#include "reports/web/web_names.h"

#include "platform/format.h"

namespace {

// Plain ranges instead of isalnum, so the result does not depend on the locale and accented
// letters are encoded.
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
    // The underscore is encoded too, which keeps different codes apart: "A/B" becomes "A_2FB",
    // while the code "A_2FB" becomes "A_5F2FB".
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
    // Both slash kinds and ".." are refused because the id becomes part of a path below the
    // pictures folder.
    if (id.empty() || id.find_first_of("/\\") != std::string_view::npos || id.find("..") != std::string_view::npos)
        return std::nullopt;
    return std::string(id);
}

std::string PercentEncoded(std::string_view text, std::string_view keptMarks)
{
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsAsciiAlnum(byte) || keptMarks.find(c) != std::string_view::npos)
            out += c;
        else
            platform::AppendFormat(out, "%%%02X", byte);
    }
    return out;
}

std::string SiteAddress(std::string_view fileName)
{
    return PercentEncoded(fileName, "-._~");
}

std::string FileUrl(const std::filesystem::path& absolutePath)
{
    return "file://" + PercentEncoded(absolutePath.string(), "/-._~");
}
