#pragma once
// Cutting fields out of the lines of rating-list files; every position is clamped to the line.
#include <cstddef>
#include <string_view>

// The text without blanks and tabs at either end.
std::string_view TrimBlanks(std::string_view text);
// The columns [start, start + length) of the line, trimmed; empty beyond the line's end.
std::string_view TrimmedColumn(std::string_view line, std::size_t start, std::size_t length);
