/*
 * Loads a score bracket and derives the numbers its matching works with. init_score_bracket picks
 * unpaired players in descending score, so own members take indices 0 to ivn - 1 and look-ahead
 * members follow up to ivm - 1. Pair permissions, colour tables and the values ivp and ivx are
 * then computed from that list. The list, matrices and mates are globals shared between brackets
 * and describe the one filled last, so a bracket has to be matched and applied before another is
 * filled.
 */
#include <algorithm>
#include <cstdlib>

#include "pairing/bracket_state.h"
#include "pairing/explain_log.h"
#include "pairing/score_bracket.h"
#include "tournament/globals.h"
#include "tournament/player.h"
#include "tournament/sort_arrays.h"

namespace {

int Sign(int value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

bool IsPrepareType(int type)
{
    return type == BRACKET_PREPARE_FIRST || type == BRACKET_PREPARE_REMAINDER || type == BRACKET_BUCHHOLZ_PREPARE;
}

bool IsBuchholzType(int type)
{
    return type == BRACKET_BUCHHOLZ_PREPARE || type == BRACKET_BUCHHOLZ_PAIR;
}

}  // namespace

// Both constructors end up here, and the shared mates are wiped too, so creating a bracket while
// another is in use loses that one's kept solution.
void CScoreBracket::Init()
{
    ivn = 0;
    ivm = 0;
    ivhomo = 1;
    CalcBracketValues();
}

// g_BracketMembers is used from index 1 but stores 0-based positions, while g_Players counts from
// 1, hence the two offsets.
CPlayer& CScoreBracket::MemberPlayer(int k) const
{
    return *g_Players[g_BracketMembers[k + 1] + 1];
}

int CScoreBracket::MemberScore(int k) const
{
    return g_SortScore[g_BracketMembers[k + 1]];
}

// Score comes first, so sorting all members keeps the own ones ahead of the look-ahead ones and
// ivn stays valid. The last comparison, by position, leaves no ties between different players.
bool CompareBracketPlayers(int a, int b)
{
    if (g_SortScore[a] != g_SortScore[b])
        return g_SortScore[a] > g_SortScore[b];
    if (g_TeamTournament && g_SortBoardPoints[a] != g_SortBoardPoints[b])
        return g_SortBoardPoints[a] > g_SortBoardPoints[b];
    if (g_SortBuchholz[a] != g_SortBuchholz[b])
        return g_SortBuchholz[a] > g_SortBuchholz[b];
    if (g_SortSonnebornBerger[a] != g_SortSonnebornBerger[b])
        return g_SortSonnebornBerger[a] > g_SortSonnebornBerger[b];
    return a < b;
}

// Appends in position order and skips players who already have an opponent this round, so pairs
// made earlier stay out of the bracket.
int CScoreBracket::AddPlayersWithScore(CPlayer* const* players, int score, int count)
{
    const int limit = std::min(count, MAX_PLAYERS);
    int added = 0;
    for (int position = 0; position < limit; ++position) {
        const CPlayer& player = *players[position + 1];
        if (g_SortScore[position] != score || !player.CanBePaired(g_CurrentRound) ||
            player.GetOpponent(g_CurrentRound) != nullptr)
            continue;
        if (ivm >= MAX_PLAYERS)
            break;
        g_BracketMembers[ivm + 1] = position;
        ++ivm;
        ++added;
    }
    return added;
}

int CScoreBracket::init_score_bracket(CPlayer* const* players, int count, int type)
{
    m_Type = type;
    ivm = 0;
    count = std::clamp(count, 0, MAX_PLAYERS);
    int top = 0;
    for (int position = 0; position < count; ++position)
        top = position == 0 ? g_SortScore[0] : std::max(top, g_SortScore[position]);

    int higher = 0;
    while (top > ivscore) {
        higher += AddPlayersWithScore(players, top, count);
        --top;
    }
    // With every score below the bracket's, nobody is resident: the lower scores join below.
    const int residents = top == ivscore ? AddPlayersWithScore(players, top, count) : 0;
    ivn = ivm;

    // Prepare types stop at the nearest lower score that yields a player; the pair types go on
    // down to score 0.
    for (int lower = ivscore - 1; lower >= 0; --lower)
        if (AddPlayersWithScore(players, lower, count) > 0 && IsPrepareType(type))
            break;

    // Two players from above with five residents make a heterogeneous bracket; five from above
    // with two residents are treated as homogeneous.
    if (type == BRACKET_PREPARE_FIRST || type == BRACKET_PAIR_FIRST)
        ivhomo = (higher > 0 && higher < residents) ? 0 : 1;
    else
        ivhomo = 1;

    if (IsBuchholzType(type))
        std::sort(g_BracketMembers.begin() + 1, g_BracketMembers.begin() + 1 + ivm, CompareBracketPlayers);

    CalcBracketValues();
    if (ExplainEnabled())
        ExplainFill(residents, higher);
    return residents;
}

// The order matters: the matrices step supplies the permissions and preferences that calc_p_C3_A6
// counts, and calc_x_C2_A8 needs the ivp and ivfirst_p set there.
void CScoreBracket::CalcBracketValues()
{
    std::fill(g_MemberFree.begin(), g_MemberFree.end(), 1);
    std::fill(g_MemberMate.begin(), g_MemberMate.end(), NO_OPPONENT);
    std::fill(g_BestMate.begin(), g_BestMate.end(), NO_OPPONENT);
    BuildPairMatrices();
    calc_p_C3_A6();
    calc_x_C2_A8();
}

void CScoreBracket::BuildPairMatrices()
{
    g_PairAllowed.Clear(ivm + 1);
    g_ColorMatch.Clear(ivm + 1);
    g_MildColorMatch.Clear(ivm + 1);
    for (int k = 0; k < ivm; ++k)
        g_MemberColorPref[k] = MemberPlayer(k).ColorPreference();

    for (int i = 0; i < ivm; ++i) {
        const CPlayer& player = MemberPlayer(i);
        const int a = g_MemberColorPref[i];
        for (int k = 0; k < i; ++k) {
            const int d = g_MemberColorPref[k];
            const bool sameSign = Sign(a) != 0 && Sign(a) == Sign(d);
            const bool colorOk = !sameSign;
            // Two wishes for the same colour still count as a mild match when either of them is
            // only mild.
            const bool strongOk = colorOk || std::abs(a) == COLOR_PREF_MILD || std::abs(d) == COLOR_PREF_MILD;
            const bool compatible = !(sameSign && std::abs(a) == COLOR_PREF_ABSOLUTE && std::abs(d) == COLOR_PREF_ABSOLUTE);
            if (!player.CanPairIgnoringColors(MemberPlayer(k), compatible))
                continue;
            g_PairAllowed.SetBoth(i, k, true);
            g_ColorMatch.SetBoth(i, k, colorOk);
            g_MildColorMatch.SetBoth(i, k, strongOk);
        }
    }

    for (int k = 0; k < ivm; ++k) {
        const CPlayer& player = MemberPlayer(k);
        const bool atScore = MemberScore(k) == ivscore;
        // Downfloat marks are limited to members at exactly the bracket's score, so players from
        // above get false here.
        g_DownfloatB5[k] = !player.NoDownfloatPrevRound() && atScore;
        g_DownfloatB6[k] = !player.NoDownfloatTwoRoundsBack() && atScore;
        g_UpfloatB5[k] = !player.NoUpfloatPrevRound();
        g_UpfloatB6[k] = !player.NoUpfloatTwoRoundsBack();
        g_MemberByeAllowed[k] = g_SortByeEligible[g_BracketMembers[k + 1]];
    }
}

void CScoreBracket::calc_p_C3_A6()
{
    auto hasPartner = [this](int i) {
        for (int j = 0; j < ivn; ++j)
            if (j != i && g_PairAllowed.Test(i, j) && !(MemberScore(i) > ivscore && MemberScore(j) > ivscore))
                return true;
        return false;
    };
    if (ivhomo) {
        int withPartner = 0;
        int absoluteBlack = 0;
        int absoluteWhite = 0;
        for (int i = 0; i < ivn; ++i) {
            withPartner += hasPartner(i) ? 1 : 0;
            absoluteBlack += g_MemberColorPref[i] == -COLOR_PREF_ABSOLUTE ? 1 : 0;
            absoluteWhite += g_MemberColorPref[i] == COLOR_PREF_ABSOLUTE ? 1 : 0;
        }
        // This is an estimate, since hasPartner looks at each member alone. With six members who
        // all have a partner, four of them absolute for White, it is min(3, 6, 2) = 2, as each
        // pair needs one player who is not absolute for White.
        ivp = std::min({withPartner / 2, ivn - absoluteBlack, ivn - absoluteWhite});
        ivfirst_p = ivn / 2;
        return;
    }
    // Players from above were added first, so they fill indices 0 to ivp - 1 and the residents
    // start at ivp.
    ivp = 0;
    for (int i = 0; i < ivn; ++i)
        ivp += MemberScore(i) > ivscore ? 1 : 0;
    ivfirst_p = ivp;
    int residentsWithPartner = 0;
    int absoluteBlack = 0;
    int absoluteWhite = 0;
    for (int i = ivp; i < ivn; ++i) {
        residentsWithPartner += hasPartner(i) ? 1 : 0;
        absoluteBlack += g_MemberColorPref[i] == -COLOR_PREF_ABSOLUTE ? 1 : 0;
        absoluteWhite += g_MemberColorPref[i] == COLOR_PREF_ABSOLUTE ? 1 : 0;
    }
    const int residents = ivn - ivp;
    // Each player from above uses up one resident: with 2 from above and 7 residents who have a
    // partner, (7 - 2) / 2 leaves 2 pairs.
    ivsub_p = std::min({(residentsWithPartner - ivp) / 2, residents - absoluteBlack, residents - absoluteWhite});
}

void CScoreBracket::calc_x_C2_A8()
{
    int white = 0;
    int black = 0;
    int strongWhite = 0;
    int strongBlack = 0;
    for (int i = 0; i < ivn; ++i) {
        const int preference = g_MemberColorPref[i];
        white += preference > 0 ? 1 : 0;
        black += preference < 0 ? 1 : 0;
        strongWhite += preference > COLOR_PREF_MILD ? 1 : 0;
        strongBlack += preference < -COLOR_PREF_MILD ? 1 : 0;
    }
    // If 5 of 6 members want White, half is 3 and ivx becomes 2: of three pairs, two cannot
    // satisfy both players.
    const int half = (ivn + 1) / 2;
    ivx = std::max(0, std::max(white, black) - half);
    ivmild_x = std::max(0, std::max(strongWhite, strongBlack) - half);
    // Every pair that cannot be made is one fewer that can miss its colours, so in the example
    // above an ivp of 2 lowers ivx to 1. In a heterogeneous bracket both counts are equal and
    // nothing changes.
    if (ivp < ivfirst_p) {
        const int d = ivp - ivfirst_p;
        ivx = std::max(0, ivx + d);
        ivmild_x = std::max(0, ivmild_x + d);
    }
}
