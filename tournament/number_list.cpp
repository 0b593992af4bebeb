/*
 * Splits the text at blanks and commas and lets each item set its bits, either one number or a
 * range. Numbers are clamped before use, so huge ones cannot overflow or index past the list.
 * Items apply from left to right, and a bad one ends the parse with the earlier bits already set.
 */
#include "tournament/number_list.h"

#include <algorithm>
#include <limits>
#include <regex>
#include <string>

namespace {

// Digits beyond the int range count as a number larger than any list length.
int ClampedNumber(const std::string& digits)
{
    long long value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
        // Tested after every digit, so value never grows far enough to overflow the long long.
        if (value > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
    }
    return static_cast<int>(value);
}

bool ApplyItem(const std::string& item, std::vector<bool>& bits, int n)
{
    // Static, so the patterns are compiled once and not for each item.
    static const std::regex range(R"(^\s*(\d+)\s*-\s*(\d+)\s*)");
    static const std::regex number(R"(^(\d+)$)");
    static const std::regex blank(R"(^\s*$)");
    std::smatch match;
    if (std::regex_search(item, match, range, std::regex_constants::match_continuous)) {
        const int first = ClampedNumber(match[1]);
        // Cuts the upper end to the list: with n = 9, "7-20" sets 7, 8 and 9.
        const int last = std::min(ClampedNumber(match[2]), n);
        // A reversed range such as "7-5" sets nothing but still counts as well formed.
        if (first >= 1 && last >= first)
            for (int k = first; k <= last; ++k)
                bits[k - 1] = true;
        return true;
    }
    if (std::regex_match(item, match, number)) {
        const int value = ClampedNumber(match[1]);
        if (value >= 1 && value <= n)
            bits[value - 1] = true;
        return true;
    }
    return std::regex_match(item, blank);
}

}  // namespace

bool ParseNumberList(std::string_view text, std::vector<bool>& bits, int n)
{
    if (n < 0)
        n = 0;
    // Keeps the bits already there; only added entries start as false.
    bits.resize(n, false);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(" ,", pos);
        if (start == std::string_view::npos)
            break;
        std::size_t end = text.find_first_of(" ,", start);
        // The last item has no separator behind it and runs to the end of the text.
        if (end == std::string_view::npos)
            end = text.size();
        if (!ApplyItem(std::string(text.substr(start, end - start)), bits, n))
            return false;
        pos = end;
    }
    return true;
}
