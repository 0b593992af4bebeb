#pragma once
// Texts of rating-list entries as the pages show them.
#include <string>

class CPlayerInfo;

// The entry's text of a column through a buffer of 80 characters: empty when the entry
// does not exist or the text is 80 characters or longer.
std::string EntryText(const CPlayerInfo& list, int entry, int column);
