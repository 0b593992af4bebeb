#pragma once
// A player's cell texts on the published pages: the list-column texts of the player
// list, each computed at the round g_CurrentRound.
#include <string>

class CPlayer;

namespace web {

std::string Name(const CPlayer& player);
std::string Title(const CPlayer& player);
std::string PairingNo(const CPlayer& player);
std::string Rating(const CPlayer& player);
std::string RatingId(const CPlayer& player);
std::string Federation(const CPlayer& player);
std::string Flags(const CPlayer& player);
std::string Score(const CPlayer& player);
std::string Table(const CPlayer& player);
std::string Tpr(const CPlayer& player);
std::string TprMixed(const CPlayer& player);
std::string Buchholz(const CPlayer& player);
std::string BuchholzCut(const CPlayer& player);
std::string SonnebornBerger(const CPlayer& player);
std::string Progressive(const CPlayer& player);
std::string RatingAverageCut(const CPlayer& player);
std::string ColorBalance(const CPlayer& player);
std::string Mutual(const CPlayer& player);
std::string RatingChangeTotal(const CPlayer& player);
std::string RatingChangeRound(const CPlayer& player);
// The tie-break column text of a ranking-order code; empty for a code without a column.
std::string TiebreakText(const CPlayer& player, int code);

// The player's result of round r with the given half-point text and the result flags of
// the list columns.
std::string GameResult(const CPlayer& player, int r, const char* drawText, int flags);

}  // namespace web
