#pragma once
// Birth dates, tournament days and round dates: none, a year alone, or a full date.
#include <cstdint>
#include <string>
#include <string_view>

enum DateKind : int32_t {
    DATE_NONE = 0,
    DATE_YEAR = 1,
    DATE_FULL = 2,
};

enum DateFormat : int32_t {
    DATEFMT_YY_MM_DD = 0,
    DATEFMT_YYYY_MM_DD = 1,
    DATEFMT_DD_MM_YYYY = 2,
    DATEFMT_MM_DD_YYYY = 3,
    DATEFMT_YYYY = 4,
};

constexpr int DATE_MIN_YEAR = 1800;
constexpr int DATE_MAX_YEAR = 2300;

// A plain value: copied bytewise inside the player record.
class CDate {
public:
    CDate() = default;
    CDate(int year, int month, int day);
    CDate(int format, std::string_view text);

    bool Set(int year, int month, int day);
    bool SetYear(int year);
    void Clear();

    DateKind GetKind() const { return static_cast<DateKind>(m_Kind); }
    bool IsSet() const { return m_Kind != DATE_NONE; }
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;

    // An unset date equals nothing and is less than nothing, itself included.
    bool operator==(const CDate& other) const;
    bool operator<(const CDate& other) const;
    bool operator>(const CDate& other) const { return other < *this; }

    std::string Format(int format, char separator) const;
    std::string FormatDashed(int format) const { return Format(format, '-'); }
    std::string FormatStrftime(const char* pattern) const;

    // Tries YYYY-MM-DD, YY-MM-DD, DD-MM-YYYY and YYYY in this order.
    bool Parse(std::string_view text);

    static CDate Today();
    static bool IsValidDay(int year, int month, int day);

private:
    bool ParseFormat(int format, std::string_view text);

    int32_t m_Kind = DATE_NONE;
    int32_t m_Year = 0;
    int32_t m_Month = 0;
    int32_t m_Day = 0;
};

// A calendar date as the dialogs use it; valid only when it exists.
struct sCalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
    bool valid = false;
};

// Day, separator, month, separator, year; two-digit years below 31 are 20xx, else 19xx.
bool ParseDateDMY(const std::string& text, sCalendarDate& out);
