#pragma once
// Birth dates typed by the arbiter or taken from a rating list, always read day first.
#include <optional>
#include <string_view>

#include "tournament/date.h"

inline constexpr const char* INVALID_DATE_MESSAGE = "Invalid date entered. Enter date as DD-MM-YY or DD-MM-YYYY";

// Day, month and year separated by single characters ("17.05.90", "17-5-1990"); a
// two-digit year below 31 is 20xx, else 19xx. Nothing unless it is a real date.
std::optional<sCalendarDate> ReadDayFirstDate(std::string_view text);
// The day-first forms first; then the year-first forms and a year alone. An unreadable
// text gives an unset date.
CDate ReadBirthDate(std::string_view text);
// The text holds a date or nothing but blanks.
bool IsBirthDateText(std::string_view text);
// The text is the same full date, whatever its separators and the year's digits.
bool IsSameDate(std::string_view text, const sCalendarDate& date);
