/*
 * Cuts columns and numbers out of text lines and cleans texts for writing. Every number goes
 * through ParseLeadingInt: LeadingInts repeats it along the text, NumberInField applies it to one
 * slice, and ParseDigits first rejects anything but digits. Short or malformed input gives blanks,
 * zero or an empty result instead of an exception.
 */
#include "tournament/file/file_fields.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace tournament_file {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Accumulates one more digit, staying at the int limit once it is reached.
long long AddDigit(long long value, char digit)
{
    // The limit is one above the int maximum because the negative range reaches one further: ten
    // nines give 2147483647, with a minus sign -2147483648. Capping at each digit keeps long digit
    // runs from overflowing.
    constexpr long long limit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    return std::min(value * 10 + (digit - '0'), limit);
}

std::string ReplaceLineBreaks(std::string_view text, bool quotes)
{
    std::string safe(text);
    for (char& c : safe) {
        if (c == '\r' || c == '\n')
            c = ' ';
        else if (quotes && c == '"')
            c = '\'';
    }
    return safe;
}

}  // namespace

char CharAt(std::string_view line, std::size_t column)
{
    return column < line.size() ? line[column] : ' ';
}

std::string PaddedField(std::string_view line, std::size_t column, std::size_t width)
{
    // The field starts as blanks and the copy overwrites only what the line has, so the result is
    // always width bytes long.
    std::string field(width, ' ');
    if (column < line.size())
        line.substr(column, width).copy(field.data(), width);
    return field;
}

std::optional<int> ParseLeadingInt(std::string_view text, std::size_t* length)
{
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // A sign without a digit after it fails as well, and length is then left untouched.
    if (pos >= text.size() || !IsDigit(text[pos]))
        return std::nullopt;
    long long value = 0;
    while (pos < text.size() && IsDigit(text[pos]))
        value = AddDigit(value, text[pos++]);
    if (length != nullptr)
        *length = pos;
    if (negative)
        return static_cast<int>(std::max(-value, static_cast<long long>(std::numeric_limits<int>::min())));
    return static_cast<int>(std::min(value, static_cast<long long>(std::numeric_limits<int>::max())));
}

std::vector<int> LeadingInts(std::string_view text, std::size_t count)
{
    std::vector<int> values;
    while (values.size() < count) {
        std::size_t length = 0;
        const std::optional<int> value = ParseLeadingInt(text, &length);
        if (!value)
            break;
        values.push_back(*value);
        // Dropping the used characters moves on to the next number, so "12 -3 x" gives 12 and -3
        // and then stops.
        text.remove_prefix(length);
    }
    return values;
}

int NumberInField(std::string_view line, std::size_t column, std::size_t width)
{
    // substr throws for a start beyond the end, so short lines are caught first.
    if (column >= line.size())
        return 0;
    return ParseLeadingInt(line.substr(column, width)).value_or(0);
}

std::optional<int> ParseDigits(std::string_view text)
{
    // all_of is true for an empty text, hence the separate test. Signs and blanks, which
    // ParseLeadingInt would accept, are rejected here.
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit))
        return std::nullopt;
    return ParseLeadingInt(text);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first because equal reads b as far as a reaches. toupper is undefined
    // for negative char values, hence the casts.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

std::string LineSafeText(std::string_view text)
{
    return ReplaceLineBreaks(text, false);
}

std::string QuotedSafeText(std::string_view text)
{
    return ReplaceLineBreaks(text, true);
}



}  // namespace tournament_file
