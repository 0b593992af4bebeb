/*
 * Looks for the bbpPairings program in the engine folders and runs it on one round with --dutch,
 * searching afresh on each run.
 */
#include "pairing/bbp_pairings_runner.h"

#include <optional>

#include "pairing/engine_folders.h"
#include "pairing/engine_result.h"

CBbpPairingsRunner::CBbpPairingsRunner(CTournament& tournament) : CEngineRunner(tournament) {}

bool CBbpPairingsRunner::FindEngine()
{
    // Users copy the program under its Windows name too.
    std::optional<std::filesystem::path> found = FindInEngineFolders({"bbpPairings.exe", "bbpPairings"});
    // A failed search clears the path, so EnginePath cannot return a place found earlier.
    m_EnginePath = found.value_or(std::filesystem::path());
    return found.has_value();
}

int CBbpPairingsRunner::Run(int round, bool keepFiles)
{
    if (!FindEngine()) {
        PrintEngineDiagnostic("bbpPairings.exe not found\n");
        return ENGINE_NOT_FOUND;
    }
    return RunFoundEngine(round, keepFiles, {m_EnginePath.string(), "--dutch"});
}
