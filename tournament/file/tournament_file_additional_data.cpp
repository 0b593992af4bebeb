#include <vector>

#include "tournament/file/file_fields.h"
#include "tournament/fixed_text.h"
#include "tournament/tournament.h"
#include "tournament/file/tournament_file_markers.h"
#include "tournament/file/tournament_file_reading.h"

using namespace tournament_file;

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Items cut at runs of blanks; a leading blank gives an empty first item.
std::vector<std::string_view> BlankSeparatedItems(std::string_view line)
{
    std::vector<std::string_view> items;
    std::size_t start = 0;
    while (start < line.size()) {
        const std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos) {
            items.push_back(line.substr(start));
            break;
        }
        items.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(' ', end);
    }
    return items;
}

void ReadRankingOrder(std::string_view line)
{
    const std::vector<std::string_view> items = BlankSeparatedItems(line);
    for (std::size_t k = 0; k < RANKING_ORDER_SIZE; ++k) {
        const int code = k < items.size() ? ParseDigits(items[k]).value_or(0) : 0;
        g_RankingOrder[k] = code >= 0 && code <= RANKING_ORDER_SIZE ? code : 0;
    }
}

// "DD-MM-YYYY" with '-' or '/' as separators; anything else clears the date.
CDate ParseDateLine(std::string_view text)
{
    if (text.size() != 10)
        return {};
    for (std::size_t k = 0; k < text.size(); ++k) {
        const bool separator = k == 2 || k == 5;
        if (separator ? text[k] != '-' && text[k] != '/' : !IsDigit(text[k]))
            return {};
    }
    const auto number = [&](std::size_t from, std::size_t width) {
        return ParseDigits(text.substr(from, width)).value_or(0);
    };
    return CDate(number(6, 4), number(3, 2), number(0, 2));
}

bool IsMarkerLine(std::string_view text, std::size_t position)
{
    return text.substr(position).starts_with(kPlayerDataMarkerStart);
}

// Only line starts count, so that no text inside a line can pose as the marker.
std::size_t FindMarkerLine(std::string_view text, std::size_t position)
{
    while (position < text.size()) {
        if (IsMarkerLine(text, position))
            return position;
        CTournament::ReadLine(text, position);
    }
    return std::string_view::npos;
}

}  // namespace

std::size_t CTournament::ReadAdditionalData(std::string_view text, std::size_t position)
{
    if (CharAt(text, position) != '$')
        return position;
    ReadLine(text, position);
    ReadRankingOrder(ReadLine(text, position));
    const auto readTextLine = [&](auto& field) {
        if (CharAt(text, position) != '$')
            return false;
        CopyFixedText(field, ReadLine(text, position).substr(1));
        return true;
    };
    const auto readDateLine = [&](CDate& date) {
        if (CharAt(text, position) != '$')
            return false;
        date = ParseDateLine(ReadLine(text, position).substr(1));
        return true;
    };
    if (!readTextLine(m_ChiefArbiter) || !readTextLine(m_City) || !readTextLine(m_Federation) ||
        !readDateLine(m_StartDate) || !readDateLine(m_EndDate))
        return position;
    // Older files go from the end date straight to the marker, without a time control.
    std::size_t afterNextLine = position;
    ReadLine(text, afterNextLine);
    if (FindMarkerLine(text, afterNextLine) != std::string_view::npos) {
        if (!readTextLine(m_TimeControl))
            return position;
    }
    const std::size_t marker = FindMarkerLine(text, position);
    if (marker == std::string_view::npos)
        return position;
    position = marker;
    ReadLine(text, position);
    for (int slot = 1; slot <= g_PlayerCount && position < text.size(); ++slot)
        g_Players[slot]->ReadAdditionalFileLine(ReadLine(text, position));
    while (position < text.size())
        ApplyFileTag(*this, ReadLine(text, position));
    return position;
}
