/*
 * Turns scores, the local date, the player table and title codes into the texts and lists that the
 * export fillers put into cells. Lists keep one entry per row, empty ones included, so index k
 * means the same row throughout.
 */
#include "reports/excel/excel_values.h"

#include <cstdlib>

#include "platform/clock.h"
#include "platform/format.h"
#include "tournament/globals.h"

std::string SignedPointsText(int halfPoints)
{
    // The sign is written apart because -1 / 2 is 0 and would lose it; -3 gives "-", 1 and ".5".
    const int magnitude = std::abs(halfPoints);
    return platform::FormatText("%s%d%s", halfPoints < 0 ? "-" : "", magnitude / 2, magnitude % 2 != 0 ? ".5" : "");
}

std::string TodayText()
{
    const platform::sLocalDate today = platform::CurrentLocalDate();
    return platform::FormatText("%02d-%02d-%4d", today.day, today.month, today.year);
}

std::vector<const CPlayer*> PlayersInListOrder()
{
    std::vector<const CPlayer*> players;
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        players.push_back(g_Players[slot]);
    return players;
}

std::vector<std::string> ColumnValues(const std::vector<const CPlayer*>& rows, ListFormat format)
{
    std::vector<std::string> values;
    values.reserve(rows.size());
    for (const CPlayer* player : rows)
        values.push_back(CellText(format, player));
    return values;
}

std::string TitleText(int title)
{
    // TITLE_NONE itself is still a valid index; only codes beyond it are kept from the table.
    if (title < 0 || title > TITLE_NONE)
        return {};
    std::string text = g_TitleNames[title];
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}
