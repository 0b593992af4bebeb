/*
 * Lists present and absent players and changes their absences from a given round on. Rounds are
 * indexed from 0, and loops stop at PlannedRounds, which keeps the global round count within the
 * limits of MAX_ROUNDS. Typed rounds pass through AbsentRoundsFromText first, and its flags then
 * go to MarkAbsent in the Rounds mode. Absence is held in two ways, as a flag per round and as a
 * withdrawal of the whole player, and the functions keep both in view. Messages are collected as
 * notices for the caller to show.
 */
#include "app/core/pairing_sheet/round_absences.h"

#include <algorithm>

#include "tournament/globals.h"
#include "tournament/number_list.h"
#include "tournament/player.h"

namespace {

int PlannedRounds()
{
    return std::clamp<int>(g_RoundCount, 0, MAX_ROUNDS);
}

// One absent round from r on is enough, and a withdrawal counts whatever the flags say. Absences
// before r do not count.
bool IsAbsentFrom(const CPlayer& player, int r)
{
    if (player.IsWithdrawn())
        return true;
    for (int k = std::max(r, 0); k < PlannedRounds(); ++k)
        if (player.IsAbsent(k))
            return true;
    return false;
}

// One test with two outcomes, so for the same r each player is in exactly one of the present and
// absent lists.
std::vector<CPlayer*> PlayersWhere(bool absent, int r)
{
    std::vector<CPlayer*> players;
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        if (IsAbsentFrom(*g_Players[slot], r) == absent)
            players.push_back(g_Players[slot]);
    return players;
}

// Every round from first on without a result yet becomes absent.
void MarkOpenRoundsFrom(CPlayer& player, int first)
{
    for (int k = first; k < PlannedRounds(); ++k)
        if (player.GetGameType(k) == GAME_NONE)
            player.SetAbsent(k, true);
}

}  // namespace

std::vector<CPlayer*> PresentPlayers(int r)
{
    return PlayersWhere(false, r);
}

std::vector<CPlayer*> AbsentPlayers(int r)
{
    return PlayersWhere(true, r);
}

std::optional<std::vector<bool>> AbsentRoundsFromText(std::string_view text, int r,
                                                      std::vector<sAbsenceNotice>& notices)
{
    // Blank text is turned away before parsing, so it gives nullopt and not a list without rounds.
    if (text.find_first_not_of(' ') == std::string_view::npos)
        return std::nullopt;
    std::vector<bool> rounds(PlannedRounds(), false);
    if (!ParseNumberList(text, rounds, PlannedRounds()))
        return std::nullopt;
    // Brings the flags back to one per planned round whatever size parsing left, so the indexing
    // below stays in range.
    rounds.resize(PlannedRounds());
    bool dropped = false;
    // With r = 2, flags for indices 0 and 1 are cleared. However many are dropped, a single notice
    // is added.
    for (int k = 0; k < r && k < PlannedRounds(); ++k) {
        dropped = dropped || rounds[k];
        rounds[k] = false;
    }
    if (dropped)
        notices.push_back({"Players cannot be marked absent for previous rounds, since those games are already "
                           "paired. Ignoring previous rounds",
                           true});
    return rounds;
}

void MarkAbsent(CPlayer& player, int r, AbsentMode mode, const std::vector<bool>& rounds,
                std::vector<sAbsenceNotice>& notices)
{
    // The current round is judged by its opponent as well as its game type, since an opponent
    // alone already rules out an absence.
    const bool hasOpponent = player.GetOpponent(r) != nullptr;
    const bool hasBye = player.GetGameType(r) == GAME_BYE;
    switch (mode) {
    case AbsentMode::CurrentRound:
        if (hasOpponent)
            notices.push_back({"This player already has an opponent this round"});
        else if (hasBye)
            notices.push_back({"This player already has a Bye Result this round"});
        else
            player.SetAbsent(r, true);
        return;
    case AbsentMode::RemainingRounds:
        if (hasOpponent || hasBye) {
            // The current round keeps its opponent or bye; a withdrawal would take it away.
            notices.push_back({hasOpponent ? "This player already has an opponent this round. Absence will start "
                                             "at the next round"
                                           : "This player already has Bye Result this round. Absence will start at "
                                             "the next round"});
            MarkOpenRoundsFrom(player, r + 1);
            return;
        }
        // With nothing standing in round r, the player is flagged from r on and also withdrawn.
        // The branch above flags from r + 1 and leaves the withdrawal state alone.
        MarkOpenRoundsFrom(player, r);
        player.SetWithdrawn(1);
        return;
    case AbsentMode::Rounds: {
        bool dropped = false;
        // Built up separately so that all refusals are known before the player is changed.
        std::vector<bool> marked(PlannedRounds(), false);
        for (int k = std::max(r, 0); k < PlannedRounds() && k < static_cast<int>(rounds.size()); ++k) {
            if (!rounds[k])
                continue;
            // Later rounds are judged by game type alone. With r = 2, rounds 2 and 4 requested and
            // a bye in 2, only 4 is marked and one notice is added.
            const bool standing = player.GetGameType(k) != GAME_NONE || (k == r && hasOpponent);
            dropped = dropped || standing;
            marked[k] = !standing;
        }
        if (dropped)
            notices.push_back({"Players cannot be marked absent for upcoming rounds where they already have Bye "
                               "Results standing. Ignoring those rounds",
                               true});
        // The given rounds replace a withdrawal; left in place, it would still make the player
        // count as absent from every round.
        player.SetWithdrawn(0);
        for (int k = std::max(r, 0); k < PlannedRounds(); ++k)
            player.SetAbsent(k, marked[k]);
        return;
    }
    }
}

// Both forms of absence must go: with only the flags cleared, a withdrawn player would stay in
// AbsentPlayers.
void RemoveAbsence(CPlayer& player, int r)
{
    player.SetWithdrawn(0);
    for (int k = std::max(r, 0); k < PlannedRounds(); ++k)
        player.SetAbsent(k, false);
}
