#pragma once
// Texts of the round selector and the round pane of the status bar, from the round state.
#include <string>
#include <vector>

// The rounds 1..count, then the entry after them: "final" when count is the number of
// rounds, else the round about to be paired.
std::vector<std::string> RoundComboEntries(int count);
// "round %d of %d" for the shown round, "final" after the last one.
std::string RoundPaneText();
