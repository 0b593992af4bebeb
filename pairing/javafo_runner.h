#pragma once
// Pairs one round with JaVaFo, a Java archive run by the Java runtime.
#include <filesystem>

#include "pairing/engine_runner.h"
#include "pairing/java_location.h"

class CJaVaFoRunner : public CEngineRunner {
public:
    explicit CJaVaFoRunner(CTournament& tournament);

    // Pairs round (0-based); keepFiles leaves the temporary files in place. An EngineResult code.
    int Run(int round, bool keepFiles);
    bool FindJava();
    bool FindJar();

    const CJavaLocation& JavaLocation() const { return m_JavaLocation; }
    const std::filesystem::path& JarPath() const { return m_JarPath; }

private:
    CJavaLocation m_JavaLocation;
    std::filesystem::path m_JarPath;
};
