/*
 * Prepares, pairs and undoes rounds, and words the questions and messages that go with these
 * steps. The functions work directly on shared state: the players in slots 1 to g_PlayerCount,
 * g_CurrentRound and g_RoundsPaired. Rounds count from zero in the code and from one in messages.
 * FirstRoundText may draw the first colour and store it in the tournament, so it has to run before
 * AssignFirstRoundColors, which leaves an undrawn colour alone. The undo functions collect the
 * players first and reset them afterwards.
 */
#include "app/core/rounds/round_road.h"

#include <algorithm>

#include "app/core/pairing_sheet/round_forced_pairs.h"
#include "pairing/bye_points.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "tournament/tournament.h"

// The order of the tests matters: round robin hides the Buchholz setting, and Baku acceleration is
// named only for an individual Dutch Swiss.
std::string PairingTypeText(const CTournament& tournament)
{
    const bool team = g_TeamTournament != 0;
    if (tournament.IsRoundRobin())
        return team ? platform::FormatText("Teams (%d players) Round Robin", g_BoardsPerMatch)
                    : "Individual Round Robin";
    if (g_BuchholzSystem)
        return team ? platform::FormatText("Teams (%d players) Swiss (Bucholz)", g_BoardsPerMatch)
                    : "Individual Swiss (Bucholz)";
    if (team)
        return platform::FormatText("Teams (%d players) Swiss (Dutch system)", g_BoardsPerMatch);
    if (tournament.m_BakuAcceleration)
        return "Individual Swiss (Dutch system) + Baku Acceleration";
    return "Individual Swiss (Dutch system)";
}

// Changes the tournament when the colour is still random: the draw is stored, so a second call
// returns the plain "First board plays" text and does not draw again. With Buchholz it returns
// before the draw and the colour setting stays as it is.
std::string FirstRoundText(CTournament& tournament)
{
    if (g_BuchholzSystem)
        return tournament.m_FirstRoundScheme == 1 ? "First round order = 1-n, 2-(n-1), 3-(n-2), ..."
                                                  : "First round order = 1-2, 3-4, 5-6.";
    switch (tournament.m_FirstColor) {
    case FIRST_COLOR_BLACK:
        return "First board plays black.";
    case FIRST_COLOR_WHITE:
        return "First board plays white.";
    default:
        break;
    }
    if (platform::RandomBelow(2) == 0) {
        tournament.m_FirstColor = FIRST_COLOR_WHITE;
        return "Random draw: First board color plays white.";
    }
    tournament.m_FirstColor = FIRST_COLOR_BLACK;
    return "Random draw: First board color plays black.";
}

std::string ByeScoreText(const CTournament& tournament)
{
    return tournament.m_PabScore == PAB_SCORE_DRAW ? "Score for Pairing Allocated Bye: draw"
                                                   : "Score for Pairing Allocated Bye: win";
}

std::string FirstRoundQuestion(const CTournament& tournament, const std::string& typeText,
                               const std::string& firstRoundText, const std::string& byeText)
{
    std::string text = "Did you assign pairing numbers to the players?\n";
    const bool roundRobin = tournament.IsRoundRobin();
    if (!roundRobin) {
        // Compares neighbours, so the loop ends one slot early. Ratings 2400, 2300, 2350 add the
        // warning once, at the rise from 2300 to 2350; equal ratings add nothing.
        for (int slot = 1; slot < g_PlayerCount; ++slot) {
            if (g_Players[slot]->GetRating() < g_Players[slot + 1]->GetRating()) {
                text += "Currently the pairing numbers do not match rating order\n";
                break;
            }
        }
    }
    text += "\n";
    // A round robin needs no first-round colour or bye text, so those arguments are ignored.
    if (roundRobin)
        return text + "Please note:\nPairing type = Round Robin due to the number of rounds and players.";
    return text + "Please note:\nPairing type =  " + typeText + "\n" + firstRoundText + "\n" + byeText;
}

