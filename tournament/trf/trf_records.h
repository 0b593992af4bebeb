#pragma once
// Line layout of FIDE TRF text, shared by the reader and the writer. Columns are
// 1-based and inclusive, as the format documents them.
#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>
#include <string_view>

namespace trf {

// Every record: the code in columns 1-3, a blank, the content from column 5.
constexpr int CODE_LENGTH = 3;
constexpr std::size_t CONTENT_START = 4;  // 0-based index of column 5

constexpr std::string_view RECORD_NAME = "012";
constexpr std::string_view RECORD_CITY = "022";
constexpr std::string_view RECORD_FEDERATION = "032";
constexpr std::string_view RECORD_START_DATE = "042";
constexpr std::string_view RECORD_END_DATE = "052";
constexpr std::string_view RECORD_PLAYER_COUNT = "062";
constexpr std::string_view RECORD_TEAM_COUNT = "082";
constexpr std::string_view RECORD_CHIEF_ARBITER = "102";
constexpr std::string_view RECORD_DEPUTY_ARBITERS = "112";
constexpr std::string_view RECORD_TIME_CONTROL = "122";
constexpr std::string_view RECORD_ROUND_DATES = "132";
constexpr std::string_view RECORD_PLAYER = "001";
constexpr std::string_view RECORD_ACCELERATION = "XXA";

constexpr char PROGRAM_VERSION[] = " (Vantrel 5.8 build 1)";

struct sColumns {
    int first;
    int last;
    constexpr int Width() const { return last - first + 1; }
};

// The player record 001.
constexpr sColumns START_RANK{5, 8};
constexpr int SEX_COLUMN = 10;
constexpr sColumns TITLE{11, 13};
constexpr sColumns NAME{15, 47};
constexpr sColumns RATING{49, 52};
constexpr sColumns FEDERATION{54, 56};
constexpr sColumns RATING_ID{58, 68};
constexpr sColumns BIRTH_DATE{70, 79};
constexpr sColumns POINTS{81, 84};
// A player line ends with the rank (columns 86-89) at the earliest.
constexpr std::size_t PLAYER_LINE_MIN_LENGTH = 89;

// Round block k (0-based) of a player line: columns 90 + 10k to 99 + 10k.
constexpr int ROUND_BLOCK_WIDTH = 10;
constexpr int RoundBlockFirstColumn(int k)
{
    return 90 + ROUND_BLOCK_WIDTH * k;
}
constexpr sColumns BlockOpponent(int k)
{
    return {RoundBlockFirstColumn(k) + 2, RoundBlockFirstColumn(k) + 5};
}
constexpr int BlockColorColumn(int k)
{
    return RoundBlockFirstColumn(k) + 7;
}
constexpr int BlockResultColumn(int k)
{
    return RoundBlockFirstColumn(k) + 9;
}

// The 132 record: date k in columns 92 + 10k to 99 + 10k, read while the line
// reaches the seventh character of the date.
constexpr int ROUND_DATES_PREFIX_BLANKS = 85;
constexpr sColumns RoundDate(int k)
{
    return {RoundBlockFirstColumn(k) + 2, RoundBlockFirstColumn(k) + 9};
}
constexpr std::size_t RoundDateMinLength(int k)
{
    return static_cast<std::size_t>(RoundDate(k).first + 6);
}

// The columns of a line that exist; a line that stops early gives a shorter field.
inline std::string_view Field(std::string_view line, sColumns columns)
{
    const std::size_t start = static_cast<std::size_t>(columns.first - 1);
    if (start >= line.size())
        return {};
    return line.substr(start, static_cast<std::size_t>(columns.Width()));
}

// The character of a column; a blank past the end of the line.
inline char CharAt(std::string_view line, int column)
{
    const std::size_t index = static_cast<std::size_t>(column - 1);
    return index < line.size() ? line[index] : ' ';
}

inline std::string_view Trim(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return {};
    const std::size_t end = text.find_last_not_of(' ');
    return text.substr(start, end - start + 1);
}

// A decimal number with blanks around it and an optional minus sign; nothing else.
// Values beyond the range of int saturate, so a huge count still reads as too large.
inline std::optional<int> ParseDecimal(std::string_view text)
{
    text = Trim(text);
    if (text.empty())
        return std::nullopt;
    long long value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (stop != end)
        return std::nullopt;
    if (error == std::errc::result_out_of_range)
        return text.front() == '-' ? INT_MIN : INT_MAX;
    if (error != std::errc())
        return std::nullopt;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace trf
