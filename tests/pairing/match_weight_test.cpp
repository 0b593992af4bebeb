/*
 * Checks the exact rational arithmetic of the weights: vectors of numerators over one shared
 * denominator. Each test that depends on the global weight length sets it through a guard, and
 * builds its operands from short numerator lists. The expected values pin down the representation
 * as well as the value, for example which denominator a sum ends up with. The last test checks
 * that results too large for 64 bits throw.
 */
#include "pairing/match_weight.h"

#include <gtest/gtest.h>

#include "pairing/checked_math.h"

namespace {

// Sets the global length for one scope and restores it even when an ASSERT or an exception leaves
// the test early, so that no length leaks into the next test.
struct WeightLengthGuard {
    explicit WeightLengthGuard(int length) : saved(g_WeightLength) { g_WeightLength = length; }
    ~WeightLengthGuard() { g_WeightLength = saved; }
    int saved;
};

CMatchWeight Weight(std::initializer_list<int64_t> numerators, int64_t denominator = 1)
{
    CMatchWeight weight;
    int k = 0;
    for (const int64_t value : numerators)
        weight[k++] = value;
    weight.SetDenominator(denominator);
    return weight;
}

TEST(MatchWeight, ComparesRationalsLexicographically)
{
    const WeightLengthGuard length(4);
    struct Case {
        CMatchWeight a;
        CMatchWeight b;
        int expected;  // -1 a < b, 0 equal, 1 a > b
    };
    // The first differing component decides: 1/2 against 1 settles the second case, and the -50 is
    // never weighed. Signs of denominators count, so -1/-3 equals 1/3.
    const Case cases[] = {
        {Weight({1}, 2), Weight({2}, 4), 0},
        {Weight({1, 0}, 2), Weight({1, -50}, 1), -1},
        {Weight({1}, -2), Weight({0}, 1), -1},
        {Weight({0, 0, 3}), Weight({0, 0, 2}), 1},
        {Weight({0, 5}), Weight({1, -1000}), -1},
        {Weight({-1}, -3), Weight({1}, 3), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CMatchWeight::Less(c.a, c.b), c.expected < 0);
        EXPECT_EQ(CMatchWeight::Greater(c.a, c.b), c.expected > 0);
        EXPECT_EQ(CMatchWeight::Equal(c.a, c.b), c.expected == 0);
    }
}

TEST(MatchWeight, InactiveComponentsAreIgnored)
{
    CMatchWeight a;
    CMatchWeight b;
    // Component 200 is set alone, and the two lengths below lie on either side of the point where
    // it becomes active.
    a[200] = 1;
    {
        const WeightLengthGuard length(189);
        EXPECT_TRUE(CMatchWeight::Greater(a, b));
        EXPECT_TRUE(CMatchWeight::IsNonZero(a, false));
    }
    const WeightLengthGuard length(188);
    EXPECT_TRUE(CMatchWeight::Equal(a, b));
    EXPECT_FALSE(CMatchWeight::IsNonZero(a, false));
    // With true as second argument the component is found although the length leaves it inactive.
    EXPECT_TRUE(CMatchWeight::IsNonZero(a, true));
}

TEST(MatchWeight, ArithmeticKeepsExactValues)
{
    const WeightLengthGuard length(2);
    // 1/2 + 1/3 becomes 3/6 + 2/6 = 5/6, and the second component 1/2 + 0 becomes 3/6.
    const CMatchWeight sum = CMatchWeight::Add(Weight({1, 1}, 2), Weight({1, 0}, 3));
    EXPECT_EQ(sum.Denominator(), 6);
    EXPECT_EQ(sum[0], 5);
    EXPECT_EQ(sum[1], 3);
    // The least common denominator is expected: 3/12 - 2/12 = 1/12, not 2/24.
    const CMatchWeight difference = CMatchWeight::Subtract(Weight({1}, 4), Weight({1}, 6));
    EXPECT_EQ(difference.Denominator(), 12);
    EXPECT_EQ(difference[0], 1);

    CMatchWeight quarter = Weight({3, 1}, 4);
    // A factor that divides the denominator is cancelled there, 3/4 * 2 = 3/2; with denominator 3
    // the numerators grow instead, to 6/3.
    CMatchWeight::MultiplyBy(quarter, 2);
    EXPECT_EQ(quarter.Denominator(), 2);
    EXPECT_EQ(quarter[0], 3);
    CMatchWeight third = Weight({3, 1}, 3);
    CMatchWeight::MultiplyBy(third, 2);
    EXPECT_EQ(third.Denominator(), 3);
    EXPECT_EQ(third[0], 6);
    EXPECT_EQ(third[1], 2);

    CMatchWeight halved = Weight({6, -4});
    CMatchWeight::DivideBy(halved, -2);
    EXPECT_EQ(halved.Denominator(), -2);
    // Division left 6 and -4 over -2. Normalizing takes out the common factor 2 but keeps the sign
    // below, giving 3 and -2 over -1.
    CMatchWeight::Normalize(halved);
    EXPECT_EQ(halved.Denominator(), -1);
    EXPECT_EQ(halved[0], 3);
    EXPECT_EQ(halved[1], -2);

    CMatchWeight coprime = Weight({3, 5}, 2);
    CMatchWeight::Normalize(coprime);
    EXPECT_EQ(coprime.Denominator(), 2);
    EXPECT_EQ(coprime[0], 3);
}

TEST(MatchWeight, SlackTests)
{
    const WeightLengthGuard length(1);
    const CMatchWeight w = Weight({2, 3});
    EXPECT_TRUE(CMatchWeight::SumEquals(w, Weight({1, 1}, 2), Weight({3, 5}, 2)));
    // The first component fits, 1 + 1 = 2, but the second gives 2 where 3 is needed.
    EXPECT_FALSE(CMatchWeight::SumEquals(w, Weight({1, 1}), Weight({1, 1})));
    EXPECT_TRUE(CMatchWeight::SumEquals3(w, Weight({1, 1}), Weight({1, 1}), Weight({0, 1})));
    // Taking {1, 0} and {0, 0} from w leaves {1, 3}: {1, 4} exceeds that, while the equal {1, 3}
    // does not.
    EXPECT_TRUE(CMatchWeight::ExceedsSlack(Weight({1, 4}), w, Weight({1, 0}), Weight({0, 0})));
    EXPECT_FALSE(CMatchWeight::ExceedsSlack(Weight({1, 3}), w, Weight({1, 0}), Weight({0, 0})));
}

TEST(MatchWeight, Gcd)
{
    EXPECT_EQ(CMatchWeight::Gcd(0, 0), 0);
    EXPECT_EQ(CMatchWeight::Gcd(-12, 18), 6);
    EXPECT_EQ(CMatchWeight::Gcd(0, -7), 7);
    EXPECT_EQ(CMatchWeight::Gcd(9, 0), 9);
}

TEST(MatchWeight, OverflowIsReportedNotWrapped)
{
    const WeightLengthGuard length(1);
    // This is 2^62, so doubling it gives 2^63, one more than INT64_MAX.
    const CMatchWeight big = Weight({INT64_MAX / 2 + 1});
    EXPECT_THROW(CMatchWeight::Add(big, big), CWeightOverflow);
    CMatchWeight growing = Weight({INT64_MAX / 3}, 5);
    EXPECT_THROW(CMatchWeight::MultiplyBy(growing, 4), CWeightOverflow);
    CMatchWeight denominator = Weight({1}, INT64_MAX / 2 + 1);
    EXPECT_THROW(CMatchWeight::DivideBy(denominator, 2), CWeightOverflow);
    // Comparing never overflows: the cross products are formed exactly.
    EXPECT_TRUE(CMatchWeight::Less(Weight({INT64_MAX - 1}, INT64_MAX), Weight({1})));
}

}  // namespace