void SwapRoundsOfEveryPlayer(int a, int b)
{
    // Equal rounds mean no swap, which is how DoubleRoundRobinSwap reports that there is nothing
    // to exchange.
    if (a == b || a < 0 || b < 0 || a >= MAX_ROUNDS || b >= MAX_ROUNDS)
        return;
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        CPlayer& player = *g_Players[slot];
        // Round a is saved in full before it is overwritten; otherwise round b would get its own
        // data back. A new per-round field must be added to the saving, to the copy into a and to
        // the copy into b, or it would stay behind in its old round.
        const bool absentA = player.IsAbsent(a);
        const bool pairableA = player.IsPairable(a);
        const int tableA = player.GetTable(a);
        const int colorA = player.GetColor(a);
        const int floatA = player.GetFloat(a);
        const int typeA = player.GetGameType(a);
        const int resultA = player.GetResultCode(a);
        CPlayer* const opponentA = player.GetOpponent(a);
        const int rankA = player.GetRank(a);

        player.SetAbsent(a, player.IsAbsent(b));
        player.SetPairable(a, player.IsPairable(b));
        player.SetTable(a, player.GetTable(b));
        player.SetColor(a, player.GetColor(b));
        player.SetFloat(a, player.GetFloat(b));
        player.SetResult(a, player.GetResultCode(b), player.GetGameType(b), false);
        player.SetOpponent(a, player.GetOpponent(b));
        player.SetRank(a, player.GetRank(b));

        player.SetAbsent(b, absentA);
        player.SetPairable(b, pairableA);
        player.SetTable(b, tableA);
        player.SetColor(b, colorA);
        player.SetFloat(b, floatA);
        player.SetResult(b, resultA, typeA, false);
        player.SetOpponent(b, opponentA);
        player.SetRank(b, rankA);
    }
}

void DoubleRoundRobinSwap(int& a, int& b)
{
    a = b = 0;
    // An odd field is rounded up, as one player sits out each round. A single round robin has one
    // round fewer than this number, so it returns with a and b both 0.
    const int even = g_PlayerCount + (g_PlayerCount % 2);
    if (g_RoundCount < even)
        return;
    const int half = g_RoundCount / 2;
    // Picks the last two rounds of the first half. Six players over 10 rounds give half = 5, a = 3
    // and b = 4, which are rounds 4 and 5 as shown to users. With a half below 3 the first two
    // rounds are taken.
    a = half < 3 ? 0 : half - 2;
    b = a + 1;
}

void PairAllRoundRobinRounds(CTournament& tournament)
{
    const int rounds = std::min<int>(g_RoundCount, MAX_ROUNDS);
    for (int r = 0; r < rounds; ++r) {
        for (int slot = 1; slot <= g_PlayerCount; ++slot) {
            CPlayer& player = *g_Players[slot];
            // Everyone is made pairable and stripped of old table, pairing and result before the
            // round is paired, so nothing from an earlier pairing mixes in.
            player.SetPairable(r, true);
            player.ClearPairing(r);
            player.SetTable(r, 0);
            player.SetResult(r, FullResultByte(), GAME_NONE, false);
        }
        tournament.PairRoundRobinRound(r);
    }
    // The swap moves finished pairings, so it must wait until all rounds are paired.
    int a = 0;
    int b = 0;
    DoubleRoundRobinSwap(a, b);
    SwapRoundsOfEveryPlayer(a, b);
}

void AssignFirstRoundColors(CTournament& tournament)
{
    if (g_CurrentRound != 0)
        return;
    int first = 0;
    int second = 0;
    if (g_BuchholzSystem) {
        // Has to run before the available players are collected, because that step leaves out
        // those who already have an opponent.
        tournament.PairFirstRoundBuchholz();
        first = COLOR_WHITE;
        second = COLOR_BLACK;
    } else if (tournament.m_FirstColor != FIRST_COLOR_RANDOM) {
        first = tournament.m_FirstColor;
        // Relies on the codes for white and black being each other's negative.
        second = -first;
    } else {
        return;
    }
    std::vector<CPlayer*> available;
    // Counted in advance because the halves depend on n. The loop below repeats this test, and the
    // two must stay the same.
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        if (g_Players[slot]->CanBePaired(0) && g_Players[slot]->GetOpponent(0) == nullptr)
            available.push_back(g_Players[slot]);
    const int n = static_cast<int>(available.size());
    // Dutch: the top half alternates from the first colour, the bottom half the other way
    // round. Buchholz: the top half has white.
    const int top = g_BuchholzSystem ? (n + 1) / 2 : n / 2;
    int assigned = 0;
    for (int slot = 1; slot <= g_PlayerCount && assigned < n; ++slot) {
        CPlayer& player = *g_Players[slot];
        if (!player.CanBePaired(0) || player.GetOpponent(0) != nullptr) {
            player.SetInitialColor(COLOR_NONE);
            continue;
        }
        // Six Dutch players with white first get white, black, white and then black, white, black,
        // so the first of each half have opposite colours. With seven, the Dutch top half has 3
        // players and the Buchholz one 4.
        int color = 0;
        if (g_BuchholzSystem)
            color = assigned < top ? first : second;
        else if (assigned < top)
            color = assigned % 2 == 0 ? first : second;
        else
            color = (assigned - top) % 2 == 0 ? second : first;
        player.SetInitialColor(color);
        ++assigned;
    }
}

