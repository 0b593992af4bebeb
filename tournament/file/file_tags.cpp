#include "tournament/file/file_tags.h"

#include <algorithm>
#include <cctype>

#include "tournament/file/file_fields.h"

namespace tournament_file {
namespace {

constexpr std::size_t kLongRatingIdLimit = 11;

bool IsSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::optional<sFileTag> ParseFileTag(std::string_view line)
{
    if (line.empty() || line[0] != '[')
        return std::nullopt;
    const std::size_t open = line.find('"');
    const std::size_t close = open == std::string_view::npos ? open : line.find('"', open + 1);
    if (close == std::string_view::npos)
        return std::nullopt;
    const std::size_t keyStart = line.find_first_not_of(' ', 1);
    if (keyStart == std::string_view::npos)
        return std::nullopt;
    const std::size_t keyEnd = std::min(line.find(' ', keyStart), line.size());
    return sFileTag{line.substr(keyStart, keyEnd - keyStart), line.substr(open + 1, close - open - 1)};
}

void AppendFileTag(std::string& out, std::string_view key, std::string_view value, std::string_view lineEnd)
{
    out += '[';
    out += key;
    out += " \"";
    out += QuotedSafeText(value);
    out += "\"]";
    out += lineEnd;
}

std::optional<sLongRatingId> ParseLongRatingId(std::string_view value)
{
    const std::size_t separator = value.find(';');
    if (separator == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> slot = ParseDigits(value.substr(0, separator));
    std::string_view id = value.substr(separator + 1);
    while (!id.empty() && IsSpace(id.front()))
        id.remove_prefix(1);
    if (!slot || id.empty() || id.size() >= kLongRatingIdLimit)
        return std::nullopt;
    return sLongRatingId{*slot, id};
}

}  // namespace tournament_file
