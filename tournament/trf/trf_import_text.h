#pragma once
// The text of a TRF file as the import reads it, and the wording of its refusals.
#include <string>
#include <string_view>

// The file in Windows-1252. A UTF-8 file (a byte-order mark, or bytes above 127 that
// all form UTF-8 sequences) is converted, so that every column holds one character;
// any other file is taken as it stands. The byte-order mark is dropped.
std::string TrfTextAsCp1252(std::string_view text);

// Three refusals the console words in its own way.
std::string TooManyPlayersText();
std::string BadScoreText(int place, const char* name);
std::string ColorForByeText();

// Where a refusal was found: the line of the file, and the player and round when known.
struct sTrfPlace {
    int line = 0;
    int startRank = 0;  // 0: no player
    std::string name;
    int round = 0;  // 1-based; 0: no round
};

// The refusal followed by its place, on a line of its own in the desktop program and
// after a blank on the console, whose messages are one line each.
std::string TrfRefusalText(const std::string& text, const sTrfPlace& place);
