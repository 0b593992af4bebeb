#pragma once
// A text with every occurrence of a part replaced: how the tests edit golden texts and
// mark what differs from run to run.
#include <cstddef>
#include <string>
#include <string_view>

inline std::string Replaced(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
