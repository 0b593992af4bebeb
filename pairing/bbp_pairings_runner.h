#pragma once
// Pairs one round with bbpPairings, a native program found beside ours.
#include <filesystem>

#include "pairing/engine_runner.h"

class CBbpPairingsRunner : public CEngineRunner {
public:
    explicit CBbpPairingsRunner(CTournament& tournament);

    // Pairs round (0-based); keepFiles leaves the temporary files in place. An EngineResult code.
    int Run(int round, bool keepFiles);
    bool FindEngine();

    const std::filesystem::path& EnginePath() const { return m_EnginePath; }

private:
    std::filesystem::path m_EnginePath;
};
