/*
 * Runs an outside engine through two temporary files: the tournament goes out in one, the pair
 * list comes back in the other and is entered in the tournament. RunFoundEngine sets the order of
 * the steps, because the later ones use the paths that MakeTempNames stores. The first step that
 * fails ends the run through Fail, which leaves a printed line, a stored sentence and a result
 * code.
 */
#include "pairing/engine_runner.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <utility>

#include "pairing/bye_points.h"
#include "pairing/engine_output.h"
#include "pairing/engine_result.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/tempfile.h"
#include "tournament/tournament.h"

namespace {

// Closes the file on every return path; unique_ptr does not call it for a null pointer, so a
// failed fopen needs no special care.
struct sFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePointer = std::unique_ptr<std::FILE, sFileCloser>;

}  // namespace

void PrintEngineDiagnostic(const std::string& text)
{
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

CEngineRunner::CEngineRunner(CTournament& tournament) : m_Tournament(tournament) {}

bool CEngineRunner::MakeTempNames()
{
    std::optional<std::filesystem::path> input = platform::CreateTempFile("vxt");
    if (!input)
        return false;
    // Stored before the second file is tried, so that Fail can delete this one if the other cannot
    // be created.
    m_TrfxPath = *input;
    std::optional<std::filesystem::path> output = platform::CreateTempFile("vxp");
    if (!output)
        return false;
    m_OutputPath = *output;
    return true;
}

// The drawn colour replaces the random setting in the tournament itself, so a later call finds a
// fixed colour and draws no more, even if this run fails.
void CEngineRunner::DrawFirstColor(int round)
{
    if (round == 0 && m_Tournament.m_FirstColor == FIRST_COLOR_RANDOM)
        m_Tournament.m_FirstColor = platform::RandomBelow(2) == 0 ? FIRST_COLOR_WHITE : FIRST_COLOR_BLACK;
}

bool CEngineRunner::WriteTrfx(int round)
{
    std::string text;
    m_Tournament.WriteTrf(text, 0, round, true, false);

    const FilePointer file(std::fopen(m_TrfxPath.c_str(), "wb"));
    if (!file) {
        PrintEngineDiagnostic("Failed to create handle on trfx output file " + m_TrfxPath.string() + "\n");
        return false;
    }
    // A short count from fwrite always comes with the error flag set.
    const bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
    // Buffered bytes may reach the disk only here, so a full disk can show up first in the flush;
    // the closer ignores the result of fclose.
    if (!written || std::fflush(file.get()) != 0) {
        PrintEngineDiagnostic("Error writing TRFX to file " + m_TrfxPath.string() + "\n");
        return false;
    }
    return true;
}

bool CEngineRunner::StartEngine(const std::vector<std::string>& arguments)
{
    // The exit code says nothing reliable: the output file is what counts.
    return platform::RunProcess(arguments, platform::ChildOutput::Discard).started;
}

// MakeTempNames has already created the output file, so an engine that wrote nothing is normally
// met as an empty, Unreadable list and not as a failed open.
bool CEngineRunner::ReadPairing(int round)
{
    std::ifstream output(m_OutputPath, std::ios::binary);
    if (!output) {
        PrintEngineDiagnostic("File not opened!\n");
        return false;
    }
    const sPairList list = ReadPairList(output, round);
    switch (list.status) {
    case PairListStatus::Ok:
        EnterPairList(list.pairs, round, PairingAllocatedByeResult(m_Tournament));
        return true;
    case PairListStatus::NoPairs:
        return false;
    case PairListStatus::Unreadable:
    case PairListStatus::Invalid:
        break;
    }
    PrintEngineDiagnostic("Error reading pairing output file\n");
    return false;
}

void CEngineRunner::DeleteTempFiles()
{
    platform::DeleteFileIfExists(m_TrfxPath);
    platform::DeleteFileIfExists(m_OutputPath);
}

namespace {

// "Problem reading pairing\n" becomes "Problem reading pairing.".
std::string AsSentence(const std::string& diagnostic)
{
    std::string sentence = diagnostic;
    while (!sentence.empty() && sentence.back() == '\n')
        sentence.pop_back();
    return sentence + ".";
}

}  // namespace

// Ends a run before RunFoundEngine has made any temporary files, so there is nothing to delete.
int CEngineRunner::NotFound(const std::string& diagnostic, std::string search)
{
    PrintEngineDiagnostic(diagnostic);
    m_Failure = {AsSentence(diagnostic), std::move(search)};
    return ENGINE_NOT_FOUND;
}

int CEngineRunner::Fail(const char* message, bool keepFiles)
{
    PrintEngineDiagnostic(message);
    // The empty second member clears any search text left by an earlier NotFound.
    m_Failure = {AsSentence(message), {}};
    if (!keepFiles)
        DeleteTempFiles();
    return ENGINE_FAILED;
}

int CEngineRunner::RunFoundEngine(int round, bool keepFiles, std::vector<std::string> command)
{
    if (!MakeTempNames())
        return Fail("Problem setting temp file names\n", keepFiles);
    // Must come before WriteTrfx, so that the input is written from the colour already drawn.
    DrawFirstColor(round);
    if (!WriteTrfx(round))
        return Fail("Problem creating TRFx file for pairing\n", keepFiles);
    command.insert(command.end(), {m_TrfxPath.string(), "-p", m_OutputPath.string()});
    // Success here means only that the process started; an engine that ran but failed is noticed
    // by ReadPairing.
    if (!StartEngine(command))
        return Fail("Problem making pairing from TRFx\n", keepFiles);
    if (!ReadPairing(round))
        return Fail("Problem reading pairing\n", keepFiles);
    if (!keepFiles)
        DeleteTempFiles();
    return ENGINE_OK;
}
