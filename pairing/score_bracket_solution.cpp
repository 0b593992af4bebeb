/*
 * Keeps the books on a bracket's pairs and turns the kept solution into real pairings. AddPair and
 * RemovePair change the shared mates and tallies in opposite directions, CopyValues takes a
 * snapshot in between, and the apply methods later write that snapshot to the players. The reset
 * methods go the other way: they clear pairs of the current round, put the forced pairs back and
 * return how many players of the score still lack an opponent. Two tables built on first use hold
 * the brackets by score, and the remaining methods write the trace.
 */
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "pairing/bracket_state.h"
#include "pairing/explain_line.h"
#include "pairing/explain_log.h"
#include "pairing/score_bracket.h"
#include "platform/console.h"
#include "tournament/globals.h"
#include "tournament/player.h"
#include "tournament/sort_arrays.h"

namespace {

struct sBracketTables {
    sBracketTables() : first(MAX_BRACKET_SCORE + 1), remainder(MAX_BRACKET_SCORE + 1)
    {
        for (int s = 0; s <= MAX_BRACKET_SCORE; ++s) {
            first[s].SetScore(s);
            remainder[s].SetScore(s);
        }
    }
    std::vector<CScoreBracket> first;
    std::vector<CScoreBracket> remainder;
};

// Building the tables constructs every bracket in them, which clears the shared mates, so a
// bracket created elsewhere must not be in use when the first request arrives.
sBracketTables& Tables()
{
    static sBracketTables tables;
    return tables;
}

// The check comes before the index is used, so a score below 0 or above MAX_BRACKET_SCORE throws
// instead of reading outside the vector.
CScoreBracket& TableEntry(std::vector<CScoreBracket>& table, int score)
{
    if (score < 0 || score > MAX_BRACKET_SCORE)
        throw std::out_of_range("score bracket out of range");
    return table[score];
}

// Adjusts the tallies of one own member entering (+1) or leaving (-1) a pair.
void CountOwnMember(int member, int change)
{
    sCriteriaCounters& counters = g_CurrentCriteria;
    const int preference = g_MemberColorPref[member];
    int& bySign = preference > 0 ? counters.unpairedWhite
                                 : (preference < 0 ? counters.unpairedBlack : counters.unpairedNone);
    bySign -= change;
    counters.paired += change;
    // The member was counted by wanted colour above and is counted a second time here by strength.
    // A wish for White of at least COLOR_PREF_STRONG changes unpairedWhite and
    // unpairedStrongWhite; a weaker one changes unpairedWhite and unpairedOther.
    int& byStrength = preference >= COLOR_PREF_STRONG
                          ? counters.unpairedStrongWhite
                          : (preference <= -COLOR_PREF_STRONG ? counters.unpairedStrongBlack : counters.unpairedOther);
    byStrength -= change;
    counters.strongPaired += change;
}

const char* HomogeneityWord(const CScoreBracket& bracket)
{
    return bracket.IsHomogeneous() ? "homogeneous" : "heterogeneous";
}

}  // namespace

CScoreBracket& ScoreBracketAt(int score)
{
    return TableEntry(Tables().first, score);
}

CScoreBracket& RemainderBracketAt(int score)
{
    return TableEntry(Tables().remainder, score);
}

namespace {

// Each tally moves by change or a multiple of it, so a call with -1 cancels one with +1 exactly,
// provided that ivn, ivp and the member tables stayed the same in between.
void ChangePair(const CScoreBracket& bracket, int i, int j, int change)
{
    const int ivn = bracket.ivn;
    const int ivp = bracket.ivp;
    sCriteriaCounters& counters = g_CurrentCriteria;
    if (i < ivn)
        CountOwnMember(i, change);
    if (j < ivn)
        CountOwnMember(j, change);
    if (i < ivn && j < ivn) {
        if (g_MildColorMatch.Test(i, j))
            counters.mildColorMatches += change;
        if (g_ColorMatch.Test(i, j))
            counters.colorMatches += change;
    }
    if (i < ivn && j < ivp) {
        counters.upB5 += g_UpfloatB5[i] ? change : 0;
        counters.upB6 += g_UpfloatB6[i] ? change : 0;
    }
    if (bracket.IsHomogeneous() && !g_BuchholzSystem) {
        // With ivp 3, i 2 and j 3 this adds 1001 + 998999 = 1000000, and the next condition adds
        // 1000 * 1000 = 1000000. The casts widen the first factor so that the products are
        // computed in 64 bits.
        if (i < ivp)
            counters.exchangePenalty += change * (static_cast<int64_t>(ivp - i) * 1001 + 998999);
        if (i < ivn && j >= ivp && j < ivn)
            counters.exchangePenalty += change * (static_cast<int64_t>(j - ivp + 1000) * 1000);
        if (g_SortScore[g_BracketMembers[j + 1]] > bracket.ivscore)
            counters.unpairedFloats += change;
    }
}

}  // namespace

