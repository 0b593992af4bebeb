#pragma once
// The pairs forced on the Force Pairing page for the round being paired, kept in
// g_ForcedPairs as 0-based pairing numbers.

class CPlayer;

// Appends {white, black}; false when the list is full.
bool AddForcedPair(const CPlayer& white, const CPlayer& black);
// Removes the entry of these two players in either colour order; false when none.
bool RemoveForcedPair(const CPlayer& a, const CPlayer& b);
// The entry of these two players now has newWhite as white; false when none.
bool SetForcedPairWhite(const CPlayer& newWhite, const CPlayer& newBlack);
bool IsForcedPair(const CPlayer& a, const CPlayer& b);
void ClearForcedPairs();
