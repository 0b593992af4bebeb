/*
 * Reads and compares typed birth dates: blanks at the ends are dropped, and the day-first form is
 * tried before the general parser of CDate.
 */
#include "app/core/player_birth_date.h"

#include <string>

namespace {

std::string_view Trimmed(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    const std::size_t end = text.find_last_not_of(" \t");
    return text.substr(start, end - start + 1);
}

// Use date only when the result is true: a year out of range is noticed after date has been
// filled.
bool ReadDayFirst(std::string_view text, sCalendarDate& date)
{
    return ParseDateDMY(std::string(text), date) && date.year >= DATE_MIN_YEAR && date.year <= DATE_MAX_YEAR;
}

}  // namespace

CDate ReadBirthDate(std::string_view text)
{
    text = Trimmed(text);
    sCalendarDate dayFirst;
    // The order decides ambiguous texts: "03-04-1990" is 3 April.
    if (ReadDayFirst(text, dayFirst))
        return CDate(dayFirst.year, dayFirst.month, dayFirst.day);
    CDate date;
    date.Parse(text);
    return date;
}

bool IsBirthDateText(std::string_view text)
{
    return Trimmed(text).empty() || ReadBirthDate(text).IsSet();
}

bool SameBirthDate(std::string_view a, std::string_view b)
{
    sCalendarDate x;
    sCalendarDate y;
    // Two unreadable texts are not the same date, even when they are identical.
    return ReadDayFirst(Trimmed(a), x) && ReadDayFirst(Trimmed(b), y) && x.year == y.year && x.month == y.month &&
           x.day == y.day;
}
