/*
 * Holds two tables indexed by rating-list type, display names and stored codes, and converts
 * between type and code through the second.
 */
#include "app/core/players/rating_list_info.h"

const std::array<const char*, RATING_LIST_TYPE_COUNT> g_RatingListTypeNames = {
    "undetermined",
    "--use no list--",
    "custom",
    "",
    "FIDE XML list - standard rating",
    "FIDE XML list - rapid rating",
    "FIDE XML list - blitz rating",
    "QOLF list (CSV format)",
    "Vantrel QVT file",
    "FIDE list (before 2013)",
};

const std::array<int, RATING_LIST_TYPE_COUNT> g_RatingListTypeCodes = {0, 1, 2, 3, 6, 7, 10, 0, 9, 4};

RatingListType RatingListTypeFromCode(int code)
{
    if (code < 0)
        return RLT_UNDETERMINED;
    // Handled apart because the search below starts at RLT_CUSTOM.
    if (code == 1)
        return RLT_NO_LIST;
    // Starting behind type 0 lets code 0 find type 7, which shares it; code 10 finds type 6.
    for (int type = RLT_CUSTOM; type < RATING_LIST_TYPE_COUNT; ++type)
        if (g_RatingListTypeCodes[type] == code)
            return static_cast<RatingListType>(type);
    return RLT_UNDETERMINED;
}

int RatingListCodeFromType(int type)
{
    if (type <= 0 || type >= RATING_LIST_TYPE_COUNT)
        return -1;
    return g_RatingListTypeCodes[type];
}
