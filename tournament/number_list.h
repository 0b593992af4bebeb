#pragma once
// Lists of round numbers as the dialogs and the tournament file write them: "1,3,5-7".
#include <string_view>
#include <vector>

// Sets the bits of the numbers 1..n named in the text (bit = number - 1); bits already set
// stay set. Numbers outside 1..n are ignored; false at the first item that is not a number
// or a range.
bool ParseNumberList(std::string_view text, std::vector<bool>& bits, int n);
