/*
 * Recognises typed numbers and converts cell text to and from its escaped form. NumberFromText
 * checks the grammar itself before strtod sees the text, then prints the value in one uniform
 * notation. Escaping and unescaping share IsEscapeAt, so both look for the same seven-character
 * pattern.
 */
#include "platform/excel/cell_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace xl {
namespace {

constexpr int kSignificantDigits = 15;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsHex(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// "_xHHHH_" at pos.
bool IsEscapeAt(std::string_view text, std::size_t pos)
{
    // The length test comes first, so the indexing after it stays inside the text.
    if (pos + 7 > text.size() || text[pos] != '_' || text[pos + 1] != 'x' || text[pos + 6] != '_')
        return false;
    for (std::size_t k = pos + 2; k < pos + 6; ++k)
        if (!IsHex(text[k]))
            return false;
    return true;
}

}  // namespace

std::optional<std::string> NumberFromText(std::string_view text)
{
    std::size_t begin = text.find_first_not_of(' ');
    const std::size_t end = text.find_last_not_of(' ');
    if (begin == std::string_view::npos)
        return std::nullopt;
    const std::string_view number = text.substr(begin, end - begin + 1);
    std::size_t pos = 0;
    if (number[pos] == '+' || number[pos] == '-')
        ++pos;
    // Leading zeros count as digits but not as significant ones: "0.0012" has five digits, two of
    // them significant.
    int digits = 0;
    int significant = 0;
    const auto countDigit = [&](char c) {
        ++digits;
        if (c != '0' || significant > 0)
            ++significant;
    };
    while (pos < number.size() && IsDigit(number[pos]))
        countDigit(number[pos++]);
    if (pos < number.size() && number[pos] == '.') {
        ++pos;
        while (pos < number.size() && IsDigit(number[pos]))
            countDigit(number[pos++]);
    }
    // A lone sign or point has no digit and stays text. Trailing zeros count as significant, so a
    // sixteen-digit round number is refused too.
    if (digits == 0 || significant > kSignificantDigits)
        return std::nullopt;
    if (pos < number.size() && (number[pos] == 'e' || number[pos] == 'E')) {
        ++pos;
        if (pos < number.size() && (number[pos] == '+' || number[pos] == '-'))
            ++pos;
        const std::size_t exponentStart = pos;
        while (pos < number.size() && IsDigit(number[pos]))
            ++pos;
        // "1e" and "1e+" are text, not the number 1.
        if (pos == exponentStart)
            return std::nullopt;
    }
    // strtod would accept a numeric prefix, so leftovers such as the percent sign in "5%" must be
    // refused here.
    if (pos != number.size())
        return std::nullopt;
    const std::string copy(number);
    const double value = std::strtod(copy.c_str(), nullptr);
    // A well-formed exponent can still overflow: "1e999" becomes infinity.
    if (!std::isfinite(value))
        return std::nullopt;
    char buffer[32];
    // The comparison also catches negative zero, so "-0" gives "0"; "1.50" gives "1.5".
    std::snprintf(buffer, sizeof buffer, "%.15g", value == 0 ? 0.0 : value);
    return std::string(buffer);
}

std::string EscapeCellText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const auto c = static_cast<unsigned char>(text[pos]);
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r')) {
            char escape[8];
            // Seven characters and the terminator fill the buffer exactly.
            std::snprintf(escape, sizeof escape, "_x%04X_", c);
            out += escape;
        } else if (IsEscapeAt(text, pos)) {
            // Replaces just the opening underscore; the loop copies the rest, so "_x0041_" becomes
            // "_x005F_x0041_".
            out += "_x005F_";
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string UnescapeCellText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (!IsEscapeAt(text, pos)) {
            out += text[pos];
            continue;
        }
        unsigned value = 0;
        std::from_chars(text.data() + pos + 2, text.data() + pos + 6, value, 16);
        // Written as UTF-8. Four hex digits reach at most 0xFFFF, so three bytes suffice: 0x20AC
        // becomes E2 82 AC.
        if (value < 0x80) {
            out += static_cast<char>(value);
        } else if (value < 0x800) {
            out += static_cast<char>(0xC0 | (value >> 6));
            out += static_cast<char>(0x80 | (value & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (value >> 12));
            out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (value & 0x3F));
        }
        // With the loop's own step this skips all seven characters, so a decoded underscore cannot
        // start another escape.
        pos += 6;
    }
    return out;
}

}  // namespace xl
