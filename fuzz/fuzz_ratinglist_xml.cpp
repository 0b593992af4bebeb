// Arbitrary bytes as a FIDE XML list: read cleanly or refused with a message, never a crash.
#include "fuzz_ratinglist_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CMemoryListFile file(data, size);
    OpenAndSearch(file, RLT_FIDE_XML_STANDARD);
    OpenAndSearch(file, RLT_FIDE_XML_BLITZ);
    return 0;
}