// WeightedMatching passes the lower index as i. Keep that order, because the index tests in
// ChangePair treat i and j differently.
void CScoreBracket::AddPair(int i, int j)
{
    g_MemberFree[i] = 0;
    g_MemberFree[j] = 0;
    g_MemberMate[i] = j;
    g_MemberMate[j] = i;
    ChangePair(*this, i, j, +1);
}

// Leaves g_BestMate and g_BestCriteria alone, so the snapshot survives the rollback. It needs i
// and j in the same order as the matching AddPair call.
void CScoreBracket::RemovePair(int i, int j)
{
    if (CheckSearchProgress())
        std::printf("\nUsing best solution so far for %s score bracket with score %d.%d\n", HomogeneityWord(*this),
                    ivscore / 2, ivscore % 2 ? 5 : 0);
    g_MemberFree[i] = 1;
    g_MemberFree[j] = 1;
    g_MemberMate[i] = NO_OPPONENT;
    g_MemberMate[j] = NO_OPPONENT;
    ChangePair(*this, i, j, -1);
}

void CScoreBracket::CopyValues()
{
    // With ivp 4 and ivx 1 a homogeneous bracket needs at least 3 colour matches; a heterogeneous
    // one passes whatever the count.
    g_BestColorSufficient = !(ivhomo && g_CurrentCriteria.colorMatches < ivp - ivx);
    // A partner index of ivn or more is copied as it is and later tells that the member leaves the
    // bracket downwards.
    for (int i = 0; i < ivn; ++i)
        g_BestMate[i] = g_MemberMate[i];
    g_BestCriteria = g_CurrentCriteria;
    if (ExplainEnabled())
        ExplainSolution();
}

// The keyboard is polled on every 256th call only. The counter is shared, so the interval runs on
// from one bracket to the next.
bool CScoreBracket::CheckSearchProgress()
{
    ++g_SearchNodes;
    if (g_SearchNodes % 256 != 0)
        return false;
    return platform::PollConsoleKey() == platform::KEY_ESCAPE;
}

int CScoreBracket::ReapplyForcedPairsAndCount()
{
    const int r = g_CurrentRound;
    auto byPairingNumber = [](int number) -> CPlayer* {
        for (int slot = 1; slot <= g_PlayerCount; ++slot)
            if (g_Players[slot]->GetPairingNumber() == number)
                return g_Players[slot];
        return nullptr;
    };
    // The clamp keeps the loop inside the forced pair table whatever the stored count is.
    const int forced = std::clamp(g_ForcedPairCount, 0, MAX_FORCED_PAIRS);
    for (int k = 0; k < forced; ++k) {
        CPlayer* const white = byPairingNumber(g_ForcedPairs[k].white);
        // A number that no player has gives a null pointer, and such an entry is skipped, as is
        // one that names the same player twice.
        CPlayer* const black = byPairingNumber(g_ForcedPairs[k].black);
        if (white == nullptr || black == nullptr || white == black)
            continue;
        // A player of the pair who was paired elsewhere in between is freed first.
        for (CPlayer* const player : {white, black}) {
            // Two players who already face each other are not cleared; only an opponent from
            // outside the pair leads to that.
            const CPlayer* const opponent = player->GetOpponent(r);
            if (opponent != nullptr && opponent != white && opponent != black)
                player->ClearPairing(r);
        }
        // The forced colours are set after PairWith, so they have the last word over any colours
        // it assigns.
        white->PairWith(*black);
        white->SetColor(r, COLOR_WHITE);
        black->SetColor(r, COLOR_BLACK);
    }
    // Only players at exactly the bracket's score are counted; those still waiting from higher
    // scores are not part of the result.
    int unpaired = 0;
    for (int position = 0; position < g_PlayerCount; ++position) {
        const CPlayer& player = *g_Players[position + 1];
        if (g_SortScore[position] == ivscore && player.CanBePaired(r) && player.GetOpponent(r) == nullptr)
            ++unpaired;
    }
    return unpaired;
}

