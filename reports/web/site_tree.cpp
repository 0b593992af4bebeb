#include "reports/web/site_tree.h"

#include <algorithm>

#include "reports/web/web_rounds.h"

void MakeSiteTree(const CSiteFolder& site, int roundsPaired)
{
    site.MakeFolder();
    for (const char* folder : {"players", "special", "pictures", "flag", "fed"})
        site.MakeFolder(folder);
    // The folder of the round to be paired next, while there is one; rnd01 always.
    const int paired = std::clamp(roundsPaired, 0, MAX_ROUNDS);
    const int folders = std::max(paired < PlannedRoundCount() ? paired + 1 : paired, 1);
    for (int r = 1; r <= folders; ++r)
        site.MakeFolder(RoundFolder(r));
}
