#pragma once
// Fixed columns, small numbers and safe texts of the program's own line-oriented files.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/format.h"

namespace tournament_file {

// The byte at a column; a blank beyond the line end, as if short lines were padded.
char CharAt(std::string_view line, std::size_t column);
// The columns [column, column + width), padded with blanks beyond the line end.
std::string PaddedField(std::string_view line, std::size_t column, std::size_t width);

// A number as scanf's %d reads it: blanks, an optional sign, digits. Values beyond the int
// range saturate. length receives the characters used.
std::optional<int> ParseLeadingInt(std::string_view text, std::size_t* length = nullptr);
// Up to count numbers in a row, as scanf reads "%d %d ..."; stops at the first that fails.
std::vector<int> LeadingInts(std::string_view text, std::size_t count);
// The number that starts a fixed-width field; 0 when the field holds none.
int NumberInField(std::string_view line, std::size_t column, std::size_t width);
// A text of digits only (saturating); nothing for any other text, the empty one included.
std::optional<int> ParseDigits(std::string_view text);

// ASCII letters compare without regard to case (tag keys and several tag values).
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// CR and LF become blanks, so that a text can never end its line early.
std::string LineSafeText(std::string_view text);
// As LineSafeText, and double quotes become apostrophes, for texts written between quotes.
std::string QuotedSafeText(std::string_view text);

// printf onto the end of a text.
using platform::AppendFormat;

}  // namespace tournament_file
