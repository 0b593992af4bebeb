#pragma once
// Pairs one round with bbpPairings, a native program found beside ours.
#include <filesystem>
#include <optional>

#include "pairing/engine_runner.h"

// The bbpPairings program where the runner looks for it, if there is one.
std::optional<std::filesystem::path> FindBbpPairings();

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
