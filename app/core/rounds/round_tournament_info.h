#pragma once
// The values of the "Tournament Info" sheet, read from the tournament, checked on OK
// and written back.
#include <string>

#include "tournament/date.h"

class CTournament;

enum PairingTypeChoice { PAIRING_TYPE_DUTCH = 0, PAIRING_TYPE_BUCHHOLZ = 1, PAIRING_TYPE_TEAMS = 2 };
enum EngineChoice { ENGINE_CHOICE_JAVAFO = 0, ENGINE_CHOICE_BBP = 1, ENGINE_CHOICE_WEIGHTED = 2 };
enum FirstColorChoice { FIRST_COLOR_CHOICE_RANDOM = 0, FIRST_COLOR_CHOICE_WHITE = 1, FIRST_COLOR_CHOICE_BLACK = 2 };

struct sTournamentInfo {
    std::string name;
    std::string place;
    std::string federation;  // empty when nothing is chosen: the stored code stays
    CDate startDate;
    CDate endDate;
    int players = 0;
    int rounds = 9;
    int firstTable = 1;
    int doubleRounded = 0;
    std::string rateOfPlay;
    std::string chiefArbiter;
    std::string deputyArbiters;

    int pairingType = PAIRING_TYPE_DUTCH;
    int engine = ENGINE_CHOICE_BBP;
    int firstRoundScheme = 0;
    int firstColor = FIRST_COLOR_CHOICE_RANDOM;
    int byeScoreDraw = 0;  // 0 win, 1 draw
    int scoring = 0;       // 0 for 1-1/2-0, 1 for 3-1-0
    bool baku = false;
    bool strict = true;
    int boardsPerMatch = 4;
};

sTournamentInfo ReadTournamentInfo(const CTournament& tournament);

// The Pairing Options page's enable states and the engine it forces.
struct sPairingOptionsState {
    bool javafo = true, bbp = true, weighted = true;
    bool teamsType = true, dutchType = true, buchholzType = true;
    bool firstRoundScheme = false;
    bool firstColor = true;
    bool byeScore = true, scoring = true, baku = true, strict = true;
    bool boardsPerMatch = false;
};
// Adjusts the engine as the pairing type and options demand and returns what is enabled.
sPairingOptionsState UpdatePairingOptions(sTournamentInfo& info, const CTournament& tournament);

// The Tournament page's check on leaving it: a message, or empty.
std::string CheckTournamentDates(const sTournamentInfo& info);

struct sInfoCheck {
    std::string message;       // empty when every check passed
    bool askToContinue = false;  // OK and Cancel: OK goes on with the next checks
};
// The first check that fails, starting after the confirmed questions.
sInfoCheck CheckTournamentInfo(const sTournamentInfo& info, const CTournament& tournament, bool strictOffConfirmed);

// Writes the values into the tournament and the global state.
void StoreTournamentInfo(const sTournamentInfo& info, CTournament& tournament);
