#pragma once
// The colour and result letters of a TRF round block, as read and as written.
#include <optional>

class CPlayer;

struct sTrfResult {
    int result;
    int type;
};

// COLOR_WHITE or COLOR_BLACK in either case; COLOR_NONE for any other letter.
int TrfColorOfLetter(char letter);

// A round against an opponent; GAME_NONE for a game not played yet; none for an unknown letter.
std::optional<sTrfResult> TrfGameResult(char letter);

// A round without an opponent; none for an unknown letter, a blank too.
std::optional<sTrfResult> TrfByeResult(char letter);

// The letter of round r; "?" (with a line on standard output) for a result outside the codes.
char TrfResultLetter(const CPlayer& player, int r, bool engineForm, bool oldLetters);
