#pragma once
// Counts of the weighted matchings run, for benchmarks and the progress of long runs.
#include <cstdint>

struct sMatchingStatistics {
    int64_t runs = 0;
    int64_t vertices = 0;  // summed over the runs
    int largest = 0;       // vertices of the largest run
    int lastSteps = 0;     // steps of the last run
};

sMatchingStatistics& MatchingStatistics();
