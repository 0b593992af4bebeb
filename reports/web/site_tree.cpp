/*
 * Makes the root first, because folders below it are created one level at a time.
 */
#include "reports/web/site_tree.h"

#include <algorithm>

#include "reports/web/web_rounds.h"

void MakeSiteTree(const CSiteFolder& site, int roundsPaired)
{
    site.MakeFolder();
    for (const char* folder : {"players", "special", "pictures", "flag", "fed"})
        site.MakeFolder(folder);
    // 3 paired rounds give folders 1 to 4.
    for (int r = 1; r <= std::clamp(roundsPaired, 0, MAX_ROUNDS) + 1; ++r)
        site.MakeFolder(RoundFolder(r));
}
