/*
 * Reads dates by walking a position through the text: ReadNumber takes a number, the caller steps
 * over one character of any kind, and the next number follows. ReadDayFirstDate collects day,
 * month and year this way and accepts only a real date. ReadBirthDate falls back on CDate::Parse
 * when that fails. IsSameDate takes the same steps against a known date, so its year rule must
 * match the one in ReadDayFirstDate. Text after the year is ignored.
 */
#include "app/core/players/player_birth_date.h"


namespace {

std::string_view Trimmed(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    const std::size_t end = text.find_last_not_of(" \t");
    return text.substr(start, end - start + 1);
}

bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A whole number after optional white space and sign, as scanf's %d reads it.
std::optional<int> ReadNumber(std::string_view text, std::size_t& position)
{
    while (position < text.size() && IsSpace(text[position]))
        ++position;
    int sign = 1;
    if (position < text.size() && (text[position] == '-' || text[position] == '+'))
        sign = text[position++] == '-' ? -1 : 1;
    const std::size_t start = position;
    long value = 0;
    // The limit keeps the value below 1000000, so it cannot overflow: "12345678" gives 123456. The
    // loop further down skips the remaining digits, so that the position still ends behind the
    // whole number.
    while (position < text.size() && IsDigit(text[position]) && value < 100000)
        value = value * 10 + (text[position++] - '0');
    if (position == start)
        return std::nullopt;
    while (position < text.size() && IsDigit(text[position]))
        ++position;
    return static_cast<int>(sign * value);
}

}  // namespace

std::optional<sCalendarDate> ReadDayFirstDate(std::string_view text)
{
    std::size_t position = 0;
    const std::optional<int> day = ReadNumber(text, position);
    // A separator must follow, so a lone "17" is no date.
    if (!day || position >= text.size())
        return std::nullopt;
    ++position;
    const std::optional<int> month = ReadNumber(text, position);
    if (!month || position >= text.size())
        return std::nullopt;
    ++position;
    std::optional<int> year = ReadNumber(text, position);
    if (!year)
        return std::nullopt;
    // 30 becomes 2030 and 31 becomes 1931. The value counts, not the digits, so "5" and "05" both
    // give 2005.
    if (*year >= 0 && *year <= 99)
        *year += *year < 31 ? 2000 : 1900;
    if (*year < DATE_MIN_YEAR || *year > DATE_MAX_YEAR || !CDate::IsValidDay(*year, *month, *day))
        return std::nullopt;
    return sCalendarDate{*year, *month, *day, true};
}

CDate ReadBirthDate(std::string_view text)
{
    text = Trimmed(text);
    // A year-first text such as "1990-05-17" fails here because 1990 is no valid day, and so
    // reaches Parse.
    if (const std::optional<sCalendarDate> date = ReadDayFirstDate(text))
        return CDate(date->year, date->month, date->day);
    CDate date;
    date.Parse(text);
    return date;
}

bool IsBirthDateText(std::string_view text)
{
    return Trimmed(text).empty() || ReadBirthDate(text).IsSet();
}

bool IsSameDate(std::string_view text, const sCalendarDate& date)
{
    // Field by field, so that most texts of a long list are given up after the day.
    std::size_t position = 0;
    // An empty optional never equals a number, so an unreadable day ends the comparison too.
    if (ReadNumber(text, position) != date.day || position >= text.size())
        return false;
    ++position;
    if (ReadNumber(text, position) != date.month || position >= text.size())
        return false;
    ++position;
    std::optional<int> year = ReadNumber(text, position);
    if (year && *year >= 0 && *year <= 99)
        *year += *year < 31 ? 2000 : 1900;
    return year == date.year;
}
