/*
 * Does exact fraction arithmetic on vectors of numerators over one denominator. Sums and
 * differences go through Combine, and the ordering tests through Compare, so nothing is rounded.
 * Results are not reduced until Normalize is called, so denominators can grow along a chain of
 * operations. The operations read the global g_WeightLength for the number of numerators they
 * cover, so weights that are used together need the same value throughout. A denominator must
 * never be zero.
 */
#include "pairing/match_weight.h"

#include <algorithm>
#include <stdexcept>

#include "pairing/checked_math.h"

int g_WeightLength = 0;

CMatchWeight::CMatchWeight(int64_t value)
{
    Reset();
    m_Numerators[0] = value;
}

void CMatchWeight::Reset()
{
    m_Numerators.fill(0);
    m_Denominator = 1;
}

int CMatchWeight::ActiveLength()
{
    // Ten members give 22 numerators. The clamp keeps the loops inside the array, which has room
    // for 300 members.
    return std::clamp(g_WeightLength + MW_FIXED_COUNT, 0, MW_NUMERATOR_COUNT);
}

int CMatchWeight::Compare(const CMatchWeight& a, const CMatchWeight& b)
{
    // Cross products of two 64-bit values always fit in 128 bits, so comparing is exact.
    const bool inverted = (a.m_Denominator < 0) != (b.m_Denominator < 0);
    // The first component that differs decides. For 1/2 and 2/3 the products are 3 and 4, so a is
    // less. With exactly one negative denominator, cross-multiplying turns the order round, which
    // inverted undoes: 1/-2 against 1/3 gives 3 and -2, yet a is less.
    const int length = ActiveLength();
    for (int i = 0; i < length; ++i) {
        const __int128 left = static_cast<__int128>(a.m_Numerators[i]) * b.m_Denominator;
        const __int128 right = static_cast<__int128>(b.m_Numerators[i]) * a.m_Denominator;
        if (left != right)
            return (left < right) != inverted ? -1 : 1;
    }
    return 0;
}

bool CMatchWeight::Less(const CMatchWeight& a, const CMatchWeight& b)
{
    return Compare(a, b) < 0;
}

bool CMatchWeight::Greater(const CMatchWeight& a, const CMatchWeight& b)
{
    return Compare(a, b) > 0;
}

bool CMatchWeight::Equal(const CMatchWeight& a, const CMatchWeight& b)
{
    return Compare(a, b) == 0;
}

bool CMatchWeight::IsNonZero(const CMatchWeight& a, bool force)
{
    // With force the weight counts as non-zero without a look at its numerators.
    if (force)
        return true;
    const int length = ActiveLength();
    for (int i = 0; i < length; ++i)
        if (a.m_Numerators[i] != 0)
            return true;
    return false;
}

CMatchWeight CMatchWeight::Combine(const CMatchWeight& a, const CMatchWeight& b, bool subtract)
{
    // Denominators 4 and 6 have g = 2, so a is scaled by 3 and b by 2, both to 12. Dividing by g
    // first keeps the products small and overflow less likely.
    const int64_t g = Gcd(a.m_Denominator, b.m_Denominator);
    const int64_t scaleA = b.m_Denominator / g;
    const int64_t scaleB = a.m_Denominator / g;
    // The copy also supplies the numerators past the active length, which the loop leaves as they
    // are in a.
    CMatchWeight result = a;
    result.m_Denominator = CheckedMul(a.m_Denominator, scaleA);
    const int length = ActiveLength();
    for (int i = 0; i < length; ++i) {
        const int64_t left = CheckedMul(scaleA, a.m_Numerators[i]);
        const int64_t right = CheckedMul(scaleB, b.m_Numerators[i]);
        result.m_Numerators[i] = subtract ? CheckedSub(left, right) : CheckedAdd(left, right);
    }
    return result;
}

CMatchWeight CMatchWeight::Add(const CMatchWeight& a, const CMatchWeight& b)
{
    return Combine(a, b, false);
}

CMatchWeight CMatchWeight::Subtract(const CMatchWeight& a, const CMatchWeight& b)
{
    return Combine(a, b, true);
}

void CMatchWeight::MultiplyBy(CMatchWeight& a, int64_t k)
{
    // Shrinking the denominator keeps the numbers small: times 3, a denominator of 6 becomes 2 and
    // the numerators stay. The test for 0 must come first, as the remainder by 0 is undefined; k =
    // 0 then sets the active numerators to 0.
    if (k != 0 && a.m_Denominator % k == 0) {
        a.m_Denominator /= k;
        return;
    }
    const int length = ActiveLength();
    for (int i = 0; i < length; ++i)
        a.m_Numerators[i] = CheckedMul(a.m_Numerators[i], k);
}

void CMatchWeight::DivideBy(CMatchWeight& a, int64_t k)
{
    if (k == 0)
        throw std::invalid_argument("match weight divided by zero");
    a.m_Denominator = CheckedMul(a.m_Denominator, k);
}

void CMatchWeight::Normalize(CMatchWeight& a)
{
    // Gcd with 0 gives the magnitude of the denominator. Numerators 2 and 6 over 4 bring g from 4
    // to 2, leaving 1 and 3 over 2. If all active numerators are 0, the denominator shrinks to 1
    // or -1.
    int64_t g = Gcd(a.m_Denominator, 0);
    const int length = ActiveLength();
    for (int i = 0; i < length && g != 1; ++i)
        g = Gcd(g, a.m_Numerators[i]);
    if (g <= 1)
        return;
    for (int i = 0; i < length; ++i)
        a.m_Numerators[i] /= g;
    a.m_Denominator /= g;
}

bool CMatchWeight::SumEquals(const CMatchWeight& w, const CMatchWeight& a, const CMatchWeight& b)
{
    return Equal(w, Add(a, b));
}

bool CMatchWeight::SumEquals3(const CMatchWeight& w, const CMatchWeight& a, const CMatchWeight& b,
                              const CMatchWeight& c)
{
    return Equal(w, Add(Add(a, b), c));
}

bool CMatchWeight::ExceedsSlack(const CMatchWeight& d, const CMatchWeight& w, const CMatchWeight& a,
                                const CMatchWeight& b)
{
    return Greater(d, Subtract(Subtract(w, a), b));
}

int64_t CMatchWeight::Gcd(int64_t x, int64_t y)
{
    // Magnitudes as unsigned, so that the most negative value has one too.
    uint64_t a = x < 0 ? 0 - static_cast<uint64_t>(x) : static_cast<uint64_t>(x);
    uint64_t b = y < 0 ? 0 - static_cast<uint64_t>(y) : static_cast<uint64_t>(y);
    // Euclid's algorithm; it ends with a as the divisor, and with 0 only when both inputs are 0.
    while (b != 0) {
        const uint64_t rest = a % b;
        a = b;
        b = rest;
    }
    // Only a magnitude of 2^63 gets here, as from the most negative value paired with 0 or with
    // itself.
    if (a > static_cast<uint64_t>(INT64_MAX))
        throw CWeightOverflow();
    return static_cast<int64_t>(a);
}
