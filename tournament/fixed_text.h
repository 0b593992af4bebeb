#pragma once
// Fixed-size text fields: copies are cut to fit and always terminated.
#include <cstddef>
#include <algorithm>
#include <cstring>
#include <string_view>

// Copies at most limit characters (and never more than the field holds), stopping at a NUL.
template <std::size_t N>
void CopyFixedText(char (&field)[N], std::string_view text, std::size_t limit = N - 1)
{
    const std::size_t end = text.find('\0');
    if (end != std::string_view::npos)
        text = text.substr(0, end);
    const std::size_t length = std::min({text.size(), limit, N - 1});
    if (length > 0)
        std::memcpy(field, text.data(), length);
    field[length] = '\0';
}
