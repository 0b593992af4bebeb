/*
 * Locates a Java runtime and the JaVaFo archive, then passes the command built from both stored
 * paths to RunFoundEngine.
 */
#include "pairing/javafo_runner.h"

#include <optional>

#include "pairing/engine_folders.h"
#include "pairing/engine_result.h"

CJaVaFoRunner::CJaVaFoRunner(CTournament& tournament) : CEngineRunner(tournament) {}

bool CJaVaFoRunner::FindJava()
{
    return m_JavaLocation.Find();
}

bool CJaVaFoRunner::FindJar()
{
    std::optional<std::filesystem::path> found = FindInEngineFolders({"javafo.jar"});
    // A failed search empties the path, so JarPath() never returns a hit from an earlier call.
    m_JarPath = found.value_or(std::filesystem::path());
    return found.has_value();
}

int CJaVaFoRunner::Run(int round, bool keepFiles)
{
    // With both missing, only Java is reported, and m_JarPath stays as it was.
    if (!FindJava())
        return NotFound("Java not found\n", "Looked for bin/java in JAVA_HOME and for java on PATH.");
    if (!FindJar())
        return NotFound("Java JAR not found\n", EngineSearchText({"javafo.jar"}));
    // Java reads options such as -ea only before -jar; whatever follows the archive goes to the
    // program.
    return RunFoundEngine(round, keepFiles, {m_JavaLocation.GetJavaExe().string(), "-ea", "-jar", m_JarPath.string()});
}
