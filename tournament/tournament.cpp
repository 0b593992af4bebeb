/*
 * Owns the player records and settings of the one tournament and answers questions about its
 * rounds, tables and pairs. The records are built once, and g_Players[1] through
 * g_Players[g_PlayerCount] are those in use, so the lookups scan just these slots. Rounds count
 * from 0, slots from 1. The fill methods copy per-player values into the global sort arrays at
 * index slot - 1; a new fill overwrites the last, so a sort has to follow the fill for its own
 * round.
 */
#include "tournament/tournament.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "tournament/program_settings.h"
#include "tournament/sort_arrays.h"

CTournament::CTournament()
{
    // g_Players holds raw pointers into the pool, so the pool must not reallocate once they are
    // set. Adding a record beyond this capacity would leave them dangling.
    m_PlayerPool.reserve(MAX_PLAYERS);
    for (int i = 0; i < MAX_PLAYERS; ++i) {
        try {
            m_PlayerPool.emplace_back(i, this);
        } catch (const std::bad_alloc&) {
            std::fprintf(stderr, "error: not enough memory for player %d\n", i);
            std::exit(1);
        }
    }
    for (int i = 0; i < MAX_PLAYERS; ++i)
        g_Players[i + 1] = &m_PlayerPool[i];
    Reset();
}

CTournament::~CTournament()
{
    // The destructor body runs before the pool member is destroyed, so these global pointers are
    // cleared while their records still exist.
    for (auto& slot : g_Players)
        slot = nullptr;
    g_PlayerCount = 0;
}

void CTournament::Reset()
{
    m_Name[0] = '\0';
    m_ChiefArbiter[0] = '\0';
    m_DeputyArbiters[0] = '\0';
    m_City[0] = '\0';
    m_Federation[0] = '\0';
    m_WebPath[0] = '\0';
    m_WebCss[0] = '\0';
    m_WebLanguage[0] = '\0';
    m_WebStartPage = 0;
    m_DoubleRounded = 0;
    m_KeepPairingFiles = 0;
    m_ScoringSystem = SCORING_1_HALF_0;
    m_BakuAcceleration = 0;
    m_pBakuSplitPlayer.reset();
    // Copied from the program settings at this moment; a later change of the setting does not
    // reach the tournament until the next reset.
    m_StrictFide = g_ProgramSettings.m_NewStrictFide;
    m_WebFlags = 1;
    m_WebPlayerFlags = 1;
    m_WebFederation = 1;
    m_WebFemales = 1;
    m_WebFloats = 1;
    m_WebCrossTable = 1;
    m_WebLinkId = 0;
    m_WebPgn = 1;
    m_WebAbsent = 1;
    m_WebCrossTableSize = 0;
    m_StartDate.Clear();
    m_EndDate.Clear();
    m_RoundDates.clear();
    m_TimeControl[0] = '\0';
    m_TablePrefix[0] = '\0';
    m_FirstTable = 1;
    for (auto& pair : m_ForbiddenPairs)
        pair[0] = pair[1] = 0;
    // Goes through the setter so that a stored code outside the three known ones becomes
    // PAIRINGALGO_JAVAFO.
    SetPairingAlgorithm(g_ProgramSettings.m_NewPairingAlgorithm);
    m_FirstColor = FIRST_COLOR_RANDOM;
    m_FirstRoundScheme = 0;
    m_PabScore = PAB_SCORE_WIN;

    g_BuchholzSystem = 0;
    g_TeamTournament = 0;
    g_CurrentRound = 0;
    g_RoundsPaired = 0;
    // The records in the pool keep their contents; the count of 0 alone takes them out of use.
    g_PlayerCount = 0;
    g_RoundCount = 9;
    g_ForbiddenPairCount = 0;
}

void CTournament::SetPairingAlgorithm(int code)
{
    switch (code) {
    case PAIRINGALGO_WEIGHTED_MATCHING:
    case PAIRINGALGO_JAVAFO:
    case PAIRINGALGO_BBPPAIRINGS:
        m_PairingAlgorithm = code;
        break;
    default:
        m_PairingAlgorithm = PAIRINGALGO_JAVAFO;
    }
}

void CTournament::SetByePoints(int points)
{
    // Covers the rounds already paired and passes GAME_PAB again, so a bye gets new points but
    // keeps its type.
    for (int r = 0; r < g_RoundsPaired && r < MAX_ROUNDS; ++r)
        for (int slot = 1; slot <= g_PlayerCount; ++slot)
            if (g_Players[slot]->GetGameType(r) == GAME_PAB)
                g_Players[slot]->SetResult(r, points, GAME_PAB, false);
}

bool CTournament::EnsureRoundDate(int r)
{
    if (r < 0 || r >= MAX_ROUNDS)
        return false;
    // Growing fills the gap with unset dates: with 2 dates held, r = 4 resizes to 5 and leaves
    // rounds 2 and 3 unset.
    if (static_cast<int>(m_RoundDates.size()) <= r)
        m_RoundDates.resize(r + 1);
    return true;
}

bool CTournament::SetRoundDate(int r, int year, int month, int day)
{
    return SetRoundDateValue(r, CDate(year, month, day));
}

bool CTournament::SetRoundDateValue(int r, const CDate& date)
{
    if (!EnsureRoundDate(r))
        return false;
    m_RoundDates[r] = date;
    // An unset date is stored as well but gives false, so false does not prove that the old date
    // is still there.
    return m_RoundDates[r].IsSet();
}

void CTournament::ClearRoundDate(int r)
{
    if (EnsureRoundDate(r))
        m_RoundDates[r].Clear();
}

