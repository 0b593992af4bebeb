/*
 * Writes the pairing log of g_CurrentRound: one line for each board with both players, followed by
 * the byes and the losses by default. WritePairingLog finds the white player of a table, prints
 * both scores and pairing numbers, and then calls WritePairingLogMarks on white to finish the line
 * with the rule marks. All output is appended to the shared report buffer, so the order of the
 * calls is the order of the text.
 */
#include "reports/report_buffer.h"
#include "tournament/globals.h"
#include "tournament/player.h"
#include "tournament/tournament.h"

namespace {

// The pairing log reads any preference 1..3 as white and everything else, no
// preference included, as black.
int PreferenceSign(const CPlayer& player)
{
    const int preference = player.ColorPreference();
    return preference >= 1 && preference <= 3 ? COLOR_WHITE : COLOR_BLACK;
}

// True only if the player floats in round r and the matching predicate for the previous round
// denies that direction; a player who does not float is not marked.
bool RepeatsFloatOfPreviousRound(const CPlayer& player, int r)
{
    const int floatCode = player.GetFloat(r);
    return (floatCode == FLOAT_UP && !player.NoUpfloatPrevRound()) ||
           (floatCode == FLOAT_DOWN && !player.NoDownfloatPrevRound());
}

bool RepeatsFloatOfTwoRoundsBack(const CPlayer& player, int r)
{
    const int floatCode = player.GetFloat(r);
    return (floatCode == FLOAT_UP && !player.NoUpfloatTwoRoundsBack()) ||
           (floatCode == FLOAT_DOWN && !player.NoDownfloatTwoRoundsBack());
}

// The format must take an integer and then a string. Scores are in half points, so 5 prints as 2
// and .5, while 4 prints as 2 and two blanks to keep the width.
void WriteScore(const CPlayer& player, int r, const char* format)
{
    const int score = player.Score(r);
    ReportPrintfNoLimit(format, score / 2, score % 2 != 0 ? ".5" : "  ");
}

const CPlayer* WhitePlayerAtTable(int table, int r)
{
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        const CPlayer* const player = g_Players[slot];
        if (player->GetTable(r) == table && player->GetColor(r) == COLOR_WHITE)
            return player;
    }
    return nullptr;
}

void WriteByes(int r)
{
    bool any = false;
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        const CPlayer& player = *g_Players[slot];
        const int type = player.GetGameType(r);
        if (player.GetOpponent(r) != nullptr || (type != GAME_BYE && type != GAME_PAB))
            continue;
        // The label waits for the first player who qualifies, so a round without byes writes
        // neither label nor blank line.
        if (!any)
            ReportPrintfNoLimit("Bye ");
        any = true;
        ReportPrintfNoLimit("%d", player.GetPairingNumber() + 1);
        if (!player.MayGetPairingAllocatedBye(r))
            ReportPrintfNoLimit("(B1b violation)");
        ReportPrintfNoLimit(" ");
    }
    if (any)
        ReportPrintfNoLimit("\n\n");
}

void WriteLossesByDefault(int r)
{
    bool any = false;
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        const CPlayer& player = *g_Players[slot];
        // The opponent is not looked at here, so the loser of a forfeited game is listed whether
        // or not someone was seated opposite.
        if (player.GetGameType(r) != GAME_FORFEIT || player.GetPoints(r) != 0)
            continue;
        if (!any)
            ReportPrintfNoLimit("Loss by default ");
        any = true;
        ReportPrintfNoLimit("%d ", player.GetPairingNumber() + 1);
    }
    if (any)
        ReportPrintfNoLimit("\n\n");
}

}  // namespace

// Called on the white player. The round is read from g_CurrentRound, the same value the caller
// used for the start of the line.
void CPlayer::WritePairingLogMarks() const
{
    const int r = g_CurrentRound;
    const CPlayer* const black = GetOpponent(r);
    if (black == nullptr)
        return;
    ReportPrintf("%s", CanPairWith(*black) ? "       " : "no     ");
    // A letter marks the side whose colour differs from its preference sign. A player without a
    // preference counts as black, so such a player seated as white gets a W.
    ReportPrintf("%s%s", GetColor(r) == PreferenceSign(*this) ? " " : "W",
                 black->GetColor(r) == PreferenceSign(*black) ? "  " : "B ");
    ReportPrintf("%s%s", RepeatsFloatOfPreviousRound(*this, r) ? "W" : " ",
                 RepeatsFloatOfPreviousRound(*black, r) ? "B " : "  ");
    ReportPrintf("%s%s", RepeatsFloatOfTwoRoundsBack(*this, r) ? "W" : " ",
                 RepeatsFloatOfTwoRoundsBack(*black, r) ? "B " : "  ");
    ReportPrintf("\n");
}

void CTournament::WritePairingLog() const
{
    const int r = g_CurrentRound;
    // Rejects rounds that are unpaired or out of range before any per-round data is read.
    if (r >= g_RoundsPaired || r < 0 || r >= MAX_ROUNDS) {
        ReportPrintfNoLimit("\nNo Pairing made\n");
        return;
    }
    ReportPrintfNoLimit("Pairing of round %d\n\n", r + 1);
    // WritePairingLogMarks fills these columns in the same order: whether the two can meet,
    // colour, float of the previous round, float of two rounds back.
    ReportPrintfNoLimit("                        B1a+B2 B4 B5 B6\n\n");
    const int lastTable = m_FirstTable + g_PlayerCount / 2 - 1;
    for (int table = m_FirstTable; table <= lastTable; ++table) {
        const CPlayer* const white = WhitePlayerAtTable(table, r);
        if (white == nullptr)
            continue;
        const CPlayer* const black = white->GetOpponent(r);
        if (black == nullptr)
            continue;
        ReportPrintfNoLimit("[");
        WriteScore(*white, r, "%2d%s ..");
        WriteScore(*black, r, "%2d%s]");
        ReportPrintfNoLimit(" %3d - %3d ", white->GetPairingNumber() + 1, black->GetPairingNumber() + 1);
        white->WritePairingLogMarks();
    }
    ReportPrintfNoLimit("\n");
    WriteByes(r);
    WriteLossesByDefault(r);
}
