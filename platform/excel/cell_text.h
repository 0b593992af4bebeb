#pragma once
// Text as cells hold it: typed text that stands for a number, and the file's escapes for
// characters that XML cannot carry.
#include <optional>
#include <string>
#include <string_view>

namespace xl {

// The number that text typed into a General cell stands for, written as the file stores
// it; nullopt for any other text (a formula, a date, more digits than a double keeps).
std::optional<std::string> NumberFromText(std::string_view text);

// Control characters become _xHHHH_; a literal _xHHHH_ in the text keeps its underscore
// escaped, so that reading it back gives the same text.
std::string EscapeCellText(std::string_view text);
std::string UnescapeCellText(std::string_view text);

}  // namespace xl
