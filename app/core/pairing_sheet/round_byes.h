#pragma once
// The Bye Results page: byes given before the pairing, and taking them back.
#include <vector>

class CPlayer;

enum class ByeResult { Win, Draw, Loss };

// Players still to be paired in the round.
std::vector<CPlayer*> ByeCandidates(int r);
// Players without an opponent holding a bye, a pairing-allocated bye or a forfeit.
std::vector<CPlayer*> RegisteredByes(int r);

// The player sits the round out with the given score.
void GiveBye(CPlayer& player, int r, ByeResult result);
// The player is to be paired again.
void RemoveBye(CPlayer& player, int r);
