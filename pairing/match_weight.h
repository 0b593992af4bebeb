#pragma once
// The weight of a pair in the own Dutch engine: a vector of exact rationals with one
// common denominator, compared lexicographically, so that each pairing criterion
// outranks every later one whatever the sizes involved.
#include <array>
#include <cstdint>

enum MatchWeightComponent : int {
    MW_FORBIDDEN = 0,
    MW_FLOATER = 1,
    MW_SCORE_DIFF = 2,
    MW_STRONG_COLOR = 3,
    MW_COLOR = 4,
    MW_DOWNFLOAT_B5 = 5,
    MW_DOWNFLOAT_B6 = 6,
    MW_UPFLOAT_B5 = 7,
    MW_UPFLOAT_B6 = 8,
    MW_EXCHANGE = 9,
    MW_EXCHANGE_SIZE = 10,
    MW_EXCHANGE_S1 = 11,
    MW_POSITION = 12,  // MW_POSITION + k: positional value of member k
};

constexpr int MW_FIXED_COUNT = 12;
constexpr int MW_NUMERATOR_COUNT = 312;

// Members of the bracket being matched; only MW_FIXED_COUNT + g_WeightLength numerators
// take part in any operation.
extern int g_WeightLength;

class CMatchWeight {
public:
    CMatchWeight() { Reset(); }
    explicit CMatchWeight(int64_t value);

    void Reset();
    int64_t& operator[](int component) { return m_Numerators[component]; }
    int64_t operator[](int component) const { return m_Numerators[component]; }
    int64_t Denominator() const { return m_Denominator; }
    void SetDenominator(int64_t denominator) { m_Denominator = denominator; }

    // Numerators that operations read and write: the fixed ones plus one per member.
    static int ActiveLength();

    static bool Less(const CMatchWeight& a, const CMatchWeight& b);
    static bool Greater(const CMatchWeight& a, const CMatchWeight& b);
    static bool Equal(const CMatchWeight& a, const CMatchWeight& b);
    static bool IsNonZero(const CMatchWeight& a, bool force);
    static CMatchWeight Add(const CMatchWeight& a, const CMatchWeight& b);
    static CMatchWeight Subtract(const CMatchWeight& a, const CMatchWeight& b);
    static void MultiplyBy(CMatchWeight& a, int64_t k);
    static void DivideBy(CMatchWeight& a, int64_t k);
    static void Normalize(CMatchWeight& a);
    // w = a + b, and w = a + b + c, exactly.
    static bool SumEquals(const CMatchWeight& w, const CMatchWeight& a, const CMatchWeight& b);
    static bool SumEquals3(const CMatchWeight& w, const CMatchWeight& a, const CMatchWeight& b,
                           const CMatchWeight& c);
    // d > w - a - b.
    static bool ExceedsSlack(const CMatchWeight& d, const CMatchWeight& w, const CMatchWeight& a,
                             const CMatchWeight& b);
    static int64_t Gcd(int64_t x, int64_t y);

private:
    // Negative when a < b, positive when a > b, 0 when equal.
    static int Compare(const CMatchWeight& a, const CMatchWeight& b);
    static CMatchWeight Combine(const CMatchWeight& a, const CMatchWeight& b, bool subtract);

    std::array<int64_t, MW_NUMERATOR_COUNT> m_Numerators;
    int64_t m_Denominator = 1;
};
