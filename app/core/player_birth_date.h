#pragma once
// Birth dates typed by the arbiter or taken from a rating list, always read day first.
#include <string_view>

#include "tournament/date.h"

inline constexpr const char* INVALID_DATE_MESSAGE = "Invalid date entered. Enter date as DD-MM-YY or DD-MM-YYYY";

// Day, month and year with any single separators ("17.05.90", "17-05-1990") first; then
// the year-first forms and a year alone. An unreadable text gives an unset date.
CDate ReadBirthDate(std::string_view text);
// The text holds a date or nothing but blanks.
bool IsBirthDateText(std::string_view text);
// Both texts are the same full date, whatever the separators and the year's digits.
bool SameBirthDate(std::string_view a, std::string_view b);
