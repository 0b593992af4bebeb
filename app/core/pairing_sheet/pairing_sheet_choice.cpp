/*
 * Keeps a choice of two players in step with clicks and typed pairing numbers. Both ways change
 * the same sPlayerChoice, whose sides hold plain pointers to players owned elsewhere. Typed
 * numbers count from 1 while GetPairingNumber counts from 0, hence the + 1 in the comparisons.
 */
#include "app/core/pairing_sheet/pairing_sheet_choice.h"

#include <charconv>

#include "tournament/player.h"

// Deselection is tested first, so a player never fills both sides by clicks. With A and B chosen,
// clicking C leaves C alone as first; clicking A instead leaves B as second, and the next click
// fills first.
void sPlayerChoice::Pick(CPlayer* player)
{
    if (player == nullptr)
        return;
    if (player == first) {
        first = nullptr;
    } else if (player == second) {
        second = nullptr;
    } else if (first == nullptr) {
        first = player;
    } else if (second != nullptr) {
        first = player;
        second = nullptr;
    } else {
        second = player;
    }
}

std::optional<int> ParsePairingNumberText(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12a" and "1 2" are refused, as are numbers too large for
    // an int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

NumberBoxOutcome ApplyNumberBox(sPlayerChoice& choice, ChoiceSide side, std::string_view text,
                                std::string_view otherText, std::span<CPlayer* const> listed)
{
    // A reference to the side's pointer, so the assignments below change the choice itself.
    CPlayer*& chosen = choice.Side(side);
    const std::optional<int> number = ParsePairingNumberText(text);
    if (!number) {
        chosen = nullptr;
        return text.find_first_not_of(' ') == std::string_view::npos ? NumberBoxOutcome::Cleared
                                                                       : NumberBoxOutcome::NotANumber;
    }
    // Tested before any lookup, and the side keeps its earlier choice. An empty other box never
    // matches, since number holds a value here.
    if (number == ParsePairingNumberText(otherText))
        return NumberBoxOutcome::SameAsOther;
    if (chosen != nullptr && chosen->GetPairingNumber() + 1 == *number)
        return NumberBoxOutcome::Unchanged;
    for (CPlayer* const player : listed) {
        if (player != nullptr && player->GetPairingNumber() + 1 == *number) {
            chosen = player;
            return NumberBoxOutcome::Chosen;
        }
    }
    chosen = nullptr;
    return NumberBoxOutcome::NotFound;
}
