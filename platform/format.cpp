/*
 * Measures the formatted text first, then prints it directly into the string; both variadic
 * functions forward to AppendFormatV.
 */
#include "platform/format.h"

#include <cstdio>

namespace platform {

void AppendFormatV(std::string& out, const char* format, va_list arguments)
{
    va_list measure;
    // Measuring consumes its argument list, so it gets a copy and the second call can still read
    // the original.
    va_copy(measure, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length <= 0)
        return;
    const std::size_t start = out.size();
    // The extra byte takes the terminating null and is cut off again below.
    out.resize(start + static_cast<std::size_t>(length) + 1);
    std::vsnprintf(out.data() + start, static_cast<std::size_t>(length) + 1, format, arguments);
    out.resize(start + static_cast<std::size_t>(length));
}

void AppendFormat(std::string& out, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    AppendFormatV(out, format, arguments);
    va_end(arguments);
}

std::string FormatText(const char* format, ...)
{
    std::string text;
    va_list arguments;
    va_start(arguments, format);
    AppendFormatV(text, format, arguments);
    va_end(arguments);
    return text;
}

}  // namespace platform
