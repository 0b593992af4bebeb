/*
 * Trims by narrowing views into the caller's line, without copying.
 */
#include "tournament/rating_lists/rating_list_columns.h"

std::string_view TrimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // "  ab " gives first 2 and last 3, hence length 2.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string_view TrimmedColumn(std::string_view line, std::size_t start, std::size_t length)
{
    // substr throws for a start beyond the end.
    if (start >= line.size())
        return {};
    return TrimBlanks(line.substr(start, length));
}
