// Arbitrary bytes through every line-based rating-list reader and the form detection.
#include "fuzz_ratinglist_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CMemoryListFile file(data, size);
    for (const RatingListType type : {RLT_FIDE_TXT, RLT_NATIONAL_CSV, RLT_TOURNAMENT_FILE, RLT_UNDETERMINED})
        OpenAndSearch(file, type);
    return 0;
}
