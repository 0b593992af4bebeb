/*
 * Sorts players by ranking or rating, stores their ranks round by round, numbers the tables of a
 * round and turns title abbreviations into codes. Ranking and table numbering first fill shared
 * sort arrays and then compare list positions, so the arrays must belong to the wanted round when
 * the sort runs. Positions count from 0 and slots in g_Players from 1, hence the + 1 in the
 * lookups. The sorts of players are stable, so ties stay in list order.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "tournament/sort_arrays.h"
#include "tournament/standings.h"
#include "tournament/tournament.h"

namespace {

// Sets the round that the standings are computed for and restores the shown round after.
class CCurrentRoundScope {
public:
    explicit CCurrentRoundScope(int round) : m_Saved(g_CurrentRound) { g_CurrentRound = round; }
    ~CCurrentRoundScope() { g_CurrentRound = m_Saved; }
    // A copy would put the saved round back a second time, at its own end.
    CCurrentRoundScope(const CCurrentRoundScope&) = delete;
    CCurrentRoundScope& operator=(const CCurrentRoundScope&) = delete;

private:
    const int m_Saved;
};

std::vector<int> PositionsInUse()
{
    std::vector<int> positions(g_PlayerCount);
    for (int i = 0; i < g_PlayerCount; ++i)
        positions[i] = i;
    return positions;
}

// The comparison returns an int, where below 0 means that a goes first; 0 leaves both in their
// present order.
template <typename Compare>
void StableSortPositions(std::vector<int>& positions, Compare compare)
{
    std::stable_sort(positions.begin(), positions.end(), [compare](int a, int b) { return compare(a, b) < 0; });
}

}  // namespace

// CompareRanking sees two positions and nothing else, so the arrays are filled first. A result of
// {2, 0, 1} puts the player in slot 3 first.
std::vector<int> CTournament::SortByRanking() const
{
    FillRankingArrays();
    std::vector<int> positions = PositionsInUse();
    StableSortPositions(positions, CompareRanking);
    return positions;
}

std::vector<CPlayer*> CTournament::SortByRating() const
{
    std::vector<CPlayer*> players(g_Players + 1, g_Players + 1 + g_PlayerCount);
    std::stable_sort(players.begin(), players.end(),
                     [](const CPlayer* a, const CPlayer* b) { return CompareByRating(a, b) < 0; });
    return players;
}

// Starts at r and goes on to the last round, because a change in one round also affects the
// standings after it. A negative r starts at 0.
void CTournament::ComputeRanks(int r)
{
    // The limit is inclusive: with five rounds and r = 0, k runs from 0 to 5 and six standings are
    // stored.
    const int last = std::min<int>(g_RoundCount, MAX_ROUNDS);
    for (int k = std::max(r, 0); k <= last; ++k) {
        // SortByRanking takes no round, so it is passed through g_CurrentRound; the old value
        // returns at the end of each pass.
        const CCurrentRoundScope scope(k);
        const std::vector<int> order = SortByRanking();
        for (int place = 0; place < static_cast<int>(order.size()); ++place)
            g_Players[order[place] + 1]->SetRank(k, place);
    }
}

// Numbers the games from m_FirstTable on, by the higher score of the two players and then by the
// lower. With the scores 6 and 4, games of 6 against 6 come first, then 6 against 4, then 4
// against 4.
void CTournament::AssignTableNumbers(int r)
{
    if (r < 0 || r >= MAX_ROUNDS)
        return;
    FillSortArrays(r);
    std::vector<int> scores;
    for (int i = 0; i < g_PlayerCount; ++i) {
        // Table 0 means not yet numbered, which the loop below relies on. Players without an
        // opponent keep it.
        g_Players[i + 1]->SetTable(r, 0);
        scores.push_back(g_SortScore[i]);
    }
    // unique removes neighbours only, so the sort must come first: {4, 6, 4} becomes {6, 4}.
    std::sort(scores.begin(), scores.end(), std::greater<>());
    scores.erase(std::unique(scores.begin(), scores.end()), scores.end());

    const auto compare = g_BuchholzSystem == 1 ? CompareSortScoreTiebreaks : CompareSortScore;
    int table = m_FirstTable;
    for (auto higher = scores.begin(); higher != scores.end(); ++higher) {
        // The paired players of this score with their opponents' scores, in bracket order.
        std::vector<int> listed;
        for (int i = 0; i < g_PlayerCount; ++i)
            if (g_SortScore[i] == *higher && g_Players[i + 1]->GetOpponent(r) != nullptr)
                listed.push_back(i);
        StableSortPositions(listed, compare);
        std::vector<std::pair<CPlayer*, int>> games;
        for (const int i : listed) {
            CPlayer* const opponent = g_Players[i + 1]->GetOpponent(r);
            // This score is compared with the values from g_SortScore, so both must use the same
            // scale; otherwise the game would match no score and get no table.
            games.emplace_back(g_Players[i + 1], opponent->Score(r));
        }
        // Starts at the player's own score, since games against higher scores were numbered in an
        // earlier pass.
        for (auto lower = higher; lower != scores.end(); ++lower) {
            for (const auto& [player, opponentScore] : games) {
                // A game between equal scores is listed once for each player, and the test for 0
                // skips the second entry.
                if (player->GetTable(r) != 0 || opponentScore != *lower)
                    continue;
                player->SetTable(r, table);
                player->GetOpponent(r)->SetTable(r, table);
                ++table;
            }
        }
    }
}

// Case does not matter, but the whole text must match: "G", "gm" and "GM" give TITLE_GM, while
// "gm." gives TITLE_NONE.
int CTournament::ParseTitle(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    static const std::pair<const char*, int> abbreviations[] = {
        {"g", TITLE_GM},   {"gm", TITLE_GM},   {"m", TITLE_IM},   {"im", TITLE_IM},   {"wg", TITLE_WGM},
        {"wgm", TITLE_WGM}, {"wm", TITLE_WIM}, {"wim", TITLE_WIM}, {"f", TITLE_FM},   {"fm", TITLE_FM},
        {"wf", TITLE_WFM}, {"wfm", TITLE_WFM}, {"n", TITLE_NM},   {"nm", TITLE_NM},   {"c", TITLE_CM},
        {"cm", TITLE_CM},  {"wc", TITLE_WCM},  {"wcm", TITLE_WCM},
    };
    for (const auto& [abbreviation, title] : abbreviations)
        if (lower == abbreviation)
            return title;
    return TITLE_NONE;
}
