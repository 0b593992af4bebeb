#pragma once
// The order of the player list and the pairing numbers handed out from it.
#include <span>
#include <vector>

class CPlayer;
class CTournament;

enum PairingNumberOrder : int {
    PAIRING_ORDER_RATING = 0,
    PAIRING_ORDER_RANDOM = 1,
    PAIRING_ORDER_MANUAL = 2,
};

inline constexpr const char* PAIRING_NUMBERS_LOCKED_NOTICE =
    "Pairing numbers cannot be changed after round 4 is paired in Strict FIDE mode.";

// An individual Dutch tournament in strict-FIDE mode with four rounds paired keeps its numbers.
bool ArePairingNumbersLocked(const CTournament& tournament);
// The players in use in the chosen order; manual takes the rows as the list shows them.
std::vector<CPlayer*> PlayersInOrder(const CTournament& tournament, int order, std::span<CPlayer* const> rows);
// Puts the players into the list in this order (pairing numbers stay), names the records
// not in use after their slots, and computes the ranks again. The order must hold exactly
// the players in use.
void ApplyListOrder(CTournament& tournament, std::span<CPlayer* const> order);
// Pairing numbers become list positions; forbidden and forced pairs keep naming the same
// players; the ranks are computed again.
void ReassignPairingNumbers(CTournament& tournament);
