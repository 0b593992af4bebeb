#pragma once
// Choosing two players in a list, by click or by typed pairing number: the Force Pairing
// page chooses white and black, the Forbidden Pairings page a first and a second player.
#include <optional>
#include <span>
#include <string_view>

class CPlayer;

enum class ChoiceSide { First, Second };

struct sPlayerChoice {
    CPlayer* first = nullptr;
    CPlayer* second = nullptr;

    // A click on a row: a chosen player is unchosen, else the player fills the free side
    // (a new first when both are taken).
    void Pick(CPlayer* player);
    bool IsComplete() const { return first != nullptr && second != nullptr; }
    void Clear() { first = second = nullptr; }
    CPlayer*& Side(ChoiceSide side) { return side == ChoiceSide::First ? first : second; }
};

// A whole number typed into a pairing-number box; nothing for any other text.
std::optional<int> ParsePairingNumberText(std::string_view text);

enum class NumberBoxOutcome {
    Cleared,         // empty text: that side's choice is gone
    NotANumber,      // other text that is no number: that side's choice is gone
    SameAsOther,     // the other box holds the same number: the action is blocked
    Unchanged,       // the side's chosen player already has this number
    Chosen,          // the player with this number was chosen for the side
    NotFound,        // no listed player has this number: that side's choice is gone
};

// Applies the text of one side's number box, looking for the player among the listed ones.
NumberBoxOutcome ApplyNumberBox(sPlayerChoice& choice, ChoiceSide side, std::string_view text,
                                std::string_view otherText, std::span<CPlayer* const> listed);
