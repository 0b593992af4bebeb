/*
 * Holds a date that is unset, a bare year or a full day, and converts it to and from text in
 * several layouts. Parsing picks a pattern by format, turns the matched fields into numbers and
 * passes them to Set or SetYear, which check the ranges and leave the date unset on failure.
 * Comparison and output look at the kind first, since a bare year has no month or day. A separate
 * function at the end parses day-month-year text into a plain structure under its own year rules.
 */
#include "tournament/date.h"

#include <cstdio>
#include <ctime>
#include <optional>
#include <regex>

#include "platform/clock.h"

namespace {

bool IsValidYear(int year)
{
    return year >= DATE_MIN_YEAR && year <= DATE_MAX_YEAR;
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Puts the year in the highest digits, so comparing keys compares dates: 29 February 2024 gives
// 20240229, below 20240301 for the next day.
int FullKey(int year, int month, int day)
{
    return year * 10000 + month * 100 + day;
}

// A field of one or two characters that may start with a blank (" 5").
int FieldValue(const std::string& field)
{
    int value = 0;
    // Anything but a digit is skipped, so " 5" gives 5.
    for (const char c : field)
        if (c >= '0' && c <= '9')
            value = value * 10 + (c - '0');
    return value;
}

struct sDatePatterns {
    std::regex full;
    std::optional<std::regex> yearOnly;
};

// The patterns are compiled once, on first use. Day-first and month-first dates share a pattern,
// because only the meaning of the fields differs; unknown formats land there as well and are
// turned away in ParseFormat. The two separators may be any non-digits and need not be the same.
const sDatePatterns& PatternsFor(int format)
{
    static const sDatePatterns yyMmDd{
        std::regex("^([ 0-9][0-9])[^0-9]([ 0-9][0-9])[^0-9]([ 0-9][0-9])$"),
        std::regex("^([ 0-9][0-9])[^0-9][ \\.][ \\.][^0-9][ \\.][ \\.]$")};
    static const sDatePatterns yyyyMmDd{
        std::regex("^([0-9][0-9][0-9][0-9])[^0-9]([ 0-9][0-9])[^0-9]([ 0-9][0-9])$"),
        std::regex("^([0-9][0-9][0-9][0-9])[^0-9][ \\.][ \\.][^0-9][ \\.][ \\.]$")};
    static const sDatePatterns ddMmYyyy{
        std::regex("^([ 0-9][0-9])[^0-9]([ 0-9][0-9])[^0-9]([0-9][0-9][0-9][0-9])$"),
        std::regex("^[ \\.][ \\.][^0-9][ \\.][ \\.][^0-9]([0-9][0-9][0-9][0-9])$")};
    static const sDatePatterns yyyy{std::regex("^([0-9][0-9][0-9][0-9])$"), std::nullopt};
    switch (format) {
    case DATEFMT_YY_MM_DD:
        return yyMmDd;
    case DATEFMT_YYYY_MM_DD:
        return yyyyMmDd;
    case DATEFMT_YYYY:
        return yyyy;
    default:
        return ddMmYyyy;
    }
}

// Two-digit years: this century unless that lies more than two years ahead.
int ExpandTwoDigitYear(int yy)
{
    const int year = 2000 + yy;
    // If the current year is 2025, the limit is 2027: 27 becomes 2027, while 28 becomes 1928. The
    // result for a given text therefore shifts as the years pass.
    return year > platform::CurrentLocalDate().year + 2 ? 1900 + yy : year;
}

}  // namespace

CDate::CDate(int year, int month, int day)
{
    // The result of Set is dropped here, so a caller learns of an invalid date only from the
    // object being unset.
    Set(year, month, day);
}

CDate::CDate(int format, std::string_view text)
{
    ParseFormat(format, text);
}

// Checks month and day but not the range of the year, which callers test with their own limits.
// February has 29 days in 2024 and 2000 but 28 in 1900.
bool CDate::IsValidDay(int year, int month, int day)
{
    if (month < 1 || month > 12 || day < 1)
        return false;
    static constexpr int kDaysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int days = (month == 2 && IsLeapYear(year)) ? 29 : kDaysInMonth[month - 1];
    return day <= days;
}

bool CDate::Set(int year, int month, int day)
{
    // A failed call does not keep the previous date; the object ends up unset.
    if (!IsValidYear(year) || !IsValidDay(year, month, day)) {
        Clear();
        return false;
    }
    m_Kind = DATE_FULL;
    m_Year = year;
    m_Month = month;
    m_Day = day;
    return true;
}

bool CDate::SetYear(int year)
{
    if (!IsValidYear(year)) {
        Clear();
        return false;
    }
    m_Kind = DATE_YEAR;
    m_Year = year;
    // Zero marks the parts a bare year lacks; the getters report them as -1.
    m_Month = 0;
    m_Day = 0;
    return true;
}

void CDate::Clear()
{
    *this = CDate();
}

int CDate::GetYear() const
{
    return IsSet() ? m_Year : -1;
}

int CDate::GetMonth() const
{
    return m_Kind == DATE_FULL ? m_Month : -1;
}

int CDate::GetDay() const
{
    return m_Kind == DATE_FULL ? m_Day : -1;
}

bool CDate::operator==(const CDate& other) const
{
    // An unset date equals nothing, not even another unset date, and a bare year never equals a
    // full date in that year.
    if (m_Kind != other.m_Kind || !IsSet())
        return false;
    if (m_Kind == DATE_YEAR)
        return m_Year == other.m_Year;
    return m_Year == other.m_Year && m_Month == other.m_Month && m_Day == other.m_Day;
}

bool CDate::operator<(const CDate& other) const
{
    // With an unset date on either side the answer is false in both directions.
    if (!IsSet() || !other.IsSet())
        return false;
    if (m_Kind == DATE_FULL && other.m_Kind == DATE_FULL)
        return FullKey(m_Year, m_Month, m_Day) < FullKey(other.m_Year, other.m_Month, other.m_Day);
    // A bare year sorts before every full date in it: 2000 is less than 1 May 2000, while the
    // reverse falls through to 2000 < 2000 and is false.
    if (m_Kind == DATE_YEAR && other.m_Kind == DATE_FULL)
        return m_Year <= other.m_Year;
    return m_Year < other.m_Year;
}

std::string CDate::Format(int format, char separator) const
{
    if (!IsSet())
        return "BAH";
    const bool full = m_Kind == DATE_FULL;
    char buffer[32];
    const char s = separator;
    switch (format) {
    case DATEFMT_YY_MM_DD:
        // A bare year keeps the layout's width with blanks for month and day, and the year-only
        // patterns read that form back. Two-digit years lose the century: 1920 is written as 20
        // and would be read as 2020.
        if (full)
            std::snprintf(buffer, sizeof buffer, "%02d%c%02d%c%02d", m_Year % 100, s, m_Month, s, m_Day);
        else
            std::snprintf(buffer, sizeof buffer, "%02d%c  %c  ", m_Year % 100, s, s);
        break;
    case DATEFMT_YYYY_MM_DD:
        if (full)
            std::snprintf(buffer, sizeof buffer, "%04d%c%02d%c%02d", m_Year, s, m_Month, s, m_Day);
        else
            std::snprintf(buffer, sizeof buffer, "%04d%c  %c  ", m_Year, s, s);
        break;
    case DATEFMT_DD_MM_YYYY:
        if (full)
            std::snprintf(buffer, sizeof buffer, "%02d%c%02d%c%04d", m_Day, s, m_Month, s, m_Year);
        else
            std::snprintf(buffer, sizeof buffer, "  %c  %c%04d", s, s, m_Year);
        break;
    case DATEFMT_MM_DD_YYYY:
        if (full)
            std::snprintf(buffer, sizeof buffer, "%02d%c%02d%c%04d", m_Month, s, m_Day, s, m_Year);
        else
            std::snprintf(buffer, sizeof buffer, "  %c  %c%04d", s, s, m_Year);
        break;
    case DATEFMT_YYYY:
        std::snprintf(buffer, sizeof buffer, "%04d", m_Year);
        break;
    default:
        return "ERROR";
    }
    return buffer;
}

std::string CDate::FormatStrftime(const char* pattern) const
{
    if (!IsSet())
        return {};
    std::tm time{};
    time.tm_year = m_Year - 1900;
    time.tm_mon = m_Kind == DATE_FULL ? m_Month - 1 : 0;
    // A bare year is formatted as 1 January of that year.
    time.tm_mday = m_Kind == DATE_FULL ? m_Day : 1;
    // Noon, with daylight saving left for mktime to decide, keeps a clock change from moving the
    // date to a neighbouring day. The mktime call also fills in the weekday and day of the year,
    // which patterns may ask for.
    time.tm_hour = 12;
    time.tm_isdst = -1;
    std::mktime(&time);
    char buffer[81];
    // strftime returns 0 when the text and its terminator do not fit into 81 bytes, and the result
    // is then an empty string.
    const std::size_t length = std::strftime(buffer, sizeof buffer, pattern, &time);
    return std::string(buffer, length);
}

bool CDate::ParseFormat(int format, std::string_view view)
{
    // Clearing first means that each failing path below leaves the date unset, whatever it held
    // before.
    Clear();
    // The match refers into this string, so it has to live as long as the fields are being read.
    const std::string text(view);
    const sDatePatterns& patterns = PatternsFor(format);
    std::smatch match;
    if (std::regex_match(text, match, patterns.full)) {
        const int a = FieldValue(match[1]);
        const int b = format == DATEFMT_YYYY ? 0 : FieldValue(match[2]);
        const int c = format == DATEFMT_YYYY ? 0 : FieldValue(match[3]);
        // A text that fits the full pattern is decided here. 2023-02-30 matches but is no real
        // day, so Set refuses it and the year-only pattern is not tried.
        switch (format) {
        case DATEFMT_YY_MM_DD:
            return Set(ExpandTwoDigitYear(a), b, c);
        case DATEFMT_YYYY_MM_DD:
            return Set(a, b, c);
        case DATEFMT_DD_MM_YYYY:
            return Set(c, b, a);
        case DATEFMT_MM_DD_YYYY:
            return Set(c, a, b);
        case DATEFMT_YYYY:
            return SetYear(a);
        default:
            return false;
        }
    }
    // Unknown formats were given the day-first patterns by default and must not pass as a bare
    // year. DATEFMT_YYYY has no second pattern, as its full one is already just a year.
    if (format < DATEFMT_YY_MM_DD || format > DATEFMT_MM_DD_YYYY || !patterns.yearOnly)
        return false;
    if (!std::regex_match(text, match, *patterns.yearOnly))
        return false;
    const int year = FieldValue(match[1]);
    return SetYear(format == DATEFMT_YY_MM_DD ? ExpandTwoDigitYear(year) : year);
}

bool CDate::Parse(std::string_view text)
{
    // The layouts differ in length or in where the first separator stands, so a text fits at most
    // one of them. Month-first is not tried because it looks the same as day-first: 12/31/1999 is
    // read as day 12 of month 31 and fails.
    for (const int format : {DATEFMT_YYYY_MM_DD, DATEFMT_YY_MM_DD, DATEFMT_DD_MM_YYYY, DATEFMT_YYYY})
        if (ParseFormat(format, text))
            return true;
    return false;
}

CDate CDate::Today()
{
    const platform::sLocalDate today = platform::CurrentLocalDate();
    return CDate(today.year, today.month, today.day);
}

bool ParseDateDMY(const std::string& text, sCalendarDate& out)
{
    int day = 0;
    int month = 0;
    int year = 0;
    char first = 0;
    char second = 0;
    out = sCalendarDate{};
    // Needs three numbers with one character between each pair; text after the year is ignored.
    if (std::sscanf(text.c_str(), "%d%c%d%c%d", &day, &first, &month, &second, &year) < 5)
        return false;
    // The pivot is fixed here, unlike in ExpandTwoDigitYear: 30 becomes 2030 and 31 becomes 1931.
    if (year >= 0 && year <= 99)
        year += year < 31 ? 2000 : 1900;
    // The fields are filled in even for a day that does not exist: 31.2.2024 leaves 31, 2 and 2024
    // in place with valid false. Only text that cannot be split leaves the structure at its
    // defaults.
    out.year = year;
    out.month = month;
    out.day = day;
    // The calendar type of the dialogs spans the years 100 to 9999.
    out.valid = year >= 100 && year <= 9999 && CDate::IsValidDay(year, month, day);
    return out.valid;
}
