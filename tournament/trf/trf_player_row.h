#pragma once
// One 001 line of a TRF file as read, kept only while the file is imported.
#include <string>
#include <string_view>
#include <vector>

#include "tournament/date.h"

struct sTrfPlayer {
    int line = 0;  // of the file, 1-based
    int startRank = 0;
    std::string name;
    int rating = 0;
    std::string federation;
    std::string ratingId;
    std::string title;
    char sex = ' ';
    CDate birthDate;
    // 1 + the last round block with an opponent or a result letter; 0 when none.
    int roundsUsed = 0;
    int points = 0;  // half-points
    std::vector<int> opponents;  // start ranks, 0 for none
    std::vector<char> colors;    // the letters, "-" stored as a blank
    std::vector<char> results;
    // Filled while the rounds are entered; they decide which scoring the points fit.
    int wins = 0;
    int draws = 0;
    int byes = 0;
};

enum class TrfLineStatus {
    Ok,
    BadStartRank,
    BadRating,
    BadPoints,
};

// Cuts the fields out of a 001 line of at least 89 characters. An opponent column
// that is not a number reads as -1, which no player's start rank matches.
TrfLineStatus ParseTrfPlayerLine(std::string_view line, sTrfPlayer& row);

// By start rank, ascending; rows of equal rank keep their file order.
void SortTrfPlayers(std::vector<sTrfPlayer>& rows);
