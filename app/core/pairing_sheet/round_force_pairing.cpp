/*
 * Lists the players and tables of a round for pairing by hand, words the rules a pair breaks and
 * carries out the changes. A forced pair lives in three places that must agree: opponent and
 * colour in both players, their table numbers, and the entry in the forced-pair list. ForcePair
 * and RemovePairs therefore update all three, while a colour swap leaves the tables alone.
 * PairRowTexts, ForcePair and SwapPairColors work on g_CurrentRound; the other functions that need
 * a round take it as a parameter. Table 0 means that a player has no table.
 */
#include "app/core/pairing_sheet/round_force_pairing.h"

#include "app/core/pairing_sheet/round_forced_pairs.h"
#include "platform/format.h"
#include "tournament/globals.h"
#include "tournament/tournament.h"

std::vector<CPlayer*> ForcePairingCandidates(int r)
{
    std::vector<CPlayer*> players;
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        CPlayer* const player = g_Players[slot];
        if (player->GetOpponentIndex(r) == NO_OPPONENT && player->GetGameType(r) != GAME_PAB &&
            player->CanBePaired(r))
            players.push_back(player);
    }
    return players;
}

std::vector<sPairRow> RegisteredPairRows(const CTournament& tournament, int r)
{
    std::vector<sPairRow> rows;
    const int first = tournament.m_FirstTable;
    // A table without a white player still gets its row, so row i belongs to table first + i. With
    // 9 players and first table 1 the rows are tables 1 to 4.
    for (int t = first; t < first + g_PlayerCount / 2; ++t) {
        sPairRow row{t, nullptr};
        for (int slot = 1; slot <= g_PlayerCount && row.white == nullptr; ++slot)
            if (g_Players[slot]->GetTable(r) == t && g_Players[slot]->GetColor(r) == COLOR_WHITE)
                row.white = g_Players[slot];
        rows.push_back(row);
    }
    return rows;
}

sPairRowTexts PairRowTexts(const CTournament& tournament, const sPairRow& row, bool withPrefix)
{
    sPairRowTexts texts;
    texts.table = (withPrefix ? std::string(tournament.m_TablePrefix) : std::string()) + std::to_string(row.table);
    if (row.white == nullptr)
        return texts;
    const CPlayer& white = *row.white;
    texts.white = white.GetName();
    // The opponent comes from g_CurrentRound, so the row must have been built for that round.
    const CPlayer* const black = white.GetOpponent(g_CurrentRound);
    if (black == nullptr) {
        // Pairing numbers are 0-based inside the program and shown from 1.
        texts.numbers = std::to_string(white.GetPairingNumber() + 1);
        return texts;
    }
    texts.black = black->GetName();
    texts.numbers = platform::FormatText("%d - %d", white.GetPairingNumber() + 1, black->GetPairingNumber() + 1);
    texts.status = PairStatusText(white, *black);
    return texts;
}

std::string PairStatusText(const CPlayer& white, const CPlayer& black)
{
    const bool compatible = white.CanPairWith(black);
    // A positive preference leans to white and a negative one to black. Only an absolute
    // preference against the given colour counts as a breach; weaker ones are ignored.
    const bool colorsOk = white.ColorPreference() != -COLOR_PREF_ABSOLUTE &&
                          black.ColorPreference() != COLOR_PREF_ABSOLUTE;
    if (compatible && colorsOk)
        return {};
    if (compatible)
        return "Breaks rule B2";
    if (colorsOk)
        return "Breaks rule B1";
    return "Breaks rules B1 and B2";
}

std::string ForceRemarks(const sPlayerChoice& choice)
{
    std::string remarks;
    // The pair test needs both players, so IsComplete guards the two dereferences. The colour
    // remarks below need just one player and can appear as soon as that one is chosen.
    if (choice.IsComplete() && !choice.first->CanPairIgnoringColors(*choice.second, true))
        remarks += "Players have already played against each other.\r\n";
    if (choice.first != nullptr && choice.first->ColorPreference() == -COLOR_PREF_ABSOLUTE)
        remarks += "The white player must have black this round.\r\n";
    if (choice.second != nullptr && choice.second->ColorPreference() == COLOR_PREF_ABSOLUTE)
        remarks += "The black player must have white this round.";
    return remarks;
}

