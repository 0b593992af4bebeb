#pragma once
// The rows of the results view for the shown round: the tables, then the players with a
// bye, then the absent ones.
#include <string>
#include <vector>

class CPlayer;
class CTournament;

enum class ResultsRowKind {
    EmptyTable,  // a table nobody sits at
    Board,       // a white player and his game
    Shared,      // two players without colours at one table: "did not play"
    Bye,         // a player without colour who is not paired this round
    Absent,
};

struct sResultsRow {
    ResultsRowKind kind = ResultsRowKind::EmptyTable;
    int table = 0;
    CPlayer* player = nullptr;
    CPlayer* partner = nullptr;
};

std::vector<sResultsRow> ResultsViewRows(const CTournament& tournament, int r);

// "Pairing and results for round %d", with the round's date when it has one.
std::string ResultsViewCaption(const CTournament& tournament, int r, const std::string& localDate);
