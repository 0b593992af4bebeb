/*
 * Keeps the display name and the stored code of each rating-list type in tables indexed by type,
 * and converts between types and codes as plain integers.
 */
#include "app/core/rating_list_info.h"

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

int RatingListTypeFromCode(int code)
{
    if (code < 0)
        return 0;
    if (code == 1)
        return 1;
    // Type 0 is left out of the search, so code 0 yields type 7. Code 6 yields type 4.
    for (int type = 2; type < RATING_LIST_TYPE_COUNT; ++type)
        if (g_RatingListTypeCodes[type] == code)
            return type;
    return 0;
}

int RatingListCodeFromType(int type)
{
    if (type <= 0 || type >= RATING_LIST_TYPE_COUNT)
        return -1;
    return g_RatingListTypeCodes[type];
}
