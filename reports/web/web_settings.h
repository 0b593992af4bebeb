#pragma once
// What one publishing run is given: where the site goes, its captions and style sheet,
// and the tournament's web options.
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "reports/web/federation_names.h"

class CTournament;

// The language entry that stands for the built-in English captions.
inline constexpr const char* WEB_DEFAULT_LANGUAGE = "Default (English)";

struct sWebOptions {
    int playerFlags = 0;      // Flags column in pairings and rankings
    int absent = 0;           // absent players under each pairings page
    int linkId = 0;           // rating id linked to the rating card
    int floats = 0;           // floats on the player pages
    int startPage = 0;        // 0 pairings, 1 ranking, 2 cross table
    int federation = 0;       // federation column, selector and pages
    int flags = 0;            // flag selector and pages
    int females = 0;          // best-female page
    int crossTable = 0;       // cross-table page
    int crossTableSize = 0;   // most players in the cross table
    int pgn = 0;              // PGN files and selector
    int pictures = 0;         // player pictures
};

// The options as the tournament holds them.
sWebOptions WebOptionsOf(const CTournament& tournament);

struct sWebSite {
    std::filesystem::path siteDir;        // the "QVTSite" folder
    std::filesystem::path styleSheet;     // copied as vexil.css
    std::filesystem::path captionFile;    // vexil_web.ini
    std::string language = WEB_DEFAULT_LANGUAGE;
    sWebOptions options;
    std::vector<sFederationName> federations;
    std::time_t now = 0;                  // the time the pages and data.json tell
};

// Addresses the pages link to.
inline constexpr const char* WEB_PRODUCT_PAGE = "https://vexil.example.org/";
inline constexpr const char* WEB_RATING_CARD_PAGE = "https://ratings.fide.com/profile/";