CDate CTournament::GetRoundDate(int r) const
{
    if (r < 0 || r >= static_cast<int>(m_RoundDates.size()))
        return {};
    return m_RoundDates[r];
}

bool CTournament::HasRoundDate(int r) const
{
    return GetRoundDate(r).IsSet();
}

std::string CTournament::FormatRoundDate(int r, const char* pattern) const
{
    return GetRoundDate(r).FormatStrftime(pattern);
}

CPlayer* CTournament::FindTableOpponent(const CPlayer* player, int r) const
{
    // Table 0 stands for no table. Without this test, two unpaired players would be taken for
    // opponents.
    if (player == nullptr || player->GetTable(r) == 0)
        return nullptr;
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        CPlayer* const other = g_Players[slot];
        if (other != player && other->GetTable(r) == player->GetTable(r))
            return other;
    }
    return nullptr;
}

int CTournament::IndexFromPairingNumber(int n) const
{
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        if (g_Players[slot]->GetPairingNumber() + 1 == n)
            return slot;
    return 0;
}

bool CTournament::HasPlayersToPair(int r) const
{
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        if (g_Players[slot]->CanBePaired(r) && g_Players[slot]->GetOpponentIndex(r) == NO_OPPONENT)
            return true;
    return false;
}

bool CTournament::IsForbiddenPair(const CPlayer& a, const CPlayer& b) const
{
    // Forbidden pairs are kept as pairing numbers counted from 1, not as slots, hence the + 1 on
    // the stored number.
    const int pa = a.GetPairingNumber() + 1;
    const int pb = b.GetPairingNumber() + 1;
    // The count is a global apart from the array, so it is capped to keep the loop inside
    // m_ForbiddenPairs.
    const int count = std::min<int>(g_ForbiddenPairCount, MAX_FORBIDDEN_PAIRS);
    for (int k = 0; k < count; ++k) {
        const int first = m_ForbiddenPairs[k][0];
        const int second = m_ForbiddenPairs[k][1];
        if ((first == pa && second == pb) || (first == pb && second == pa))
            return true;
    }
    return false;
}

bool CTournament::IsLastBoardUsedInRound(int r) const
{
    // With one player and first table 1 the formula below gives 1 + 0 - 1 = 0, the number of
    // unpaired players, and would report a board in use. With 9 players it gives 1 + 4 - 1 = 4.
    if (g_PlayerCount < 2)
        return false;
    const int lastTable = m_FirstTable + g_PlayerCount / 2 - 1;
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        if (g_Players[slot]->GetTable(r) == lastTable)
            return true;
    return false;
}

bool CTournament::IsLastBoardUsed() const
{
    for (int r = 0; r < g_RoundCount && r < MAX_ROUNDS; ++r)
        if (IsLastBoardUsedInRound(r))
            return true;
    return false;
}

bool CTournament::IsRoundRobin() const
{
    // An odd field is rounded up because one player sits out each round: 7 players give 8, so 7
    // rounds or, played twice, 14 match. Only the counts are compared, so any 10-player event over
    // 9 rounds matches too.
    const int even = g_PlayerCount + (g_PlayerCount % 2);
    return g_RoundCount == even - 1 || g_RoundCount == 2 * (even - 1);
}

int CTournament::CountMissingResults(int r) const
{
    int count = 0;
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        const CPlayer& player = *g_Players[slot];
        const CPlayer* const opponent = player.GetOpponent(r);
        // Counted from each player's side, so a game between two players who name each other adds
        // 2.
        if (opponent != nullptr && player.GetGameType(r) == GAME_NONE && opponent->GetGameType(r) == GAME_NONE)
            ++count;
    }
    return count;
}

void CTournament::FillSortArrays(int r) const
{
    FillStandingValues(r);
    // Finds the lowest bye count in the field, starting from r as the upper bound. Counts of 1, 0
    // and 1 at r = 3 make only the second player eligible; once all three have 1, all are eligible
    // again.
    int fewestByes = r;
    for (int i = 0; i < g_PlayerCount; ++i)
        fewestByes = std::min(fewestByes, g_Players[i + 1]->PairingAllocatedByeCount(r));
    for (int i = 0; i < g_PlayerCount; ++i)
        g_SortByeEligible[i] = g_Players[i + 1]->PairingAllocatedByeCount(r) <= fewestByes ? 1 : 0;
}

void CTournament::FillRankingArrays() const
{
    // Leaves g_SortByeEligible as the last FillSortArrays set it.
    FillStandingValues(g_CurrentRound);
}

void CTournament::FillStandingValues(int r) const
{
    for (int i = 0; i < g_PlayerCount; ++i) {
        const CPlayer& player = *g_Players[i + 1];
        g_SortScore[i] = player.Score(r);
        g_SortBoardPoints[i] = player.BoardPoints(r);
        g_SortBuchholz[i] = player.Buchholz(r);
        g_SortSonnebornBerger[i] = player.SonnebornBerger(r);
        g_SortProgressive[i] = player.ProgressiveScore(r);
        // Each float becomes a pair of flags; a round without a float gives 0 in both.
        g_SortDownfloatLast[i] = player.FloatRoundBefore(r) == FLOAT_DOWN ? 1 : 0;
        g_SortUpfloatLast[i] = player.FloatRoundBefore(r) == FLOAT_UP ? 1 : 0;
        g_SortDownfloatPrev[i] = player.FloatTwoRoundsBefore(r) == FLOAT_DOWN ? 1 : 0;
        g_SortUpfloatPrev[i] = player.FloatTwoRoundsBefore(r) == FLOAT_UP ? 1 : 0;
    }
}
