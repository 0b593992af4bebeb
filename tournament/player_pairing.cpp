/*
 * Records and clears pairings and answers the questions that decide who may meet whom. PairWith
 * has AllocateColor choose the colour and then writes the round to both players, so that each
 * points to the other. CanPairWith checks earlier meetings, forbidden pairs and clashing colour
 * wishes, while CanPairIgnoringColors leaves the colours out. The bye, float and ranking helpers
 * read the recorded rounds and change nothing. Round indexes start at 0, and g_CurrentRound is the
 * round being paired.
 */
#include "tournament/player.h"

#include <algorithm>
#include <strings.h>

#include "tournament/globals.h"
#include "tournament/tournament.h"

namespace {


bool IsAbsolute(int preference)
{
    return preference == COLOR_PREF_ABSOLUTE || preference == -COLOR_PREF_ABSOLUTE;
}

}  // namespace

int CPlayer::PairWith(CPlayer& opponent)
{
    int reason = 0;
    const int color = AllocateColor(opponent, &reason);
    PairBoth(g_CurrentRound, color, opponent);
    return reason;
}

void CPlayer::PairBoth(int r, int color, CPlayer& opponent)
{
    PairOneSide(r, color, opponent);
    opponent.PairOneSide(r, color == COLOR_WHITE ? COLOR_BLACK : COLOR_WHITE, *this);
}

void CPlayer::PairOneSide(int r, int color, const CPlayer& opponent)
{
    // A win with GAME_NONE marks a game that is paired but has no result yet.
    SetResult(r, RESULT_WIN, GAME_NONE, false);
    SetColor(r, color);
    // Score(r) covers only rounds before r, so the result just set has no influence, whichever
    // side is written first. With 6 against 5 this player floats down and the other one up.
    const int own = Score(r);
    const int other = opponent.Score(r);
    SetFloat(r, other < own ? FLOAT_DOWN : (other > own ? FLOAT_UP : FLOAT_NONE));
    SetOpponent(r, &opponent);
}

void CPlayer::ClearPairing(int r)
{
    // The opponent must be fetched first, because clearing this player erases the link to it.
    CPlayer* const opponent = GetOpponent(r);
    auto clear = [r](CPlayer& player) {
        player.m_Color[r] = COLOR_NONE;
        player.m_Float[r] = FLOAT_NONE;
        player.m_Opponent[r] = NO_OPPONENT;
        player.m_Result[r] = static_cast<int8_t>(player.IsUnavailable(r) ? 0 : FullResultByte());
        player.m_GameType[r] = GAME_NONE;
    };
    clear(*this);
    if (opponent != nullptr)
        clear(*opponent);
}

bool CPlayer::IsTopscorerInLastRound(int r) const
{
    if (r != g_RoundCount - 1)
        return false;
    int points = 0;
    for (int i = 0; i < r; ++i)
        if (IsScored(i))
            points += GetPointsEx(i, POINTS_ON_HALF_SCALE);
    // More than half of the possible points is needed. With two points per win, after 8 rounds
    // that is at least 9 of 16, whatever scoring the tournament uses.
    return points > r;
}

namespace {

// Met before in a game that was not lost or won by forfeit, or forbidden to meet.
bool MayNotMeet(const CPlayer& a, const CPlayer& b)
{
    // A forfeited game was not played, so the two may still be paired again.
    for (int i = 0; i < g_CurrentRound; ++i)
        if (a.GetOpponentIndex(i) == b.GetIndex() && a.GetGameType(i) != GAME_FORFEIT)
            return true;
    const CTournament* const tournament = a.GetTournament();
    return g_ForbiddenPairCount > 0 && tournament != nullptr && tournament->IsForbiddenPair(a, b);
}

}  // namespace

bool CPlayer::CanPairWith(const CPlayer& other) const
{
    if (MayNotMeet(*this, other))
        return false;
    const int r = g_CurrentRound;
    // A topscorer's wish counts as 0, so one topscorer in the pair is enough to lift the colour
    // bar. Otherwise two absolute wishes for the same colour rule the pairing out.
    const int own = IsTopscorerInLastRound(r) ? 0 : ColorPreference();
    const int theirs = other.IsTopscorerInLastRound(r) ? 0 : other.ColorPreference();
    return !(own == theirs && IsAbsolute(own));
}

bool CPlayer::CanPairIgnoringColors(const CPlayer& other, bool force) const
{
    const int r = g_CurrentRound;
    if (!force && !IsTopscorerInLastRound(r) && !other.IsTopscorerInLastRound(r))
        return false;
    return !MayNotMeet(*this, other);
}

// A win by forfeit counts like a pairing-allocated bye, since it also brought points without a
// game.
int CPlayer::PairingAllocatedByeCount(int n) const
{
    int count = 0;
    for (int r = 0; r < n; ++r)
        if (m_GameType[r] == GAME_PAB || (m_GameType[r] == GAME_FORFEIT && GetResult(r) == RESULT_WIN))
            ++count;
    return count;
}

bool CPlayer::MayGetPairingAllocatedBye(int n) const
{
    // No count can exceed n, so n is a fitting start for the minimum. A player with one such bye
    // has to wait as long as somebody has none.
    int fewest = n;
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        fewest = std::min(fewest, g_Players[slot]->PairingAllocatedByeCount(n));
    return PairingAllocatedByeCount(n) <= fewest;
}

int CPlayer::FloatRoundBefore(int r) const
{
    // The check keeps the index from going below 0; an early round reads as having no float.
    return r < 1 ? FLOAT_NONE : m_Float[r - 1];
}

int CPlayer::FloatTwoRoundsBefore(int r) const
{
    return r < 2 ? FLOAT_NONE : m_Float[r - 2];
}

bool CPlayer::NoDownfloatPrevRound() const
{
    return FloatRoundBefore(g_CurrentRound) != FLOAT_DOWN;
}

bool CPlayer::NoUpfloatPrevRound() const
{
    return FloatRoundBefore(g_CurrentRound) != FLOAT_UP;
}

bool CPlayer::NoDownfloatTwoRoundsBack() const
{
    return FloatTwoRoundsBefore(g_CurrentRound) != FLOAT_DOWN;
}

bool CPlayer::NoUpfloatTwoRoundsBack() const
{
    return FloatTwoRoundsBefore(g_CurrentRound) != FLOAT_UP;
}

// The higher rating goes first, then the better title, then the name without regard to case.
bool CPlayer::RanksBefore(const CPlayer& other) const
{
    if (m_Rating != other.m_Rating)
        return m_Rating > other.m_Rating;
    const int own = TitleOrder();
    const int theirs = other.TitleOrder();
    if (own != theirs)
        return own < theirs;
    return strcasecmp(m_Name, other.m_Name) <= 0;
}

int CPlayer::TitleOrder() const
{
    switch (m_Title) {
    case TITLE_GM:
        return 0;
    case TITLE_IM:
        return 1;
    case TITLE_WGM:
        return 2;
    case TITLE_FM:
        return 3;
    case TITLE_WIM:
        return 4;
    case TITLE_CM:
        return 5;
    case TITLE_WFM:
        return 6;
    case TITLE_WCM:
        return 7;
    // National titles and untitled players share the last place, so the name decides between them.
    default:
        return 8;
    }
}
