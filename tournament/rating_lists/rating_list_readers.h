#pragma once
// The readers of rating-list files. Each opens its file itself (CVexilException
// "Cannot open file <path>" when it cannot) and hands back what it read; the store takes the
// result only when the reader reached the end of the file.
#include <string>
#include <vector>

#include "tournament/rating_lists/rating_list_entry.h"
#include "tournament/rating_lists/rating_list_type.h"

struct sRatingListRead {
    int result = 0;  // nonzero when the file was read to its end
    RatingListType type = RLT_UNDETERMINED;
    std::vector<sRatinglistEntry> entries;  // in file order
};

// FIDE fixed-column text, in any of its three layouts.
sRatingListRead ReadFideTxt(const std::string& path);
// FIDE XML; the type picks the rating element (standard, rapid or blitz).
sRatingListRead ReadFideXml(RatingListType type, const std::string& path);
// The national federation's semicolon-separated list.
sRatingListRead ReadNationalCsv(const std::string& path);
// The players of a stored tournament file.
sRatingListRead ReadTournamentFile(const std::string& path);
// The reader of a type; for RLT_UNDETERMINED the form is found from the content (a FIDE text
// header, XML, or the national list), and a file of none of them throws CVexilException.
// Result 0 for the types without a reader.
sRatingListRead ReadRatingList(const std::string& path, RatingListType type);
