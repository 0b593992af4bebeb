/*
 * Compares and searches texts byte by byte under one ASCII fold, independent of locale. The
 * comparisons fold both sides, while the prefix and substring searches fold only the text and need
 * a pattern that Folded has already prepared.
 */
#include "tournament/rating_lists/rating_list_fold.h"

#include <algorithm>

int CompareFolded(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int difference = FoldRatingListByte(a[i]) - FoldRatingListByte(b[i]);
        if (difference != 0)
            return difference;
    }
    // When the shared bytes agree the shorter text goes first, so "Jan" orders before "Jansen".
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool EqualsFolded(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && CompareFolded(a, b) == 0;
}

bool StartsWithFolded(std::string_view text, std::string_view foldedPrefix)
{
    // The size test must come first, because std::equal reads as many bytes of the text as the
    // prefix has.
    return text.size() >= foldedPrefix.size() &&
           std::equal(foldedPrefix.begin(), foldedPrefix.end(), text.begin(),
                      [](char folded, char c) { return static_cast<unsigned char>(folded) == FoldRatingListByte(c); });
}

bool ContainsFolded(std::string_view text, std::string_view foldedNeedle)
{
    const auto found = std::search(text.begin(), text.end(), foldedNeedle.begin(), foldedNeedle.end(),
                                   [](char c, char folded) { return FoldRatingListByte(c) == static_cast<unsigned char>(folded); });
    // Searching an empty text for an empty needle returns end, so that match needs its own test.
    return found != text.end() || foldedNeedle.empty();
}

std::string Folded(std::string_view text)
{
    std::string folded(text);
    for (char& c : folded)
        c = static_cast<char>(FoldRatingListByte(c));
    return folded;
}
