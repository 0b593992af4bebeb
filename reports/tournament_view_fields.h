#pragma once
// The tournament at a glance, as the tournament view shows it: its general data, the
// scoring, the ranking order, the fixed pairings and results, and the round box.
#include <string>
#include <vector>

class CTournament;

struct sTournamentViewFields {
    std::string name;
    std::string arbiter;
    std::string startDate;  // YYYY-MM-DD, empty when not set
    std::string endDate;
    std::string place;
    std::string federation;
    std::string country;  // the host federation's name
    std::string pairingType;
    std::string rankingOrder;  // display names joined by ", "
    std::string rateOfPlay;
    std::string win;
    std::string draw;
    std::string loss;
    int players = 0;
    int rounds = 0;
    int firstTable = 0;
};
sTournamentViewFields TournamentViewFields(const CTournament& tournament, const std::string& pairingType,
                                           const std::string& country);

// The names of the ranking order up to its first empty entry.
std::string RankingOrderText();

struct sFixedPairingRow {
    std::string name;
    std::string opponent;
    std::string numbers;
    std::string status;
};
// Forbidden pairs, then the players absent in the round shown without an opponent,
// then the adjourned games of every round under their white player.
std::vector<sFixedPairingRow> FixedPairingRows(const CTournament& tournament);

struct sRoundBoxText {
    bool final = false;   // every round done: only "final"
    std::string caption;  // "final", "current round" or "round"
    std::string number;   // the round shown, 1-based; empty when final
};
sRoundBoxText RoundBoxText();
