/*
 * Checks that ParseNumberList sets bit n - 1 for each number n in a comma-separated list with
 * ranges, up to a limit, and keeps bits that were set before.
 */
#include "tournament/number_list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string SetBits(const std::vector<bool>& bits)
{
    std::string text;
    for (std::size_t k = 0; k < bits.size(); ++k)
        if (bits[k])
            text += std::to_string(k + 1) + ' ';
    return text;
}

struct sListCase {
    const char* text;
    bool ok;
    const char* bits;
};

TEST(ParseNumberList, RangesNumbersAndGarbage)
{
    // Numbers outside 1 to 9 are dropped without an error, and a reversed range is empty. An
    // unreadable item returns false but keeps what came before: "2,3x,4" leaves 2 and does not
    // reach 4.
    const sListCase cases[] = {
        {"1, 3,5-7", true, "1 3 5 6 7 "},
        {"8-12", true, "8 9 "},
        {"0,10", true, ""},
        {"3x", false, ""},
        {"2,3x,4", false, "2 "},
        {"5 - 7", false, "5 "},
        {"", true, ""},
        {" , ,", true, ""},
        {"7-3", true, ""},
        {"0-2", true, ""},
        {"4-5junk", true, "4 5 "},
        {"99999999999999999999", true, ""},
        {"1-99999999999999999999", true, "1 2 3 4 5 6 7 8 9 "},
    };
    for (const auto& c : cases) {
        std::vector<bool> bits;
        EXPECT_EQ(ParseNumberList(c.text, bits, 9), c.ok) << c.text;
        EXPECT_EQ(bits.size(), 9u);
        EXPECT_EQ(SetBits(bits), c.bits) << c.text;
    }
}

TEST(ParseNumberList, KeepsBitsAlreadySet)
{
    std::vector<bool> bits(4, false);
    bits[3] = true;
    EXPECT_TRUE(ParseNumberList("1", bits, 6));
    EXPECT_EQ(SetBits(bits), "1 4 ");
}

}  // namespace
