/*
 * Pins down how CDate and ParseDateDMY read, check, write and order dates, including dates of
 * which only the year is known. The DateTest cases run with the clock fixed at 1 June 2026,
 * because two-digit years and Today depend on it. ParseDateDMY is tested without that fixed clock.
 * The table-driven tests build a new date for each case, so no state carries over between rows.
 */
#include "tournament/date.h"

#include <gtest/gtest.h>

#include "platform/clock.h"

namespace {

class DateTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetDateOverride(platform::sLocalDate{2026, 6, 1}); }
    void TearDown() override { platform::SetDateOverride(std::nullopt); }
};

struct sSetCase {
    int year, month, day;
    bool full;
};

TEST_F(DateTest, SetValidatesTheCalendar)
{
    // 1900 is divisible by 100 but not by 400 and has no 29 February, while 2000 has one. The
    // accepted years are 1800 to 2300, both included.
    const sSetCase cases[] = {
        {2000, 2, 29, true},  {1900, 2, 29, false}, {2024, 2, 29, true},  {2023, 2, 29, false},
        {1799, 1, 1, false},  {1800, 1, 1, true},   {2300, 12, 31, true}, {2301, 1, 1, false},
        {2001, 4, 31, false}, {2001, 4, 30, true},  {2001, 13, 1, false}, {2001, 0, 1, false},
        {2001, 1, 0, false},  {2001, 12, 32, false},
    };
    for (const auto& c : cases) {
        CDate date;
        EXPECT_EQ(date.Set(c.year, c.month, c.day), c.full) << c.year << '-' << c.month << '-' << c.day;
        EXPECT_EQ(date.GetKind(), c.full ? DATE_FULL : DATE_NONE);
    }
    CDate year;
    EXPECT_TRUE(year.SetYear(2300));
    EXPECT_EQ(year.GetMonth(), -1);
    // A rejected year also clears the one set before: GetYear then gives -1, not 2300.
    EXPECT_FALSE(year.SetYear(2301));
    EXPECT_EQ(year.GetYear(), -1);
}

struct sParseCase {
    const char* text;
    DateKind kind;
    int year, month, day;
};

TEST_F(DateTest, ParseTriesTheFormatsInOrder)
{
    // A part that is not known reads as -1. Blanks or dots in place of day and month give a
    // year-only date, but a trailing blank after a full date makes the text unreadable. "05/03/04"
    // is taken year first, as 4 March 2005.
    const sParseCase cases[] = {
        {"2005-03-04", DATE_FULL, 2005, 3, 4},
        {"04-03-2005", DATE_FULL, 2005, 3, 4},
        {"05/03/04", DATE_FULL, 2005, 3, 4},
        {"2005/ 3/ 4", DATE_FULL, 2005, 3, 4},
        {"1985", DATE_YEAR, 1985, -1, -1},
        {"1985-  -  ", DATE_YEAR, 1985, -1, -1},
        {"..-..-1985", DATE_YEAR, 1985, -1, -1},
        {"1985/../..", DATE_YEAR, 1985, -1, -1},
        {"31-02-2001", DATE_NONE, -1, -1, -1},
        {"2001-02-31", DATE_NONE, -1, -1, -1},
        {"", DATE_NONE, -1, -1, -1},
        {"tomorrow", DATE_NONE, -1, -1, -1},
        {"2005-03-04 ", DATE_NONE, -1, -1, -1},
        {"1799", DATE_NONE, -1, -1, -1},
    };
    for (const auto& c : cases) {
        CDate date;
        EXPECT_EQ(date.Parse(c.text), c.kind != DATE_NONE) << c.text;
        EXPECT_EQ(date.GetKind(), c.kind) << c.text;
        EXPECT_EQ(date.GetYear(), c.year) << c.text;
        EXPECT_EQ(date.GetMonth(), c.month) << c.text;
        EXPECT_EQ(date.GetDay(), c.day) << c.text;
    }
}

TEST_F(DateTest, TwoDigitYearsFollowTheCurrentYear)
{
    // Two-digit years reach two years past the clock: in 2026, 28 becomes 2028 and 29 falls back
    // to 1929.
    EXPECT_EQ(CDate(DATEFMT_YY_MM_DD, "28-01-01").GetYear(), 2028);
    EXPECT_EQ(CDate(DATEFMT_YY_MM_DD, "29-01-01").GetYear(), 1929);
    // The window moves with the clock, so in 2090 the split lies between 92 and 93.
    platform::SetDateOverride(platform::sLocalDate{2090, 1, 1});
    EXPECT_EQ(CDate(DATEFMT_YY_MM_DD, "92/  /  ").GetYear(), 2092);
    EXPECT_EQ(CDate(DATEFMT_YY_MM_DD, "93/  /  ").GetYear(), 1993);
}

TEST_F(DateTest, FormatSpecificConstructors)
{
    const CDate american(DATEFMT_MM_DD_YYYY, "03-04-2005");
    EXPECT_EQ(american, CDate(2005, 3, 4));
    // The year format takes a lone year and does not pick it out of a full date.
    EXPECT_FALSE(CDate(DATEFMT_YYYY, "2005-03-04").IsSet());
    CDate notTriedByParse;
    // Month-first text needs its format named. Parse does not try that order, and read day first
    // the month would be 31.
    EXPECT_TRUE(notTriedByParse.Parse("12-31-2005") == false);
}

