/*
 * Checks the conversion between Windows-1252 and UTF-8 in both directions, the substitution of
 * what does not fit, and the normalising of line ends.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

struct sConversionCase {
    std::string cp1252;
    std::string utf8;
};

class Cp1252Conversion : public ::testing::TestWithParam<sConversionCase> {};

TEST_P(Cp1252Conversion, RoundTrips)
{
    EXPECT_EQ(platform::Cp1252ToUtf8(GetParam().cp1252), GetParam().utf8);
    EXPECT_EQ(platform::Utf8ToCp1252(GetParam().utf8), GetParam().cp1252);
}

// One byte can become two or three: 0x80 is the euro sign, U+20AC, and takes three. 0x81 has no
// character in Windows-1252 and maps to U+0081, so it survives the round trip too.
INSTANTIATE_TEST_SUITE_P(Table, Cp1252Conversion,
                         ::testing::Values(sConversionCase{"plain", "plain"},
                                           sConversionCase{"1\xBD", "1\xC2\xBD"},
                                           sConversionCase{"\xBC\xBE", "\xC2\xBC\xC2\xBE"},
                                           sConversionCase{"\x80", "\xE2\x82\xAC"},
                                           sConversionCase{"M\xFCller", "M\xC3\xBCller"},
                                           sConversionCase{"\x8A\x9F", "\xC5\xA0\xC5\xB8"},
                                           sConversionCase{"\x81", "\xC2\x81"}));

TEST(Utf8ToCp1252, ReplacesWhatCannotBeHeld)
{
    EXPECT_EQ(platform::Utf8ToCp1252("\xE4\xB8\xAD"), "?");     // a CJK character
    EXPECT_EQ(platform::Utf8ToCp1252("a\xC3"), "a?");          // cut sequence
    // The literal is split because b is a hex digit and would otherwise join the escape.
    EXPECT_EQ(platform::Utf8ToCp1252("\xFF" "b"), "?b");       // invalid lead byte
}

TEST(ToCrLf, EveryLineEndBecomesOnePair)
{
    // The existing pair stays one pair, while the lone LF and lone CR each gain their missing
    // half.
    EXPECT_EQ(platform::ToCrLf("a\nb\r\nc\rd"), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(platform::ToCrLf("\n\n"), "\r\n\r\n");
    EXPECT_EQ(platform::ToCrLf("no end"), "no end");
}

}  // namespace