namespace {

// The score of an opponent by its array position; -1 when it has none.
int OpponentScore(const CPlayer& player)
{
    const CPlayer* const opponent = player.GetOpponent(g_CurrentRound);
    if (opponent == nullptr)
        return -1;
    const int position = opponent->GetListPosition();
    // A position outside the list gives -1 too, which equals no score in the bracket tables, as
    // those start at 0.
    return position >= 0 && position < g_PlayerCount ? g_SortScore[position] : -1;
}

}  // namespace

// Undoes the pairs between higher players and this score. With ivscore 6, a pair with scores 7 and
// 6 is cleared, while pairs of 6 and 6 or of 8 and 7 stay.
int CScoreBracket::ResetScoreGroup()
{
    for (int position = 0; position < g_PlayerCount; ++position) {
        CPlayer& player = *g_Players[position + 1];
        if (g_SortScore[position] > ivscore && OpponentScore(player) == ivscore)
            player.ClearPairing(g_CurrentRound);
    }
    return ReapplyForcedPairsAndCount();
}

// Undoes the pairs inside the score. With ivscore 6, a pair of 6 and 6 is cleared, while one of 7
// and 6 stays unless g_BuchholzSystem is set. Forced pairs cleared here return in the final call.
int CScoreBracket::ResetRemainder()
{
    for (int position = 0; position < g_PlayerCount; ++position) {
        CPlayer& player = *g_Players[position + 1];
        const int score = g_SortScore[position];
        const bool inLevel = score == ivscore || (g_BuchholzSystem && score > ivscore);
        if (inLevel && OpponentScore(player) == ivscore)
            player.ClearPairing(g_CurrentRound);
    }
    return ReapplyForcedPairsAndCount();
}

// White and black are told apart only after PairWith, because the colours are read from its
// outcome. Its return value appears in the trace as the rule number.
void CScoreBracket::ApplyPair(int i, int j)
{
    CPlayer& first = MemberPlayer(i);
    CPlayer& second = MemberPlayer(j);
    const int reason = first.PairWith(second);
    if (ExplainEnabled()) {
        const bool firstIsWhite = first.GetColor(g_CurrentRound) == COLOR_WHITE;
        const CPlayer& white = firstIsWhite ? first : second;
        const CPlayer& black = firstIsWhite ? second : first;
        CExplainLine()
            .RightAligned(white.GetPairingNumber() + 1, 3)
            .Text(" - ")
            .LeftAligned(black.GetPairingNumber() + 1, 3)
            .Text("  rule E")
            .Number(reason)
            .Text("\n")
            .Write();
    }
}

// In a heterogeneous bracket the first ivp members are the players from above, so just their pairs
// are committed, and residents matched with one another stay open for the remainder.
void CScoreBracket::ApplyFirstPairs()
{
    if (ExplainEnabled()) {
        DumpScoreBracket();
        CExplainLog::Write("We find the following pairings in this score bracket:\n");
    }
    for (int i = 0; i < ivp && i < ivn; ++i) {
        const int partner = g_BestMate[i];
        if (partner >= 0 && partner < ivn && partner != i)
            ApplyPair(i, partner);
    }
    if (ExplainEnabled())
        CExplainLog::Write("\n");
}

// Reads the kept solution, so it belongs after the matching and before another bracket is filled.
// A look-ahead partner counts as floating on, just like having no partner.
bool CScoreBracket::FloatsPlayerFromAbove() const
{
    for (int i = 0; i < ivp && i < ivn; ++i) {
        const int partner = g_BestMate[i];
        if (partner < 0 || partner >= ivn || partner == i)
            return true;
    }
    return false;
}

void CScoreBracket::ApplyAllPairs()
{
    if (ExplainEnabled()) {
        DumpScoreBracket();
        CExplainLog::Write("We find the following pairings in this score bracket:\n");
    }
    for (int i = 0; i < ivn; ++i) {
        // Testing partner > i takes each pair once, from its lower index. An own member matched
        // with a look-ahead player fails the second test and stays unpaired here.
        const int partner = g_BestMate[i];
        if (partner > i && partner < ivn)
            ApplyPair(i, partner);
    }
    if (ExplainEnabled())
        CExplainLog::Write("\n");
}