struct sFormatCase {
    CDate date;
    int format;
    char separator;
    const char* text;
};

TEST_F(DateTest, FormatWritesEveryForm)
{
    CDate year;
    year.SetYear(1985);
    // A year-only date keeps the full width, with two blanks for each missing part, except in the
    // plain year format. An unset date gives BAH and an unknown format number gives ERROR.
    const sFormatCase cases[] = {
        {CDate(2005, 3, 4), DATEFMT_YY_MM_DD, '/', "05/03/04"},
        {CDate(2005, 3, 4), DATEFMT_YYYY_MM_DD, '/', "2005/03/04"},
        {CDate(2005, 3, 4), DATEFMT_DD_MM_YYYY, '-', "04-03-2005"},
        {CDate(2005, 3, 4), DATEFMT_MM_DD_YYYY, '.', "03.04.2005"},
        {CDate(2005, 3, 4), DATEFMT_YYYY, '-', "2005"},
        {year, DATEFMT_YY_MM_DD, '/', "85/  /  "},
        {year, DATEFMT_YYYY_MM_DD, '/', "1985/  /  "},
        {year, DATEFMT_DD_MM_YYYY, '-', "  -  -1985"},
        {year, DATEFMT_MM_DD_YYYY, '-', "  -  -1985"},
        {year, DATEFMT_YYYY, '-', "1985"},
        {CDate(), DATEFMT_YYYY, '-', "BAH"},
        {CDate(2005, 3, 4), 9, '-', "ERROR"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.date.Format(c.format, c.separator), c.text);
    EXPECT_EQ(CDate(2005, 3, 4).FormatDashed(DATEFMT_DD_MM_YYYY), "04-03-2005");
}

TEST_F(DateTest, FormatAndParseRoundTrip)
{
    const CDate date(1999, 12, 31);
    // DATEFMT_YYYY is left out because it drops day and month. The two-digit form survives because
    // 99 reads as 1999 with the clock in 2026.
    for (const int format : {DATEFMT_YY_MM_DD, DATEFMT_YYYY_MM_DD, DATEFMT_DD_MM_YYYY, DATEFMT_MM_DD_YYYY})
        EXPECT_EQ(CDate(format, date.Format(format, '/')), date) << format;
}

TEST_F(DateTest, FormatStrftime)
{
    EXPECT_EQ(CDate(2026, 12, 18).FormatStrftime("  %y/%m/%d"), "  26/12/18");
    EXPECT_EQ(CDate(2026, 12, 18).FormatStrftime("%A"), "Friday");
    CDate year;
    year.SetYear(2026);
    // Missing parts count as 1 January here, unlike the blanks that Format writes.
    EXPECT_EQ(year.FormatStrftime("%m-%d"), "01-01");
    EXPECT_EQ(CDate().FormatStrftime("%Y"), "");
}

TEST_F(DateTest, Comparison)
{
    CDate year2001;
    year2001.SetYear(2001);
    CDate year2002;
    year2002.SetYear(2002);
    const CDate first(2001, 1, 1);
    const CDate last(2001, 12, 31);

    // A year-only date sorts before 1 January of its own year and after 31 December of the year
    // before, and equals only the same year without day and month.
    EXPECT_TRUE(year2001 < first);
    EXPECT_FALSE(year2001 == first);
    EXPECT_TRUE(year2001 < last);
    EXPECT_TRUE(last < year2002);
    EXPECT_FALSE(year2002 < last);
    EXPECT_TRUE(year2001 < year2002);
    EXPECT_TRUE(first < last);
    EXPECT_TRUE(last > first);
    EXPECT_TRUE(year2001 == CDate(DATEFMT_YYYY, "2001"));

    const CDate unset;
    // An unset date behaves like a floating-point NaN: it is not equal even to itself and is
    // neither before nor after another date.
    EXPECT_FALSE(unset == unset);
    EXPECT_FALSE(unset < first);
    EXPECT_FALSE(first < unset);
    EXPECT_FALSE(unset < unset);
}

TEST_F(DateTest, TodayComesFromTheClock)
{
    EXPECT_EQ(CDate::Today(), CDate(2026, 6, 1));
}

struct sDmyCase {
    const char* text;
    bool valid;
    int year, month, day;
};

TEST(ParseDateDMY, ReadsDayMonthYear)
{
    // The split lies between 30 and 31, giving 2030 and 1931, whereas CDate already turns 29 into
    // 1929 under the 2026 clock.
    const sDmyCase cases[] = {
        {"1.2.30", true, 2030, 2, 1},   {"1.2.31", true, 1931, 2, 1},  {"1.2", false, 0, 0, 0},
        {"29/2/2023", false, 0, 0, 0},  {"29/2/2024", true, 2024, 2, 29}, {"x.2.2024", false, 0, 0, 0},
        {"15-11-1999", true, 1999, 11, 15},
    };
    for (const auto& c : cases) {
        sCalendarDate date;
        EXPECT_EQ(ParseDateDMY(c.text, date), c.valid) << c.text;
        EXPECT_EQ(date.valid, c.valid);
        // The zeros in the failing rows are fillers and are not compared.
        if (c.valid) {
            EXPECT_EQ(date.year, c.year) << c.text;
            EXPECT_EQ(date.month, c.month) << c.text;
            EXPECT_EQ(date.day, c.day) << c.text;
        }
    }
}

}  // namespace
