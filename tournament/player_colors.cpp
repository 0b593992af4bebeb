/*
 * Decides which colour a player gets against an opponent, from the rounds before g_CurrentRound.
 * ColorPreference turns the colour history into a signed number, positive for White and negative
 * for Black, whose size is the strength of the wish. AllocateColor compares the numbers of both
 * players and goes on to strength, colour history and rank until one rule separates them. A sign
 * is returned as a colour here, so COLOR_WHITE and COLOR_BLACK have to stay 1 and -1.
 */
#include "tournament/player.h"

#include "tournament/globals.h"
#include "tournament/tournament.h"

namespace {

int Sign(int value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

int Opposite(int sign)
{
    return sign == 1 ? -1 : 1;
}

int Magnitude(int value)
{
    return value < 0 ? -value : value;
}

// The latest round before `before` with an over-the-board game, or -1.
int LatestRealGame(const CPlayer& player, int before)
{
    for (int r = before - 1; r >= 0; --r)
        if (player.HasRealGame(r))
            return r;
    return -1;
}

}  // namespace

// Whites minus Blacks over rounds 0 to n - 1, without forfeits: White, Black, White gives 1.
int CPlayer::ColorDifference(int n) const
{
    int difference = 0;
    for (int r = 0; r < n; ++r) {
        if (m_GameType[r] == GAME_FORFEIT)
            continue;
        if (m_Color[r] == COLOR_WHITE)
            ++difference;
        else if (m_Color[r] == COLOR_BLACK)
            --difference;
    }
    return difference;
}

int CPlayer::ColorPreference() const
{
    const int r = g_CurrentRound;
    const int difference = ColorDifference(r);
    // For a topscorer in the last round the balance alone creates no absolute wish: a difference
    // of -2 drops to a strong one, unless the last two games had the same colour.
    if (!IsTopscorerInLastRound(r)) {
        if (difference < -1)
            return COLOR_PREF_ABSOLUTE;
        if (difference > 1)
            return -COLOR_PREF_ABSOLUTE;
    }
    const int latest = LatestRealGame(*this, r);
    if (latest >= 0) {
        // Unplayed rounds are skipped, so White, bye, White counts as two Whites in a row and
        // demands Black.
        const int before = LatestRealGame(*this, latest);
        const int color = m_Color[latest];
        if (before >= 0 && color != COLOR_NONE && m_Color[before] == color)
            return color == COLOR_WHITE ? -COLOR_PREF_ABSOLUTE : COLOR_PREF_ABSOLUTE;
    }
    if (difference < 0)
        return COLOR_PREF_STRONG;
    if (difference > 0)
        return -COLOR_PREF_STRONG;
    if (latest >= 0)
        return m_Color[latest] == COLOR_WHITE ? -COLOR_PREF_MILD : COLOR_PREF_MILD;
    return r >= 1 ? 0 : m_InitialColor;
}

int CPlayer::AllocateColor(const CPlayer& opponent, int* reason) const
{
    const int r = g_CurrentRound;
    const int prefA = ColorPreference();
    const int prefB = opponent.ColorPreference();
    int signA = Sign(prefA);
    int signB = Sign(prefB);

    // After the first round, zero means that the player has no over-the-board game yet. The
    // smaller pairing number then decides: stored 2 and 7 stand for 3 and 8, and as 3 is odd, that
    // player gets the first colour and the other its opposite.
    if (r >= 1 && prefA == 0 && prefB == 0) {
        const bool opponentIsHigher = opponent.m_PairingNo <= m_PairingNo;
        const CPlayer& higher = opponentIsHigher ? opponent : *this;
        const int first = (m_pTournament != nullptr && m_pTournament->m_FirstColor == FIRST_COLOR_WHITE)
                              ? COLOR_WHITE
                              : COLOR_BLACK;
        const int higherSign = (higher.m_PairingNo + 1) % 2 == 1 ? first : -first;
        signA = opponentIsHigher ? -higherSign : higherSign;
        signB = -signA;
    }
    // A player without a wish gives way to the one who has a wish.
    if (signA == 0 && signB != 0)
        signA = Opposite(signB);
    else if (signB == 0 && signA != 0)
        signB = Opposite(signA);

    auto decide = [reason](int code, int color) {
        if (reason != nullptr)
            *reason = code;
        return color;
    };
    if (signA != signB)
        return decide(COLOR_REASON_PREFERENCE, signA);

    // Both want the same colour (or, in the first round, neither wants one: white to the stronger).
    const int sign = signA != 0 ? signA : COLOR_WHITE;
    if (Magnitude(prefA) > Magnitude(prefB))
        return decide(COLOR_REASON_STRENGTH, sign);
    if (Magnitude(prefB) > Magnitude(prefA))
        return decide(COLOR_REASON_STRENGTH, -sign);

    // Games are matched from the latest backwards, by order and not by round number. At the first
    // difference this player takes the colour the opponent had: White here against Black there
    // gives this player Black, so both alternate.
    int roundA = LatestRealGame(*this, r);
    int roundB = LatestRealGame(opponent, r);
    while (roundA >= 0 && roundB >= 0) {
        if (m_Color[roundA] != opponent.m_Color[roundB])
            return decide(COLOR_REASON_HISTORY, opponent.m_Color[roundB]);
        roundA = LatestRealGame(*this, roundA);
        roundB = LatestRealGame(opponent, roundB);
    }
    return decide(COLOR_REASON_RANK, ColorRankDecision(opponent, sign));
}

// The higher-ranked player gets the wanted colour; returns this player's colour.
int CPlayer::ColorRankDecision(const CPlayer& opponent, int sign) const
{
    const int r = g_CurrentRound;
    const int scoreA = Score(r);
    const int scoreB = opponent.Score(r);
    if (scoreA != scoreB)
        return scoreA > scoreB ? sign : -sign;
    if (g_BuchholzSystem) {
        const int buchholzA = Buchholz(r);
        const int buchholzB = opponent.Buchholz(r);
        if (buchholzA != buchholzB)
            return buchholzA > buchholzB ? sign : -sign;
        const int bergerA = SonnebornBerger(r);
        const int bergerB = opponent.SonnebornBerger(r);
        if (bergerA != bergerB)
            return bergerA > bergerB ? sign : -sign;
    }
    // The last resort is the list position, where the smaller one ranks higher.
    return m_ListPos < opponent.m_ListPos ? sign : -sign;
}
