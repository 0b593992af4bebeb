#pragma once
// The Java runtime that starts JaVaFo: $JAVA_HOME/bin/java, else the first java on PATH.
#include <filesystem>

#include "platform/paths.h"

class CJavaLocation {
public:
    // Looks for Java in the given environment; true when an executable java was found.
    bool Find(const platform::EnvironmentLookup& environment = platform::ProcessEnvironment);

    bool IsFound() const { return m_Found; }
    // The java program when found, else empty.
    std::filesystem::path GetJavaExe() const { return m_Found ? m_JavaExe : std::filesystem::path(); }
    // The Java home when it came from JAVA_HOME; empty for a java found on PATH.
    const std::filesystem::path& GetJavaHome() const { return m_JavaHome; }

private:
    std::filesystem::path m_JavaHome;
    std::filesystem::path m_JavaExe;
    bool m_Found = false;
};