std::string ForceWarnings(const CPlayer& white, const CPlayer& black)
{
    std::string warnings;
    if (!white.CanPairIgnoringColors(black, true))
        warnings += "Rule B1 : players have already played against each other\n";
    if (white.ColorPreference() == -COLOR_PREF_ABSOLUTE)
        warnings += "Rule B2 : The white player must have black this round\n";
    if (black.ColorPreference() == COLOR_PREF_ABSOLUTE)
        warnings += "Rule B2 : The black player must have white this round\n";
    return warnings;
}

namespace {

void FreeTable(int r, int table)
{
    // Every player without a table has 0, so there is no table to release.
    if (table == 0)
        return;
    for (int slot = 1; slot <= g_PlayerCount; ++slot)
        if (g_Players[slot]->GetTable(r) == table)
            g_Players[slot]->SetTable(r, 0);
}

}  // namespace

// Only finds the table and does not reserve it: the caller must give it to the players before
// asking again, or the same number comes back.
int TakeFreeTable(const CTournament& tournament, int r)
{
    const int first = tournament.m_FirstTable;
    // Here the last table is included in the search, one more than RegisteredPairRows lists. With
    // 10 players and first table 1, tables 1 to 6 are tried, and 7 is returned when all are held
    // by pairs.
    const int last = first + g_PlayerCount / 2;
    for (int t = first; t <= last; ++t) {
        CPlayer* holder = nullptr;
        for (int slot = 1; slot <= g_PlayerCount && holder == nullptr; ++slot)
            if (g_Players[slot]->GetTable(r) == t)
                holder = g_Players[slot];
        if (holder == nullptr)
            return t;
        if (holder->GetOpponent(r) == nullptr) {
            FreeTable(r, t);
            return t;
        }
    }
    return last + 1;
}

void ForcePair(CTournament& tournament, CPlayer& white, CPlayer& black)
{
    const int r = g_CurrentRound;
    white.PairWith(black);
    white.SetColor(r, COLOR_WHITE);
    black.SetColor(r, COLOR_BLACK);
    AddForcedPair(white, black);
    // The old tables are released before the search, since the two are paired by now and would
    // make their own old table look taken. If both sat at the same table, the first call has
    // already set black's to 0 and the second does nothing.
    FreeTable(r, white.GetTable(r));
    FreeTable(r, black.GetTable(r));
    const int table = TakeFreeTable(tournament, r);
    white.SetTable(r, table);
    black.SetTable(r, table);
}

CPlayer* SwapPairColors(CPlayer& white)
{
    const int r = g_CurrentRound;
    CPlayer* const opponent = white.GetOpponent(r);
    if (opponent == nullptr)
        return nullptr;
    opponent->SetColor(r, COLOR_WHITE);
    white.SetColor(r, COLOR_BLACK);
    // Does nothing for a pair that is not in the forced list, so pairs made in another way can be
    // swapped too.
    SetForcedPairWhite(*opponent, white);
    return opponent;
}

bool AnyPair(std::span<CPlayer* const> whites, int r)
{
    // Null entries are allowed, because a row of RegisteredPairRows may have no white.
    for (const CPlayer* const white : whites)
        if (white != nullptr && white->GetOpponent(r) != nullptr)
            return true;
    return false;
}

// Entries that are null or have no opponent are skipped, so the result is the last pair really
// undone, not the last entry. It is empty when nothing was undone.
std::optional<std::pair<CPlayer*, CPlayer*>> RemovePairs(std::span<CPlayer* const> whites, int r)
{
    std::optional<std::pair<CPlayer*, CPlayer*>> last;
    for (CPlayer* const white : whites) {
        // The opponent must be read before the pairing is undone.
        CPlayer* const opponent = white != nullptr ? white->GetOpponent(r) : nullptr;
        if (opponent == nullptr)
            continue;
        RemoveForcedPair(*white, *opponent);
        white->ClearPairing(r);
        // Both players are reset, not just the white one given. Table 0 lets TakeFreeTable hand
        // the number out again.
        for (CPlayer* const player : {white, opponent}) {
            player->SetPairable(r, true);
            player->SetTable(r, 0);
        }
        last = std::make_pair(white, opponent);
    }
    return last;
}
