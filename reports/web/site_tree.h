#pragma once
// The folder tree of a published site, made before the pages are written.
#include "reports/web/site_folder.h"

// The site folder itself, "players", "special", "pictures", "flag", "fed" and one round
// folder for each paired round and the next one, if the tournament has one; existing
// folders are fine.
void MakeSiteTree(const CSiteFolder& site, int roundsPaired);
