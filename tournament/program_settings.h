#pragma once
// Program-wide settings that the shared code reads. The desktop program fills them from
// its ini file at start-up; the console tool keeps the defaults.
#include <cstdint>
#include <string>

#include "tournament/codes.h"

// The product and its version, as the About box and the web pages' footer name it.
inline constexpr char PRODUCT_TEXT[] = "Vantrel for Linux 5.8 build 1";

struct sProgramSettings {
    int32_t m_MinimalRating = 1200;  // rating given to unrated opponents in averages
    // Where users report problems; messages about failed pairings point there.
    std::string m_SupportFormUrl = "https://vexil.example.org/support";
    // The engine a new tournament starts with; the desktop program turns to its own engine
    // when no outside one is installed, so that a new tournament can be paired as it comes.
    int32_t m_NewPairingAlgorithm = PAIRINGALGO_BBPPAIRINGS;
    int32_t m_NewStrictFide = 1;
};

extern sProgramSettings g_ProgramSettings;
