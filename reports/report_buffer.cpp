/*
 * Holds the report as one growing byte buffer with a separate length, shared by all writers and
 * readers through two globals. Both printf functions go through one append routine that formats
 * straight into the storage behind the current end and moves the length only on success. Line
 * lookup, measuring and saving work on a view of the used bytes, and saving converts line ends in
 * a copy, so the buffer itself keeps its mixed ones.
 */
#include "reports/report_buffer.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <limits>

#include "platform/messages.h"
#include "platform/path_text.h"

std::vector<char> g_ReportText;
int g_ReportLength = 0;

namespace {

// The first allocation holds a large report whole; growth doubles from there.
constexpr std::size_t kInitialStorage = 100'000;

// The globals can be set from outside, so a negative length counts as empty and one beyond the
// storage is cut to it.
std::size_t UsedLength()
{
    if (g_ReportLength <= 0)
        return 0;
    return std::min(static_cast<std::size_t>(g_ReportLength), g_ReportText.size());
}

// The arguments must not point into g_ReportText, since the text is written there and growing may
// move the storage.
int AppendFormatted(const char* format, va_list arguments)
{
    const std::size_t used = UsedLength();
    va_list attempt;
    // vsnprintf uses up its va_list, so the first attempt gets a copy and the original stays fit
    // for the second.
    va_copy(attempt, arguments);
    // With too little room, or none at all on the first append, this still returns the full
    // length, which tells how far to grow.
    int written = std::vsnprintf(g_ReportText.data() + used, g_ReportText.size() - used, format, attempt);
    va_end(attempt);
    if (written < 0)
        return -1;

    // The zero needs room or vsnprintf drops the last character. With 99,990 bytes used in a
    // storage of 100,000, a 20-byte text needs 100,011, so the storage doubles to 200,000.
    const std::size_t needed = used + static_cast<std::size_t>(written) + 1;  // vsnprintf's terminating zero
    if (needed > g_ReportText.size()) {
        if (needed > static_cast<std::size_t>(std::numeric_limits<int>::max()))
            return -1;
        g_ReportText.resize(std::max({needed, 2 * g_ReportText.size(), kInitialStorage}));
        written = std::vsnprintf(g_ReportText.data() + used, g_ReportText.size() - used, format, arguments);
        if (written < 0)
            return -1;
    }
    // The zero is not counted, so the next append overwrites it.
    g_ReportLength = static_cast<int>(used) + written;
    return written;
}

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Length of the line end at text[pos]: 2 for "\r\n", else 1.
std::size_t LineEndLength(std::string_view text, std::size_t pos)
{
    return text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
}

// A lone "\r" is copied as it is: "a\nb\r\nc\rd" becomes "a\r\nb\r\nc\rd".
std::string WithCrLfLineEnds(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (text[pos] == '\r' && LineEndLength(text, pos) == 2)
            continue;  // the LF that follows writes the pair
        if (text[pos] == '\n')
            out += "\r\n";
        else
            out += text[pos];
    }
    return out;
}

bool CouldNotCreate(const std::filesystem::path& path)
{
    platform::ShowMessage("Could not create " + platform::PathText(path), platform::MessageIcon::Error);
    return false;
}

}  // namespace

void ClearReport()
{
    g_ReportLength = 0;
}

// The view points into the storage; an append that grows it leaves the view dangling.
std::string_view ReportText()
{
    return {g_ReportText.data(), UsedLength()};
}

int ReportPrintf(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int written = AppendFormatted(format, arguments);
    va_end(arguments);
    return written;
}

int ReportPrintfNoLimit(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int written = AppendFormatted(format, arguments);
    va_end(arguments);
    return written;
}

std::string GetReportLine(int n)
{
    if (n < 0)
        return {};
    const std::string_view text = ReportText();
    std::size_t start = 0;
    for (int line = 0; line < n; ++line) {
        const auto end = std::find_if(text.begin() + start, text.end(), IsLineEnd);
        if (end == text.end())
            return {};
        const auto endPos = static_cast<std::size_t>(end - text.begin());
        start = endPos + LineEndLength(text, endPos);
    }
    const auto end = std::find_if(text.begin() + start, text.end(), IsLineEnd);
    return std::string(text.begin() + start, end);
}

sReportExtent GetReportExtent()
{
    const std::string_view text = ReportText();
    sReportExtent extent;
    std::size_t lineStart = 0;
    // Runs one position past the text to close the last line: "ab\ncde" gives longest 3 and 2
    // lines. A lone "\r" ends no line here, unlike in GetReportLine.
    for (std::size_t pos = 0; pos <= text.size(); ++pos) {
        if (pos < text.size() && text[pos] != '\n')
            continue;
        extent.longest = std::max(extent.longest, static_cast<int>(pos - lineStart));
        if (pos < text.size())
            ++extent.lines;
        lineStart = pos + 1;
    }
    return extent;
}

bool SaveReportText(const std::filesystem::path& path)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return CouldNotCreate(path);
    const std::string text = WithCrLfLineEnds(ReportText());
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes what is still buffered, so a write error may show only now; the check has to
    // follow it.
    file.close();
    if (file.fail())
        return CouldNotCreate(path);
    return true;
}
