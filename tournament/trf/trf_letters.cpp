/*
 * Translates between the colour and result letters of a round block and the program's codes. Games
 * and byes have separate tables for reading because a letter's meaning depends on the opponent:
 * '+' is a forfeit win in a game and a full-point bye without one. TrfResultLetter goes the other
 * way and picks between current, old and engine letters.
 */
#include "tournament/trf/trf_letters.h"

#include <cstdio>

#include "tournament/player.h"
#include "tournament/tournament.h"

int TrfColorOfLetter(char letter)
{
    switch (letter) {
    case 'W':
    case 'w':
        return COLOR_WHITE;
    case 'B':
    case 'b':
        return COLOR_BLACK;
    default:
        return COLOR_NONE;
    }
}

std::optional<sTrfResult> TrfGameResult(char letter)
{
    switch (letter) {
    // Not played yet: GAME_NONE is what counts, and the loss is only a filler that EnterGame does
    // not score.
    case ' ':
    case '?':
        return sTrfResult{RESULT_LOSS, GAME_NONE};
    case '1':
        return sTrfResult{RESULT_WIN, GAME_NORMAL};
    case '=':
        return sTrfResult{RESULT_DRAW, GAME_NORMAL};
    case '0':
        return sTrfResult{RESULT_LOSS, GAME_NORMAL};
    case '+':
        return sTrfResult{RESULT_WIN, GAME_FORFEIT};
    case '-':
        return sTrfResult{RESULT_LOSS, GAME_FORFEIT};
    case 'W':
    case 'w':
        return sTrfResult{RESULT_WIN, GAME_UNRATED};
    case 'D':
    case 'd':
        return sTrfResult{RESULT_DRAW, GAME_UNRATED};
    case 'L':
    case 'l':
        return sTrfResult{RESULT_LOSS, GAME_UNRATED};
    default:
        return std::nullopt;
    }
}

std::optional<sTrfResult> TrfByeResult(char letter)
{
    switch (letter) {
    case '+':
    case 'F':
    case 'f':
        return sTrfResult{RESULT_WIN, GAME_BYE};
    case '=':
    case 'H':
    case 'h':
        return sTrfResult{RESULT_DRAW, GAME_BYE};
    case '-':
    case 'Z':
    case 'z':
        return sTrfResult{RESULT_LOSS, GAME_BYE};
    case 'U':
        return sTrfResult{RESULT_WIN, GAME_PAB};
    default:
        return std::nullopt;
    }
}

namespace {

// A player without a tournament is treated as if the bye were worth a win.
bool IsPabWorthAWin(const CPlayer& player)
{
    const CTournament* const tournament = player.GetTournament();
    return tournament == nullptr || tournament->m_PabScore == PAB_SCORE_WIN;
}

}  // namespace

char TrfResultLetter(const CPlayer& player, int r, bool engineForm, bool oldLetters)
{
    const int type = player.GetGameType(r);
    // This type and GAME_PAB are answered before the result is read, so the range check below does
    // not apply to them.
    if (type == GAME_NONE)
        return ' ';
    if (type == GAME_PAB)
        return oldLetters ? '+' : 'U';
    // A team match is written by its match result; its result byte holds board points.
    const int result = player.GetResult(r);
    if (result < RESULT_LOSS || result > RESULT_WIN) {
        std::printf("unknown value: %d\n", player.GetResultCode(r));
        return '?';
    }
    switch (type) {
    case GAME_NORMAL:
        // The result is the index into the letters in the order loss, draw, win, which the range
        // check above keeps valid: a normal draw gives '='.
        return "0=1"[result];
    case GAME_BYE:
        // oldLetters is tested first and so overrides engineForm.
        if (oldLetters)
            return "-=+"[result];
        // The engines count a full-point bye as a pairing-allocated one, but only while the
        // latter is worth a win: else their points column would no longer add up.
        if (engineForm && result == RESULT_WIN && IsPabWorthAWin(player))
            return 'U';
        return "ZHF"[result];
    case GAME_FORFEIT:
        return "-=+"[result];
    case GAME_ADJOURNED:
    case GAME_UNRATED:
        return oldLetters ? "--+"[result] : "LDW"[result];
    default:
        return '?';
    }
}
