#pragma once
// What the Website Generation dialog shows and hands back.
#include <filesystem>
#include <string>
#include <vector>

#include "reports/web/web_settings.h"

struct sWebDialogValues {
    std::string folder;       // the folder in which "QVTSite" is made
    std::string styleSheet;   // the style sheet copied into the site
    std::string language;     // an entry of languages
    sWebOptions options;      // the start page and every check box, the cross-table size
    // Filled by the document for the dialog: the language entries in file order after the
    // English default, where the style-sheet choice starts, and whether the cross table
    // may be the start page.
    std::vector<std::string> languages;
    std::filesystem::path programDir;
    bool roundRobin = false;
};

// The start page and the cross-table box as the dialog opens: a tournament that is not
// a round robin starts on the ranking instead of the cross table, and the cross table
// as start page keeps its menu box checked.
void ApplyWebStartPageRules(sWebDialogValues& values);