void CScoreBracket::DumpScoreBracket() const
{
    // Scores are in half-points, so an ivscore of 7 prints as 3.5.
    CExplainLog::Printf("The %s score bracket with %d.%d points:\n", HomogeneityWord(*this), ivscore / 2,
                        ivscore % 2 ? 5 : 0);
    CExplainLog::Printf("  S1    S2  p = %d\n", ivp);
    const int white = g_CurrentCriteria.unpairedWhite;
    const int black = g_CurrentCriteria.unpairedBlack;
    CExplainLog::Printf(" ---   ---  w = %d, b = %d, q = %d, x = q - %c = %d\n", white, black, ivn / 2,
                        white > black ? 'b' : 'w', ivx);
    auto number = [this](int k) { return MemberPlayer(k).GetPairingNumber() + 1; };
    // With ivp 2 and ivn 5 the rows show members 0 and 2, then 1 and 3, and the loop below adds
    // member 4 alone.
    for (int k = 0; k < ivp; ++k) {
        const int second = ivp + k;
        if (second < ivm)
            CExplainLine()
                .Text(" ")
                .RightAligned(number(k), 3)
                .Text("   ")
                .RightAligned(number(second), 3)
                .Text("  \n")
                .Write();
    }
    for (int k = 2 * ivp; k < ivn; ++k)
        CExplainLine().Text("       ").RightAligned(number(k), 3).Text("  \n").Write();
}

// Prints values that CalcBracketValues sets, so it has to run after that call.
void CScoreBracket::ExplainFill(int residents, int higher) const
{
    if (ivn >= 1) {
        CExplainLog::Printf("calc_p_C3_A6: ivp=%d,ivfirst_p=%d,ivsub_p=%d\n", ivp, ivfirst_p, ivsub_p);
        CExplainLog::Printf("calc_x_C2_A8: ivx=%d,ivmild_x=%d\n", ivx, ivmild_x);
    }
    CExplainLog::Printf("init_score_bracket:n=%d,n_hetero=%d,n_homo=%d,", residents, higher, residents);
    CExplainLog::Printf("ivscore=%d,ivm=%d,ivn=%d,ivhomo=%d\n", ivscore, ivm, ivn, ivhomo);
    CExplainLine players;
    players.Text("Players: ");
    // Each entry joins the 0-based member index to the 1-based list position: 0:5 means that
    // member 0 is the player at position 4.
    for (int k = 0; k < ivm; ++k)
        players.Number(k).Text(":").Number(g_BracketMembers[k + 1] + 1).Text(" ");
    players.Text("\n").Write();
}

// Runs inside CopyValues after the snapshot is complete and repeats its colour test, so the line
// about a found solution is missing when too few colours match.
void CScoreBracket::ExplainSolution() const
{
    const sCriteriaCounters& counters = g_BestCriteria;
    if (!(ivhomo && counters.colorMatches < ivp - ivx))
        CExplainLog::Write("CopyValues:Solution found\n");
    for (int i = 0; i < ivn; ++i) {
        const int partner = g_BestMate[i];
        const int position = MemberPlayer(i).GetListPosition() + 1;
        CExplainLine line;
        line.Number(i).Text(" ").Number(partner).Text(" (").Number(position);
        if (partner >= 0 && partner < ivm)
            line.Text(" ").Number(MemberPlayer(partner).GetListPosition() + 1).Text(")\n");
        else
            line.Text(" not paired)\n");
        line.Write();
    }
    CExplainLog::Printf(" %s %s with score %d\n", ivhomo ? "homog." : "heterog.", m_Final ? "final" : "not final",
                        ivscore);
    CExplainLog::Printf("%ld nodes in %ld0 mseconds\n", static_cast<long>(g_SearchNodes),
                        CExplainLog::ClockMilliseconds());
    CExplainLog::Printf(" %d unpaired score %d unpaired floats %d unpaired normals\n", counters.unpairedScore,
                        counters.unpairedFloats, counters.unpairedNormals);
    CExplainLog::Printf(" %d unpaired sub floats %d unpaired sub normals\n", counters.unpairedSubFloats,
                        counters.unpairedSubNormals);
    // In a heterogeneous bracket ivp covers only the players from above, so the expected number of
    // matches starts from ivn / 2 there.
    const int pairs = ivhomo ? ivp : ivn / 2;
    CExplainLog::Printf(" %d color matches %d\n", counters.colorMatches, pairs - ivx);
    CExplainLog::Printf(" %d mild color matches %d \n", counters.mildColorMatches, pairs - ivmild_x);
    CExplainLog::Printf(" up  : %d B5 conflicts %d B6 conflicts\n", counters.upB5, counters.upB6);
    CExplainLog::Printf(" down: %d B5 conflicts %d B6 conflicts\n", counters.downB5, counters.downB6);
    // The casts give the 64-bit counters the type that %ld expects.
    CExplainLog::Printf(" %ld exchange penalty %ld transposition penalty\n",
                        static_cast<long>(counters.exchangePenalty), static_cast<long>(counters.transpositionPenalty));
}
