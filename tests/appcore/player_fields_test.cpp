/*
 * Checks the values typed for a player on their way into the record and back. Typed text is first
 * checked as a whole, then written to the player, and can be read back as text for the boxes. The
 * federation suggested by an ID and the reading of birth dates are tested on their own, with the
 * values at the edges of each range.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/core/players/player_birth_date.h"
#include "app/core/players/player_fields.h"
#include "support/tournament_fixture.h"

namespace {

class PlayerFieldsTest : public TournamentFixture {};

// The code is the ID divided by 100000: 2512345 gives 25 and 24999999 gives 249, the highest
// accepted. A short ID clears the choice, while one out of range or not a number leaves it alone.
// The long row of nines does not fit in 64 bits and must not wrap into a valid code.
TEST_F(PlayerFieldsTest, TypedIdChoosesTheFederationOnlyForAnIdInRange)
{
    const struct {
        const char* id;
        IdFederation action;
        int code;
    } cases[] = {
        {"12345", IdFederation::Clear, 0},
        {"2512345", IdFederation::Choose, 25},
        {"100000", IdFederation::Choose, 1},
        {"24999999", IdFederation::Choose, 249},
        {"25000000", IdFederation::Keep, 0},
        {"0012345", IdFederation::Keep, 0},
        {"99999999999999999999999", IdFederation::Keep, 0},
        {"-2512345", IdFederation::Keep, 0},
        {"abcdefg", IdFederation::Keep, 0},
    };
    for (const auto& c : cases) {
        const sIdFederation answer = FederationForId(c.id);
        EXPECT_EQ(answer.action, c.action) << c.id;
        // The code has a meaning only when a federation is chosen.
        if (c.action == IdFederation::Choose) {
            EXPECT_EQ(answer.code, c.code) << c.id;
        }
    }
}

// No message means the fields are accepted. Ratings from 0 to 5000 pass with both ends included,
// but an empty rating is refused. The birth date may be empty or a bare year.
TEST_F(PlayerFieldsTest, BadRatingOrBirthDateIsRefusedBeforeAnythingIsWritten)
{
    const struct {
        const char* rating;
        const char* birthDate;
        std::optional<std::string> message;
    } cases[] = {
        {"0", "", std::nullopt},
        {"5000", "17-05-1990", std::nullopt},
        {"5001", "", RATING_RANGE_MESSAGE},
        {"-1", "", RATING_RANGE_MESSAGE},
        {"12a", "", RATING_RANGE_MESSAGE},
        {"", "", RATING_RANGE_MESSAGE},
        {"2000", "31-02-1990", INVALID_DATE_MESSAGE},
        {"2000", "someday", INVALID_DATE_MESSAGE},
        {"2000", "1990", std::nullopt},
    };
    for (const auto& c : cases) {
        sPlayerFields fields;
        fields.rating = c.rating;
        fields.birthDate = c.birthDate;
        EXPECT_EQ(CheckFields(fields), c.message) << c.rating << " " << c.birthDate;
    }
}

TEST_F(PlayerFieldsTest, FieldsRoundTripThroughARecordWithTheDateReadDayFirst)
{
    CPlayer& player = AddPlayer("Old", 1000);
    player.SetFlags("keep");
    sPlayerFields fields;
    fields.name = "Moreau, Anne";
    fields.id = " 4611111 ";
    fields.rating = "2105";
    fields.fide = false;
    fields.title = TITLE_WIM;
    fields.federation = "FRA";
    // Day first and with a two-digit year, this is 5 April 2001, and it comes back below with all
    // four digits.
    fields.birthDate = "05-04-01";
    fields.gender = GENDER_FEMALE;
    // Twenty letters are typed but only the first fifteen are kept.
    fields.flags = "abcdefghijklmnopqrst";
    WriteFields(player, fields);
    EXPECT_STREQ(player.GetName(), "Moreau, Anne");
    EXPECT_EQ(player.m_BirthDate, CDate(2001, 4, 5));
    EXPECT_STREQ(player.GetFlags(), "abcdefghijklmno");
    EXPECT_TRUE(player.IsRatingNonFide());

    const sPlayerFields loaded = FieldsOfPlayer(player);
    EXPECT_EQ(loaded.name, "Moreau, Anne");
    EXPECT_EQ(loaded.id, "4611111");
    EXPECT_EQ(loaded.rating, "2105");
    EXPECT_FALSE(loaded.fide);
    EXPECT_EQ(loaded.title, TITLE_WIM);
    EXPECT_EQ(loaded.federation, "FRA");
    EXPECT_EQ(loaded.birthDate, "05-04-2001");
    EXPECT_EQ(loaded.gender, GENDER_FEMALE);

    // Disabled boxes and an empty name leave the record's values.
    sPlayerFields partial = loaded;
    partial.name = "";
    partial.flags = "new";
    // The flag, not the text, decides here: "new" is ignored because its box is disabled.
    partial.flagsEnabled = false;
    partial.birthDate = "";
    partial.birthDateEnabled = false;
    WriteFields(player, partial);
    EXPECT_STREQ(player.GetName(), "Moreau, Anne");
    EXPECT_STREQ(player.GetFlags(), "abcdefghijklmno");
    EXPECT_EQ(player.m_BirthDate, CDate(2001, 4, 5));
}

// Day first holds for every separator, but a leading four-digit year is still recognised.
// Two-digit years fall in either century: 90 is 1990 and 10 is 2010.
TEST_F(PlayerFieldsTest, BirthDatesAreReadDayFirstInEveryForm)
{
    const struct {
        const char* text;
        CDate date;
    } cases[] = {
        {"17.05.90", CDate(1990, 5, 17)},
        {"17-05-1990", CDate(1990, 5, 17)},
        {"05/04/01", CDate(2001, 4, 5)},
        {"12-03-10", CDate(2010, 3, 12)},
        {"1990-05-17", CDate(1990, 5, 17)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadBirthDate(c.text), c.date) << c.text;
    CDate year;
    year.SetYear(1975);
    EXPECT_EQ(ReadBirthDate("1975"), year);
    EXPECT_FALSE(ReadBirthDate("").IsSet());
    // An impossible day gives an unset date and is not carried over into March.
    EXPECT_FALSE(ReadBirthDate("31-02-1990").IsSet());

    const sCalendarDate may17{1990, 5, 17, true};
    EXPECT_TRUE(IsSameDate("17.05.90", may17));
    EXPECT_TRUE(IsSameDate("17/5/1990", may17));
    EXPECT_TRUE(IsSameDate(" 17-05-1990", may17));
    EXPECT_FALSE(IsSameDate("18-05-1990", may17));
    // A bare year is not the same as a full date in that year.
    EXPECT_FALSE(IsSameDate("1990", may17));
    EXPECT_FALSE(IsSameDate("", may17));
}

}  // namespace
