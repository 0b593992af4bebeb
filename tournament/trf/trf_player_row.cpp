/*
 * Parses one fixed-column player line into an sTrfPlayer and sorts the collected rows.
 * ParseTrfPlayerLine checks start rank, rating and points, whose failures refuse the line with
 * their own status, while an unreadable birth date is tolerated. The round blocks come last, and
 * the import checks them later against the other rows.
 */
#include "tournament/trf/trf_player_row.h"

#include <algorithm>
#include <regex>
#include <string>

#include "tournament/trf/trf_records.h"

namespace {

int DigitsValue(const std::string& digits)
{
    return trf::ParseDecimal(digits).value_or(0);
}

// A field that fits none of the patterns gives a default CDate and no error. A year with blanks
// for month and day is taken by yearOnly and sets the year alone.
CDate ParseBirthDate(std::string_view field)
{
    static const std::regex full("^([0-9]{4})/([0-1][0-9])/([0-3][0-9])$");
    static const std::regex yearOnly("^([0-9]{4})/[^0-9]{2}/[^0-9]{2}$");
    // Other programs write a year alone as the bare year.
    static const std::regex bareYear("^ *([0-9]{4}) *$");
    const std::string text(field);
    std::smatch match;
    CDate date;
    if (std::regex_match(text, match, full))
        date.Set(DigitsValue(match[1]), DigitsValue(match[2]), DigitsValue(match[3]));
    else if (std::regex_match(text, match, yearOnly) || std::regex_match(text, match, bareYear))
        date.SetYear(DigitsValue(match[1]));
    return date;
}

bool ParsePoints(std::string_view field, int& halfPoints)
{
    static const std::regex pattern("^ *([0-9][0-9]*)\\.([05]) *$");
    const std::string text(field);
    std::smatch match;
    if (!std::regex_match(text, match, pattern))
        return false;
    // "4.5" gives 2 * 4 + 1 = 9 and "3.0" gives 6, so scores stay whole numbers.
    halfPoints = 2 * DigitsValue(match[1]) + (match[2] == "5" ? 1 : 0);
    return true;
}

void ReadRoundBlocks(std::string_view line, sTrfPlayer& row)
{
    for (int k = 0; line.size() >= static_cast<std::size_t>(trf::BlockResultColumn(k)); ++k) {
        const std::string_view opponentField = trf::Field(line, trf::BlockOpponent(k));
        // A blank field is 0, no opponent; an unreadable one is -1, which matches no start rank,
        // since those are at least 1.
        const int opponent = trf::Trim(opponentField).empty() ? 0 : trf::ParseDecimal(opponentField).value_or(-1);
        const char color = trf::CharAt(line, trf::BlockColorColumn(k));
        const char result = trf::CharAt(line, trf::BlockResultColumn(k));
        row.opponents.push_back(opponent);
        row.colors.push_back(color == '-' ? ' ' : color);
        row.results.push_back(result);
        // Moves to the last block in use: with blocks 1, 2 and 5 filled it ends at 5, although the
        // vectors may hold more entries. It never exceeds their size.
        if (opponent != 0 || result != ' ')
            row.roundsUsed = k + 1;
    }
}

}  // namespace

// On a status other than Ok the row is only partly filled, and ReadPlayerLine drops it.
TrfLineStatus ParseTrfPlayerLine(std::string_view line, sTrfPlayer& row)
{
    const std::optional<int> startRank = trf::ParseDecimal(trf::Field(line, trf::START_RANK));
    if (!startRank || *startRank < 1)
        return TrfLineStatus::BadStartRank;
    row.startRank = *startRank;
    row.sex = trf::CharAt(line, trf::SEX_COLUMN);
    row.title = trf::Trim(trf::Field(line, trf::TITLE));
    row.name = trf::Trim(trf::Field(line, trf::NAME));
    const std::string_view rating = trf::Field(line, trf::RATING);
    if (trf::Trim(rating).empty()) {
        row.rating = 0;
    } else {
        const std::optional<int> value = trf::ParseDecimal(rating);
        if (!value || *value < 0)
            return TrfLineStatus::BadRating;
        row.rating = *value;
    }
    row.federation = trf::Trim(trf::Field(line, trf::FEDERATION));
    row.ratingId = trf::Trim(trf::Field(line, trf::RATING_ID));
    row.birthDate = ParseBirthDate(trf::Field(line, trf::BIRTH_DATE));
    if (!ParsePoints(trf::Field(line, trf::POINTS), row.points))
        return TrfLineStatus::BadPoints;
    ReadRoundBlocks(line, row);
    return TrfLineStatus::Ok;
}

void SortTrfPlayers(std::vector<sTrfPlayer>& rows)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const sTrfPlayer& a, const sTrfPlayer& b) { return a.startRank < b.startRank; });
}
