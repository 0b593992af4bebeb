#pragma once
// The steps of making, cancelling, editing and clearing a round that the document's
// round commands run between their questions.
#include <string>

class CDate;
class CTournament;

// "Individual Swiss (Dutch system)" and its kin, shown on the pairing sheets.
std::string PairingTypeText(const CTournament& tournament);
// The first-round line of the confirmation; a random first-board colour is drawn here
// and stored at once.
std::string FirstRoundText(CTournament& tournament);
std::string ByeScoreText(const CTournament& tournament);
// The text of the question before the first round.
std::string FirstRoundQuestion(const CTournament& tournament, const std::string& typeText,
                               const std::string& firstRoundText, const std::string& byeText);

// A round robin is paired in full at once; a double one has the last two rounds of its
// first cycle exchanged, so that nobody has the same colour three times running there.
void PairAllRoundRobinRounds(CTournament& tournament);
void SwapRoundsOfEveryPlayer(int a, int b);
// The rounds the double round robin exchanges, 0-based; a equals b when none.
void DoubleRoundRobinSwap(int& a, int& b);

// The first round's initial colours, before the engine runs.
void AssignFirstRoundColors(CTournament& tournament);
// Undoes what the Make Pairing sheet paired in round r.
void UndoSheetPairings(int r);
// Unavailable players sit round r out without points.
void GiveUnavailablePlayersByes(int r);
// Why Make New Pairing left round r (0-based) as it was.
std::string NoPairingMessage(int r);

// False when both tournament dates are set and the date lies outside them.
bool IsRoundDateInTournament(const CTournament& tournament, const CDate& date);
std::string RoundDateRangeMessage(const CTournament& tournament);

// Clears the pairing of the current round; with clearByes also its byes and absences.
void ClearCurrentPairing(CTournament& tournament, bool clearByes);

// Players of round r still without opponent or bye, and those with a pairing-allocated bye.
int CountUnpairedPlayers(int r);
int CountPairingAllocatedByes(int r);
// Gives the first unpaired player of round r the pairing-allocated bye; false when none.
bool GiveRemainingPairingAllocatedBye(const CTournament& tournament, int r);
