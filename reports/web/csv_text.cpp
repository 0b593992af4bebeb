/*
 * Formats single fields of a data row; separators and line ends are left to the caller.
 */
#include "reports/web/csv_text.h"

#include "platform/format.h"
#include "tournament/globals.h"
#include "tournament/player.h"

std::string CsvQuote(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

std::string CsvField(std::string_view text)
{
    return text.find_first_of(";\"\r\n") == std::string_view::npos ? std::string(text) : CsvQuote(text);
}

std::string CsvScore(const CPlayer& player)
{
    const int score = player.Score(g_CurrentRound);
    if (g_TeamTournament) {
        // Board points are counted in halves: 21 gives 21 / 2 = 10 and an odd rest, hence "10.5".
        // The team score in front is printed undivided.
        const int board = player.BoardPoints(g_CurrentRound);
        return platform::FormatText("%d (%d.%d)", score, board / 2, board % 2 != 0 ? 5 : 0);
    }
    return platform::FormatText("%d.%d", score / 2, score % 2 != 0 ? 5 : 0);
}
