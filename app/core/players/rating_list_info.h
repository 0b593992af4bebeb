#pragma once
// A registered rating list and the names and stored codes of the rating-list types.
#include <array>
#include <string>

#include "tournament/rating_lists/rating_list_type.h"

struct sRatinglistInfo {
    RatingListType type = RLT_UNDETERMINED;
    std::string label;
    std::string path;
    bool operator==(const sRatinglistInfo&) const = default;
};

// Display names by type.
extern const std::array<const char*, RATING_LIST_TYPE_COUNT> g_RatingListTypeNames;
// The number stored in the settings for each type. Settings of earlier runs rely on
// these numbers, so the national list stays 0 and the blitz list 10.
extern const std::array<int, RATING_LIST_TYPE_COUNT> g_RatingListTypeCodes;

// The type a stored code stands for: negative codes and unknown codes are type 0, code 1
// is type 1, other codes the type in 2..9 that stores them.
RatingListType RatingListTypeFromCode(int code);
// The code to store for a type. Type 0 shares code 0 with the national list, so it is
// stored as -1, which reads back as type 0.
int RatingListCodeFromType(int type);
