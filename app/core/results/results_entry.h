#pragma once
// Results entered in the results dialog, on the board led by a white player in the
// current round. Every function leaves a board without an opponent untouched.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/results/results_shortcuts.h"

class CPlayer;
class CTournament;

// The boards of the round in table order, each named by its white player; with
// unfinishedOnly only those still open, adjourned or a bye.
std::vector<CPlayer*> ResultBoards(const CTournament& tournament, int r, bool unfinishedOnly);
// The board whose white or black player has pairing number + 1 = number, or -1.
int BoardForPairingNumber(const std::vector<CPlayer*>& boards, int number, int r);

// Individual tournaments: line 0 clears, lines 1..9 are the shortcuts of those digits.
// False when nothing was stored (no opponent, a blank line in strict mode).
bool ApplyIndividualLine(const CTournament& tournament, CPlayer& white, int line);

// Team tournaments: the forfeit lines of a Swiss undo the pairing, after a question.
bool TeamLineUndoesPairing(const CTournament& tournament, int line);
struct sTeamLineOutcome {
    bool applied = false;
    bool pairingUndone = false;
};
sTeamLineOutcome ApplyTeamLine(const CTournament& tournament, CPlayer& white, int line);

// The "custom" line: the typed points and kind; a refusal returns its message and stores nothing.
std::optional<std::string> ApplyCustomResult(const CTournament& tournament, CPlayer& white,
                                             std::string_view whitePoints, std::string_view blackPoints,
                                             std::string_view kind);

// Exact half-points of a typed number of points: "1", "1.0", "0.5", "2.50"; nothing otherwise.
std::optional<int> ParseHalfPoints(std::string_view text);
