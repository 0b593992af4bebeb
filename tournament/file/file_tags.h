#pragma once
// Tag lines of the tournament file: [KEY "value"].
#include <optional>
#include <string>
#include <string_view>

namespace tournament_file {

struct sFileTag {
    std::string_view key;    // the first word after '['
    std::string_view value;  // the text between the line's first two double quotes
};

// Nothing for a line that does not start with '[' or lacks two double quotes.
std::optional<sFileTag> ParseFileTag(std::string_view line);
// The tag line; quotes and line breaks in the value are replaced so the line stays whole.
void AppendFileTag(std::string& out, std::string_view key, std::string_view value, std::string_view lineEnd);

// A rating id too long for the player line's column, carried by a LONGRATINGID tag.
struct sLongRatingId {
    int slot;  // 1-based, not yet checked against the players
    std::string_view id;
};
// "slot;id" with an id shorter than 11 characters; nothing otherwise.
std::optional<sLongRatingId> ParseLongRatingId(std::string_view value);

}  // namespace tournament_file
