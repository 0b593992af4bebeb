#pragma once
// Round dates in the caption language, without touching the program's locale.
#include <string>

class CDate;

// The date formatted with the strftime pattern in the named language's time locale,
// as Windows-1252; the "C" locale when the name is not known. Empty for an unset date.
std::string FormatDateInLanguage(const CDate& date, const std::string& pattern, const std::string& language);
