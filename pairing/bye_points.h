#pragma once
// The result byte of a pairing-allocated bye.

class CTournament;

// The tournament's PAB score; in a team tournament a won match (all boards) or a drawn
// one (half of them).
int PairingAllocatedByeResult(const CTournament& tournament);
