#pragma once
// The steps that both outside-engine runners share: temporary names, the TRF(x) input,
// the child process, the pair list read back, and the clean-up.
#include <filesystem>
#include <string>
#include <vector>

class CTournament;

// Why a run failed, in sentences for the desktop's messages: what went wrong and, for a
// program that was not found, where it was looked for. Both empty after a success.
struct sEngineFailure {
    std::string cause;
    std::string search;
};

class CEngineRunner {
public:
    CEngineRunner(const CEngineRunner&) = delete;
    CEngineRunner& operator=(const CEngineRunner&) = delete;

    // Creates the empty "vxt" input and "vxp" output files in the temporary folder.
    bool MakeTempNames();
    // Round 1 is never handed over with a random first colour: it is drawn and stored first.
    void DrawFirstColor(int round);
    // The tournament's TRF(x) engine form for pairing round (0-based) into the input file.
    bool WriteTrfx(int round);
    // Runs the engine and waits for it; false when it could not be started.
    bool StartEngine(const std::vector<std::string>& arguments);
    // Reads, checks and enters the engine's pair list; on failure no player is touched.
    bool ReadPairing(int round);
    void DeleteTempFiles();

    const std::filesystem::path& TrfxPath() const { return m_TrfxPath; }
    const std::filesystem::path& OutputPath() const { return m_OutputPath; }
    const sEngineFailure& Failure() const { return m_Failure; }

protected:
    explicit CEngineRunner(CTournament& tournament);
    ~CEngineRunner() = default;

    // Everything after the engine was found; command is the engine's own part of the
    // command line, to which the input path, "-p" and the output path are appended.
    // An EngineResult code.
    int RunFoundEngine(int round, bool keepFiles, std::vector<std::string> command);
    // Prints the diagnostic line and keeps it with the search text; ENGINE_NOT_FOUND.
    int NotFound(const std::string& diagnostic, std::string search);

    CTournament& m_Tournament;

private:
    int Fail(const char* message, bool keepFiles);

    std::filesystem::path m_TrfxPath;
    std::filesystem::path m_OutputPath;
    sEngineFailure m_Failure;
};

// Diagnostic lines of the runners go to standard output.
void PrintEngineDiagnostic(const std::string& text);
