/*
 * Looks for bbpPairings in the engine folders under either of its names and, once found, has the
 * base runner pair the round by starting it with --dutch.
 */
#include "pairing/bbp_pairings_runner.h"

#include <optional>

#include "pairing/engine_folders.h"
#include "pairing/engine_result.h"

namespace {

// Users copy the program under its Windows name too.
const std::initializer_list<std::string_view> kBbpPairingsNames = {"bbpPairings.exe", "bbpPairings"};

}  // namespace

std::optional<std::filesystem::path> FindBbpPairings()
{
    return FindInEngineFolders(kBbpPairingsNames);
}

CBbpPairingsRunner::CBbpPairingsRunner(CTournament& tournament) : CEngineRunner(tournament) {}

bool CBbpPairingsRunner::FindEngine()
{
    std::optional<std::filesystem::path> found = FindBbpPairings();
    // A failed search empties the path, so one found earlier does not linger.
    m_EnginePath = found.value_or(std::filesystem::path());
    return found.has_value();
}

int CBbpPairingsRunner::Run(int round, bool keepFiles)
{
    if (!FindEngine())
        return NotFound("bbpPairings.exe not found\n", EngineSearchText(kBbpPairingsNames));
    return RunFoundEngine(round, keepFiles, {m_EnginePath.string(), "--dutch"});
}
