#pragma once
// A symmetric (or, where noted, directed) bit per pair of bracket members.
#include <bitset>
#include <cassert>

#include "tournament/codes.h"

class CPairMatrix {
public:
    bool Test(int i, int j) const
    {
        assert(InRange(i) && InRange(j));
        return m_Rows[i][j];
    }
    void Set(int i, int j, bool value)
    {
        assert(InRange(i) && InRange(j));
        m_Rows[i][j] = value;
    }
    void SetBoth(int i, int j, bool value)
    {
        Set(i, j, value);
        Set(j, i, value);
    }
    // Clears the rows and columns of the first count members.
    void Clear(int count)
    {
        for (int i = 0; i < count && i < SIZE; ++i)
            m_Rows[i].reset();
    }

    // One row per member and the bye vertex.
    static constexpr int SIZE = MAX_PLAYERS + 1;

private:
    static bool InRange(int k) { return k >= 0 && k < SIZE; }
    std::bitset<SIZE> m_Rows[SIZE];
};
