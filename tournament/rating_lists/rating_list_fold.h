#pragma once
// The one case fold of rating lists: ASCII letters on unsigned bytes. The name order, the name
// search and the filter all use it, so what the sort puts together the search finds.
#include <string>
#include <string_view>

inline unsigned char FoldRatingListByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

// Negative, zero or positive as a orders before, with or after b.
int CompareFolded(std::string_view a, std::string_view b);
bool EqualsFolded(std::string_view a, std::string_view b);
// prefix must already be folded.
bool StartsWithFolded(std::string_view text, std::string_view foldedPrefix);
// needle must already be folded.
bool ContainsFolded(std::string_view text, std::string_view foldedNeedle);
std::string Folded(std::string_view text);
