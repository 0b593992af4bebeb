#pragma once
// The one text buffer that every report generator writes and the report views read.
// The text is single-byte Windows-1252; its lines end in "\n" or "\r\n", mixed freely.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Storage of the current report: only its first g_ReportLength bytes are text, and
// nothing relies on a terminating zero. The storage grows whenever an append needs
// more room and keeps its size, so a regenerated report reuses it.
extern std::vector<char> g_ReportText;
extern int g_ReportLength;

// Empties the report. The kind dispatcher calls it before it runs a generator,
// the card views before they write one card.
void ClearReport();

// The current report text.
std::string_view ReportText();

// printf into the report at its end. Returns the number of bytes appended, or a
// negative value, with nothing appended, when formatting fails. Both append every
// text whole, however long the report grows; the first serves the player-level line
// writers, the second the tournament-level generators.
int ReportPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
int ReportPrintfNoLimit(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Line n (0-based) without its line end; "\r", "\n" and "\r\n" each end one line.
// The last line runs to the end of the text; an n outside the text yields "".
std::string GetReportLine(int n);

struct sReportExtent {
    int longest = 0;  // bytes of the longest line, a "\r" before its "\n" included
    int lines = 1;    // "\n" bytes + 1
};
sReportExtent GetReportExtent();

// Writes the report text to path with every "\n" and "\r\n" as one CR LF and no
// other byte changed. When the file cannot be created or written it shows
// "Could not create <path>" as an error message and returns false.
bool SaveReportText(const std::filesystem::path& path);