void UndoSheetPairings(int r)
{
    // Both players of a pair are found before either is cleared, so that both lose their table.
    std::vector<CPlayer*> paired;
    // Pairing-allocated byes belong to the pairing and are undone with it; a player with some
    // other bye and no opponent is left as he is.
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        if (g_Players[slot]->GetOpponent(r) != nullptr || g_Players[slot]->HasPairingAllocatedBye(r))
            paired.push_back(g_Players[slot]);
    for (CPlayer* const player : paired) {
        player->SetPairable(r, true);
        player->ClearPairing(r);
        player->SetTable(r, 0);
    }
    // Forced pairs are dropped as well, so they do not carry over into the next pairing.
    ClearForcedPairs();
}

void GiveUnavailablePlayersByes(int r)
{
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        CPlayer& player = *g_Players[slot];
        if (!player.IsUnavailable(r))
            continue;
        // Blocks pairing and records a bye with result code 0, no float and no colour. Players who
        // are available are not touched.
        player.SetPairable(r, false);
        player.SetResult(r, 0, GAME_BYE, false);
        player.SetFloat(r, FLOAT_NONE);
        player.SetColor(r, COLOR_NONE);
    }
}

std::string NoPairingMessage(int r)
{
    bool present = false;
    // One pairable player is enough to end the search; it separates a round with nobody to pair
    // from one where pairing gave no result.
    for (int slot = 1; slot <= g_PlayerCount && !present; ++slot)
        present = g_Players[slot]->CanBePaired(r);
    const std::string unchanged = " The round is as it was before Make New Pairing.";
    if (!present)
        return platform::FormatText("No player can be paired in round %d: all are absent or withdrawn.", r + 1) +
               unchanged;
    return platform::FormatText("No pairing was made for round %d.", r + 1) + unchanged;
}

bool IsRoundDateInTournament(const CTournament& tournament, const CDate& date)
{
    // A missing date cannot be checked, so it is accepted. Otherwise both limits are inclusive:
    // the start and end dates themselves pass.
    if (!date.IsSet() || !tournament.m_StartDate.IsSet() || !tournament.m_EndDate.IsSet())
        return true;
    return !(date < tournament.m_StartDate) && !(date > tournament.m_EndDate);
}

std::string RoundDateRangeMessage(const CTournament& tournament)
{
    return platform::FormatText("Date of round must be between start date (%s) and end date(%s).",
                                tournament.m_StartDate.FormatDashed(DATEFMT_DD_MM_YYYY).c_str(),
                                tournament.m_EndDate.FormatDashed(DATEFMT_DD_MM_YYYY).c_str());
}

void ClearCurrentPairing(CTournament& tournament, bool clearByes)
{
    // Kept in a local because g_CurrentRound changes below, while the resets need the round being
    // cleared.
    const int r = g_CurrentRound;
    std::vector<CPlayer*> cleared;
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        const CPlayer& player = *g_Players[slot];
        // With clearByes every player is reset; without it, only those with an opponent or a
        // pairing-allocated bye.
        if (clearByes || player.GetOpponent(r) != nullptr || player.HasPairingAllocatedBye(r))
            cleared.push_back(g_Players[slot]);
    }
    for (CPlayer* const player : cleared) {
        player->SetPairable(r, true);
        player->ClearPairing(r);
        player->SetTable(r, 0);
    }
    ClearForcedPairs();
    // The first round has no round before it, so the current round stays 0 and the stored Baku
    // split is dropped. Clearing r = 3 makes 2 the current round and leaves 3 rounds paired,
    // indexes 0 to 2.
    if (r < 1) {
        g_RoundsPaired = 0;
        tournament.m_pBakuSplitPlayer.reset();
    } else {
        g_CurrentRound = r - 1;
        g_RoundsPaired = r;
    }
    // Comes last because the ranks are computed for the round just stepped back to.
    tournament.ComputeRanks(g_CurrentRound);
}

int CountUnpairedPlayers(int r)
{
    int count = 0;
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        if (g_Players[slot]->IsUnpaired(r))
            ++count;
    return count;
}

int CountPairingAllocatedByes(int r)
{
    int count = 0;
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        if (g_Players[slot]->HasPairingAllocatedBye(r))
            ++count;
    return count;
}

// Serves only the first unpaired player in slot order and then stops; others stay unpaired.
// CountUnpairedPlayers tells beforehand how many there are, and false means there was none.
bool GiveRemainingPairingAllocatedBye(const CTournament& tournament, int r)
{
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        CPlayer& player = *g_Players[slot];
        if (!player.IsUnpaired(r))
            continue;
        // The points follow the tournament's bye setting through PairingAllocatedByeResult, and
        // the bye is recorded as a downfloat without colour.
        player.SetResult(r, PairingAllocatedByeResult(tournament), GAME_PAB, false);
        player.SetFloat(r, FLOAT_DOWN);
        player.SetColor(r, COLOR_NONE);
        return true;
    }
    return false;
}
