#pragma once
// Program-wide settings that the shared code reads. The desktop program fills them from
// its ini file at start-up; the console tool keeps the defaults.
#include <cstdint>

struct sProgramSettings {
    int32_t m_MinimalRating = 1200;  // rating given to unrated opponents in averages
};

extern sProgramSettings g_ProgramSettings;
