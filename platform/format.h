#pragma once
// printf-style formatting into growing strings, for texts of any length.
#include <cstdarg>
#include <string>

namespace platform {

void AppendFormatV(std::string& out, const char* format, va_list arguments);
void AppendFormat(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace platform
