#pragma once
// Program-wide settings that the shared code reads. The desktop program fills them from
// its ini file at start-up; the console tool keeps the defaults.
#include <cstdint>
#include <string>

// The product and its version, as the About box and the web pages' footer name it.
inline constexpr char PRODUCT_TEXT[] = "Vantrel for Linux 5.8 build 1";

struct sProgramSettings {
    int32_t m_MinimalRating = 1200;  // rating given to unrated opponents in averages
    // Where users report problems; messages about failed pairings point there.
    std::string m_SupportFormUrl = "https://vexil.example.org/support";
};

extern sProgramSettings g_ProgramSettings;
